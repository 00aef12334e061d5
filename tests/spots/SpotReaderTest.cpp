// The spot guide reader over discs written from the layout tables, for both
// editions: rows, columns, pictures, texts, positions, the errors of each
// level, the export's bytes.
#include "spots/SpotReader.h"
#include "tests/spots/SpotDiscFixture.h"
#include "tests/support/Scripted.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace SpotFixture;
using Spots::ReadStatus;
using Spots::SpotReader;
using Spots::SpotRow;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }


// Keeps the rows beside the result, because a walk that fails has already handed over the rows
// before the error and the tests count them.
struct Read {
    std::vector<SpotRow> rows;
    SpotReader::WalkResult result;
};

// Walks one genre with a new reader, so nothing read by an earlier call can influence this one. g
// is the index into Codes.
Read ReadGenre(const Spots::Edition& edition, const QString& root, int g)
{
    SpotReader reader(edition);
    // The reader gets its root with a closing slash, while the temporary folders' paths come
    // without one.
    reader.SetOverDrivePath(root + QLatin1Char('/'));
    Read r;
    r.result = reader.Walk(g, [&r](const SpotRow& row) {
        // Copied, so that the rows outlive the reader; returning true asks for the next one.
        r.rows.push_back(row);
        return true;
    });
    return r;
}

// Indexed by genre number. The same strings are the keys WriteDisc looks genres up by, so a code
// spelled differently here would leave that genre off the disc without an error.
const char* const Codes[Spots::GenreCount] = {"SKJI", "HOTL", "KANK", "PLAY", "SPRT"};

// Every genre: three kinds; kind k has one prefecture and one municipality
// with two spots named after genre, kind and spot.
std::map<QString, Genre> EveryGenre()
{
    std::map<QString, Genre> out;
    for (int g = 0; g < Spots::GenreCount; ++g) {
        Genre genre;
        // The numbers make every row traceable: genre 1, kind 2, spot 0 is named G1K2S0 and has
        // the first text \I12.HTM.
        for (int k = 0; k < 3; ++k) {
            Shi shi{S(QStringLiteral("市%1").arg(k)), {}, {}};
            for (int s = 0; s < 2; ++s)
                shi.spots.push_back(MakeSpot(QStringLiteral("G%1K%2S%3").arg(g).arg(k).arg(s),
                                             Coord(35, 40, 7, 200), Coord(139, 45, 22, 26),
                                             "\\I" + QByteArray::number(g * 10 + k) + ".HTM", "\\W.WAV"));
            genre.kinds.push_back(Kind{S(QStringLiteral("種%1").arg(k)), {Ken{S(QStringLiteral("県%1").arg(k)), {shi}, {}}}, {}});
        }
        out[QString::fromLatin1(Codes[g])] = genre;
    }
    return out;
}

}  // namespace

TEST(SpotEdition, RecordsAndGenreTable)
{
    const Spots::Edition& w = Spots::WestEdition();
    const Spots::Edition& e = Spots::EastEdition();
    EXPECT_EQ(w.product, Q("Holiday Drive Partner(西)"));
    EXPECT_EQ(e.product, Q("Holiday Drive Partner(東)"));
    EXPECT_EQ(w.driveKey, Q("OverDrive2"));
    EXPECT_EQ(e.driveKey, Q("OverDrive1"));
    EXPECT_EQ(w.keyPrefix, Q("HoliW"));
    EXPECT_EQ(e.keyPrefix, Q("HoliE"));

    Spots::JanruTable t;
    t.SetJanruTable(w);
    t.SetJanruTable(w);  // refilled, not appended
    ASSERT_EQ(t.count(), 5);
    EXPECT_EQ(t.names(), (QStringList{Q("ｸﾞﾙﾒｽﾎﾟｯﾄ"), Q("宿泊施設"), Q("観光ｽﾎﾟｯﾄ"), Q("ﾌﾟﾚｲｽﾎﾟｯﾄ"), Q("ｽﾎﾟｰﾂｽﾎﾟｯﾄ")}));
    // The picture number of each genre's first kind; kind k of the genre shows this number plus k.
    const int first[] = {1, 8, 14, 32, 43};
    const int west[] = {1160, 1931, 12000, 569, 218};
    const int east[] = {622, 2195, 2099, 499, 194};
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(t.at(g).code, QString::fromLatin1(Codes[g]));
        EXPECT_EQ(t.at(g).firstImage, first[g]);
        EXPECT_EQ(t.at(g).expected, west[g]);
    }
    t.SetJanruTable(e);
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(t.at(g).expected, east[g]);
    // Valid indexes are 0 to 4, so both neighbours of that range are tried.
    EXPECT_FALSE(t.valid(5));
    EXPECT_FALSE(t.valid(-1));
}

