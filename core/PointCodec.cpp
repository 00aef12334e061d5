#include "core/PointCodec.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/Sjis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace General {

// ---------------------------------------------------------------- shared

namespace {
std::function<void(bool)>& waitHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

// 76 when the folder of path is not an existing folder, else 75.
int accessError(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    return QFileInfo(dir).isDir() ? 75 : 76;
}

// A fresh zero-filled FileBuf, reusing its memory when it is not shared.
void ZeroFileBuf()
{
    if (FileBuf.size() == FileBufSize)
        FileBuf.fill('\0');  // detaches first when the buffer is shared
    else
        ClearFileBuf();
}
}  // namespace

void SetCodecWaitCursor(std::function<void(bool busy)> hook) { waitHook() = std::move(hook); }

void CodecWaitCursor(bool busy)
{
    if (waitHook())
        waitHook()(busy);
}

int ReadCardFile(const QString& path)
{
    ZeroFileBuf();
    const QFileInfo info(path);
    if (!info.exists())
        return accessError(path) == 76 ? 76 : 53;
    if (info.isDir())
        return 75;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 75;
    qint64 got = 0;
    while (got < FileBufSize) {
        const qint64 n = f.read(FileBuf.data() + got, FileBufSize - got);
        if (n < 0) {
            ZeroFileBuf();
            return 75;
        }
        if (n == 0)
            break;
        got += n;
    }
    return 0;
}

int WriteCardFile(const QString& path, int length)
{
    if (length < 0 || length > FileBuf.size())
        return 75;
    if (QFileInfo(path).isDir())
        return 75;
    QSaveFile f(path);
    // Unbuffered: a buffered QSaveFile can take a short write (a full disk,
    // a size limit) for success when it flushes at commit. Here every write
    // reports what really reached the file, and a short one is retried until
    // it fails outright.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return accessError(path);
    qint64 done = 0;
    while (done < length) {
        const qint64 n = f.write(FileBuf.constData() + done, length - done);
        if (n <= 0) {
            f.cancelWriting();
            return 75;
        }
        done += n;
    }
    if (!f.commit())
        return 75;
    return 0;
}

namespace CodecSupport {

std::uint8_t ToByte(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    double v = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const qlonglong h = t.mid(2).toLongLong(&ok, 16);
        v = static_cast<double>(h);
    } else {
        v = t.toDouble(&ok);
    }
    if (!ok || !std::isfinite(v))
        throw DataFault{13};
    v = std::nearbyint(v);  // halves to the even neighbour
    if (v < 0 || v > 255)
        throw DataFault{6};
    return static_cast<std::uint8_t>(v);
}

