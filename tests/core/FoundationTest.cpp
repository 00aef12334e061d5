/*
 * Checks the base layer on which the windows rest: Shift-JIS text, path lookup, the ini file, the
 * search for control files, the fields of the file buffer, coordinate conversion and the start
 * values of the shared state. Much of this works on state shared by the whole process, above all
 * FileBuf, the current folder and the system path. Tests that use the buffer therefore clear it
 * first, and tests that change the current folder put it back. The expected values are mostly
 * worked examples in bytes or hex, so a change in rounding or layout shows up at once.
 */
#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Sjis.h"
#include "tests/support/Scripted.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using namespace General;
using TestSupport::ProgramFolder;
using TestSupport::ReadAll;
using TestSupport::WriteAll;

TEST(Sjis, CodePage932Table)
{
    struct Case { QString text; QByteArray bytes; };
    // These rows include places where Shift-JIS tables disagree: code page 932 maps 81 60 to the
    // full-width tilde, keeps 5C as a backslash and has the circled digits at 87 40. Each row is
    // checked in both directions.
    const Case cases[] = {
        {QStringLiteral("ｱｲｳ"), QByteArray("\xB1\xB2\xB3")},
        {QStringLiteral("～"), QByteArray("\x81\x60")},
        {QStringLiteral("①"), QByteArray("\x87\x40")},
        {QStringLiteral("\\"), QByteArray("\x5C")},
        {QStringLiteral("あい"), QByteArray("\x82\xA0\x82\xA2")},
        {QStringLiteral("自宅"), QByteArray("\x8E\xA9\x91\xEE")},
        {QStringLiteral("A1"), QByteArray("A1")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sjis::Encode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(Sjis::Decode(c.bytes), c.text) << c.text.toStdString();
    }
    // Characters outside the code page become "?".
    EXPECT_EQ(Sjis::Encode(QStringLiteral("a\u00E9b")), QByteArray("a?b"));
    // The emoji takes two UTF-16 units, and each unit becomes its own question mark.
    EXPECT_EQ(Sjis::Encode(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x??y"));
    // The pair 85 40 has no character and gives one question mark for both bytes, so the z after
    // it is still read as a letter.
    EXPECT_EQ(Sjis::Decode(QByteArray("a\x85\x40z")), QStringLiteral("a?z"));
}

TEST(Paths, SeparatorsAndParts)
{
    EXPECT_EQ(Paths::Normalize(QStringLiteral("a\\b/c")), QStringLiteral("a/b/c"));
    // Separators at the joint are merged into one, whichever kind they are and whichever side they
    // come from.
    EXPECT_EQ(Paths::Join(QStringLiteral("/x/"), QStringLiteral("\\Point")), QStringLiteral("/x/Point"));
    EXPECT_EQ(Paths::FileNamePart(QStringLiteral("C:\\CARD\\A.PNT")), QStringLiteral("A.PNT"));
    EXPECT_EQ(Paths::FileNamePart(QStringLiteral("/card/b.trc")), QStringLiteral("b.trc"));
    EXPECT_EQ(Paths::DirPart(QStringLiteral("/card\\Point\\A.PNT")), QStringLiteral("/card/Point"));
    // A name without a folder has an empty folder part, not "." or a separator.
    EXPECT_EQ(Paths::DirPart(QStringLiteral("A.PNT")), QString());
}

TEST(Paths, ResolverFindsCaseVariantsInsideItsFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("POINT/Sub"));
    WriteAll(dir.path() + QStringLiteral("/POINT/Sub/Data.PNT"), "x");
    // Lies one level above POINT, so a resolver that followed ".." would find it in the check
    // below.
    WriteAll(dir.path() + QStringLiteral("/outside.txt"), "x");
    // Each component is matched without regard to case and comes back as spelled on disk, so a
    // file system that distinguishes case can open the result.
    EXPECT_EQ(Paths::Resolve(dir.path(), QStringLiteral("point\\sub/data.pnt")),
              dir.path() + QStringLiteral("/POINT/Sub/Data.PNT"));
    // Missing components are kept as given.
    EXPECT_EQ(Paths::Resolve(dir.path(), QStringLiteral("point/new.pnt")), dir.path() + QStringLiteral("/POINT/new.pnt"));
    // ".." never leaves the folder.
    EXPECT_EQ(Paths::Resolve(dir.path() + QStringLiteral("/POINT"), QStringLiteral("../OUTSIDE.TXT")),
              dir.path() + QStringLiteral("/POINT/OUTSIDE.TXT"));
    EXPECT_TRUE(Paths::ExistsNoCase(dir.path() + QStringLiteral("/POINT/Sub/DATA.pnt")));
    EXPECT_FALSE(Paths::ExistsNoCase(dir.path() + QStringLiteral("/POINT/Sub/other.pnt")));
}

TEST(Paths, ABareNameStaysBareInAnyCurrentFolder)
{
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const QString old = QDir::currentPath();
    QTemporaryDir dir;
    WriteAll(dir.path() + QStringLiteral("/Data.PNT"), "x");
    struct Case {
        QString current;
        QString name;
        QString resolved;
    };
    const Case cases[] = {
        {dir.path(), QStringLiteral("data.pnt"), QStringLiteral("Data.PNT")},
        {dir.path(), QStringLiteral("new.pnt"), QStringLiteral("new.pnt")},
        // The root: nothing of the name is lost to a separator it lacks.
        {QStringLiteral("/"), QStringLiteral("new.pnt"), QStringLiteral("new.pnt")},
        {QStringLiteral("/"), QStringLiteral("x"), QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(QDir::setCurrent(c.current));
        // The lookup happens in the current folder, but the result must not gain a folder prefix.
        // Other folders lack the trailing separator that "/" already has; cutting one character
        // too many at the root would turn new.pnt into ew.pnt and x into nothing.
        EXPECT_EQ(Paths::ResolveFile(c.name), c.resolved) << c.current.toStdString() << " " << c.name.toStdString();
    }
    QDir::setCurrent(old);
}

TEST(Paths, SetCurrentTakesBackslashesAsSeparators)
{
    const QString old = QDir::currentPath();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("card/Point"));
    QString windowsStyle = dir.path() + QStringLiteral("\\card\\Point");
    EXPECT_TRUE(Paths::SetCurrent(windowsStyle));
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link, and the two spellings would then differ.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(dir.path() + QStringLiteral("/card/Point")).canonicalPath());
    // A folder that does not exist is reported by the return value.
    EXPECT_FALSE(Paths::SetCurrent(dir.path() + QStringLiteral("\\none")));
    QDir::setCurrent(old);
}

TEST(IniFile, PrivateProfileRules)
{
    ProgramFolder pf(false);
    const QString ini = pf.ini();
    // Each oddity serves a check below: CRLF line ends, blanks around a value, a key given twice,
    // an empty value, a value of 300 characters and a second section that differs from the first
    // only in case.
    WriteAll(ini, QByteArray("; comment\r\n[settings]\r\ncardpath=  /card/a  \r\nCardPath=/second\r\nEmpty=\r\n"
                             "Long=") + QByteArray(300, 'x') + QByteArray("\r\n[Other]\r\nKey=o\r\n"
                             "[SETTINGS]\r\nLate=ignored\r\n"));
    // Case, first match, trimming.
    EXPECT_EQ(GetIniString(QStringLiteral("Settings"), QStringLiteral("CardPath"), QString(), ini), QStringLiteral("/card/a"));
    // An empty value gives the default exactly as passed; a missing key the trimmed default.
    EXPECT_EQ(GetIniString(QStringLiteral("Settings"), QStringLiteral("Empty"), QStringLiteral(" d "), ini), QStringLiteral(" d "));
    EXPECT_EQ(GetIniString(QStringLiteral("Settings"), QStringLiteral("Missing"), QStringLiteral(" d "), ini), QStringLiteral("d"));
    // Key does exist, but under [Other]; a search must not run on into other sections.
    EXPECT_EQ(GetIniString(QStringLiteral("Nope"), QStringLiteral("Key"), QStringLiteral("NONE"), ini), QStringLiteral("NONE"));
    // Values are cut at 255 characters.
    EXPECT_EQ(GetIniString(QStringLiteral("Settings"), QStringLiteral("Long"), QString(), ini), QString(255, QLatin1Char('x')));
    // Only the first section of a name counts.
    EXPECT_EQ(GetIniString(QStringLiteral("Settings"), QStringLiteral("Late"), QStringLiteral("d"), ini), QStringLiteral("d"));

    // A new key goes at the end of its section; other lines stay; LF written.
    WriteIniString(QStringLiteral("SETTINGS"), QStringLiteral("NewKey"), QStringLiteral("1"), ini);
    // Only the first match is replaced. Its key keeps the spelling cardpath from the file, and the
    // second CardPath line stays as it was.
    WriteIniString(QStringLiteral("Settings"), QStringLiteral("CARDPATH"), QStringLiteral("/c"), ini);
    // There is no [Drive] section yet, so it is added at the end of the file together with its
    // key.
    WriteIniString(QStringLiteral("Drive"), QStringLiteral("Speed"), QStringLiteral("5"), ini);
    // NewKey stands before [Other], in the first settings section and not in the later [SETTINGS].
    // The long value keeps its 300 characters, so the limit of 255 applies to reading only and a
    // write does not shorten other lines.
    EXPECT_EQ(ReadAll(ini), QByteArray("; comment\n[settings]\ncardpath=/c\nCardPath=/second\nEmpty=\nLong=") +
                                QByteArray(300, 'x') + QByteArray("\nNewKey=1\n[Other]\nKey=o\n[SETTINGS]\nLate=ignored\n"
                                "[Drive]\nSpeed=5\n"));
}

TEST(IniFile, MissingFileAndBlanksAroundValue)
{
    ProgramFolder pf(false);
    // No ini file has been written yet, so the getters must fall back to their defaults without
    // failing.
    EXPECT_EQ(GetCardPath(), QString());
    EXPECT_EQ(GetMapView(), QStringLiteral("0"));
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=\nMapAutoView=  1  \n"));
    // A key with an empty value reads the same as a missing one.
    EXPECT_EQ(GetCardPath(), QString());
    EXPECT_EQ(GetSetting(QStringLiteral("MapAutoView"), QStringLiteral("0")), QStringLiteral("1"));
    WriteSetting(QStringLiteral("MapFanPath"), QStringLiteral("/opt/mapfan/MF.EXE"));
    EXPECT_EQ(GetMapFanPath(), QStringLiteral("/opt/mapfan/MF.EXE"));
}

TEST(Settings, ControlFileChecks)
{
    ProgramFolder pf(false);
    QTemporaryDir sys, mapfan;
    // Replaces the system folder with an empty temporary one, so the result does not depend on
    // what the machine has installed.
    Paths::SetSystemPathForTest(sys.path());
    EXPECT_FALSE(CheckMapOcx());
    EXPECT_FALSE(CheckMapFanOcx());
    EXPECT_FALSE(CheckAtrasOcx());
    // ProAtlas needs no path setting.
    WriteAll(sys.path() + QStringLiteral("/PATLSCTR.OCX"), "");
    // The marker file is empty, so the check can only depend on the file being there, not on its
    // content.
    EXPECT_TRUE(CheckAtrasOcx());
    WriteAll(sys.path() + QStringLiteral("/ipcmap32.ocx"), "");
    EXPECT_FALSE(CheckMapOcx());  // no MapFan path yet
    // The setting names the program, not its folder, and uses a backslash; the check has to cut
    // off MF.EXE to get the folder to search.
    WriteSetting(QStringLiteral("MapFanPath"), mapfan.path() + QStringLiteral("\\MF.EXE"));
    EXPECT_TRUE(CheckMapOcx());
    EXPECT_FALSE(CheckMapFanOcx());  // ipcaddr.ocx is looked for in the MapFan folder
    WriteAll(sys.path() + QStringLiteral("/ipcaddr.ocx"), "");
    EXPECT_FALSE(CheckMapFanOcx());
    // The capitals differ from ipcaddr.ocx, so this also needs a lookup that ignores case.
    WriteAll(mapfan.path() + QStringLiteral("/IpcAddr.ocx"), "");
    EXPECT_TRUE(CheckMapFanOcx());
    // The shipped stand-in system folder carries the markers.
    Paths::SetSystemPathForTest(QStringLiteral(TRELLIS_SOURCE_DIR "/data/system"));
    // CheckMapOcx still relies on the MapFanPath written above; the new system folder alone would
    // not be enough.
    EXPECT_TRUE(CheckMapOcx());
    EXPECT_TRUE(CheckAtrasOcx());
}

TEST(FieldCodecs, BcdAndDates)
{
    // The buffer is shared by the whole process and may hold data of an earlier test, while the
    // checks below expect zeros around the fields.
    ClearFileBuf();
    EXPECT_EQ(BcdToStr(0x07), QStringLiteral("07"));
    EXPECT_EQ(BcdToStr(0x99), QStringLiteral("99"));
    // Each half byte is written as a decimal number: 1 and then 10 give 110. A byte that is not
    // valid BCD therefore yields three characters instead of two.
    EXPECT_EQ(BcdToStr(0x1A), QStringLiteral("110"));
    ASSERT_TRUE(DateToBcd(10, QStringLiteral("1999/06/27 08:05:09")));
    // Nineteen characters shrink to seven bytes, two digits to a byte, with the year taking the
    // first two; the separators are not stored.
    EXPECT_EQ(FileBuf.mid(10, 7), QByteArray("\x19\x99\x06\x27\x08\x05\x09"));
    EXPECT_EQ(BcdToDate(10), QStringLiteral("1999/06/27 08:05:09"));
    EXPECT_FALSE(DateToBcd(20, QStringLiteral("1999/0x/27 08:05:09")));
    // The bad digit is in the month, after a valid year. The field is still all zero, so a
    // rejected date must not leave 19 99 behind.
    EXPECT_EQ(FileBuf.mid(20, 7), QByteArray(7, '\0'));
    EXPECT_FALSE(DateToBcd(20, QStringLiteral("1999/06")));
}

TEST(FieldCodecs, ShiftJisFields)
{
    ClearFileBuf();
    // The length is passed along because the array holds a zero byte, at which a plain literal
    // would end. Replacing five bytes with five keeps the buffer size.
    FileBuf.replace(0, 5, QByteArray("\x82\xA0\x82\xA2\x00", 5));
    // The text ends at the zero byte, although the field is 20 bytes long.
    EXPECT_EQ(BufToSjisStr(0, 20), QStringLiteral("あい"));
    FileBuf.replace(30, 3, QByteArray("\xB1\xB2\x00", 3));
    EXPECT_EQ(BufToSjisStr(30, 20), QStringLiteral("ｱｲ"));
    // A lead byte in the last position takes the byte after the field.
    FileBuf.replace(40, 4, QByteArray("AB\x82\xA0", 4));
    // The field covers 41, 42 and the lead byte 82; A0 is the fourth byte and lies outside it.
    EXPECT_EQ(BufToSjisStr(40, 3), QStringLiteral("ABあ"));
    EXPECT_EQ(BufToSjisStr(FileBufSize - 2, 20), QString());  // never reads outside the buffer

    // Twenty bytes for the field and one more as a marker that must survive the write.
    FileBuf.replace(50, 21, QByteArray(21, 'z'));
    SjisStrToBuf(50, 20, QStringLiteral("自宅A"));
    // The literal is split before A because A is a hex digit and would otherwise be read as part
    // of the escape. The text takes 5 bytes, zeros fill the other 15, and the z behind the field
    // is untouched.
    EXPECT_EQ(FileBuf.mid(50, 21), QByteArray("\x8E\xA9\x91\xEE" "A", 5) + QByteArray(15, '\0') + "z");
    // A text that does not fit never spills into the next field.
    SjisStrToBuf(50, 3, QStringLiteral("あい"));
    // The second character needs two bytes and only one is left, so that byte becomes zero instead
    // of half a character. EE is left from the earlier write and shows that the fourth byte was
    // not touched.
    EXPECT_EQ(FileBuf.mid(50, 4), QByteArray("\x82\xA0\0\xEE", 4));
}

TEST(FieldCodecs, ReadingTable)
{
    ClearFileBuf();
    EXPECT_EQ(YomiTable.size(), 87);
    FileBuf.replace(100, 12, QByteArray(12, '\x7F'));
    YomiStrToBuf(100, 10, QStringLiteral("さくら"));
    // Position 100 gets a zero and the codes start at 101, so a length of 10 takes up 11 bytes.
    // The three characters have the codes 18, 12 and 4C in hex, and the last 7F lies just past the
    // field.
    EXPECT_EQ(FileBuf.mid(100, 12), QByteArray("\0\x18\x12\x4C\0\0\0\0\0\0\0\x7F", 12));
    struct Case { QString ch; int code; };
    const Case cases[] = {{QStringLiteral("あ"), 5}, {QStringLiteral("か"), 14}, {QStringLiteral("た"), 34},
                          {QStringLiteral("な"), 45}, {QStringLiteral("は"), 50}, {QStringLiteral("ま"), 65},
                          {QStringLiteral("や"), 71}, {QStringLiteral("ら"), 76}, {QStringLiteral("わ"), 82},
                          {QStringLiteral("を"), 85}, {QStringLiteral("ん"), 86}, {QStringLiteral("ー"), 3},
                          {QStringLiteral("ア"), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(YomiCharToCode(c.ch[0]), c.code) << c.ch.toStdString();
        // Code 0 stands for a character that is not in the table, such as the katakana here, and
        // has no way back to text.
        if (c.code) {
            EXPECT_EQ(YomiCodeToStr(static_cast<std::uint8_t>(c.code)), c.ch);
        }
    }
    // Codes 1 and 2 both read as a full-width space, so code 2 does not survive a round trip: the
    // writer stores a space as 1.
    EXPECT_EQ(YomiCodeToStr(1), QStringLiteral("　"));
    EXPECT_EQ(YomiCodeToStr(2), QStringLiteral("　"));
    EXPECT_EQ(YomiCodeToStr(0), QString());
    // The table ends at 86; a code beyond it, as a damaged file may hold, gives an empty text.
    EXPECT_EQ(YomiCodeToStr(200), QString());
    // A full-width space survives a round trip (stored as 1, not the end marker).
    YomiStrToBuf(200, 10, QStringLiteral("あ　い"));
    // The codes for position 200 begin at 201, after the leading zero byte.
    EXPECT_EQ(FileBuf.mid(201, 3), QByteArray("\x05\x01\x07"));
    QString back;
    // Reads the whole field without looking for its end, which works because the zero filling
    // decodes to nothing.
    for (int i = 201; i < 211; ++i)
        back += YomiCodeToStr(static_cast<std::uint8_t>(FileBuf[i]));
    EXPECT_EQ(back, QStringLiteral("あ　い"));
}

TEST(FieldCodecs, TextHelpers)
{
    EXPECT_EQ(NullCut(QStringLiteral("  ab") + QChar(0) + QStringLiteral("cd  ")), QStringLiteral("ab"));
    // Blanks are trimmed before the text is cut at the zero character. The blank after x is not at
    // the end at that moment and therefore stays.
    EXPECT_EQ(NullCut(QStringLiteral(" x ") + QChar(0)), QStringLiteral("x "));
    EXPECT_EQ(NullCut(QStringLiteral("　x　")), QStringLiteral("　x　"));  // only half-width blanks
    // Positions count from 1 so that 0 can mean not found. The reverse search also counts from the
    // start of the text: the last backslash is at 4.
    EXPECT_EQ(StrSearch(QStringLiteral("a\\b\\c"), QStringLiteral("\\")), 2);
    EXPECT_EQ(StrSearchRev(QStringLiteral("a\\b\\c"), QStringLiteral("\\")), 4);
    EXPECT_EQ(StrSearch(QStringLiteral("abc"), QStringLiteral("cd")), 0);
    EXPECT_EQ(GetDirName(QStringLiteral("C:\\MAPFAN\\MF.EXE")), QStringLiteral("C:\\MAPFAN"));
    EXPECT_EQ(GetDirName(QStringLiteral("/opt/mf/MF.EXE")), QStringLiteral("/opt/mf"));
    // Without any folder the result is a single backslash, unlike Paths::DirPart, which gives an
    // empty string.
    EXPECT_EQ(GetDirName(QStringLiteral("MF.EXE")), QStringLiteral("\\"));
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("12.5")), 12.5);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("")), 0.0);
    // Val reads the number at the start and ignores the rest; a text that does not begin with a
    // number counts as 0.
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("NONE")), 0.0);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral(" 1530abc")), 1530.0);
}

