// The point file codec against the point file layout: header, records,
// questions, limits and the failure paths.
#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/PointCodec.h"
#include "core/Sjis.h"
#include "tests/core/CardFileFixtures.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

using namespace General;
using namespace CardFixtures;
using TestSupport::ReadAll;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {

const QString Invalid = QStringLiteral("指定したデータファイルは不正です。");
// Title of the yes/no questions that offer to cut a text. The refusal that follows a No to the
// point name question carries AppTitle instead.
const QString Confirm = QStringLiteral("自動変換の確認");

// One point in the form the tests and ExpectedFile share. Marks and sounds are ints, not bytes, so
// a test can ask for values that don't fit the file, such as 300 or -1. The position stays hex
// text because the list holds it that way.
struct Row {
    QString name;
    int solid = 0;
    int mark = 0;
    int sound = 255;
    QString yomi;
    QString tel;
    // The writer rejects a position that isn't eight hex digits, so these defaults let a test that
    // doesn't care about the position still save.
    QString n = QStringLiteral("01F82791");
    QString e = QStringLiteral("07ADB864");
};

// The parameters start with solid and then mark, as in Row. The position can't be set here and
// keeps Row's defaults; tests that need another one change the returned row.
Row P(const QString& name, int solid = 0, int mark = 0, int sound = 255, const QString& yomi = {},
      const QString& tel = {})
{
    Row r;
    r.name = name;
    r.solid = solid;
    r.mark = mark;
    r.sound = sound;
    r.yomi = yomi;
    r.tel = tel;
    return r;
}

// Turns the numbers into the text columns of the list. The mark goes in before the solid value,
// the reverse of the order in P, and as both are strings the compiler would not notice a swap. The
// fixed 1999 date is there to be replaced: after a save and a read each row carries the save time.
void Append(PointList& list, const Row& r)
{
    list.appendRow(r.name, QStringLiteral("1999/06/27 08:05:09"), QString::number(r.mark), QString::number(r.solid),
                   QString::number(r.sound), r.yomi, r.tel, r.n, r.e);
}

// UpDate starts at a fixed date in 2000, so a later comparison with NowText shows that the save
// really set it.
PointList MakeList(const QString& type, const QString& group, const std::vector<Row>& rows)
{
    PointList list;
    list.DataType = type;
    list.GroupName = group;
    list.UpDate = QStringLiteral("2000/01/01 00:00:00");
    for (const Row& r : rows)
        Append(list, r);
    return list;
}

// The expected point file, built from the layout: header fields and records
// patched over the template, every other byte the template's.
QByteArray ExpectedFile(const QByteArray& tmpl, const QString& type, const QString& group, const std::vector<Row>& rows)
{
    // Every type except exactly PONT1.01 counts as volume 2 here, which decides the 3-D mark and
    // the telephone width below.
    const bool vol2 = type != QLatin1String("PONT1.01");
    QByteArray f = tmpl.left(PointFileSize);
    Put(f, 0, Field(type.toLatin1(), 8));
    Put(f, 12, NowBcd);
    // The header holds the count twice, at 51 and 83, and the group name twice, at 52 and 84. Both
    // copies must agree with what the writer produces, as the tests compare whole files.
    f[51] = static_cast<char>(rows.size());
    f[83] = static_cast<char>(rows.size());
    Put(f, 52, Field(Sjis::Encode(group), 20));
    Put(f, 84, Field(Sjis::Encode(group), 20));
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const Row& row = rows[k];
        // Records follow the 112-byte header at 92 bytes each: record 0 starts at 112, record 99
        // at 9220, and that one ends at 9312, the full file length.
        const int r = 112 + 92 * k;
        f[r] = 0;
        f[r + 1] = static_cast<char>(k);
        f[r + 2] = static_cast<char>(vol2 ? row.solid : 0);
        f[r + 3] = static_cast<char>(row.mark);
        // Sound 255 leaves byte 4 as the template has it; any other sound sets it to 0. Clearing
        // it in both cases would break the comparison wherever the template byte isn't 0.
        if (row.sound != 255)
            f[r + 4] = 0;
        f[r + 5] = static_cast<char>(row.sound);
        Put(f, r + 8, NowBcd);
        // Longitude comes before latitude in the record. The eight hex digits become four raw
        // bytes in the order they are written, so 07ADB864 is stored as 07 AD B8 64.
        Put(f, r + 24, QByteArray::fromHex(row.e.toLatin1()));
        Put(f, r + 28, QByteArray::fromHex(row.n.toLatin1()));
        QByteArray name = Field(Sjis::Encode(row.name), 20);
        // Marks above 48 are avoid areas, whose number is written into the tail of the name field.
        // For mark 49, byte 11 becomes '0' + 2 = '2' and byte 19 becomes 49 + 32 = 0x51; for mark
        // 53 they are '6' and 0x55. This must come after the name is padded to 20 bytes, or the
        // indexes might lie outside it.
        if (row.mark > 48) {
            name[11] = static_cast<char>('0' + row.mark - 47);
            Put(name, 12, QByteArray("\x89\xF1\x94\xF0\x92\x6E"));
            name[18] = static_cast<char>(0x82);
            name[19] = static_cast<char>(row.mark + 32);
        }
        Put(f, r + 32, name);
        f[r + 53] = 0;
        // The reading is stored as one code per character, not as Shift-JIS text, so ten
        // characters need ten bytes.
        QByteArray codes;
        for (const QChar c : row.yomi)
            codes.append(static_cast<char>(YomiCharToCode(c)));
        Put(f, r + 54, Field(codes, 10));
        // In volume 1 the telephone takes 11 bytes, so record bytes 87 to 91 keep the template's
        // content. In volume 2 the field is 16 bytes wide and covers them.
        Put(f, r + 76, Field(row.tel.toLatin1(), vol2 ? 16 : 11));
    }
    return f;
}

