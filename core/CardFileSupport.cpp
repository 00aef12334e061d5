/*
 * Supplies the steps that frame a card codec's work on FileBuf. A begin function loads a template
 * or a card file, field helpers convert and store values, and a finish function ends the job.
 * Field helpers signal bad data by throwing DataFault with an error number, which ShowDataFault
 * can put into a message; begin and finish functions report their own file errors. PointFilePath
 * is set by the finish functions and cleared on file errors and data faults, and the wait cursor
 * is released before each message.
 */
#include "core/CardFileSupport.h"

#include "core/CardLayout.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Sjis.h"

#include <QtEndian>

#include <cmath>

namespace General {

namespace CodecSupport {

// Accepts decimal text or hex after &H: "&HFF" gives 255 and "2.5" gives 2. Text that is no
// number, empty text included, is fault 13; a number outside 0 to 255 is fault 6.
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
    // Checked after rounding, so 255.4 passes as 255 while 255.5 becomes 256 and is refused.
    if (v < 0 || v > 255)
        throw DataFault{6};
    return static_cast<std::uint8_t>(v);
}

// The digits are gathered first and stored last, so a bad digit leaves the buffer unchanged.
// "01F82791" is stored as the bytes 01 F8 27 91.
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

std::uint32_t Be32(int pos) { return qFromBigEndian<quint32>(FileBuf.constData() + pos); }

// Writes the high byte first whatever the host's byte order. There is no range check: pos to pos +
// 3 must lie inside FileBuf.
void PutBe32(int pos, std::uint32_t v) { qToBigEndian<quint32>(v, FileBuf.data() + pos); }

// Turns a missing row into fault 9, which can be reported like other data faults. The reference is
// good only until the list is changed.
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
    // Counts UTF-16 units, not bytes: ten double-byte characters fill the 20 bytes that
    // PutGroupName writes.
    if (groupName.size() <= 10)
        return true;
    CodecWaitCursor(false);
    const int a = MsgBox(QStringLiteral("グループ名称は、全角１０文字までです。\r左から１０文字を切り取ってよろしいですか？"),
                         Vb::YesNo | Vb::Question, QStringLiteral("自動変換の確認"));
    if (a != Vb::Yes) {
        MsgBox(QStringLiteral("グループ名称を変更してから、保存を実行して下さい。\r保存を中止します。"), Vb::OKOnly);
        return false;
    }
    // The cut goes into the caller's string, so the name in memory matches the name in the file.
    groupName = groupName.left(10);
    CodecWaitCursor(true);
    return true;
}

bool BeginCardWrite(const QString& templateName, const QString& path)
{
    CodecWaitCursor(true);
    // The template fills the buffer first, so bytes the codec does not set keep the template's
    // values.
    const int err = ReadCardFile(Paths::Resolve(Paths::AppPath(), templateName));
    if (err != 0) {
        PointFilePath.clear();
        CodecWaitCursor(false);
        // The message names the file being saved, although it was the template that could not be
        // read.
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

bool BeginCardRead(const QString& givenPath, QLatin1StringView typePrefix, QString& path, QString& dataType,
                   qint64& length)
{
    path = Paths::ResolveFile(givenPath);
    CodecWaitCursor(true);
    const int err = ReadCardFile(path, &length);
    if (err != 0) {
        PointFilePath.clear();
        CodecWaitCursor(false);
        MsgBox(ReadErrorText(path, err), Vb::Critical, QStringLiteral("ファイル読み込みエラー"));
        return false;
    }
    dataType = BufToSjisStr(CardHeader::DataTypePos, CardHeader::DataTypeReadSize);
    // Only seven characters count: with the prefix PONT1.0, both PONT1.00 and PONT1.02 pass. A
    // longer prefix would never match.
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
    using namespace CardHeader;
    for (int i = 0; i < DataTypeWriteSize; ++i)
        FileBuf[DataTypePos + i] = 0;
    QByteArray bytes = Sjis::Encode(dataType);
    // Only whole characters: a double-byte character cut at the end of the
    // field would take the first byte of the update date with it on the next
    // read.
    int whole = 0;
    // Steps over whole characters. A double-byte character that starts on the last readable byte
    // would end one past the field, so the loop stops before it. The cast matters because lead
    // bytes are negative in a signed char.
    while (whole < bytes.size()) {
        const int width = Sjis::IsLeadByte(static_cast<std::uint8_t>(bytes[whole])) ? 2 : 1;
        if (whole + width > DataTypeReadSize)
            break;
        whole += width;
    }
    bytes.truncate(whole);
    for (int i = 0; i < bytes.size(); ++i)
        FileBuf[DataTypePos + i] = bytes[i];
    // A longer type ends where it ended when it was read.
    if (bytes.size() > DataTypeWriteSize && bytes.size() < DataTypeReadSize)
        FileBuf[DataTypePos + static_cast<int>(bytes.size())] = 0;
}

bool PutGroupName(QString& groupName, int pos, int copyPos)
{
    // Asked before either field is written, so a refusal leaves both copies of the name as they
    // were.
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
    // The caller's text is replaced too, so the list in memory and the file carry the same time.
    upDate = NowDateText();
    if (!DateToBcd(CardHeader::UpdatePos, upDate))
        throw DataFault{13};
}

// The result is always false, so a codec can return it directly as its own failure.
bool ShowDataFault(int row, const QString& step, bool writing, int number)
{
    PointFilePath.clear();
    CodecWaitCursor(false);
    MsgBox(DataErrorText(row, step, writing, number), Vb::Critical, QStringLiteral("データエラー"));
    return false;
}

}  // namespace CodecSupport


}  // namespace General
