/*
 * Builds small disc images in memory, writes them to a temporary folder and checks what the disc
 * reader makes of them. ReadOvisData collects rows, kinds and the error in one listing,
 * WalkOvisDisc hands rows to a callback, and OvisCsvBytes turns the same walk into CSV bytes. The
 * order matters: the model of kinds, prefectures, towns and points is filled first, build() makes
 * the byte tables from it, single bytes are changed after that, and write() comes before the read.
 * Failure tests check the kind of error, the step it names and the rows delivered before it.
 */
#include "core/Coords.h"
#include "core/Sjis.h"
#include "discs/OvisDisc.h"
#include "tests/discs/DiscFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Discs;
using namespace DiscFixtures;

namespace {

// The texts below go with StepFailed, a failure inside a step's record loop. DiscFailed cases
// expect an empty message instead.
const QString kRoadKindMsg = QStringLiteral("道路種別の読み込みでエラーが発生しました。");
const QString kRadarMsg = QStringLiteral("レーダ種別の読み込みでエラーが発生しました。");
const QString kPrefMsg = QStringLiteral("都道府県ﾃﾞｰﾀの読み込みでエラーが発生しました。");
const QString kTownMsg = QStringLiteral("市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。");
const QString kRoadMsg = QStringLiteral("道路ﾃﾞｰﾀの読み込みでエラーが発生しました。");
const QString kPointMsg = QStringLiteral("地点ﾃﾞｰﾀの読み込みでエラーが発生しました。");

// 139ﾟ47'04"4 and 35ﾟ51'03"6
constexpr std::uint32_t kLon = 0x07ADB864;
// Positions count 1/256 seconds. The upper bytes 0x01F827 are 129063 whole seconds, which is 35 *
// 3600 + 51 * 60 + 3, and the low byte 0x91 is 145/256 = 0.57 seconds, shown as 6 tenths.
constexpr std::uint32_t kLat = 0x01F82791;

QByteArray name12(const QString& t) { return sj(t); }

// Two road kinds: 一般道路 with five trailing blanks (two prefectures, one
// of them 東京都 + NULs with a town "  ABC   "), and 高速道路.
OvisDisc smallDisc()
{
    OvisDisc d;
    RoadKind k0;
    k0.code = QStringLiteral("IPPAN1");
    k0.name = sj(QStringLiteral("一般道路     "));
    // The second point lies 256 units, one second, further east. Blanks are put on both sides of
    // the names to show that the reader treats them differently: the town becomes "ABC", the point
    // "X  ".
    Town abc{sj(QStringLiteral("  ABC       ")), {Point{kLon, kLat, name12(QStringLiteral("国道１号"))},
                                                Point{kLon + 256, kLat, name12(QStringLiteral("  X  "))}}, {}, {}};
    // A town without points gives no row but is still a town record, so the pump test counts it.
    Town empty{sj(QStringLiteral("空町")), {}, {}, {}};
    // 東京都 takes 6 bytes in Shift_JIS, and the 6 NULs fill it to 12. The point in 横浜市 is 256 * 60
    // units further north, which is one minute: 35ﾟ52' where the others have 35ﾟ51'.
    k0.prefectures = {Prefecture{sj(QStringLiteral("東京都")) + QByteArray(6, '\0'), {abc, empty}},
                      Prefecture{sj(QStringLiteral("神奈川県")), {Town{sj(QStringLiteral("横浜市")),
                                                                       {Point{kLon, kLat + 256 * 60, sj(QStringLiteral("港"))}}, {}, {}}}}};
    RoadKind k1;
    k1.code = QStringLiteral("KOSOKU");
    // The NUL ends the name, so the row shows 高速道路 without a trailing character.
    k1.name = sj(QStringLiteral("高速道路")) + QByteArray(1, '\0');
    k1.prefectures = {Prefecture{sj(QStringLiteral("千葉県")),
                                 {Town{sj(QStringLiteral("千葉市")), {Point{kLon, kLat, sj(QStringLiteral("湾岸"))}}, {}, {}}}}};
    d.kinds = {k0, k1};
    // Makes the byte tables admin, radar, points, index and entries from the model. Tests that
    // change a count in the model have to call it again; tests that change bytes do so after it.
    d.build();
    return d;
}

QStringList cells(const OvisRow& r) { return r.cells; }

class OvisDiscTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The reader is given the folder with its closing slash, while write() gets the path without
    // one.
    QString root() const { return dir.path() + QLatin1Char('/'); }
};