void HexToBuf(int pos, const QString& hex)
{
    if (hex.size() != 8)
        throw DataFault{13};
    std::uint32_t v = 0;
    for (const QChar c : hex) {
        const char16_t u = c.unicode();
        int d = 0;
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        else if (u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else
            throw DataFault{13};
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    PutBe32(pos, v);
}

std::uint32_t Be32(int pos)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<std::uint8_t>(FileBuf[pos + i]);
    return v;
}

void PutBe32(int pos, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i) {
        FileBuf[pos + i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

QString& Row(QStringList& rows, int k)
{
    if (k < 0 || k >= rows.size())
        throw DataFault{9};
    return rows[k];
}


QString WriteErrorText(const QString& path, int number)
{
    return path + QStringLiteral(" でファイルの書き込みエラーが発生しました。\rエラー番号：") + QString::number(number);
}

QString ReadErrorText(const QString& path, int number)
{
    return path + QStringLiteral(" でファイルの読み込みエラーが発生しました。\rエラー番号：") + QString::number(number);
}

QString DataErrorText(int row, const QString& step, bool writing, int number)
{
    return QString::number(row) + QLatin1Char(':') + step +
           (writing ? QStringLiteral(" データの書き込みでデータエラーが発生しました。\rエラー番号：")
                    : QStringLiteral(" データの読み込みでデータエラーが発生しました。\rエラー番号：")) +
           QString::number(number);
}

bool AskGroupNameCut(QString& groupName)
{
    if (groupName.size() <= 10)
        return true;
    CodecWaitCursor(false);
    const int a = MsgBox(QStringLiteral("グループ名称は、全角１０文字までです。\r左から１０文字を切り取ってよろしいですか？"),
                         Vb::YesNo | Vb::Question, QStringLiteral("自動変換の確認"));
    if (a != Vb::Yes) {
        MsgBox(QStringLiteral("グループ名称を変更してから、保存を実行して下さい。\r保存を中止します。"), Vb::OKOnly);
        return false;
    }
    groupName = groupName.left(10);
    CodecWaitCursor(true);
    return true;
}

bool BeginCardWrite(const QString& templateName, const QString& path)
{
    CodecWaitCursor(true);
    const int err = ReadCardFile(Paths::Resolve(Paths::AppPath(), templateName));
    if (err != 0) {
        PointFilePath.clear();
        CodecWaitCursor(false);
        MsgBox(WriteErrorText(path, err), Vb::Critical, QStringLiteral("ファイル書き込みエラー"));
        return false;
    }
    return true;
}

bool FinishCardWrite(const QString& path, int length)
{
    PointFilePath = path;
    const int err = WriteCardFile(path, length);
    CodecWaitCursor(false);
    if (err != 0) {
        PointFilePath.clear();
        MsgBox(WriteErrorText(path, err), Vb::Critical, QStringLiteral("ファイル書き込みエラー"));
        return false;
    }
    return true;
}

bool BeginCardRead(const QString& givenPath, QLatin1StringView typePrefix, QString& path, QString& dataType)
{
    path = Paths::ResolveFile(givenPath);
    CodecWaitCursor(true);
    const int err = ReadCardFile(path);
    if (err != 0) {
        PointFilePath.clear();
        CodecWaitCursor(false);
        MsgBox(ReadErrorText(path, err), Vb::Critical, QStringLiteral("ファイル読み込みエラー"));
        return false;
    }
    dataType = BufToSjisStr(0, 12);
    if (dataType.left(7) != typePrefix) {
        CodecWaitCursor(false);
        MsgBox(QStringLiteral("指定したデータファイルは不正です。"), Vb::Critical);
        return false;
    }
    return true;
}

bool FinishCardRead(const QString& path)
{
    PointFilePath = path;
    CodecWaitCursor(false);
    return true;
}

void PutDataType(const QString& dataType)
{
    constexpr int field = 8;   // the header's data-type field
    constexpr int taken = 12;  // what a read takes the type from
    for (int i = 0; i < field; ++i)
        FileBuf[i] = 0;
    const QByteArray bytes = Sjis::Encode(dataType).left(taken);
    for (int i = 0; i < bytes.size(); ++i)
        FileBuf[i] = bytes[i];
    // A longer type ends where it ended when it was read.
    if (bytes.size() > field && bytes.size() < taken)
        FileBuf[bytes.size()] = 0;
}

bool PutGroupName(QString& groupName, int pos, int copyPos)
{
    if (!AskGroupNameCut(groupName)) {
        CodecWaitCursor(false);
        return false;
    }
    SjisStrToBuf(pos, 20, groupName);
    SjisStrToBuf(copyPos, 20, groupName);
    return true;
}

void PutUpdateTime(QString& upDate)
{
    upDate = NowDateText();
    if (!DateToBcd(12, upDate))
        throw DataFault{13};
}

bool ShowDataFault(int row, const QString& step, bool writing, int number)
{
    PointFilePath.clear();
    CodecWaitCursor(false);
    MsgBox(DataErrorText(row, step, writing, number), Vb::Critical, QStringLiteral("データエラー"));
    return false;
}

}  // namespace CodecSupport

// ---------------------------------------------------------------- point codec

using namespace CodecSupport;

namespace {

const QString TemplateName = QStringLiteral("NewData.pnt");

// One length question of the save: the text is cut to 10 characters when
// the user agrees, asking again only while `asking` holds.
struct LengthCheck {
    QString what;     // "地点名称" / "ふりがな"
    QString refusal;  // box shown on No
    bool asking = true;

    // False when the save must end.
    bool apply(QString& text)
    {
        if (text.size() <= 10)
            return true;
        if (asking) {
            CodecWaitCursor(false);
            const int a = MsgBox(what + QStringLiteral(" [ ") + text +
                                     QStringLiteral(" ] は、全角１０文字を越えています。\r左から１０文字を切り取ってよろしいですか？"),
                                 Vb::YesNo | Vb::Question, QStringLiteral("自動変換の確認"));
            if (a != Vb::Yes) {
                MsgBox(refusal, Vb::OKOnly);
                return false;
            }
            text = text.left(10);
            const int again = MsgBox(QStringLiteral("これ以降の [ ") + what + QStringLiteral(" ] に対する文字数の確認を行いますか？"),
                                     Vb::YesNo | Vb::Question, QStringLiteral("自動変換の確認"));
            if (again != Vb::Yes)
                asking = false;
            CodecWaitCursor(true);
            return true;
        }
        text = text.left(10);
        return true;
    }
};

// Telephone characters are stored one byte each; a character that needs two
// bytes in the card's code page cannot be stored.
std::uint8_t TelByte(QChar c)
{
    if (c.unicode() < 0x80)
        return static_cast<std::uint8_t>(c.unicode());
    const QByteArray b = Sjis::Encode(QString(c));
    if (b.size() != 1)
        throw DataFault{6};
    return static_cast<std::uint8_t>(b[0]);
}

QString TelText(int pos, int width)
{
    QString out;
    for (int i = 0; i < width; ++i) {
        const auto b = static_cast<std::uint8_t>(FileBuf[pos + i]);
        if (b == 0)
            break;
        if (b < 0x80)
            out += QLatin1Char(static_cast<char>(b));
        else
            out += Sjis::Decode(QByteArray(1, static_cast<char>(b)));
    }
    return out;
}

}  // namespace

bool PointDataWrite(PointList& list, const QString& givenPath)
{
    const QString path = Paths::ResolveFile(givenPath);
    if (list.count() > MaxPoints) {
        MsgBox(QStringLiteral("地点登録データは既に") + QString::number(MaxPoints) + QStringLiteral("件登録されています。"),
               Vb::Exclamation);
        return false;
    }
    if (!BeginCardWrite(TemplateName, path))
        return false;

    int row = 0;
    QString step = QStringLiteral("ファイル種別");
    try {
        const bool vol2 = list.DataType != QLatin1String("PONT1.01");
        PutDataType(list.DataType);

        step = QStringLiteral("グループ名称");
        if (!PutGroupName(list.GroupName, 52, 84))
            return false;

        step = QStringLiteral("更新日");
        PutUpdateTime(list.UpDate);

        const int n = list.count();
        FileBuf[51] = static_cast<char>(n);
        FileBuf[83] = static_cast<char>(n);

        LengthCheck names{QStringLiteral("地点名称"),
                          QStringLiteral("地点名称を変更してから、保存を実行して下さい。\r保存を中止します。")};
        LengthCheck readings{QStringLiteral("ふりがな"), QStringLiteral("ふりがなを変更してから、保存して下さい。\r保存を中止します。")};

        for (row = 0; row < n; ++row) {
            const int r = PointHeaderSize + PointRecordSize * row;
            FileBuf[r] = 0;
            FileBuf[r + 1] = static_cast<char>(row);

            step = QStringLiteral("地点名称");
            if (!names.apply(list.PointName[row])) {
                CodecWaitCursor(false);
                return false;
            }
            SjisStrToBuf(r + 32, 20, list.PointName[row]);

            step = QStringLiteral("地点更新日");
            if (!DateToBcd(r + 8, list.UpDate))
                throw DataFault{13};

            step = QStringLiteral("立体マーク");
            FileBuf[r + 2] = static_cast<char>(vol2 ? ToByte(Row(list.SolidPictNoList, row)) : 0);

            step = QStringLiteral("マーク");
            const std::uint8_t mark = ToByte(Row(list.PictNoList, row));
            FileBuf[r + 3] = static_cast<char>(mark);
            if (mark > 48) {
                step = QStringLiteral("回避地");
                if (mark + 32 > 255)
                    throw DataFault{6};
                // Name bytes 11 to 19: the digit of (mark - 47), "回避地" and
                // the full-width digit of (mark - 47).
                FileBuf[r + 43] = QString::number(mark - 47).at(0).toLatin1();
                static const char avoid[] = "\x89\xF1\x94\xF0\x92\x6E";
                for (int i = 0; i < 6; ++i)
                    FileBuf[r + 44 + i] = avoid[i];
                FileBuf[r + 50] = static_cast<char>(0x82);
                FileBuf[r + 51] = static_cast<char>(mark + 32);
            }

            step = QStringLiteral("効果音");
            const std::uint8_t sound = ToByte(Row(list.ArameList, row));
            FileBuf[r + 5] = static_cast<char>(sound);
            if (sound != 255)
                FileBuf[r + 4] = 0;

            step = QStringLiteral("ふりがな");
            QString& yomi = Row(list.yomiList, row);
            if (!readings.apply(yomi)) {
                CodecWaitCursor(false);
                return false;
            }
            YomiStrToBuf(r + 53, 10, yomi);

            step = QStringLiteral("電話番号");
            const int width = vol2 ? 16 : 11;
            for (int i = 0; i < width; ++i)
                FileBuf[r + 76 + i] = 0;
            const QString tel = Row(list.TelTextList, row);
            for (int i = 0; i < width && i < tel.size(); ++i) {
                if (tel[i].unicode() <= ' ')
                    break;
                FileBuf[r + 76 + i] = static_cast<char>(TelByte(tel[i]));
            }

            step = QStringLiteral("経度");
            HexToBuf(r + 24, Row(list.PosiDataEList, row));
            step = QStringLiteral("緯度");
            HexToBuf(r + 28, Row(list.PosiDataNList, row));
        }
    } catch (const DataFault& f) {
        return ShowDataFault(row, step, true, f.number);
    }

    return FinishCardWrite(path, PointFileSize);
}

bool PointDataRead(PointList& list, const QString& givenPath)
{
    QString path;
    if (!BeginCardRead(givenPath, QLatin1StringView("PONT1.0"), path, list.DataType))
        return false;
    const bool vol2 = list.DataType != QLatin1String("PONT1.01");
    list.GroupName = BufToSjisStr(52, 20);
    list.UpDate = BcdToDate(12);

    const int count = static_cast<std::uint8_t>(FileBuf[51]);
    for (int k = 0; k < count; ++k) {
        if (list.count() >= MaxPoints) {
            CodecWaitCursor(false);
            MsgBox(QStringLiteral("地点登録データは既に") + QString::number(MaxPoints) + QStringLiteral("件登録されています。\r"),
                   Vb::Exclamation);
            break;
        }
        const int r = PointHeaderSize + PointRecordSize * k;
        QString yomi;
        for (int i = 0; i < 10; ++i) {
            const auto code = static_cast<std::uint8_t>(FileBuf[r + 54 + i]);
            if (code >= 1 && code <= 86)
                yomi += YomiTable[code];  // as YomiCodeToStr
        }
        list.appendRow(BufToSjisStr(r + 32, 20), BcdToDate(r + 8),
                       QString::number(static_cast<std::uint8_t>(FileBuf[r + 3])),
                       QString::number(static_cast<std::uint8_t>(FileBuf[r + 2])),
                       QString::number(static_cast<std::uint8_t>(FileBuf[r + 5])), yomi, TelText(r + 76, vol2 ? 16 : 11),
                       Hex8(Be32(r + 28)), Hex8(Be32(r + 24)));
    }

    return FinishCardRead(path);
}

void NewPointData(PointList& list)
{
    list.DataType = Val(GetSetting(QStringLiteral("DefVol"), QStringLiteral("0"))) != 0 ? QStringLiteral("PONT1.02")
                                                                                         : QStringLiteral("PONT1.01");
    list.GroupName = QStringLiteral("新規グループ");
    list.UpDate = NowDateText();
    ClearPointLists(list);
    SelectFileName.clear();
    SelPointIndex = -1;
}

void ClearPointLists(PointList& list) { list.clearRows(); }

}  // namespace General