TEST(SpotEdition, DiscRootFromTheEditionsKey)
{
    TestSupport::ProgramFolder pf;
    EXPECT_EQ(Spots::DiscRoot(Spots::WestEdition()), Q("C:/"));  // missing key
    // The West value has no closing slash and must gain one; the East key is present but empty and
    // must fall back to C:/ just like a missing key.
    pf.writeIni(Q("[Settings]\nOverDrive2=/media/west\nOverDrive1=\n"));
    EXPECT_EQ(Spots::DiscRoot(Spots::WestEdition()), Q("/media/west/"));
    EXPECT_EQ(Spots::DiscRoot(Spots::EastEdition()), Q("C:/"));  // empty value
    // This value already ends in a separator, so nothing may be added. The backslash stands at the
    // end of the ini line and has to come through as an ordinary character.
    pf.writeIni(Q("[Settings]\nOverDrive1=E:\\\n"));
    EXPECT_EQ(Spots::DiscRoot(Spots::EastEdition()), Q("E:\\"));

    QTemporaryDir disc;
    EXPECT_FALSE(Spots::DiscPresent(disc.path() + QLatin1Char('/')));
    // With no genres given, WriteDisc leaves the picture, the search folder and a detail file of
    // 33 header bytes. That is enough to count as present, so the check doesn't depend on any
    // genre's files.
    WriteDisc(disc.path(), Spots::EastEdition(), {});
    EXPECT_TRUE(Spots::DiscPresent(disc.path() + QLatin1Char('/')));  // found as open4x3.gif
}

// The parameter is true for West and false for East; other() is the opposite edition, used to read
// a disc with the wrong record sizes.
class BothEditions : public ::testing::TestWithParam<bool> {
protected:
    const Spots::Edition& edition() const { return GetParam() ? Spots::WestEdition() : Spots::EastEdition(); }
    const Spots::Edition& other() const { return GetParam() ? Spots::EastEdition() : Spots::WestEdition(); }
};