TEST_F(OvisDiscTest, ReadsTheRowsOfASmallDiscExactly)
{
    smallDisc().write(dir.path());
    const OvisListing l = ReadOvisData(root());
    ASSERT_TRUE(l.error.ok()) << l.error.step.toStdString();
    const QString road0 = QStringLiteral("一般道路     ");
    // Rows come in disc order, kind by kind. The road kind keeps its five trailing blanks, the
    // town loses blanks on both sides, the point name loses leading ones only, and the empty town
    // leaves no line.
    const QVector<QStringList> want = {
        {road0, QStringLiteral("東京都"), QStringLiteral("ABC"), QStringLiteral("国道１号"), QStringLiteral("35ﾟ51'03\"6"),
         QStringLiteral("139ﾟ47'04\"4")},
        {road0, QStringLiteral("東京都"), QStringLiteral("ABC"), QStringLiteral("X  "), QStringLiteral("35ﾟ51'03\"6"),
         QStringLiteral("139ﾟ47'05\"4")},
        {road0, QStringLiteral("神奈川県"), QStringLiteral("横浜市"), QStringLiteral("港"), QStringLiteral("35ﾟ52'03\"6"),
         QStringLiteral("139ﾟ47'04\"4")},
        {QStringLiteral("高速道路"), QStringLiteral("千葉県"), QStringLiteral("千葉市"), QStringLiteral("湾岸"),
         QStringLiteral("35ﾟ51'03\"6"), QStringLiteral("139ﾟ47'04\"4")},
    };
    ASSERT_EQ(l.rows.size(), want.size());
    for (int i = 0; i < want.size(); ++i) {
        EXPECT_EQ(cells(l.rows[i]), want[i]) << i;
        // The icon is the number of the road kind counted from 1: three rows of the first kind,
        // then one of the second.
        EXPECT_EQ(l.rows[i].icon, i < 3 ? 1 : 2);
    }
    EXPECT_EQ(l.kinds.roadCodes, (QStringList{QStringLiteral("IPPAN1"), QStringLiteral("KOSOKU")}));
    // smallDisc() sets no radar kinds; these eight come from the disc builder.
    ASSERT_EQ(l.kinds.radarCodes.size(), 8);
    EXPECT_EQ(l.kinds.radarCodes.first(), QStringLiteral("0"));
    EXPECT_EQ(l.kinds.radarNames.last(), QStringLiteral("レーダ7"));
    // A second read gives the same rows once.
    EXPECT_EQ(ReadOvisData(root()).rows.size(), want.size());
}

// The distance between entry records is 44 bytes in one road kind (0x12C - 0x100) and 52 in the
// other (0x134 - 0x100). The read call is not told which, so the reader must settle it for each
// kind.
TEST_F(OvisDiscTest, EntryRecordsAreFortyFourOrFiftyTwoBytesApart)
{
    OvisDisc d;
    for (int r = 0; r < 2; ++r) {
        RoadKind k;
        k.code = r == 0 ? QStringLiteral("ROAD00") : QStringLiteral("ROAD01");
        k.name = sj(QStringLiteral("種別%1").arg(r));
        // 0x100 fixes where the town's entries start, which makes the offsets checked below
        // predictable.
        Town t{sj(QStringLiteral("町")), {}, 0x100u, {}};
        for (int j = 0; j < 3; ++j)
            t.points.append(Point{kLon, kLat, sj(QStringLiteral("P%1").arg(j))});
        k.prefectures = {Prefecture{sj(QStringLiteral("県")), {t}}};
        d.kinds.append(k);
    }
    d.build();
    // The builder put the three entries of kind 0 at 0x100, 0x12C, 0x158 and
    // of kind 1 at 0x100, 0x134, 0x168: the point offsets sit there.
    for (const auto& [r, offsets] : {std::pair{0, std::vector<qsizetype>{0x100, 0x12C, 0x158}},
                                     std::pair{1, std::vector<qsizetype>{0x100, 0x134, 0x168}}}) {
        // Checks the builder before the reader: if nothing stood at these places, the test would
        // not cover the two distances.
        for (const qsizetype at : offsets)
            EXPECT_NE(d.entries[r].data().mid(at, 4), QByteArray(4, '\0')) << r << " " << at;
    }
    d.write(dir.path());
    const OvisListing l = ReadOvisData(root());
    ASSERT_TRUE(l.error.ok());
    // Both kinds must give P0, P1, P2. With the wrong distance the second entry's point offset
    // would be taken from the wrong bytes.
    ASSERT_EQ(l.rows.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l.rows[i].cells[OvisColName], QStringLiteral("P%1").arg(i % 3));
}

