/*
 * Checks the code that turns a voice disc's lists into rows, CSV bytes and sound slices. Each pack
 * has a Shift_JIS list of tab-separated records; the reader walks the packs in their fixed order
 * and makes one row per record, adding the pack's title and file stem. A row's stem, decimal size
 * and hexadecimal address then select the bytes of a phrase in the pack's .SND file. Reading stops
 * at the first list that is missing or malformed, and the rows gathered before it are kept with
 * the error. The tests write their own discs into a temporary folder, and the last one checks
 * which names a wave may be written under.
 */
#include "core/Sjis.h"
#include "discs/VoiceDisc.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Discs;
using TestSupport::WriteAll;

namespace {

const QString kTab = QStringLiteral("\t");

// Gives the fields in list order: first field, size, address, wave, action. Rows are ordered
// differently, with the action second and the wave last, and the first field does not appear in
// them.
QString record(const QString& f1, const QString& size, const QString& addr, const QString& wave, const QString& action,
               const QString& end = QStringLiteral("\n"))
{
    return f1 + kTab + size + kTab + addr + kTab + wave + kTab + action + end;
}

class VoiceDiscTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root() const { return dir.path() + QLatin1Char('/'); }
    // Writes every pack's list (empty unless given) in upper case.
    void writeLists(const QMap<QString, QString>& lists, const QStringList& missing = {})
    {
        for (const VoicePack& p : VoicePacks()) {
            // A missing pack is merely skipped; a list left by an earlier call in the same test is
            // not deleted.
            if (!missing.contains(p.file))
                WriteAll(dir.filePath(p.file + QStringLiteral(".LST")), Sjis::Encode(lists.value(p.file)));
        }
    }
};

TEST_F(VoiceDiscTest, ThreeRecordsEndingInLfGiveThreeRows)
{
    // The three slices adjoin: 10 bytes from 0 end at A, and 20 more end at 30, which is 1E in
    // hexadecimal.
    writeLists({{QStringLiteral("DJ"), record(QStringLiteral("a"), QStringLiteral("10"), QStringLiteral("0"),
                                            QStringLiteral("A.WAV"), QStringLiteral("一")) +
                                         record(QStringLiteral("b"), QStringLiteral("20"), QStringLiteral("A"),
                                                QStringLiteral("B.WAV"), QStringLiteral("二")) +
                                         record(QStringLiteral("c"), QStringLiteral("30"), QStringLiteral("1E"),
                                                QStringLiteral("C.WAV"), QStringLiteral("三"))}});
    const VoiceListing l = ReadVoiceLists(root());
    ASSERT_TRUE(l.error.ok());
    ASSERT_EQ(l.rows.size(), 3);
    for (const QStringList& row : l.rows) {
        EXPECT_EQ(row[VoiceColTitle], QStringLiteral("Don't Miss It!! DJ編"));
        EXPECT_EQ(row[VoiceColData], QStringLiteral("DJ"));
    }
    // The address stays the text 1E in the row; it is turned into a number only when a phrase is
    // cut.
    EXPECT_EQ(l.rows[2], (QStringList{QStringLiteral("Don't Miss It!! DJ編"), QStringLiteral("三"), QStringLiteral("30"),
                                      QStringLiteral("1E"), QStringLiteral("DJ"), QStringLiteral("C.WAV")}));
    // Reading twice gives the same rows once.
    EXPECT_EQ(ReadVoiceLists(root()).rows, l.rows);
}