TEST_P(BothEditions, RowsColumnsAndPicturesOfEveryGenre)
{
    QTemporaryDir disc;
    WriteDisc(disc.path(), edition(), EveryGenre());
    Spots::JanruTable table;
    table.SetJanruTable(edition());
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        const Read r = ReadGenre(edition(), disc.path(), g);
        EXPECT_EQ(r.result.status, ReadStatus::Ok);
        EXPECT_EQ(r.result.rows, 6);
        // An assertion that ends the test, because the loop below indexes six rows: three kinds of
        // two spots.
        ASSERT_EQ(r.rows.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            // Rows come kind by kind, so i / 2 is the kind and i % 2 the spot. Row 5 is kind 2,
            // spot 1, and for HOTL its picture is 8 + 2 = 10.
            const int k = i / 2;
            EXPECT_EQ(r.rows[i].picture, table.at(g).firstImage + k);
            // Latitude comes before longitude here, the reverse of the detail record. The fraction
            // 200 is 200 * 10 / 256 = 7.8 tenths, shown as 8; 26 gives 1.0, shown as 1.
            EXPECT_EQ(r.rows[i].columns(),
                      (QStringList{table.at(g).name, QStringLiteral("種%1").arg(k), QStringLiteral("県%1").arg(k),
                                   QStringLiteral("市%1").arg(k), QStringLiteral("G%1K%2S%3").arg(g).arg(k).arg(i % 2),
                                   QStringLiteral("\\I%1.HTM").arg(g * 10 + k), Q("\\W.WAV"), QString(),
                                   Q("35ﾟ40'07\"8"), Q("139ﾟ45'22\"1")}));
        }
    }
    // HOTL's first kind has picture 8.
    EXPECT_EQ(ReadGenre(edition(), disc.path(), 1).rows[0].picture, 8);

    // The record sizes belong to the edition: where the other edition's size
    // differs, its reader lands beside the second spot of a municipality.
    for (int g = 0; g < 5; ++g) {
        // With equal record sizes the other reader would read this genre correctly, so there is
        // nothing to tell apart.
        if (edition().recordSize[g] == other().recordSize[g])
            continue;
        const Read wrong = ReadGenre(other(), disc.path(), g);
        // The first spot starts at the stored byte offset and may read correctly with either size;
        // the second lies one record further on and shows the difference. The wrong reader may
        // fail or return false rows, both are accepted. The size test stands before rows[1] so
        // that a short result is not indexed.
        EXPECT_FALSE(wrong.result.status == ReadStatus::Ok && wrong.rows.size() == 6 &&
                     wrong.rows[1].name == QStringLiteral("G%1K0S1").arg(g))
            << g;
    }
}

INSTANTIATE_TEST_SUITE_P(Spots, BothEditions, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "West" : "East"; });