// Varied rows: every mark from 0 to 53 (avoid areas included), sounds with
// and without 255, readings over the whole table, full telephone widths.
std::vector<Row> HundredRows()
{
    std::vector<Row> rows;
    for (int k = 0; k < 100; ++k) {
        Row r;
        // The marks run through 0 to 53 once and then start again, so rows 49 to 53 are the avoid
        // areas and row 54 has mark 0.
        r.mark = k % 54;
        // Avoid-area bytes overwrite name bytes 11 to 19, so long names go to ordinary points only.
        r.name = k % 7 == 0 && r.mark <= 48 ? QStringLiteral("あいうえおかきくけこ") : QStringLiteral("地点%1").arg(k);
        r.solid = k % 20;
        // Every third row has no sound (255); the others take 0 to 15, so both treatments of
        // record byte 4 occur in one file.
        r.sound = k % 3 == 0 ? 255 : k % 16;
        // The start moves through the table while the length runs from 1 to 10. Row 79, for
        // example, takes ten characters from index 82.
        r.yomi = YomiTable.mid(3 + k % 80, 1 + k % 10);
        // The base has 16 digits and the largest step adds only 99 * 1111 = 109989, so every
        // number fills the volume 2 field exactly. The value needs 64 bits.
        r.tel = QStringLiteral("%1").arg(1234567890123456LL + k * 1111LL, 16, 10, QLatin1Char('0'));
        // Upper case matters: the reader's hex text is compared with this string as it stands.
        r.n = QStringLiteral("%1").arg(0x01F82791u + k * 0x10101u, 8, 16, QLatin1Char('0')).toUpper();
        // The unsigned sum wraps on purpose-built large steps: from row 40 the top bit is set, and
        // row 83 passes 32 bits and gives 01A7B25D. The zero padding keeps such values at eight
        // digits.
        r.e = QStringLiteral("%1").arg(0x07ADB864u + k * 0x3030303u, 8, 16, QLatin1Char('0')).toUpper();
        rows.push_back(r);
    }
    return rows;
}

// A bare file from the layout: header with type and count, no records.
QByteArray HeaderOnly(const QByteArray& type, int count, int size = PointFileSize)
{
    // Everything but the type and the count byte is 0, including the second count at byte 83.
    // Tests that read records from such a file therefore show that the reader takes the count from
    // byte 51.
    QByteArray f(size, '\0');
    Put(f, 0, type.left(size));
    // A size of 51 or less has no count byte, so nothing is written past the end.
    if (size > 51)
        f[51] = static_cast<char>(count);
    return f;
}

// Hands the shared fixture the file length, the template name and the default target name. The
// tests rely on tmpl, target and pf being set up before they start.
class PointCodecTest : public CodecTest {
protected:
    PointCodecTest() : CodecTest(PointFileSize, QStringLiteral("NewData.pnt"), QStringLiteral("A.PNT")) {}
};

// Saves a list without rows and checks the header, the untouched record area and the values read
// back.
TEST_F(PointCodecTest, EmptyListWritesHeaderOverTemplateAndReadsBack)
{
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("テスト"), {});
    ASSERT_TRUE(PointDataWrite(list, target));
    EXPECT_EQ(list.UpDate, NowText);
    EXPECT_EQ(PointFilePath, target);
    const QByteArray file = ReadAll(target);
    ASSERT_EQ(file.size(), 9312);
    EXPECT_EQ(file, ExpectedFile(tmpl, list.DataType, list.GroupName, {}));
    EXPECT_EQ(file[51], 0);
    EXPECT_EQ(file[83], 0);
    // With no rows the writer must leave the whole record area as it is in the template, not clear
    // it.
    EXPECT_EQ(file.mid(112), tmpl.mid(112));

    PointList back;
    // The save has already set the path, so it is emptied here; otherwise the check after the read
    // would pass even if the read left it alone.
    PointFilePath.clear();
    ASSERT_TRUE(PointDataRead(back, target));
    EXPECT_EQ(back.count(), 0);
    EXPECT_EQ(back.DataType, QStringLiteral("PONT1.02"));
    EXPECT_EQ(back.GroupName, QStringLiteral("テスト"));
    EXPECT_EQ(back.UpDate, NowText);
    EXPECT_EQ(PointFilePath, target);
}

// Fills the file to its limit in both volumes. The bytes are checked against the layout first, so
// an error made the same way by writer and reader can't cancel out in the round trip.
TEST_F(PointCodecTest, HundredPointsWriteByLayoutAndReadBack)
{
    for (const QString& type : {QStringLiteral("PONT1.01"), QStringLiteral("PONT1.02")}) {
        SCOPED_TRACE(type.toStdString());
        const bool vol2 = type == QLatin1String("PONT1.02");
        const std::vector<Row> rows = HundredRows();
        // Ten full-width characters take 20 bytes and fill the group field with no closing 0 byte,
        // so the reader has to stop at the field's width.
        PointList list = MakeList(type, QStringLiteral("１２３４５６７８９０"), rows);
        ASSERT_TRUE(PointDataWrite(list, target));
        const QByteArray file = ReadAll(target);
        ASSERT_EQ(file, ExpectedFile(tmpl, type, list.GroupName, rows));

        PointList back;
        ASSERT_TRUE(PointDataRead(back, target));
        EXPECT_EQ(back.DataType, type);
        EXPECT_EQ(back.GroupName, list.GroupName);
        ASSERT_EQ(back.count(), 100);
        for (int k = 0; k < 100; ++k) {
            const Row& r = rows[k];
            SCOPED_TRACE(k);
            // Rows 49 to 53 also have to give back their plain names. "地点49" takes six bytes, and
            // the avoid-area bytes from 11 on must not show up in the text.
            EXPECT_EQ(back.PointName[k], r.name);
            EXPECT_EQ(back.PtUpDateList[k], NowText);  // the save time, not the row's date
            EXPECT_EQ(back.PictNoList[k], QString::number(r.mark));
            // The rows ask for 3-D marks up to 19 in both volumes, but volume 1 stores 0 and so
            // reads back 0.
            EXPECT_EQ(back.SolidPictNoList[k], vol2 ? QString::number(r.solid) : QStringLiteral("0"));
            EXPECT_EQ(back.ArameList[k], QString::number(r.sound));
            EXPECT_EQ(back.yomiList[k], r.yomi);
            // Volume 1 loses the last five digits without an error or a question.
            EXPECT_EQ(back.TelTextList[k], vol2 ? r.tel : r.tel.left(11));
            EXPECT_EQ(back.PosiDataNList[k], r.n);
            EXPECT_EQ(back.PosiDataEList[k], r.e);
        }
    }
}