TEST_F(VoiceDiscTest, ARecordGivesItsColumnsAndItsPhrase)
{
    writeLists({{QStringLiteral("ENGLISH"), record(QStringLiteral("x"), QStringLiteral("12345"), QStringLiteral("1A2B0"),
                                                 QStringLiteral("HELLO.WAV"), QStringLiteral("右方向です"))}});
    // Address 1A2B0 is 107184 in decimal. The filler in front and the 100 bytes behind reveal a
    // slice that starts wrongly or runs too long.
    QByteArray snd(107184 + 12345 + 100, 'z');
    for (int i = 0; i < 12345; ++i)
        snd[107184 + i] = static_cast<char>(i * 7);
    WriteAll(dir.filePath(QStringLiteral("ENGLISH.SND")), snd);
    const VoiceListing l = ReadVoiceLists(root());
    ASSERT_EQ(l.rows.size(), 1);
    EXPECT_EQ(l.rows[0], (QStringList{QStringLiteral("運転留学・英語編"), QStringLiteral("右方向です"),
                                      QStringLiteral("12345"), QStringLiteral("1A2B0"), QStringLiteral("ENGLISH"),
                                      QStringLiteral("HELLO.WAV")}));
    QByteArray phrase;
    ASSERT_TRUE(VoicePhrase(root(), l.rows[0], &phrase));
    EXPECT_EQ(phrase, snd.mid(107184, 12345));
}

TEST_F(VoiceDiscTest, AListWithCrLfEndsFailsOnItsFirstRecord)
{
    // The fifth field must run up to an LF, but a CR ends the line first, so the action of record
    // x is never completed and record y is not reached.
    writeLists({{QStringLiteral("MIRD"), record(QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("2"),
                                              QStringLiteral("W.WAV"), QStringLiteral("act"), QStringLiteral("\r\n")) +
                                           record(QStringLiteral("y"), QStringLiteral("1"), QStringLiteral("2"),
                                                  QStringLiteral("V.WAV"), QStringLiteral("act"), QStringLiteral("\r\n"))}});
    const VoiceListing l = ReadVoiceLists(root());
    EXPECT_EQ(l.error.kind, DiscError::StepFailed);
    EXPECT_EQ(l.error.message, QStringLiteral("音声情報ﾌｧｲﾙの読込エラーが発生しました。\rﾌｧｲﾙ:") + root() +
                                   QStringLiteral("MIRD.lst"));
    // The failing record keeps what was filled before its fifth field.
    ASSERT_EQ(l.rows.size(), 1);
    EXPECT_TRUE(l.partialRow);
    // Title and stem come from the pack, and size, address and wave were already read; only the
    // action is still blank.
    EXPECT_EQ(l.rows[0], (QStringList{QStringLiteral("ハバアはまかせろ! ミルダ編"), QString(), QStringLiteral("1"),
                                      QStringLiteral("2"), QStringLiteral("MIRD"), QStringLiteral("W.WAV")}));
}