TEST(Coords, PointWorkedExamples)
{
    struct Case { const char* hex; int d, m, s, t; };
    // The upper three bytes are whole seconds and the last byte is 256ths of a second. 01F827 is
    // 129063 seconds, or 35 degrees 51 minutes 3 seconds, and 91 is 145 / 256, about 5.7 tenths,
    // rounded to 6. F4 already rounds to 10 tenths, which is not carried into the seconds. Halves
    // round to even: 40 is 2.5 and gives 2, C0 is 7.5 and gives 8.
    const Case cases[] = {{"01F82791", 35, 51, 3, 6}, {"07ADB864", 139, 47, 4, 4},
                          {"000000FF", 0, 0, 0, 10}, {"000000F3", 0, 0, 0, 9}, {"000000F4", 0, 0, 0, 10},
                          {"00000040", 0, 0, 0, 2}, {"000000C0", 0, 0, 0, 8}};
    for (const Case& c : cases) {
        const QString h = QString::fromLatin1(c.hex);
        EXPECT_EQ(PntPosiJi(h), c.d) << c.hex;
        EXPECT_EQ(PntPosiFun(h), c.m) << c.hex;
        EXPECT_EQ(PntPosiByo(h), c.s) << c.hex;
        EXPECT_EQ(PntPosiByo2(h), c.t) << c.hex;
    }
    auto hex = [](const char* d, const char* m, const char* s, const char* t) {
        return PntPosiHex(QString::fromLatin1(d), QString::fromLatin1(m), QString::fromLatin1(s), QString::fromLatin1(t));
    };
    // Six tenths are 153.6 of 256, rounded to 154 = 9A. The first example above also reads as 6
    // tenths but ends in 91, so reading and writing back can change the last byte.
    EXPECT_EQ(hex("35", "51", "3", "6"), QStringLiteral("01F8279A"));
    // Ten tenths become FF, the largest fraction, instead of starting the next second.
    EXPECT_EQ(hex("35", "51", "3", "10"), QStringLiteral("01F827FF"));
    // Empty entries count as zero, as in fields that were left blank.
    EXPECT_EQ(hex("", "", "", "0"), QStringLiteral("00000000"));
    EXPECT_EQ(hex("0", "0", "0", "9.5"), QStringLiteral("000000FF"));  // more than 9 gives FF
    EXPECT_EQ(hex("0", "0", "0", "9.6"), QStringLiteral("000000FF"));
    EXPECT_EQ(hex("0", "0", "12.5", "0"), QStringLiteral("00000C00"));  // 12.5 rounds to the even 12
    // Huge entries keep their last digits instead of overflowing.
    EXPECT_EQ(hex("1e30", "0", "0", "0").size(), 8);
    EXPECT_EQ(TrcPosiHex(QStringLiteral("99999999999999999999"), QStringLiteral("0"), QStringLiteral("0"),
                         QStringLiteral("0")).size(), 8);
    // One degree below zero is -3600 seconds, and -3600 * 256 is FFF1F000 in 32 bits.
    EXPECT_EQ(hex("-1", "0", "0", "0"), QStringLiteral("FFF1F000"));  // wraps as 32 bits
    // Entry t is t * 25.6 rounded: 1 gives 26 = 1A and 9 gives 230 = E6. Reading each one back
    // gives the same tenth, so whole tenths survive a round trip.
    const char* fractions[] = {"00", "1A", "33", "4D", "66", "80", "9A", "B3", "CD", "E6"};
    for (int t = 0; t <= 9; ++t) {
        const QString h = PntPosiHex(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QString::number(t));
        EXPECT_EQ(h.right(2), QString::fromLatin1(fractions[t]));
        EXPECT_EQ(PntPosiByo2(h), t);
    }
    EXPECT_EQ(PntPosiHex(QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("7"), QStringLiteral("8")),
              QStringLiteral("01F597CD"));
    EXPECT_EQ(PntPosiHex(QStringLiteral("139"), QStringLiteral("45"), QStringLiteral("22"), QStringLiteral("1")),
              QStringLiteral("07AD521A"));
}