// Checks the real data file instead of the fixture's template, then saves through it to show that
// the writer can use it.
TEST_F(PointCodecTest, ShippedTemplateIsFullLengthAndReadsAsEmptyVolume1)
{
    const QByteArray shipped = ReadAll(QStringLiteral(TRELLIS_SOURCE_DIR "/data/NewData.pnt"));
    ASSERT_EQ(shipped.size(), 9312);
    EXPECT_EQ(shipped.left(8), QByteArray("PONT1.01"));
    // A 0 in byte 8 ends the type after eight characters. Any other value there would make the
    // type longer and so select volume 2.
    EXPECT_EQ(shipped[8], 0);
    EXPECT_EQ(shipped[51], 0);
    // Puts the shipped file in place of the fixture's template, so the save below is built on it.
    WriteAll(pf.file(QStringLiteral("NewData.pnt")), shipped);
    PointList list = MakeList(QStringLiteral("PONT1.01"), QStringLiteral("G"), {P(QStringLiteral("自宅"))});
    ASSERT_TRUE(PointDataWrite(list, target));
    PointList back;
    ASSERT_TRUE(PointDataRead(back, target));
    EXPECT_EQ(back.DataType, QStringLiteral("PONT1.01"));
    EXPECT_EQ(back.PointName, QStringList{QStringLiteral("自宅")});
}

// Reading appends to the rows already in the list. Once there are 100 the remaining records are
// dropped with one warning, and the read still succeeds.
TEST_F(PointCodecTest, CountBeyondTheLimitAppendsUpToHundredAndWarnsOnce)
{
    QByteArray file = HeaderOnly("PONT1.02", 120);
    for (int k = 0; k < 100; ++k)
        file[112 + 92 * k + 3] = static_cast<char>(k);  // mark = record index
    WriteAll(target, file);
    struct Case {
        int before;
        int appended;
    };
    // With 95 rows present only records 0 to 4 fit. As each mark equals its record index, the last
    // mark must be 4; for an empty list it is 99.
    for (const Case c : {Case{0, 100}, Case{95, 5}}) {
        SCOPED_TRACE(c.before);
        PointList list;
        for (int i = 0; i < c.before; ++i)
            Append(list, P(QStringLiteral("old")));
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        // The warning is not a failure: the read returns true, and the path is set as for any
        // other file.
        ASSERT_TRUE(PointDataRead(list, target));
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, QStringLiteral("地点登録データは既に100件登録されています。\r"));
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        EXPECT_EQ(msg.last().title, AppTitle);
        ASSERT_EQ(list.count(), 100);
        EXPECT_EQ(list.PictNoList.back(), QString::number(c.appended - 1));
        EXPECT_EQ(PointFilePath, target);
    }
}