// Without a NUL, blanks are cut at both ends. With one, the text ends there and only the leading
// blanks go. Fields with NULs are built with an explicit length, as a plain C string would stop at
// the first NUL.
TEST(SpotReader, TextFieldRule)
{
    const QByteArray nineWide = S(Q("東西南北上下左右中"));  // 18 bytes, no NUL
    struct Case {
        QByteArray field;
        const char* text;
    } cases[] = {
        {nineWide, "東西南北上下左右中"},
        {QByteArray("  ABC   ", 8), "ABC"},
        {QByteArray("  ABC  \0\0\0", 10), "ABC  "},   // blanks before the NUL stay
        {QByteArray("AB\0CD  ", 7), "AB"},
        {QByteArray(12, '\0'), ""},
        {QByteArray("   ", 3), ""},
        {S(Q("東京都")) + QByteArray(12, '\0'), "東京都"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Spots::FieldText(c.field), Q(c.text)) << c.text;
}

// The value counts 256ths of a second, rounded to tenths. The halves in the table go to the even
// digit: 64 is 2.5 tenths and gives 2, 192 is 7.5 and gives 8. 243 is 9.49 and stays 9, while 244
// is 9.53, becomes 10 and carries.
TEST(SpotReader, PositionTexts)
{
    struct Case {
        quint32 value;
        // The width of the degrees, padded with zeros: two for latitude, three for longitude. The
        // largest value rounds up to 16777216 seconds, which is 4660 degrees, 20 minutes and 16
        // seconds, and keeps the digits 660.
        int digits;
        const char* text;
    } cases[] = {
        {Coord(35, 40, 7, 64), 2, "35ﾟ40'07\"2"},
        {Coord(35, 40, 7, 192), 2, "35ﾟ40'07\"8"},
        {Coord(35, 40, 7, 243), 2, "35ﾟ40'07\"9"},
        {Coord(35, 40, 7, 244), 2, "35ﾟ40'08\"0"},   // tenths 10 carry into the seconds
        {Coord(35, 40, 7, 255), 2, "35ﾟ40'08\"0"},
        {Coord(35, 59, 59, 250), 2, "36ﾟ00'00\"0"},  // and on into minutes and degrees
        {Coord(35, 40, 7, 0), 3, "035ﾟ40'07\"0"},
        {Coord(139, 45, 22, 26), 3, "139ﾟ45'22\"1"},
        {0, 2, "00ﾟ00'00\"0"},
        {0xFFFFFFFFu, 3, "660ﾟ20'16\"0"},  // 4660 degrees cut to the last three digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(Spots::PositionText(c.value, c.digits), Q(c.text)) << c.text;
}

// A count of 0x8000 or more, negative when taken as a signed 16-bit number, must act as an empty
// block and not as an error: the status stays Ok and the walk goes on with the next record.
TEST(SpotReader, EmptyBlocksAndCountsWithTheTopBitSet)
{
    const Spot one = MakeSpot(Q("一"), Coord(35, 0, 0, 0), Coord(135, 0, 0, 0));
    // A spot without a name must still give a row, with an empty name.
    Spot noName = one;
    noName.name.clear();
    Spot eightWide = one;
    // Fills the 16-byte name, the last field of the detail record, and the 0x5A filler follows
    // directly. Reading past the field would append Z characters to the name.
    eightWide.name = S(Q("八文字の地点名前"));  // 16 bytes, no NUL
    struct Case {
        const char* what;
        Genre genre;
        QStringList names;
    } cases[] = {
        {"empty kind block", Genre{}, {}},
        {"kind count 0x8000", Genre{{Kind{S(Q("種")), {Ken{S(Q("県")), {Shi{S(Q("市")), {one}, {}}}, {}}}, {}}}, 0x8000},
         {}},
        {"prefecture count 0xFFFF",
         Genre{{Kind{S(Q("種")), {Ken{S(Q("県")), {Shi{S(Q("市")), {one}, {}}}, {}}}, 0xFFFF}}, {}},
         {}},
        {"municipality count 0x8000 and an empty one between",
         Genre{{Kind{S(Q("種")),
                     {Ken{S(Q("県")),
                          {Shi{S(Q("市")), {one}, 0x8000}, Shi{S(Q("空")), {}, {}}, Shi{S(Q("町")), {one, noName, eightWide}, {}}},
                          {}}},
                     {}}},
               {}},
         {Q("一"), QString(), Q("八文字の地点名前")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir disc;
        // The damaged counts replace the stored number alone; the records behind them are still
        // written, so a reader that ignored the top bit would have something to find.
        WriteDisc(disc.path(), Spots::WestEdition(), {{Q("PLAY"), c.genre}});
        const Read r = ReadGenre(Spots::WestEdition(), disc.path(), 3);
        EXPECT_EQ(r.result.status, ReadStatus::Ok);
        QStringList names;
        for (const SpotRow& row : r.rows)
            names << row.name;
        EXPECT_EQ(names, c.names);
    }
}

TEST(SpotReader, MunicipalityNameOfNineWideCharacters)
{
    QTemporaryDir disc;
    // The name takes all 18 bytes of its field, with no NUL. It also ends the last record of the
    // index file, so looking further for a terminator would run off the file.
    Genre g{{Kind{S(Q("種")),
                  {Ken{S(Q("県")), {Shi{S(Q("東西南北上下左右中")), {MakeSpot(Q("x"), 0, 0)}, {}}}, {}}},
                  {}}},
            {}};
    WriteDisc(disc.path(), Spots::EastEdition(), {{Q("SKJI"), g}});
    const Read r = ReadGenre(Spots::EastEdition(), disc.path(), 0);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].shi, Q("東西南北上下左右中"));
}

namespace {

// Three prefectures of two spots each under one kind, then a second kind.
Genre ThreePrefectures()
{
    // Seven spots in walk order: rows 0 to 5 belong to the first kind, two for each prefecture,
    // and row 6 to the second. The row counts expected by the tests below rest on this order.
    Genre g;
    Kind kind{S(Q("ホテル")), {}, {}};
    for (int p = 0; p < 3; ++p) {
        Shi shi{S(QStringLiteral("市%1").arg(p)), {}, {}};
        for (int s = 0; s < 2; ++s)
            shi.spots.push_back(MakeSpot(QStringLiteral("宿%1-%2").arg(p).arg(s), Coord(35, 40, 7, 200),
                                         Coord(139, 45, 22, 26), "\\H" + QByteArray::number(p) + ".HTM"));
        kind.kens.push_back(Ken{S(QStringLiteral("県%1").arg(p)), {shi}, {}});
    }
    g.kinds.push_back(kind);
    g.kinds.push_back(Kind{S(Q("旅館")), {Ken{S(Q("県9")), {Shi{S(Q("市9")), {MakeSpot(Q("宿9"), 0, 0)}, {}}}, {}}}, {}});
    return g;
}

// The assertion leaves this helper but not the calling test, which goes on with the failure
// recorded. It needs a function returning void.
void Truncate(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.resize(size));
}

void Patch(const QString& path, qint64 at, const QByteArray& bytes)
{
    // ReadWrite keeps the existing bytes; WriteOnly alone would empty the file before the patch.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(at);
    f.write(bytes);
}

}  // namespace

// LevelFailed carries the message of its own level: records that run past the end of the file, or
// a detail record that can't be read whole. Fault carries the general message: a count that can't
// be read, or a missing file. Rows before the error stay delivered in both cases.
TEST(SpotReader, EachLevelsErrorAndTheRowsBeforeIt)
{
    const QString general = Q("ﾃﾞｰﾀ読み込み時にエラーが発生しました。");
    struct Case {
        const char* what;
        // Changes the genre before the disc is written, so that counts can lie about the records.
        // damage works on the finished files instead. Either may be empty and is tested before the
        // call.
        std::function<void(Genre&)> shape;
        std::function<void(const QString& search)> damage;
        ReadStatus status;
        const char* message;  // empty: the general one
        // Rows delivered before the error. A bad third prefecture leaves 2 * 2 = 4, a bad second
        // kind leaves 6. Cutting 20 bytes off the detail file takes the 12 filler bytes and 8 of
        // the last name, so just the seventh spot fails.
        size_t rows;
    } cases[] = {
        {"kind records past the end", [](Genre& g) { g.rawCount = 1000; }, {}, ReadStatus::LevelFailed,
         "ｼﾞｬﾝﾙﾃﾞｰﾀの読み込みでエラーが発生しました。", 0},
        {"prefecture records past the end", [](Genre& g) { g.kinds[1].rawCount = 1000; }, {}, ReadStatus::LevelFailed,
         "都道府県ﾃﾞｰﾀの読み込みでエラーが発生しました。", 6},
        {"municipality records past the end at the third prefecture",
         [](Genre& g) { g.kinds[0].kens[2].rawCount = 1000; }, {}, ReadStatus::LevelFailed,
         "市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。", 4},
        {"spot records past the end", [](Genre& g) { g.kinds[1].kens[0].shis[0].rawCount = 5000; }, {},
         ReadStatus::LevelFailed, "ｽﾎﾟｯﾄﾃﾞｰﾀの読み込みでエラーが発生しました。", 6},
        {"truncated detail file", {}, [](const QString& s) { Truncate(s + Q("/p_tel05.dat"), QFile(s + Q("/p_tel05.dat")).size() - 20); },
         ReadStatus::LevelFailed, "地点ﾃﾞｰﾀの読み込みでエラーが発生しました。", 6},
        {"a detail offset past the end", {},
         [](const QString& s) { Patch(s + Q("/g_hotl.dat"), 40 * 3, Be(0xFFFFFF00u, 4)); }, ReadStatus::LevelFailed,
         "地点ﾃﾞｰﾀの読み込みでエラーが発生しました。", 3},
        {"a prefecture block whose count is past the end", {},
         [](const QString& s) { Patch(s + Q("/c_hotl.dat"), 2 + 30 + 4, Be(0x7FFFFFF0u, 4)); }, ReadStatus::Fault, "", 6},
        {"index file too short for its count", {}, [](const QString& s) { Truncate(s + Q("/c_hotl.dat"), 1); },
         ReadStatus::Fault, "", 0},
        {"missing Search files", {},
         [](const QString& s) {
             // The two cases after this one remove a single file each and also expect no rows, so
             // a missing spot or detail file has to be noticed before the first row is handed
             // over.
             QFile::remove(s + Q("/c_hotl.dat"));
             QFile::remove(s + Q("/g_hotl.dat"));
             QFile::remove(s + Q("/p_tel05.dat"));
         },
         ReadStatus::Fault, "", 0},
        {"missing spot file", {}, [](const QString& s) { QFile::remove(s + Q("/g_hotl.dat")); }, ReadStatus::Fault, "", 0},
        {"missing detail file", {}, [](const QString& s) { QFile::remove(s + Q("/p_tel05.dat")); }, ReadStatus::Fault, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir disc;
        // Built anew for every case, because shape alters it.
        Genre g = ThreePrefectures();
        if (c.shape)
            c.shape(g);
        WriteDisc(disc.path(), Spots::WestEdition(), {{Q("HOTL"), g}});
        if (c.damage)
            c.damage(disc.path() + Q("/search"));
        const Read r = ReadGenre(Spots::WestEdition(), disc.path(), 1);
        EXPECT_EQ(r.result.status, c.status);
        // An empty message in the table stands for the general one; testing the first character is
        // enough to tell.
        EXPECT_EQ(r.result.message, *c.message ? Q(c.message) : general);
        EXPECT_EQ(r.rows.size(), c.rows);
        EXPECT_EQ(r.result.rows, static_cast<qint64>(c.rows));
    }
}

// Each level works on the rows the level above has just read, so the calls must go from genre to
// kind, prefecture, municipality and spot. The first argument is the genre, the second a row of
// the level above.
TEST(SpotReader, LevelOperationsOneByOne)
{
    QTemporaryDir disc;
    WriteDisc(disc.path(), Spots::EastEdition(), {{Q("KANK"), ThreePrefectures()}});
    SpotReader r(Spots::EastEdition());
    r.SetOverDrivePath(disc.path() + Q("/"));
    int pumped = 0;
    // Counts the call and returns true through the comma operator, so the pump never stops the
    // reading here.
    r.setPump([&pumped] { return ++pumped, true; });
    // A row that was never read is a fault, never a crash.
    EXPECT_EQ(r.ReadKenData(2, 0), ReadStatus::Fault);
    EXPECT_EQ(r.ReadPointData(0), ReadStatus::Fault);
    // There are five genres, so 7 is out of range and must be refused like an unread row.
    EXPECT_EQ(r.ReadJanruData(7), ReadStatus::Fault);

    ASSERT_EQ(r.ReadJanruData(2), ReadStatus::Ok);
    ASSERT_EQ(r.kinds().size(), 2);
    EXPECT_EQ(r.kinds()[1].name, Q("旅館"));
    ASSERT_EQ(r.ReadKenData(2, 0), ReadStatus::Ok);
    ASSERT_EQ(r.kens().size(), 3);
    // Row 2 is the third prefecture of the kind read just before, which is why the spot found
    // below is called 宿2-1.
    ASSERT_EQ(r.ReadShiData(2, 2), ReadStatus::Ok);
    ASSERT_EQ(r.shis().size(), 1);
    EXPECT_EQ(r.shis()[0].count, 2);
    ASSERT_EQ(r.ReadSpotData(2, 0), ReadStatus::Ok);
    ASSERT_EQ(r.spots().size(), 2);
    ASSERT_EQ(r.ReadPointData(1), ReadStatus::Ok);
    EXPECT_EQ(r.current().name, Q("宿2-1"));
    EXPECT_EQ(r.current().info[0], Q("\\H2.HTM"));
    EXPECT_EQ(r.current().latText(), Q("35ﾟ40'07\"8"));
    EXPECT_EQ(r.current().lonText(), Q("139ﾟ45'22\"1"));
    // Two kinds, three prefectures, one municipality and two spots make 8. The refused calls and
    // the detail record read by ReadPointData add nothing.
    EXPECT_EQ(pumped, 2 + 3 + 1 + 2);  // once per record of the index and spot files
    // The third prefecture has one municipality, row 0, so row 1 doesn't exist.
    EXPECT_EQ(r.ReadSpotData(2, 1), ReadStatus::Fault);  // no such municipality
}

// The total must pass 32767 while every stored count stays below 0x8000, which would read as
// empty. ManySpots therefore splits 40000 spots into municipalities of 30000 and 10000, and the
// last row belongs to the second, 町1.
TEST(SpotReader, CountsBeyondSixteenBits)
{
    QTemporaryDir disc;
    WriteDisc(disc.path(), Spots::WestEdition(), {{Q("KANK"), ManySpots(40000)}});
    const Read r = ReadGenre(Spots::WestEdition(), disc.path(), 2);
    EXPECT_EQ(r.result.status, ReadStatus::Ok);
    ASSERT_EQ(r.rows.size(), 40000u);
    EXPECT_EQ(r.rows[32767].name, Q("地点32767"));
    EXPECT_EQ(r.rows[39999].shi, Q("町1"));
}

TEST(SpotExport, BytesOfTheCsv)
{
    QTemporaryDir disc;
    Genre g;
    g.kinds.push_back(Kind{S(Q("ホテル")),
                           {Ken{S(Q("東京都")),
                                {Shi{S(Q("千代田区")),
                                     {MakeSpot(Q("帝国ホテル"), Coord(35, 40, 7, 200), Coord(139, 45, 22, 26), "\\H1.HTM",
                                               "\\V1.WAV", "x"),
                                      MakeSpot(Q("宿"), Coord(35, 40, 7, 250), Coord(35, 0, 0, 64))},
                                     {}}},
                                {}}},
                           {}});
    WriteDisc(disc.path(), Spots::WestEdition(), {{Q("HOTL"), g}});
    SpotReader r(Spots::WestEdition());
    r.SetOverDrivePath(disc.path() + Q("/"));
    std::vector<qint64> progress;
    // The callback gets the number of rows written so far, so two spots report 1 and then 2.
    const Spots::CsvExport out = Spots::ExportCsv(r, 1, [&progress](qint64 n) { progress.push_back(n); });
    EXPECT_EQ(out.walk.status, ReadStatus::Ok);
    // Compared as Shift_JIS bytes, with CR LF after every line including the last. Numbering
    // starts at 1 and missing texts leave empty columns. The second spot shows a carry, 7 seconds
    // and 250/256 giving 08"0, and a longitude of 35 degrees padded to 035.
    const QByteArray expected = S(Q("No,ｼﾞｬﾝﾙ,種別,都道府県,市町村,ｽﾎﾟｯﾄ名称,ｲﾝﾌｫﾒｰｼｮﾝ-1,ｲﾝﾌｫﾒｰｼｮﾝ-2,ｲﾝﾌｫﾒｰｼｮﾝ-3,緯度,経度\r\n"
                                    "1,宿泊施設,ホテル,東京都,千代田区,帝国ホテル,\\H1.HTM,\\V1.WAV,x,35ﾟ40'07\"8,139ﾟ45'22\"1\r\n"
                                    "2,宿泊施設,ホテル,東京都,千代田区,宿,,,,35ﾟ40'08\"0,035ﾟ00'00\"2\r\n"));
    EXPECT_EQ(out.bytes, expected);
    EXPECT_EQ(progress, (std::vector<qint64>{1, 2}));
}

TEST(SpotExport, FailingAtTheThirdPrefectureKeepsTheLinesBefore)
{
    QTemporaryDir disc;
    Genre g = ThreePrefectures();
    // A thousand records of 30 bytes can't fit into this small index file, so the municipality
    // level fails after the four spots of the first two prefectures.
    g.kinds[0].kens[2].rawCount = 1000;
    WriteDisc(disc.path(), Spots::EastEdition(), {{Q("HOTL"), g}});
    SpotReader r(Spots::EastEdition());
    r.SetOverDrivePath(disc.path() + Q("/"));
    const Spots::CsvExport out = Spots::ExportCsv(r, 1);
    EXPECT_EQ(out.walk.status, ReadStatus::LevelFailed);
    EXPECT_EQ(out.walk.message, Q("市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
    const QList<QByteArray> lines = out.bytes.split('\n');
    // Five line ends split into six parts, the last one empty; a half-written fifth row would show
    // up there.
    ASSERT_EQ(lines.size(), 6);  // header, four spots, nothing after the last CR LF
    EXPECT_TRUE(lines[4].startsWith("4,"));
    EXPECT_TRUE(lines[5].isEmpty());
}

TEST(SpotReader, BlocksPointingBackIntoThemselvesEndTheWalk)
{
    // A thousand kinds whose prefecture block is the kind block itself: its
    // records, taken as prefectures and then as municipalities, would ask
    // for a thousand million municipalities.
    QTemporaryDir disc;
    // Supplies valid spot and detail files; the index file is then replaced by the one built
    // below.
    WriteDisc(disc.path(), Spots::WestEdition(), {{Q("SPRT"), ThreePrefectures()}});
    QByteArray index = Be(1000, 2);
    // The 12 zero bytes include the block offset at byte 4, so every record points back to the
    // start of the file. The spot count at byte 8 is zero as well, so no row could ever come out
    // and the walk has to end by the reader's own refusal.
    for (int k = 0; k < 1000; ++k)
        index += QByteArray(12, '\0') + Field(S(Q("輪")), 18);
    WriteFile(disc.path() + Q("/search/c_sprt.dat"), index);
    const Read r = ReadGenre(Spots::WestEdition(), disc.path(), 4);
    EXPECT_EQ(r.result.status, ReadStatus::LevelFailed);
    EXPECT_EQ(r.result.message, Q("市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
    EXPECT_TRUE(r.rows.empty());
}

TEST(SpotReader, APumpThatSaysStopEndsTheWalk)
{
    QTemporaryDir disc;
    WriteDisc(disc.path(), Spots::WestEdition(), {{Q("HOTL"), ThreePrefectures()}});
    SpotReader r(Spots::WestEdition());
    r.SetOverDrivePath(disc.path() + Q("/"));
    // Records pumped: 2 kinds, 3 prefectures, 1 municipality, then the
    // first spot says stop; its level finishes its block (the second spot)
    // and the walk ends before any detail record is read.
    int pumped = 0;
    // The seventh call is the first to return false.
    r.setPump([&pumped] { return ++pumped < 7; });
    int rows = 0;
    // The row callback always returns true, so the stop can come from nowhere but the pump.
    const SpotReader::WalkResult w = r.Walk(1, [&rows](const SpotRow&) { return ++rows, true; });
    EXPECT_TRUE(w.stopped);
    // Being stopped is not an error: it is reported in stopped, and the status stays Ok.
    EXPECT_EQ(w.status, ReadStatus::Ok);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(pumped, 8);
    // The next walk starts afresh.
    r.setPump([] { return true; });
    // The same reader must now deliver all 6 + 1 spots, so neither the stop nor the rows read
    // before it may linger.
    EXPECT_EQ(r.Walk(1, [](const SpotRow&) { return true; }).rows, 7);
}