TEST(Coords, TrackWorkedExamples)
{
    // Track positions use a finer unit, 2048 to the second or 7372800 to the degree. 0FACBE33 is
    // 128407 seconds with 1587 left over, which makes 35 degrees 40 minutes 7 seconds; 1587 * 80 /
    // 2048 is just under 62, the last part being in eightieths of a second.
    const QString a = QStringLiteral("0FACBE33");
    EXPECT_EQ(TrcPosiJi(a), 35);
    EXPECT_EQ(TrcPosiFun(a), 40);
    EXPECT_EQ(TrcPosiByo(a), 7);
    EXPECT_EQ(TrcPosiByo2(a), 62);
    EXPECT_EQ(TrcPosiHex(QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("7"), QStringLiteral("62")), a);
    const QString b = QStringLiteral("3D6A90CD");
    EXPECT_EQ(TrcPosiJi(b), 139);
    EXPECT_EQ(TrcPosiFun(b), 45);
    EXPECT_EQ(TrcPosiByo(b), 22);
    EXPECT_EQ(TrcPosiByo2(b), 8);
    // 2047 of 2048 rounds up to 80 eightieths and, as with points, is not carried into the
    // seconds.
    EXPECT_EQ(TrcPosiByo2(QStringLiteral("000007FF")), 80);
    // Seconds never exceed 59, also beyond 100 degrees.
    for (quint32 v : {0xFFFFFFFFu, 0xB8000000u, 7372800u * 150 - 1})
        EXPECT_LE(TrcPosiByo(QString::number(v, 16).toUpper().rightJustified(8, QLatin1Char('0'))), 59);
    // 62 / 8 is 7.75 and rounds to 8, while 8 tenths turn back into 64 eightieths, so a value
    // shown in tenths does not restore the original.
    EXPECT_EQ(EightiethsToTenths(62), 8);
    EXPECT_EQ(EightiethsToTenths(4), 0);   // 0.5 rounds to even
    EXPECT_EQ(EightiethsToTenths(12), 2);  // 1.5 rounds to even
    EXPECT_EQ(TenthsToEightieths(8), 64);
}