// Runs the dialog for names over ten characters through its three outcomes: cut with a question
// each time, cut silently after the first, and cancel.
TEST_F(PointCodecTest, LongNamesAreAskedAboutAndCut)
{
    const QString full10 = QStringLiteral("あいうえおかきくけこ");
    // Eleven half-width letters need only 11 of the 20 bytes, yet they are asked about. The limit
    // counts characters, not bytes.
    const QString half11 = QStringLiteral("ABCDEFGHIJK");
    const QString half12 = QStringLiteral("LMNOPQRSTUVW");
    auto question = [](const QString& name) {
        return QStringLiteral("地点名称 [ ") + name +
               QStringLiteral(" ] は、全角１０文字を越えています。\r左から１０文字を切り取ってよろしいですか？");
    };
    const QString again = QStringLiteral("これ以降の [ 地点名称 ] に対する文字数の確認を行いますか？");
    const QString refusal = QStringLiteral("地点名称を変更してから、保存を実行して下さい。\r保存を中止します。");
    struct Case {
        const char* what;
        std::vector<int> answers;
        QStringList texts;
        bool saved;
        QStringList names;
    };
    // Answers are used in the order the boxes appear. Each Yes to a cut is followed by the
    // question whether to keep asking. A No there cuts the remaining long names without a box; a
    // No to the cut itself leads to the refusal, which needs its own OK.
    const Case cases[] = {
        {"yes, keep asking", {Vb::Yes, Vb::Yes, Vb::Yes, Vb::Yes},
         {question(half11), again, question(half12), again}, true,
         {full10, QStringLiteral("ABCDEFGHIJ"), QStringLiteral("LMNOPQRSTU")}},
        {"yes, don't ask again", {Vb::Yes, Vb::No}, {question(half11), again}, true,
         {full10, QStringLiteral("ABCDEFGHIJ"), QStringLiteral("LMNOPQRSTU")}},
        {"no", {Vb::No, Vb::OK}, {question(half11), refusal}, false, {full10, half11, half12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the previous case and sets a marker path, so a cancelled save can be
        // told from one that wrote something.
        QFile::remove(target);
        PointFilePath = QStringLiteral("previous");
        PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"),
                                  {P(full10), P(half11), P(half12)});
        ScriptedMsgBox msg;
        for (int a : c.answers)
            msg.answer(a);
        EXPECT_EQ(PointDataWrite(list, target), c.saved);
        // A leftover answer would mean that the writer asked fewer questions than the case
        // expects.
        msg.expectAllUsed();
        ASSERT_EQ(msg.count(), c.texts.size());
        for (int i = 0; i < msg.count(); ++i) {
            EXPECT_EQ(msg.messages()[i].text, c.texts[i]);
            const bool isRefusal = c.texts[i] == refusal;
            EXPECT_EQ(msg.messages()[i].style, isRefusal ? Vb::OKOnly : Vb::YesNo | Vb::Question);
            EXPECT_EQ(msg.messages()[i].title, isRefusal ? AppTitle : Confirm);
        }
        // The cut is made in the caller's list as well as in the file. After a refusal the list
        // still holds the long names.
        EXPECT_EQ(list.PointName, c.names);
        EXPECT_EQ(list.UpDate, NowText);  // set before the questions, kept even when cancelled
        if (!c.saved) {
            // Cancelling leaves the current path alone, unlike a write error or data error, which
            // empties it.
            EXPECT_FALSE(QFile::exists(target));
            EXPECT_EQ(PointFilePath, QStringLiteral("previous"));
            continue;
        }
        const QByteArray file = ReadAll(target);
        // Ten full-width characters fill the 20-byte field exactly.
        EXPECT_EQ(file.mid(112 + 32, 20), Sjis::Encode(full10));
        // The second record starts at 112 + 92 and the third at 112 + 184; the name field lies 32
        // bytes into each.
        EXPECT_EQ(file.mid(112 + 92 + 32, 20), Field("ABCDEFGHIJ", 20));
        EXPECT_EQ(file.mid(112 + 184 + 32, 20), Field("LMNOPQRSTU", 20));

        // The don't-ask switch lives for one save: the next save asks again.
        list.PointName[2] = half12;
        // Only the third name is long again, as the first save cut the others. Two boxes, the cut
        // and the ask-again question, therefore show that the switch was reset.
        ScriptedMsgBox next;
        next.answer(Vb::Yes).answer(Vb::Yes);
        EXPECT_TRUE(PointDataWrite(list, target));
        ASSERT_EQ(next.count(), 2);
        EXPECT_EQ(next.messages()[0].text, question(half12));
    }
}

// Takes the same cut-or-cancel path for the reading of a point and for the group name, each with
// its own texts.
TEST_F(PointCodecTest, LongReadingAndGroupNameQuestions)
{
    const QString yomi11 = QStringLiteral("あいうえおかきくけこさ");
    {
        PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), {P(QStringLiteral("x"), 0, 0, 255, yomi11)});
        ScriptedMsgBox msg;
        msg.answer(Vb::Yes).answer(Vb::Yes);
        ASSERT_TRUE(PointDataWrite(list, target));
        ASSERT_EQ(msg.count(), 2);
        EXPECT_EQ(msg.messages()[0].text,
                  QStringLiteral("ふりがな [ ") + yomi11 +
                      QStringLiteral(" ] は、全角１０文字を越えています。\r左から１０文字を切り取ってよろしいですか？"));
        EXPECT_EQ(msg.messages()[1].text, QStringLiteral("これ以降の [ ふりがな ] に対する文字数の確認を行いますか？"));
        EXPECT_EQ(list.yomiList[0], yomi11.left(10));
        // Reading codes: あ = 5 ... こ = 23, then nothing.
        EXPECT_EQ(ReadAll(target).mid(112 + 53, 11), QByteArray("\0\x05\x07\x09\x0B\x0D\x0E\x10\x12\x14\x16", 11));
    }
    {
        // Refusing to cut the reading stops the save. The target is a name not used so far, so the
        // check that no file exists can't be upset by the block above.
        PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("x"), {P(QStringLiteral("x"), 0, 0, 255, yomi11)});
        ScriptedMsgBox msg;
        msg.answer(Vb::No).answer(Vb::OK);
        EXPECT_FALSE(PointDataWrite(list, pf.file(QStringLiteral("B.PNT"))));
        ASSERT_EQ(msg.count(), 2);
        EXPECT_EQ(msg.last().text, QStringLiteral("ふりがなを変更してから、保存して下さい。\r保存を中止します。"));
        EXPECT_FALSE(QFile::exists(pf.file(QStringLiteral("B.PNT"))));
    }
    struct Case {
        int answer;
        bool saved;
        QString group;
    };
    // There is one group name per file, so a Yes here brings no ask-again question. One answer is
    // enough for the save, and a No needs a second one for the refusal.
    for (const Case& c : {Case{Vb::Yes, true, QStringLiteral("ABCDEFGHIJ")}, Case{Vb::No, false, QStringLiteral("ABCDEFGHIJK")}}) {
        QFile::remove(target);
        PointList list = MakeList(QStringLiteral("PONT1.01"), QStringLiteral("ABCDEFGHIJK"), {});
        ScriptedMsgBox msg;
        msg.answer(c.answer);
        if (!c.saved)
            msg.answer(Vb::OK);
        EXPECT_EQ(PointDataWrite(list, target), c.saved);
        EXPECT_EQ(msg.messages()[0].text,
                  QStringLiteral("グループ名称は、全角１０文字までです。\r左から１０文字を切り取ってよろしいですか？"));
        EXPECT_EQ(msg.messages()[0].title, Confirm);
        EXPECT_EQ(list.GroupName, c.group);
        if (c.saved) {
            const QByteArray file = ReadAll(target);
            // Both copies of the group name must hold the cut text, not just the first.
            EXPECT_EQ(file.mid(52, 20), Field("ABCDEFGHIJ", 20));
            EXPECT_EQ(file.mid(84, 20), Field("ABCDEFGHIJ", 20));
        } else {
            EXPECT_EQ(msg.last().text, QStringLiteral("グループ名称を変更してから、保存を実行して下さい。\r保存を中止します。"));
            EXPECT_FALSE(QFile::exists(target));
        }
    }
}