TEST_F(VoiceDiscTest, RecordGrammar)
{
    struct Case {
        const char* what;
        QString list;
        // Counts the failing record too, so a failed case hands one row fewer to the callback:
        // field 3 without its TAB has 1 here and 0 calls.
        int rows;
        bool ok;
    };
    // A record starts with a TAB somewhere in the line, so text without one is ignored, while an
    // empty first field is accepted. In the CR case each LF comes before the CR, which completes
    // the fifth field. The long case adds a second record to show that parsing resumes at the
    // right place.
    const std::vector<Case> cases = {
        {"empty list", QString(), 0, true},
        {"text without a TAB", QStringLiteral("nothing here\n"), 0, true},
        {"text after the last LF is passed over", record("a", "1", "2", "W", "x") + QStringLiteral("tail"), 1, true},
        {"CR ends a line, each line its records",
         record("a", "1", "2", "W", "x", "\n\r") + record("b", "1", "2", "W", "y") + QStringLiteral("\r"), 2, true},
        {"a TAB first starts a record", QStringLiteral("\t1\t2\tW\tx\n"), 1, true},
        {"field 3 without its TAB", QStringLiteral("a\t1\t2\n"), 1, false},
        {"field 5 runs to the end of the line", QStringLiteral("a\t1\t2\tW\tx\ry\n"), 1, false},
        {"a line of more than 32,767 characters",
         record("a", "1", "2", "W", QString(40000, QLatin1Char('z'))) + record("b", "1", "2", "W", "y"), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int rows = 0;
        // The comma operator counts the row and then returns true, which lets the parser go on to
        // the next record.
        const VoiceParse p = ParseVoiceList(c.list, VoicePacks()[0], [&](const QStringList&) { return ++rows, true; });
        EXPECT_EQ(p.ok, c.ok);
        EXPECT_EQ(rows, c.ok ? c.rows : c.rows - 1);
        // The half-filled row is handed back in partial only on failure; after success it is
        // empty.
        EXPECT_EQ(p.partial.isEmpty(), c.ok);
    }
    // Fields keep their blanks.
    QStringList got;
    ParseVoiceList(record("a", " 12", "2 ", " W ", " x"), VoicePacks()[0], [&](const QStringList& r) {
        got = r;
        return true;
    });
    // The title is left out of the comparison. The blanks matter later, because a size or address
    // containing them is refused when the phrase is cut.
    EXPECT_EQ(got.mid(1), (QStringList{QStringLiteral(" x"), QStringLiteral(" 12"), QStringLiteral("2 "),
                                       QStringLiteral("ENGLISH"), QStringLiteral(" W ")}));
}

TEST_F(VoiceDiscTest, AMissingLastListFailsAfterTheOtherNinePacks)
{
    QMap<QString, QString> lists;
    // The wave name is built from the stem, and each list gets one valid record, so every pack
    // that can be read contributes exactly one row.
    for (const VoicePack& p : VoicePacks())
        lists[p.file] = record("a", "1", "0", p.file + QStringLiteral(".WAV"), p.title);
    writeLists(lists, {QStringLiteral("SE")});
    const VoiceListing l = ReadVoiceLists(root());
    EXPECT_EQ(l.error.kind, DiscError::StepFailed);
    EXPECT_EQ(l.error.message, VoiceListErrorMessage(root(), QStringLiteral("SE")));
    EXPECT_TRUE(l.error.message.endsWith(root() + QStringLiteral("SE.lst")));
    ASSERT_EQ(l.rows.size(), 9);
    // The list could not be opened, so no record was begun and the last row is a complete one,
    // unlike after a parse error.
    EXPECT_FALSE(l.partialRow);
    // Rows follow the order of VoicePacks, with SE as the tenth and last pack.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(l.rows[i][VoiceColData], VoicePacks()[i].file);
}

TEST_F(VoiceDiscTest, TheCsvExportByteForByte)
{
    writeLists({{QStringLiteral("ENGLISH"), record("x", "12345", "1A2B0", "HELLO.WAV", "右方向です")},
                {QStringLiteral("SE"), record("y", "5", "0", "A,B.WAV", "ﾋﾟｯ") + record("z", "6", "5", "C.WAV", "")}});
    QByteArray csv;
    ASSERT_TRUE(VoiceCsvBytes(root(), &csv).ok());
    const QString want = QStringLiteral(
        "No,音声種別,ｱｸｼｮﾝ,ｻｲｽﾞ,ｱﾄﾞﾚｽ,ﾃﾞｰﾀﾌｧｲﾙ名,Wave名\r\n"
        "1,運転留学・英語編,右方向です,12345,1A2B0,ENGLISH,HELLO.WAV\r\n"
        "2,全然わかんなぇよ! SE編,ﾋﾟｯ,5,0,SE,A,B.WAV\r\n"
        "3,全然わかんなぇよ! SE編,,6,5,SE,C.WAV\r\n");
    EXPECT_EQ(csv, Sjis::Encode(want));

    // A list that does not parse: the walk's error, the lines before kept.
    writeLists({{QStringLiteral("ENGLISH"), record("x", "1", "0", "A.WAV", "a")}, {QStringLiteral("DJ"), QStringLiteral("a\tb")}});
    const DiscError e = VoiceCsvBytes(root(), &csv);
    EXPECT_EQ(e.kind, DiscError::StepFailed);
    // The two line ends are the header and the ENGLISH row. The partial DJ row is not exported,
    // and the four lines of the first export are gone, so the buffer is replaced and not appended
    // to.
    EXPECT_EQ(csv.count("\r\n"), 2);
}

TEST_F(VoiceDiscTest, PhraseSlicesMustLieInTheDataFile)
{
    WriteAll(dir.filePath(QStringLiteral("DJ.SND")), QByteArray("0123456789"));
    struct Case {
        QString size, address;
        bool ok;
        QByteArray bytes;
    };
    // With 10 bytes, size 3 at address 2 gives 234, and size 0 at A is the empty slice at the very
    // end, while size 1 there is refused. Blanks, signs and trailing letters are refused too.
    // 4294967297 is 2 to the power 32 plus 1, which would pass as 1 if it were cut to 32 bits.
    const std::vector<Case> cases = {
        {"3", "2", true, "234"},   {"0", "A", true, ""},     {"10", "0", true, "0123456789"},
        {" 2", "a ", false, ""},   {"11", "0", false, ""},   {"1", "A", false, ""},
        {"-1", "0", false, ""},    {"1", "-1", false, ""},   {"1", "FFFFFFFF", false, ""},
        {"", "0", false, ""},      {"1x", "0", false, ""},   {"4294967297", "0", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.size + QLatin1Char('/') + c.address).toStdString());
        QStringList row(VoiceColumnCount);
        row[VoiceColSize] = c.size;
        row[VoiceColAddress] = c.address;
        row[VoiceColData] = QStringLiteral("DJ");
        QByteArray out;
        const bool ok = VoicePhrase(root(), row, &out);
        EXPECT_EQ(ok, c.ok);
        // The output is compared only after success; its contents after a refusal are not part of
        // the check.
        if (ok) {
            EXPECT_EQ(out, c.bytes);
        }
    }
    // A half-filled row and a missing data file are no phrase.
    QStringList row(VoiceColumnCount);
    row[VoiceColData] = QStringLiteral("DJ");
    QByteArray out;
    // DJ.SND exists, so it is the blank size and address that make this fail.
    EXPECT_FALSE(VoicePhrase(root(), row, &out));
    row[VoiceColSize] = QStringLiteral("1");
    row[VoiceColAddress] = QStringLiteral("0");
    row[VoiceColData] = QStringLiteral("SEXY");
    // Size and address are now valid numbers, leaving the absent SEXY.SND as the reason.
    EXPECT_FALSE(VoicePhrase(root(), row, &out));
}