// The shared state as a process starts, before any test or reset touched it:
// the test runs itself again with only this test selected.
TEST(GeneralState, StartValuesOfAFreshProcess)
{
    // The variable marks the child process. It takes this branch and returns at its end; otherwise
    // it would start yet another copy of itself.
    if (qEnvironmentVariableIsSet("TRELLIS_FRESH_START_VALUES")) {
        EXPECT_TRUE(IniFilePath.isEmpty());
        EXPECT_TRUE(PointFilePath.isEmpty());
        EXPECT_TRUE(TraceFilePath.isEmpty());
        EXPECT_EQ(SelPointIndex, 0);  // not -1 before the first new data
        EXPECT_EQ(SelTraceIndex, 0);
        EXPECT_EQ(SelItemNo, 0);
        EXPECT_TRUE(MapFanLatText.isEmpty() && MapFanLonText.isEmpty());
        EXPECT_FALSE(MapDiskChecked || AtrasDiskChecked || MapTransferring || DataLoading);
        EXPECT_TRUE(CurCardPath.isEmpty() && SelectFileName.isEmpty());
        EXPECT_EQ(AtrasLatMs, 0);
        EXPECT_EQ(AtrasLonMs, 0);
        EXPECT_FALSE(PointEditActive || PointPropOpen || TraceEditOpen || PointProp2Open);
        EXPECT_FALSE(MapFanViewOpen || AtrasViewOpen);
        EXPECT_TRUE(MapCallForm.isNull() && LoveCallForm.isNull());
        EXPECT_TRUE(LoveKeyName.isEmpty() && CommandFile.isEmpty());
        EXPECT_EQ(DataVolFlg, 0);
        EXPECT_EQ(JanruIndex, 0);
        // The buffer already has its full size before anything clears it, so code may write to
        // fixed positions from the start.
        EXPECT_EQ(FileBuf, QByteArray(FileBufSize, '\0'));
        return;
    }
    QProcess self;
    // The variable goes into a copy of the environment, so only the child sees it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRELLIS_FRESH_START_VALUES"), QStringLiteral("1"));
    self.setProcessEnvironment(env);
    // Joins error output to normal output so that a failure in the child can be printed in full by
    // the parent.
    self.setProcessChannelMode(QProcess::MergedChannels);
    // The filter repeats the suite and test name of this very test and has to change along with
    // them.
    self.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=GeneralState.StartValuesOfAFreshProcess")});
    ASSERT_TRUE(self.waitForFinished(60000));
    const QByteArray out = self.readAll();
    EXPECT_EQ(self.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(self.exitCode(), 0) << out.toStdString();
    // A filter that matches no test can also end with exit code 0, so the output must show that
    // one test really ran.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(GeneralState, InitialValues)
{
    // Other tests may have run in this process already, so the start values are restored first
    // instead of being taken for granted.
    ResetForTest();
    EXPECT_EQ(SelPointIndex, 0);
    EXPECT_EQ(DataVolFlg, 0);
    EXPECT_EQ(FileBuf.size(), 65537);
    EXPECT_TRUE(MapCallForm.isNull());
    // Makes the buffer differ from zero, so that the comparison below proves the clearing.
    FileBuf[5] = 'x';
    ClearFileBuf();
    EXPECT_EQ(FileBuf, QByteArray(FileBufSize, '\0'));
}