// Checks the bytes laid over the name field with literal values, so the formula in ExpectedFile is
// not the only evidence for them.
TEST_F(PointCodecTest, AvoidAreaMarksCarryTheirNameBytes)
{
    struct Case {
        int mark;
        QByteArray nameBytes11to19;
    };
    // Mark 48 is the last ordinary mark and keeps zeros in bytes 11 to 19. From 49 on the digit in
    // byte 11 and the last byte both go up by one per mark.
    const Case cases[] = {
        {48, QByteArray(9, '\0')},
        {49, QByteArray("2\x89\xF1\x94\xF0\x92\x6E\x82\x51")},
        {50, QByteArray("3\x89\xF1\x94\xF0\x92\x6E\x82\x52")},
        {51, QByteArray("4\x89\xF1\x94\xF0\x92\x6E\x82\x53")},
        {52, QByteArray("5\x89\xF1\x94\xF0\x92\x6E\x82\x54")},
        {53, QByteArray("6\x89\xF1\x94\xF0\x92\x6E\x82\x55")},
    };
    std::vector<Row> rows;
    for (const Case& c : cases)
        rows.push_back(P(QStringLiteral("自宅"), 0, c.mark));
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), rows);
    ASSERT_TRUE(PointDataWrite(list, target));
    const QByteArray file = ReadAll(target);
    PointList back;
    ASSERT_TRUE(PointDataRead(back, target));
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        SCOPED_TRACE(cases[k].mark);
        const int name = 112 + 92 * k + 32;
        // The name takes four bytes and the other seven up to byte 10 are 0. That gap is what
        // separates the name from the avoid-area bytes when the field is read.
        EXPECT_EQ(file.mid(name, 11), Field("\x8E\xA9\x91\xEE", 11));  // "自宅", then 0 bytes
        EXPECT_EQ(file.mid(name + 11, 9), cases[k].nameBytes11to19);
        EXPECT_EQ(back.PointName[k], QStringLiteral("自宅"));
        EXPECT_EQ(back.PictNoList[k], QString::number(cases[k].mark));
    }
}

TEST_F(PointCodecTest, SoundNoneKeepsTemplateByte4)
{
    // 254 is the neighbour of 255 and must count as an ordinary sound, like 0 and 1.
    const int sounds[] = {255, 0, 1, 254};
    std::vector<Row> rows;
    for (int s : sounds)
        rows.push_back(P(QStringLiteral("p"), 0, 0, s));
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), rows);
    ASSERT_TRUE(PointDataWrite(list, target));
    const QByteArray file = ReadAll(target);
    for (int k = 0; k < 4; ++k) {
        const int r = 112 + 92 * k;
        SCOPED_TRACE(sounds[k]);
        // Plain char may be signed, and 254 or 255 would then compare as negative numbers without
        // the cast.
        EXPECT_EQ(static_cast<quint8>(file[r + 5]), sounds[k]);
        EXPECT_EQ(file[r + 4], sounds[k] == 255 ? tmpl[r + 4] : '\0');
        // If the template byte were 0, the check above could not tell a kept byte from a cleared
        // one.
        EXPECT_NE(tmpl[r + 4], '\0');
    }
}

