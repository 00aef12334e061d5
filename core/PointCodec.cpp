/*
 * Converts a point list to and from the fixed record layout of a card file, working in the shared
 * FileBuf. Writing goes from BeginCardWrite through the header and one record per row to
 * FinishCardWrite; reading goes from BeginCardRead through appended rows to FinishCardRead. A
 * DataFault thrown while fields are written ends in one catch that reports the row and the step.
 * As both directions use the same buffer, one must be finished before another starts.
 */
#include "core/PointCodec.h"

#include "core/CardFileSupport.h"
#include "core/CardLayout.h"
#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/Sjis.h"

#include <algorithm>
#include <array>

namespace General {

// ---------------------------------------------------------------- point codec

using namespace CodecSupport;

namespace {
namespace L = PointLayout;

const QString TemplateName = QStringLiteral("NewData.pnt");

// One length question of the save: the text is cut to 10 characters when
// the user agrees, asking again only while `asking` holds.
struct LengthCheck {
    QString what;     // "地点名称" / "ふりがな"
    QString refusal;  // box shown on No
    // Belongs to one save and one kind of text: PointDataWrite makes separate objects for names
    // and readings, so ending the questions for names leaves those for readings on.
    bool asking = true;

    // False when the save must end.
    bool apply(QString& text)
    {
        // Exactly 10 characters pass untouched; 11 is the first length that is cut.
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
            // The text is the caller's list entry itself, so the cut shows in the list as well as
            // in the file and remains if the save fails later.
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
    // A half-width katakana takes one byte in Shift-JIS and passes; a full-width digit takes two
    // and ends the save with fault 6.
    if (b.size() != 1)
        throw DataFault{6};
    return static_cast<std::uint8_t>(b[0]);
}

// The text a single byte of 0x80 and above stands for in a telephone field
// (each byte is decoded on its own), worked out once.
const QString& HighByteText(std::uint8_t b)
{
    static const auto table = [] {
        std::array<QString, 128> t;
        for (int i = 0; i < 128; ++i)
            t[i] = Sjis::Decode(QByteArray(1, static_cast<char>(0x80 + i)));
        return t;
    }();
    // The byte must be 0x80 or above, as the table has no entries for lower ones; TelText tests
    // this before the call.
    return table[b - 0x80];
}

QString TelText(int pos, int width)
{
    // One pass into one text of the field's width at most (a byte gives at
    // most one character).
    QString out;
    for (int i = 0; i < width; ++i) {
        const auto b = static_cast<std::uint8_t>(FileBuf[pos + i]);
        // A zero byte ends the number, but a completely filled field has none, so the width limits
        // the loop as well.
        if (b == 0)
            break;
        // Space is reserved only once there is a first byte; an empty field returns a null text
        // without allocating.
        if (out.isNull())
            out.reserve(width);
        if (b < 0x80)
            out += QLatin1Char(static_cast<char>(b));
        else
            out += HighByteText(b);
    }
    return out;
}

// The reading: the characters of the code bytes, code 0 (and codes past
// the table) giving nothing, as YomiCodeToStr.
QString ReadingText(int pos)
{
    QChar chars[L::ReadingSize];
    int n = 0;
    for (int i = 0; i < L::ReadingSize; ++i) {
        const auto code = static_cast<std::uint8_t>(FileBuf[pos + i]);
        // Unlike in a telephone field, a 0 does not end the text: the codes 5, 0, 7 give two
        // characters.
        if (code >= 1 && code <= 86)
            chars[n++] = YomiTable[code];
    }
    return n == 0 ? QString() : QString(chars, n);
}

// The decimal text of a byte; the 256 texts are shared.
const QString& ByteText(std::uint8_t b)
{
    static const auto table = [] {
        std::array<QString, 256> t;
        for (int i = 0; i < 256; ++i)
            t[i] = QString::number(i);
        return t;
    }();
    return table[b];
}

}  // namespace

bool PointDataWrite(PointList& list, const QString& givenPath)
{
    const QString path = Paths::ResolveFile(givenPath);
    // A list of exactly MaxPoints rows may still be saved.
    if (list.count() > MaxPoints) {
        MsgBox(QStringLiteral("地点登録データは既に") + QString::number(MaxPoints) + QStringLiteral("件登録されています。"),
               Vb::Exclamation);
        return false;
    }
    if (!BeginCardWrite(TemplateName, path))
        return false;

    // Both stand outside the try block so that the catch can name the place; step has to be set
    // before the field it describes.
    int row = 0;
    QString step = QStringLiteral("ファイル種別");
    try {
        // Every type other than "PONT1.01" is handled as the second volume, with the solid mark
        // and the wider telephone field.
        const bool vol2 = list.DataType != QLatin1String("PONT1.01");
        PutDataType(list.DataType);

        step = QStringLiteral("グループ名称");
        if (!PutGroupName(list.GroupName, L::GroupNamePos, L::GroupNameCopyPos))
            return false;

        step = QStringLiteral("更新日");
        PutUpdateTime(list.UpDate);

        const int n = list.count();
        // The count takes one byte, written in two places, so MaxPoints must not exceed 255.
        FileBuf[L::CountPos] = static_cast<char>(n);
        FileBuf[L::CountCopyPos] = static_cast<char>(n);

        LengthCheck names{QStringLiteral("地点名称"),
                          QStringLiteral("地点名称を変更してから、保存を実行して下さい。\r保存を中止します。")};
        LengthCheck readings{QStringLiteral("ふりがな"), QStringLiteral("ふりがなを変更してから、保存して下さい。\r保存を中止します。")};

        for (row = 0; row < n; ++row) {
            const int r = L::Record(row);
            FileBuf[r + L::RecordKindPos] = 0;
            FileBuf[r + L::RecordIndexPos] = static_cast<char>(row);

            step = QStringLiteral("地点名称");
            if (!names.apply(list.PointName[row])) {
                CodecWaitCursor(false);
                return false;
            }
            SjisStrToBuf(r + L::NamePos, L::NameSize, list.PointName[row]);

            step = QStringLiteral("地点更新日");
            if (!DateToBcd(r + L::RecordUpdatePos, list.UpDate))
                throw DataFault{13};

            step = QStringLiteral("立体マーク");
            FileBuf[r + L::SolidMarkPos] = static_cast<char>(vol2 ? ToByte(Row(list.SolidPictNoList, row)) : 0);

            step = QStringLiteral("マーク");
            const std::uint8_t mark = ToByte(Row(list.PictNoList, row));
            FileBuf[r + L::MarkPos] = static_cast<char>(mark);
            // These bytes lie inside the name field and therefore have to be written after the
            // name. Mark 50 gives the digit 3 and the second byte 82 (0x52), which after 0x82 is
            // the full-width 3.
            if (mark > 48) {
                step = QStringLiteral("回避地");
                // The second byte of the wide digit is mark + 32, so a mark above 223 no longer
                // fits.
                if (mark + 32 > 255)
                    throw DataFault{6};
                // Name bytes 11 to 19: the digit of (mark - 47), "回避地" and
                // the full-width digit of (mark - 47).
                FileBuf[r + L::AvoidDigitPos] = QString::number(mark - 47).at(0).toLatin1();
                static const char avoid[] = "\x89\xF1\x94\xF0\x92\x6E";
                for (int i = 0; i < 6; ++i)
                    FileBuf[r + L::AvoidTextPos + i] = avoid[i];
                FileBuf[r + L::AvoidWidePos] = static_cast<char>(0x82);
                FileBuf[r + L::AvoidWidePos + 1] = static_cast<char>(mark + 32);
            }

            step = QStringLiteral("効果音");
            const std::uint8_t sound = ToByte(Row(list.ArameList, row));
            FileBuf[r + L::SoundPos] = static_cast<char>(sound);
            // For 255 the flag byte keeps what the buffer already held.
            if (sound != 255)
                FileBuf[r + L::SoundFlagPos] = 0;

            step = QStringLiteral("ふりがな");
            // A reference, so that a cut reading reaches the list too.
            QString& yomi = Row(list.yomiList, row);
            if (!readings.apply(yomi)) {
                CodecWaitCursor(false);
                return false;
            }
            YomiStrToBuf(r + L::ReadingPos, L::ReadingSize, yomi);

            step = QStringLiteral("電話番号");
            const int width = vol2 ? L::TelSize : L::TelSizeVol1;
            // Cleared first, because reading stops at a zero byte and a shorter number would
            // otherwise be followed by old digits.
            for (int i = 0; i < width; ++i)
                FileBuf[r + L::TelPos + i] = 0;
            const QString tel = Row(list.TelTextList, row);
            for (int i = 0; i < width && i < tel.size(); ++i) {
                // The first space or control character ends the number: "03 1234" is stored as
                // "03".
                if (tel[i].unicode() <= ' ')
                    break;
                FileBuf[r + L::TelPos + i] = static_cast<char>(TelByte(tel[i]));
            }

            step = QStringLiteral("経度");
            HexToBuf(r + L::LongitudePos, Row(list.PosiDataEList, row));
            step = QStringLiteral("緯度");
            HexToBuf(r + L::LatitudePos, Row(list.PosiDataNList, row));
        }
    } catch (const DataFault& f) {
        return ShowDataFault(row, step, true, f.number);
    }

    return FinishCardWrite(path, L::FileSize);
}

bool PointDataRead(PointList& list, const QString& givenPath)
{
    QString path;
    qint64 length = 0;
    // The prefix leaves out the last digit, so both volumes are accepted; the type read then
    // decides the telephone width below.
    if (!BeginCardRead(givenPath, QLatin1StringView("PONT1.0"), path, list.DataType, length))
        return false;
    const bool vol2 = list.DataType != QLatin1String("PONT1.01");
    list.GroupName = BufToSjisStr(L::GroupNamePos, L::GroupNameSize);
    list.UpDate = BcdToDate(L::UpdatePos);

    // Read as unsigned, or a count of 200 would turn negative where char is signed.
    const int count = static_cast<std::uint8_t>(FileBuf[L::CountPos]);
    // Rows are added to those already in the list, so a caller that wants only this file's points
    // clears the list first. The reserve is limited to the room left, and to 0 for a list already
    // over the limit.
    list.reserveRows(list.count() + std::min(count, std::max(0, MaxPoints - list.count())));
    for (int k = 0; k < count; ++k) {
        // Reaching the limit is not a failure: the rows read so far stay and the read ends through
        // FinishCardRead.
        if (list.count() >= MaxPoints) {
            CodecWaitCursor(false);
            MsgBox(QStringLiteral("地点登録データは既に") + QString::number(MaxPoints) + QStringLiteral("件登録されています。\r"),
                   Vb::Exclamation);
            break;
        }
        const int r = L::Record(k);
        // Only records that lie whole within the file are read: the zero
        // fill past a short file holds no points.
        if (r + L::RecordSize > length)
            return ShowDataFault(k, QStringLiteral("地点名称"), false, 62);
        // Latitude is passed before longitude. Rows appended here stay in the list when a later
        // record turns out to be cut off.
        list.appendRow(BufToSjisStr(r + L::NamePos, L::NameSize), BcdToDate(r + L::RecordUpdatePos),
                       ByteText(static_cast<std::uint8_t>(FileBuf[r + L::MarkPos])),
                       ByteText(static_cast<std::uint8_t>(FileBuf[r + L::SolidMarkPos])),
                       ByteText(static_cast<std::uint8_t>(FileBuf[r + L::SoundPos])), ReadingText(r + L::ReadingCodesPos),
                       TelText(r + L::TelPos, vol2 ? L::TelSize : L::TelSizeVol1),
                       Hex8(Be32(r + L::LatitudePos)), Hex8(Be32(r + L::LongitudePos)));
    }

    return FinishCardRead(path);
}

QString NewPointDataType()
{
    // A missing setting counts as "0" and gives the first volume.
    return Val(GetSetting(QStringLiteral("DefVol"), QStringLiteral("0"))) != 0 ? QStringLiteral("PONT1.02")
                                                                              : QStringLiteral("PONT1.01");
}

void NewPointData(PointList& list)
{
    list.DataType = NewPointDataType();
    list.GroupName = QStringLiteral("新規グループ");
    list.UpDate = NowDateText();
    ClearPointLists(list);
    // The file name and the selected index refer to the former list, so they are reset together
    // with its rows.
    SelectFileName.clear();
    SelPointIndex = -1;
}

void ClearPointLists(PointList& list) { list.clearRows(); }

}  // namespace General