TEST_F(OvisDiscTest, CountsOfZeroOrFrom0x8000AreNoRecords)
{
    // 0x8000 is -32768 as a signed 16-bit number. It is set once as the prefecture count of kind 0
    // and once as the entry count of the town in kind 1. Both end as "no records", without an
    // error.
    OvisDisc d = smallDisc();
    d.kinds[0].count = 0x8000;
    d.kinds[1].prefectures[0].towns[0].count = 0x8000;
    d.build();
    d.write(dir.path());
    const OvisListing l = ReadOvisData(root());
    EXPECT_TRUE(l.error.ok());
    EXPECT_TRUE(l.rows.isEmpty());
}

// Tenths are rounded and a result of ten moves up. 243/256 is 0.949 and stays 9 tenths, while
// 244/256 is 0.953 and turns 07 seconds into 08"0. At 35ﾟ59'59" the carry runs through seconds and
// minutes to 36ﾟ00'00"0.
TEST(OvisPositionText, FractionsThatRoundToTenTenthsCarry)
{
    struct Case {
        std::uint32_t value;
        // Width of the degrees, filled with zeros: 3 for longitude (000ﾟ), 2 for latitude (00ﾟ).
        int digits;
        const char* text;
    } cases[] = {
        {kLon, 3, "139ﾟ47'04\"4"},
        {kLat, 2, "35ﾟ51'03\"6"},
        {256 * 7 + 250, 2, "00ﾟ00'08\"0"},
        {256 * 7 + 243, 2, "00ﾟ00'07\"9"},
        {256 * 7 + 244, 2, "00ﾟ00'08\"0"},
        {256 * (35 * 3600 + 59 * 60 + 59) + 255, 2, "36ﾟ00'00\"0"},
        {256 * (139 * 3600 + 45 * 60 + 22) + 26, 3, "139ﾟ45'22\"1"},
        {0, 3, "000ﾟ00'00\"0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(General::PntPosiViewText(c.value, c.digits), QString::fromUtf8(c.text)) << c.value;
}

// What each broken file gives: the step's own message inside its record
// loop, a disc failure before it; the rows read before stay.
TEST_F(OvisDiscTest, BrokenFilesEndTheWalkAtTheirStep)
{
    struct Case {
        const char* what;
        // Runs on a finished smallDisc() and changes bytes, not the model. No build() may follow,
        // since it makes the tables anew.
        std::function<void(OvisDisc&)> spoil;
        DiscError::Kind kind;
        QString step;
        QString message;
        // 3 means that the whole first road kind was read and the failure is in the second; 0
        // means that it came before the first row.
        int rows;
    };
    // Offsets used here: an index file starts with a 2-byte prefecture count, then 36-byte
    // prefecture records with the offset of the town table at +4. A town table is again a 2-byte
    // count and 36-byte records, which start with the entry offset. So 2 + 36 * 2 + 2 is the first
    // town of kind 0, which has two prefectures. An unreachable count or table is a DiscFailed; a
    // record that breaks off is a StepFailed.
    const std::vector<Case> cases = {
        {"truncated point file", [](OvisDisc& d) { d.points = Bytes(d.points.size() - 20); }, DiscError::StepFailed,
         QStringLiteral("ReadPoint"), kPointMsg, 3},
        {"point offset past the end",
         [](OvisDisc& d) { d.entries[0].u32(4, 0x7FFFFFF0u); }, DiscError::StepFailed, QStringLiteral("ReadPoint"),
         kPointMsg, 0},
        {"entry offset past the end",
         [](OvisDisc& d) { d.index[0].u32(2 + 36 * 2 + 2, 0xFFFFFFF0u); }, DiscError::StepFailed,
         QStringLiteral("ReadRoad"), kRoadMsg, 0},
        {"town table offset past the end", [](OvisDisc& d) { d.index[1].u32(2 + 4, 0x10000u); },
         DiscError::DiscFailed, QStringLiteral("ReadTown"), QString(), 3},
        {"town table offset of 2^31", [](OvisDisc& d) { d.index[1].u32(2 + 4, 0x80000000u); },
         DiscError::DiscFailed, QStringLiteral("ReadTown"), QString(), 3},
        {"town records cut short", [](OvisDisc& d) { d.index[1] = Bytes(2 + 36 + 2 + 10); d.index[1].u16(0, 1);
                                                      // The town table is placed at 38 and announces one
                                                      // town, but 10 of its 36 bytes follow. The count can
                                                      // be read and the record cannot, so the failure
                                                      // falls inside the loop.
                                                      d.index[1].u32(6, 2 + 36); d.index[1].u16(2 + 36, 1); },
         DiscError::StepFailed, QStringLiteral("ReadTown"), kTownMsg, 3},
        {"prefecture records cut short", [](OvisDisc& d) { d.index[1] = Bytes(2 + 20); d.index[1].u16(0, 1); },
         DiscError::StepFailed, QStringLiteral("ReadPrefecture"), kPrefMsg, 3},
        {"prefecture count unreadable", [](OvisDisc& d) { d.index[1] = Bytes(1); }, DiscError::DiscFailed,
         QStringLiteral("ReadPrefecture"), QString(), 3},
        {"road-kind file cut in the second record", [](OvisDisc& d) { d.admin = Bytes(256 + 116 + 50); },
         DiscError::StepFailed, QStringLiteral("ReadRoadKind"), kRoadKindMsg, 0},
        {"radar file cut in its last record", [](OvisDisc& d) { d.radar = Bytes(48 + 40 * 7 + 20); },
         DiscError::StepFailed, QStringLiteral("ReadRadarKind"), kRadarMsg, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so no file of the case before can be read by mistake.
        QTemporaryDir d2;
        OvisDisc d = smallDisc();
        c.spoil(d);
        d.write(d2.path());
        const OvisListing l = ReadOvisData(d2.path() + QLatin1Char('/'));
        EXPECT_EQ(l.error.kind, c.kind);
        EXPECT_EQ(l.error.step, c.step);
        EXPECT_EQ(l.error.message, c.message);
        EXPECT_EQ(l.rows.size(), c.rows);
    }
}

TEST_F(OvisDiscTest, MissingFiles)
{
    OvisDisc d = smallDisc();
    // No radar-kind file: the walk ends before any row.
    d.write(dir.path(), true, false);
    // Road kinds and radar kinds are read before the walk reaches any prefecture, so a failure
    // there leaves no rows.
    OvisListing l = ReadOvisData(root());
    EXPECT_EQ(l.error.kind, DiscError::DiscFailed);
    EXPECT_EQ(l.error.step, QStringLiteral("ReadRadarKind"));
    EXPECT_TRUE(l.rows.isEmpty());

    // No entry file of road kind 1: the rows of kind 0 stay.
    QTemporaryDir d2;
    d.write(d2.path());
    // G_ files hold the entries and C_ files the index. C_KOSOKU.DAT is still there, so
    // prefectures and towns of the second kind are found and the failure comes at ReadRoad.
    QFile::remove(d2.path() + QStringLiteral("/SEARCH/G_KOSOKU.DAT"));
    l = ReadOvisData(d2.path() + QLatin1Char('/'));
    EXPECT_EQ(l.error.kind, DiscError::DiscFailed);
    EXPECT_EQ(l.error.step, QStringLiteral("ReadRoad"));
    EXPECT_EQ(l.rows.size(), 3);
}

TEST_F(OvisDiscTest, WithoutTheRoadKindFileNoKindsOfAnEarlierDiscRemain)
{
    smallDisc().write(dir.path());
    EXPECT_EQ(ReadOvisData(root()).rows.size(), 4);
    // A missing road-kind file is no error: the walk has no kinds to visit and ends normally, with
    // the radar kinds read.
    QFile::remove(dir.path() + QStringLiteral("/SEARCH/ADMIN.DAT"));
    OvisKinds kinds;
    // The code IPPAN1 still has its files on this disc. If the old content of kinds were kept, the
    // walk would find them and deliver rows.
    kinds.roadNames = {QStringLiteral("old")};
    kinds.roadCodes = {QStringLiteral("IPPAN1")};
    int rows = 0;
    // The comma expression counts the row and then returns true, which lets the walk go on. The
    // empty braces pass no pump.
    const DiscError e = WalkOvisDisc(root(), [&](const OvisRow&) { return ++rows, true; }, {}, &kinds);
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(kinds.roadCodes.isEmpty());
    EXPECT_EQ(kinds.radarCodes.size(), 8);
}

TEST_F(OvisDiscTest, FileCodesThatLeaveTheFolderAreADiscFailure)
{
    // The code from the road-kind file becomes part of the names C_<code>.DAT and G_<code>.DAT.
    // These codes hold a separator, dots or a NUL; all have 6 characters to fill the field
    // exactly.
    for (const QString& code : {QStringLiteral("../../"), QStringLiteral("AB/CDE"), QStringLiteral("AB\\CDE"),
                                QStringLiteral("..ABCD"), QString(QStringLiteral("AB")) + QChar(0) + QStringLiteral("CDE")}) {
        SCOPED_TRACE(code.toStdString());
        QTemporaryDir d2;
        OvisDisc d = smallDisc();
        d.write(d2.path());
        // Overwrites the code field in the first road-kind record, which starts at 256. The other
        // files stay valid, so the code alone causes the failure.
        d.admin.raw(256 + 38, code.toLatin1(), 6);
        TestSupport::WriteAll(d2.path() + QStringLiteral("/SEARCH/ADMIN.DAT"), d.admin.data());
        const OvisListing l = ReadOvisData(d2.path() + QLatin1Char('/'));
        EXPECT_EQ(l.error.kind, DiscError::DiscFailed);
        // The first step that opens a file named after the code, so the failure shows there and
        // before any row.
        EXPECT_EQ(l.error.step, QStringLiteral("ReadPrefecture"));
        EXPECT_TRUE(l.rows.isEmpty());
    }
}

// Line numbers run from 1 through all road kinds. The names keep the blanks they have in the rows.
TEST_F(OvisDiscTest, TheCsvExportByteForByte)
{
    smallDisc().write(dir.path());
    QByteArray csv;
    ASSERT_TRUE(OvisCsvBytes(root(), &csv).ok());
    const QString want = QStringLiteral(
        "No,種別,都道府県,市町村,道路,緯度,経度\r\n"
        "1,一般道路     ,東京都,ABC,国道１号,35ﾟ51'03\"6,139ﾟ47'04\"4\r\n"
        "2,一般道路     ,東京都,ABC,X  ,35ﾟ51'03\"6,139ﾟ47'05\"4\r\n"
        "3,一般道路     ,神奈川県,横浜市,港,35ﾟ52'03\"6,139ﾟ47'04\"4\r\n"
        "4,高速道路,千葉県,千葉市,湾岸,35ﾟ51'03\"6,139ﾟ47'04\"4\r\n");
    EXPECT_EQ(csv, Sjis::Encode(want));
    // Half-width katakana are single Shift_JIS bytes.
    EXPECT_TRUE(csv.contains(QByteArray("\xDF", 1)));

    // A walk that fails keeps the header and the lines before.
    QFile::remove(dir.path() + QStringLiteral("/SEARCH/G_KOSOKU.DAT"));
    // csv still holds the first export. Counting 4 line ends, the header and the three rows of
    // kind 0, also shows that the old text was replaced and not added to.
    const DiscError e = OvisCsvBytes(root(), &csv);
    EXPECT_EQ(e.kind, DiscError::DiscFailed);
    EXPECT_EQ(csv.count("\r\n"), 4);
}

// Three towns of 22,000 entries make 66,000 rows, more than the 65,535 a 16-bit counter can hold;
// it would show 464. Each town's own count stays below 0x8000, from where counts mean no records.
TEST_F(OvisDiscTest, CountersGoPast16Bits)
{
    OvisDisc d;
    RoadKind k;
    k.code = QStringLiteral("BIG000");
    k.name = sj(QStringLiteral("道"));
    Prefecture p{sj(QStringLiteral("県")), {}};
    for (int t = 0; t < 3; ++t) {
        // 22,000 entries per town, all pointing at one point record.
        Town town{sj(QStringLiteral("町")), {Point{kLon, kLat, sj(QStringLiteral("P"))}}, {}, {}};
        p.towns.append(town);
    }
    k.prefectures = {p};
    RoadKind none;
    none.code = QStringLiteral("NONE01");
    d.kinds = {k, none};
    d.build();
    // Repeat each town's single entry: same point offset, 22,000 times.
    Bytes ent(4);
    // The entry file has its first record at 4, and that record starts with the 4-byte point
    // offset.
    const QByteArray firstEntry = d.entries[0].data().mid(4, 4);
    // Lays the copies 44 bytes apart, so the last one starts at 4 + 44 * 21999.
    for (int j = 0; j < 22000; ++j)
        ent.raw(4 + 44 * j, firstEntry, 44);
    d.entries[0] = ent;
    // All three towns are pointed at the same run of entries.
    for (int t = 0; t < 3; ++t) {
        // Skips the prefecture count, the one prefecture record and the town count, then 36 bytes
        // for each earlier town: 40, 76 and 112. The entry offset is at +0 of the record and the
        // entry count at +8.
        const qsizetype trec = 2 + 36 + 2 + 36 * t;
        d.index[0].u32(trec, 4);
        d.index[0].u16(trec + 8, 22000);
    }
    d.write(dir.path());
    QByteArray csv;
    const DiscError e = OvisCsvBytes(root(), &csv);
    ASSERT_TRUE(e.ok()) << e.step.toStdString() << " " << csv.count("\r\n");
    // 66,000 rows and the header line.
    EXPECT_EQ(csv.count("\r\n"), 66001);
    EXPECT_TRUE(csv.endsWith(Sjis::Encode(QStringLiteral("66000,道,県,町,P,35ﾟ51'03\"6,139ﾟ47'04\"4\r\n"))));
}

TEST_F(OvisDiscTest, PumpRunsBeforeEachRecordAndCanStopTheWalk)
{
    smallDisc().write(dir.path());
    int pumps = 0;
    EXPECT_TRUE(ReadOvisData(root(), [&] { return ++pumps, true; }).error.ok());
    // 8 radar kinds, 3 prefectures, 4 towns, 4 entries
    EXPECT_EQ(pumps, 8 + 3 + 4 + 4);
    pumps = 0;
    // The 12th call returns false. That pumps stays at 12 shows that it is not called again after
    // saying stop.
    const OvisListing l = ReadOvisData(root(), [&] { return ++pumps < 12; });
    EXPECT_EQ(l.error.kind, DiscError::Stopped);
    EXPECT_EQ(pumps, 12);
    // A row handler that says stop ends the walk after that row.
    int rows = 0;
    // Returns true for the first row and false for the second, so two of the four rows are
    // delivered.
    EXPECT_EQ(WalkOvisDisc(root(), [&](const OvisRow&) { return ++rows < 2; }).kind, DiscError::Stopped);
    EXPECT_EQ(rows, 2);
}

// A bare drive gets a slash; a path that already ends in either kind of separator is left as it
// is.
TEST(OvisDiscPath, SettingsGiveOneFolderForm)
{
    EXPECT_EQ(DiscPathFrom(QStringLiteral("Q:")), QStringLiteral("Q:/"));
    EXPECT_EQ(DiscPathFrom(QStringLiteral("Q:\\")), QStringLiteral("Q:\\"));
    EXPECT_EQ(DiscPathFrom(QStringLiteral("/media/cdrom/")), QStringLiteral("/media/cdrom/"));
    EXPECT_EQ(OvisDiscNotSetMessage(QStringLiteral("C:/")),
              QStringLiteral("「OptionｵｰﾋﾞｽROM」のCD-ROMが C:/ にセットされていません。\r\r"
                             "[ﾂｰﾙ]-[環境設定]-[ｵｰﾊﾞﾚｲ]で「OptionオービスROM」のドライブを指定してください。"));
}

}  // namespace

namespace {

// The same bytes are read once from files and once from memory and must give equal rows.
TEST(OvisMemoryDisc, AnImageInMemoryReadsAsTheFolderDoes)
{
    QTemporaryDir dir;
    OvisDisc d = smallDisc();
    d.write(dir.path());
    MemoryDisc image(dir.path() + QLatin1Char('/'));
    // The names are added with other letter case and with a backslash. The reader must find them
    // all the same.
    image.add(QStringLiteral("search/admin.DAT"), d.admin.data());
    image.add(QStringLiteral("SEARCH\\C_SYUR.DAT"), d.radar.data());
    image.add(QStringLiteral("SEARCH/P_POINT.DAT"), d.points.data());
    // Each road kind needs its pair of files, C_ for the index and G_ for the entries.
    for (int r = 0; r < 2; ++r) {
        image.add(QStringLiteral("SEARCH/C_") + d.kinds[r].code + QStringLiteral(".DAT"), d.index[r].data());
        image.add(QStringLiteral("SEARCH/G_") + d.kinds[r].code + QStringLiteral(".DAT"), d.entries[r].data());
    }
    const OvisListing fromFolder = ReadOvisData(dir.path() + QLatin1Char('/'));
    const OvisListing fromImage = ReadOvisData(image);
    // An ASSERT, because the loop below indexes both lists with the same i.
    ASSERT_EQ(fromImage.rows.size(), fromFolder.rows.size());
    for (int i = 0; i < fromImage.rows.size(); ++i)
        EXPECT_EQ(fromImage.rows[i].cells, fromFolder.rows[i].cells);
    EXPECT_TRUE(fromImage.error.ok());
}

}  // namespace