// Saves the same rows as volume 1 and as volume 2, then checks that the reader applies the width
// of the file at hand.
TEST_F(PointCodecTest, VolumeDecidesTelephoneWidthAnd3DMarks)
{
    // Sixteen different characters show exactly where the text was cut: volume 1 must end with A,
    // and B to F must land in record bytes 87 to 91.
    const QString tel16 = QStringLiteral("0123456789ABCDEF");
    struct Case {
        QString type;
        QString telRead;
        QString solidRead;
        bool templateBytes87to91;
    };
    const Case cases[] = {
        {QStringLiteral("PONT1.01"), tel16.left(11), QStringLiteral("0"), true},
        {QStringLiteral("PONT1.02"), tel16, QStringLiteral("7"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        PointList list = MakeList(c.type, QStringLiteral("G"),
                                  {P(QStringLiteral("a"), 7, 1, 255, QString(), tel16), P(QStringLiteral("b"), 7, 1, 255, QString(), QStringLiteral("0312345 678"))});
        ASSERT_TRUE(PointDataWrite(list, target));
        const QByteArray file = ReadAll(target);
        const int r = 112;
        EXPECT_EQ(file[r + 2], c.solidRead == QLatin1String("0") ? '\0' : '\x07');
        EXPECT_EQ(file.mid(r + 76, 11), tel16.left(11).toLatin1());
        if (c.templateBytes87to91)
            EXPECT_EQ(file.mid(r + 87, 5), tmpl.mid(r + 87, 5));
        else
            EXPECT_EQ(file.mid(r + 87, 5), QByteArray("BCDEF"));
        // A blank ends the telephone text.
        EXPECT_EQ(file.mid(r + 92 + 76, 11), Field("0312345", 11));

        PointList back;
        ASSERT_TRUE(PointDataRead(back, target));
        EXPECT_EQ(back.TelTextList[0], c.telRead);
        EXPECT_EQ(back.TelTextList[1], QStringLiteral("0312345"));
        EXPECT_EQ(back.SolidPictNoList[0], c.solidRead);
    }

    // A volume-2 file read right after a volume-1 file keeps all 16 digits.
    QByteArray v1 = HeaderOnly("PONT1.01", 1);
    QByteArray v2 = HeaderOnly("PONT1.02", 1);
    Put(v1, 112 + 76, tel16.toLatin1());
    Put(v2, 112 + 76, tel16.toLatin1());
    WriteAll(pf.file(QStringLiteral("V1.PNT")), v1);
    WriteAll(pf.file(QStringLiteral("V2.PNT")), v2);
    PointList a;
    PointList b;
    ASSERT_TRUE(PointDataRead(a, pf.file(QStringLiteral("V1.PNT"))));
    ASSERT_TRUE(PointDataRead(b, pf.file(QStringLiteral("V2.PNT"))));
    EXPECT_EQ(a.TelTextList[0], tel16.left(11));
    EXPECT_EQ(b.TelTextList[0], tel16);
}

// Types longer than eight characters have to survive a read and a save unchanged, and to be
// treated as volume 2 even when they begin with PONT1.01.
TEST_F(PointCodecTest, ALongerDataTypeRoundTripsByteForByte)
{
    // Byte 8 is not 0: the type reads from up to 12 bytes, volume 2.
    const QString tel16 = QStringLiteral("0123456789012345");
    const std::vector<Row> rows = {P(QStringLiteral("a"), 7, 1, 255, QStringLiteral("あ"), tel16),
                                   P(QStringLiteral("b"), 12, 2, 3, QString(), tel16)};
    // Lengths of 10, 12 and 9 cover a type that fills its 12 bytes as well as types that end
    // before them.
    for (const QByteArray& type : {QByteArray("PONT1.01AB"), QByteArray("PONT1.01ABCD"), QByteArray("PONT1.02X")}) {
        SCOPED_TRACE(type.toStdString());
        // The records are built as volume 2 and the type is replaced afterwards, so just the
        // header field differs between the cases.
        const QByteArray file = WithDataType(ExpectedFile(tmpl, QStringLiteral("PONT1.02"), QStringLiteral("G"), rows), type);
        WriteAll(target, file);

        PointList list;
        ASSERT_TRUE(PointDataRead(list, target));
        EXPECT_EQ(list.DataType, QString::fromLatin1(type));
        EXPECT_EQ(list.TelTextList[0], tel16);
        EXPECT_EQ(list.SolidPictNoList[1], QStringLiteral("12"));

        ASSERT_TRUE(PointDataWrite(list, target));
        // The file can match in full although it was saved again, because the expected bytes
        // already carry the fixed save time.
        EXPECT_EQ(ReadAll(target), file);
        PointList back;
        ASSERT_TRUE(PointDataRead(back, target));
        EXPECT_EQ(back.DataType, list.DataType);
        EXPECT_EQ(back.TelTextList, list.TelTextList);
        EXPECT_EQ(back.SolidPictNoList, list.SolidPictNoList);
    }
}

TEST_F(PointCodecTest, DataTypeDecidesWhetherTheFileIsRead)
{
    struct Case {
        QByteArray type;
        bool read;
    };
    // The reader goes by the beginning of the type: PONT1.0X is accepted although no volume has
    // that name, while PONT2.01 and an empty type are refused.
    const Case cases[] = {
        {"TRAC1.00", false}, {"PONT2.01", false}, {"", false}, {"PONT1.0X", true}, {"PONT1.01", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        WriteAll(target, HeaderOnly(c.type, 1));
        // The list starts with one row, so a read gives two rows and a refusal leaves one.
        PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("keep"), {P(QStringLiteral("old"))});
        PointFilePath = QStringLiteral("previous");
        ScriptedMsgBox msg;
        if (!c.read)
            msg.answer(Vb::OK);
        EXPECT_EQ(PointDataRead(list, target), c.read);
        // DataType is overwritten even when the file is refused. The rows, the group name and the
        // current path stay as they were, so a caller can't rely on the whole list being
        // unchanged.
        EXPECT_EQ(list.DataType, QString::fromLatin1(c.type));
        if (c.read) {
            EXPECT_EQ(list.count(), 2);
            EXPECT_EQ(PointFilePath, target);
            EXPECT_EQ(msg.count(), 0);
        } else {
            ASSERT_EQ(msg.count(), 1);
            EXPECT_EQ(msg.last().text, Invalid);
            EXPECT_EQ(msg.last().style, Vb::Critical);
            EXPECT_EQ(msg.last().title, AppTitle);
            EXPECT_EQ(list.count(), 1);
            EXPECT_EQ(list.GroupName, QStringLiteral("keep"));
            EXPECT_EQ(PointFilePath, QStringLiteral("previous"));
        }
    }
}

// Cuts a full file at three places. Whole records stay in the list, the first incomplete one is
// reported by its index, and nothing after it is added.
TEST_F(PointCodecTest, ShortFileKeepsTheWholeRecordsAndReportsTheFirstCutOne)
{
    // A full file first, so the buffer holds other bytes before the short read.
    PointList full = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), HundredRows());
    ASSERT_TRUE(PointDataWrite(full, target));
    const QByteArray whole = ReadAll(target);
    PointList scratch;
    // This read loads the full file into the reader's buffer, so leftovers from it could pass for
    // data in the short files below.
    ASSERT_TRUE(PointDataRead(scratch, target));

    struct Case {
        const char* name;
        int size;  // bytes kept of the 100-point file
        int rows;  // whole records within them
    };
    // The second case ends 34 bytes into record 2, two bytes after its name begins. The third ends
    // at byte 571, one short of the end of record 4, so four whole records remain.
    const Case cases[] = {
        {"header only, count 100", 112, 0},
        {"record 2 ends after one name character", 112 + 92 * 2 + 34, 2},
        {"record 4 one byte short", 112 + 92 * 5 - 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(pf.file(QStringLiteral("SHORT.PNT")), whole.left(c.size));
        PointFilePath = QStringLiteral("previous");
        PointList list;
        ExpectFailsWithCritical(
            [&] { return PointDataRead(list, pf.file(QStringLiteral("SHORT.PNT"))); },
            QString::number(c.rows) + QStringLiteral(":地点名称 データの読み込みでデータエラーが発生しました。\rエラー番号：62"),
            QStringLiteral("データエラー"));
        // A failed read empties the path even though some rows were added.
        EXPECT_EQ(PointFilePath, QString());
        ASSERT_EQ(list.count(), c.rows);
        for (int k = 0; k < c.rows; ++k) {
            EXPECT_EQ(list.PointName[k], full.PointName[k]);
            EXPECT_EQ(list.TelTextList[k], full.TelTextList[k]);
            EXPECT_EQ(list.PosiDataNList[k], full.PosiDataNList[k]);
        }
        // The group name comes from the header, so it is set even when no record could be read.
        EXPECT_EQ(list.GroupName, QStringLiteral("G"));
    }

    // Shorter than the header: the type is read from the zero-filled buffer,
    // the count is 0.
    WriteAll(pf.file(QStringLiteral("TINY.PNT")), QByteArray("PONT1.01"));
    PointList tiny;
    // The files read before had 100 points and the group G. An empty group and a count of 0 show
    // that none of that is left in the buffer.
    ASSERT_TRUE(PointDataRead(tiny, pf.file(QStringLiteral("TINY.PNT"))));
    EXPECT_EQ(tiny.DataType, QStringLiteral("PONT1.01"));
    EXPECT_EQ(tiny.GroupName, QString());
    EXPECT_EQ(tiny.count(), 0);
}

// A write that breaks off must leave the previous content of the target in place.
TEST_F(PointCodecTest, SaveThatFailsWhileWritingKeepsTheOldFile)
{
    WriteAll(target, QByteArray("old card data"));
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), HundredRows());
    // The 9,312-byte file cannot be written; no temporary file is left behind.
    ExpectFailedWriteKeepsOldFile(target, pf.path(), QStringLiteral("A.PNT"), [&] { return PointDataWrite(list, target); });
}