TEST_F(VoiceDiscTest, OnlyPlainForeignNamesMayBeWritten)
{
    // The folder makes sub an existing directory, which is refused, whereas the existing file
    // OLD.WAV may be replaced.
    QDir(root()).mkdir(QStringLiteral("sub"));
    WriteAll(dir.filePath(QStringLiteral("OLD.WAV")), QByteArray("x"));
    struct Case {
        QString name;
        bool ok;
    };
    // Names such as system, data and maps are refused although this folder has no such entries, so
    // they are matched by name and not by looking at the disk. Both spellings of the INI name are
    // refused, so letter case does not matter there. The embedded null would cut the name short at
    // a in calls that take C strings.
    const std::vector<Case> cases = {
        {"HELLO.WAV", true},         {"OLD.WAV", true},          {"old.wav", true},
        {"", false},                 {".", false},               {"..", false},
        {"../x.wav", false},         {"a/b.wav", false},         {"a\\b.wav", false},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false},
        {"Marrowfen.INI", false},    {"marrowfen.ini", false},   {"TEMP.WAV", false},
        {"Wendlock.html", false},    {"NewData.pnt", false},     {"myopday_wide.gif", false},
        {"system", false},           {"data", false},            {"sub", false},
        {"trelliswick", false},      {"Trelliswick-16.png", false}, {"maps", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSafeWaveName(c.name, dir.path()), c.ok) << c.name.toStdString();
}

}  // namespace