// Every failure has to name the path the caller asked for, even when the template is what is
// missing.
TEST_F(PointCodecTest, WriteErrorsNameTheTarget)
{
    // An ordinary file named FILE makes FILE/A.PNT impossible, and the folder DIR.PNT stands where
    // a target file would go.
    WriteAll(pf.file(QStringLiteral("FILE")), "x");
    QDir(pf.path()).mkdir(QStringLiteral("DIR.PNT"));
    struct Case {
        const char* what;
        QString path;
        bool removeTemplate;
        int number;
    };
    const Case cases[] = {
        {"template missing", target, true, 53},
        {"folder is a file", pf.file(QStringLiteral("FILE/A.PNT")), false, 76},
        {"folder missing", pf.file(QStringLiteral("NONE/A.PNT")), false, 76},
        {"target is a folder", pf.file(QStringLiteral("DIR.PNT")), false, 75},
    };
    WriteAll(target, "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case removes the template, so the others put it back; without that they would
        // fail for the wrong reason.
        if (c.removeTemplate)
            QFile::remove(pf.file(QStringLiteral("NewData.pnt")));
        else
            WriteAll(pf.file(QStringLiteral("NewData.pnt")), tmpl);
        PointFilePath = QStringLiteral("previous");
        PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), {P(QStringLiteral("a"))});
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        EXPECT_FALSE(PointDataWrite(list, c.path));
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.path + QStringLiteral(" でファイルの書き込みエラーが発生しました。\rエラー番号：") +
                                       QString::number(c.number));
        EXPECT_EQ(msg.last().title, QStringLiteral("ファイル書き込みエラー"));
        EXPECT_EQ(PointFilePath, QString());
    }
    // The first case aims at this target, so the old content shows that a missing template is
    // noticed before the target is replaced.
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
}

// Values that can't be stored are found while the records are being built, so the file on disk
// keeps its old content.
TEST_F(PointCodecTest, DataErrorsComeBeforeTheTargetIsTouched)
{
    struct Case {
        const char* what;
        QString type;
        Row bad;
        QString text;
    };
    // Each case starts from a valid row and spoils one field, so the reported field can only be
    // the one that was changed.
    auto row = [](auto change) {
        Row r = P(QStringLiteral("p"));
        change(r);
        return r;
    };
    // The texts begin with 2 because the bad row is third and rows count from 0. Malformed hex
    // gives number 13; values or characters that don't fit give 6. Mark 230 fits in a byte itself,
    // but its last name byte would be 230 + 32 = 262, so the error names the avoid area and not
    // the mark.
    const Case cases[] = {
        {"longitude not hex", QStringLiteral("PONT1.02"), row([](Row& r) { r.e = QStringLiteral("07ADB86G"); }),
         QStringLiteral("2:経度 データの書き込みでデータエラーが発生しました。\rエラー番号：13")},
        {"latitude too short", QStringLiteral("PONT1.02"), row([](Row& r) { r.n = QStringLiteral("1F8279"); }),
         QStringLiteral("2:緯度 データの書き込みでデータエラーが発生しました。\rエラー番号：13")},
        {"telephone full-width", QStringLiteral("PONT1.02"), row([](Row& r) { r.tel = QStringLiteral("03１"); }),
         QStringLiteral("2:電話番号 データの書き込みでデータエラーが発生しました。\rエラー番号：6")},
        {"mark over 255", QStringLiteral("PONT1.02"), row([](Row& r) { r.mark = 300; }),
         QStringLiteral("2:マーク データの書き込みでデータエラーが発生しました。\rエラー番号：6")},
        {"avoid mark too large", QStringLiteral("PONT1.02"), row([](Row& r) { r.mark = 230; }),
         QStringLiteral("2:回避地 データの書き込みでデータエラーが発生しました。\rエラー番号：6")},
        {"3-D mark negative (volume 2)", QStringLiteral("PONT1.02"), row([](Row& r) { r.solid = -1; }),
         QStringLiteral("2:立体マーク データの書き込みでデータエラーが発生しました。\rエラー番号：6")},
    };
    WriteAll(target, "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointList list = MakeList(c.type, QStringLiteral("G"), {P(QStringLiteral("a")), P(QStringLiteral("b")), c.bad});
        PointFilePath = QStringLiteral("previous");
        ExpectFailsWithCritical([&] { return PointDataWrite(list, target); }, c.text, QStringLiteral("データエラー"));
        EXPECT_EQ(PointFilePath, QString());
        EXPECT_EQ(ReadAll(target), QByteArray("old"));
    }
    // Texts that are no number at all.
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), {P(QStringLiteral("a"))});
    // Row holds the sound as an int, so text that is no number has to be put into the list
    // directly.
    list.ArameList[0] = QStringLiteral("なし");
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    EXPECT_FALSE(PointDataWrite(list, target));
    EXPECT_EQ(msg.last().text, QStringLiteral("0:効果音 データの書き込みでデータエラーが発生しました。\rエラー番号：13"));
    // A 3-D mark of volume-1 data is not looked at: it is stored as 0.
    list = MakeList(QStringLiteral("PONT1.01"), QStringLiteral("G"), {P(QStringLiteral("a"))});
    // The same kind of bad text is harmless in volume 1, as the 3-D mark column isn't read there.
    list.SolidPictNoList[0] = QStringLiteral("x");
    EXPECT_TRUE(PointDataWrite(list, target));
}

// Reading stops at 100 points and still succeeds, but saving 101 rows is refused as a whole. The
// list isn't shortened, and the file and the current path stay as they were.
TEST_F(PointCodecTest, WriterRefusesMoreThanHundredRows)
{
    WriteAll(target, "old");
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), HundredRows());
    Append(list, P(QStringLiteral("101")));
    PointFilePath = QStringLiteral("previous");
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    EXPECT_FALSE(PointDataWrite(list, target));
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("地点登録データは既に100件登録されています。"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
    EXPECT_EQ(PointFilePath, QStringLiteral("previous"));
    EXPECT_EQ(list.count(), 101);
}

// A read that can't open its file reports the path and a number for the reason, and forgets the
// file that was current before.
TEST_F(PointCodecTest, ReadErrorsEmptyPointFilePath)
{
    QDir(pf.path()).mkdir(QStringLiteral("DIR.PNT"));
    struct Case {
        QString path;
        int number;
    };
    // The three cases are a missing file, a folder in place of the file and a missing folder, each
    // with its own number.
    for (const Case& c : {Case{pf.file(QStringLiteral("NONE.PNT")), 53}, Case{pf.file(QStringLiteral("DIR.PNT")), 75},
                          Case{pf.file(QStringLiteral("NONE/A.PNT")), 76}}) {
        SCOPED_TRACE(c.path.toStdString());
        PointFilePath = QStringLiteral("previous");
        PointList list;
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        EXPECT_FALSE(PointDataRead(list, c.path));
        EXPECT_EQ(msg.last().text, c.path + QStringLiteral(" でファイルの読み込みエラーが発生しました。\rエラー番号：") +
                                       QString::number(c.number));
        EXPECT_EQ(msg.last().style, Vb::Critical);
        EXPECT_EQ(msg.last().title, QStringLiteral("ファイル読み込みエラー"));
        EXPECT_EQ(PointFilePath, QString());
    }
}

// Both the template and the target are looked up without regard to letter case.
TEST_F(PointCodecTest, FilesAreFoundAndReplacedWhateverTheirLetterCase)
{
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), {P(QStringLiteral("a"))});
    // Leaves the template under its upper-case name only, so the save works only if the lookup
    // finds that spelling.
    QFile::remove(pf.file(QStringLiteral("NewData.pnt")));
    WriteAll(pf.file(QStringLiteral("NEWDATA.PNT")), tmpl);
    WriteAll(pf.file(QStringLiteral("CARD.PNT")), "old");
    ASSERT_TRUE(PointDataWrite(list, pf.file(QStringLiteral("card.pnt"))));
    // The path takes the name found on disk, not the spelling passed in, so the existing file is
    // replaced and no second one appears beside it.
    EXPECT_EQ(PointFilePath, pf.file(QStringLiteral("CARD.PNT")));
    EXPECT_FALSE(QFile::exists(pf.file(QStringLiteral("card.pnt"))));
    EXPECT_EQ(ReadAll(pf.file(QStringLiteral("CARD.PNT"))).size(), 9312);
}

// A new group takes its volume from the DefVol setting: 0 or no setting gives PONT1.01, and 1
// gives PONT1.02.
TEST_F(PointCodecTest, NewPointDataFollowsDefVol)
{
    struct Case {
        const char* ini;
        QString type;
    };
    for (const Case& c : {Case{"", QStringLiteral("PONT1.01")}, Case{"[Settings]\nDefVol=0\n", QStringLiteral("PONT1.01")},
                          Case{"[Settings]\nDefVol=1\n", QStringLiteral("PONT1.02")}}) {
        pf.writeIni(QString::fromLatin1(c.ini));
        // The list and the two globals below start with old values, so each check shows that
        // NewPointData really reset them.
        PointList list = MakeList(QStringLiteral("X"), QStringLiteral("old"), {P(QStringLiteral("a"))});
        SelectFileName = QStringLiteral("A.PNT");
        SelPointIndex = 3;
        NewPointData(list);
        EXPECT_EQ(list.DataType, c.type);
        EXPECT_EQ(list.GroupName, QStringLiteral("新規グループ"));
        EXPECT_EQ(list.UpDate, NowText);
        EXPECT_EQ(list.count(), 0);
        // A point is spread over parallel lists. One that was not emptied would shift against the
        // others when the next point is added.
        EXPECT_TRUE(list.yomiList.isEmpty() && list.PosiDataEList.isEmpty() && list.PtUpDateList.isEmpty());
        EXPECT_EQ(SelectFileName, QString());
        EXPECT_EQ(SelPointIndex, -1);
    }
    PointList list = MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), {P(QStringLiteral("a"))});
    // Unlike NewPointData, this removes the rows only; the type, the group name and the date stay,
    // as the comparison with a list built without rows shows.
    ClearPointLists(list);
    EXPECT_EQ(list, MakeList(QStringLiteral("PONT1.02"), QStringLiteral("G"), {}));
}

}  // namespace

// Checks the date text against one built byte by byte with BcdToStr, for bytes that are valid BCD
// and bytes that are not.
TEST(CardCodecSupport, BcdToDateFollowsBcdToStrForEveryByte)
{
    ClearFileBuf();
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    auto b = [](int i) { return static_cast<std::uint8_t>(FileBuf[100 + i]); };
    for (int v = 0; v < 256; ++v) {
        // Each of the seven bytes gets a different value, so a swapped position shows up, and over
        // the loop each position takes all 256 values. For v = 200 and i = 2 the sum 274 wraps to
        // 18.
        for (int i = 0; i < 7; ++i)
            FileBuf[100 + i] = static_cast<char>((v + 37 * i) & 0xFF);
        const QString expected = BcdToStr(b(0)) + BcdToStr(b(1)) + QLatin1Char('/') + BcdToStr(b(2)) + QLatin1Char('/') +
                                 BcdToStr(b(3)) + QLatin1Char(' ') + BcdToStr(b(4)) + QLatin1Char(':') +
                                 BcdToStr(b(5)) + QLatin1Char(':') + BcdToStr(b(6));
        ASSERT_EQ(BcdToDate(100), expected) << v;
    }
    // The leading zero must stay, as positions are eight digits wide, and the largest value must
    // not come out as a negative number.
    EXPECT_EQ(Hex8(0x0FACBE33u), QStringLiteral("0FACBE33"));
    EXPECT_EQ(Hex8(0xFFFFFFFFu), QStringLiteral("FFFFFFFF"));
}
