// The map data readers on the shipped files and on cut and corrupted copies,
// the MapFan coordinate texts and the nearest-place search.
#include "maps/MapControlError.h"
#include "maps/MapData.h"
#include "maps/MapFanText.h"
#include "tests/support/Scripted.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives. Inside the unnamed namespace below it would not be found, and a failed
// comparison would use generic printing instead of the text. Being static, it can be defined again
// in other test files without a clash.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace Maps;

namespace {

// The macro and the path are joined as adjacent string literals, so TRELLIS_SOURCE_DIR must expand
// to a quoted literal.
QByteArray shipped(const QString& name)
{
    return TestSupport::ReadAll(QStringLiteral(TRELLIS_SOURCE_DIR "/data/maps/") + name);
}

constexpr qint64 Deg = UnitsPerDegree;

}  // namespace

TEST(MapFanText, ReadsAndWritesTheControlsTexts)
{
    struct Case {
        const char* in;
        bool latitude;
        const char* out;  // nullptr: refused
        int code;
    };
    // Parts after the degrees may be missing and count as 0. Tenths run to 10, not 9: 07.10 is 7
    // seconds and ten tenths, written back as 08.0, and 59.59.10 carries through seconds and
    // minutes into 36 degrees. Code 13 goes with a part that is empty or not a plain number, 380
    // with a value out of range or a fifth part, and 6 with a number too big to hold.
    const Case cases[] = {
        {"N35.42.33.1", true, "N35.42.33.1", 0},
        {"N35.5.3.1", true, "N35.05.03.1", 0},
        {"N35.40.07.10", true, "N35.40.08.0", 0},
        {"N35.59.59.10", true, "N36.00.00.0", 0},
        {"N35", true, "N35.00.00.0", 0},
        {"N35.40", true, "N35.40.00.0", 0},
        {"X35.40.30", true, "N35.40.30.0", 0},  // the first character is dropped whatever it is
        {"N90.0.0.0", true, "N90.00.00.0", 0},
        {"E139.46.54.1", false, "E139.46.54.1", 0},
        {"E7.0.0.0", false, "E007.00.00.0", 0},
        {"E180.0.0.0", false, "E180.00.00.0", 0},
        {"Nab", true, nullptr, 13},
        {"N35..1", true, nullptr, 13},
        {"", true, nullptr, 13},
        {"N35.4a", true, nullptr, 13},
        {"N-1", true, nullptr, 13},
        {"N35.60.00.0", true, nullptr, 380},
        {"N35.00.60.0", true, nullptr, 380},
        {"N35.00.00.11", true, nullptr, 380},
        {"N90.0.0.1", true, nullptr, 380},
        {"N35.1.2.3.4", true, nullptr, 380},
        {"E181.0.0.0", false, nullptr, 380},
        {"N99999999999", true, nullptr, 6},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        SCOPED_TRACE(c.in);
        try {
            const qint64 t = c.latitude ? MapFanText::ParseLatitude(in) : MapFanText::ParseLongitude(in);
            ASSERT_NE(c.out, nullptr) << "accepted";
            EXPECT_EQ(c.latitude ? MapFanText::LatitudeText(t) : MapFanText::LongitudeText(t), QString::fromUtf8(c.out));
        } catch (const MapControlError& e) {
            ASSERT_EQ(c.out, nullptr) << "refused with " << e.code;
            EXPECT_EQ(e.code, c.code);
        }
    }
}

TEST(MapFanText, ScaleTexts)
{
    EXPECT_EQ(MapFanText::ScaleText(3125), QStringLiteral("詳細図"));
    EXPECT_EQ(MapFanText::ScaleText(6400000), QStringLiteral("全国図"));
    EXPECT_EQ(MapFanText::ScaleText(800000), QStringLiteral("1/80万"));
    EXPECT_EQ(MapFanText::ScaleText(100000), QStringLiteral("1/10万"));
    // Both 12500 and 12800000 are written out in full. The second is 1280 times 10000, so dividing
    // evenly is not enough to get the 万 form that turns 800000 into 80万.
    EXPECT_EQ(MapFanText::ScaleText(12500), QStringLiteral("1/12500"));
    EXPECT_EQ(MapFanText::ScaleText(12800000), QStringLiteral("1/12800000"));
}

TEST(MapData, ShippedFilesReadWholeAndWriteBackByteForByte)
{
    const QByteArray land = shipped(LandFile);
    const QByteArray places = shipped(PlacesFile);
    const auto rings = ParseLand(land);
    const auto rows = ParsePlaces(places);
    // The readers answer bad input with an empty list, so these bounds come first: on an empty
    // list the ring loop below would pass without checking anything.
    ASSERT_GT(rings.size(), 100u);
    ASSERT_GT(rows.size(), 1000u);
    EXPECT_EQ(LandBytes(rings), land);
    EXPECT_EQ(PlacesBytes(rows), places);
    // Every ring lies in the box the data was cut to.
    for (const LandRing& r : rings) {
        EXPECT_GE(r.west, 121 * Deg);
        EXPECT_LE(r.east, 155 * Deg);
        EXPECT_GE(r.south, 19 * Deg);
        EXPECT_LE(r.north, 47 * Deg);
    }
    const auto tokyo = std::find_if(rows.begin(), rows.end(), [](const Place& p) { return p.jisCode == QStringLiteral("13101"); });
    ASSERT_NE(tokyo, rows.end());
    EXPECT_EQ(tokyo->prefecture, QStringLiteral("東京都"));
    EXPECT_EQ(tokyo->municipality, QStringLiteral("千代田区"));
    EXPECT_EQ(tokyo->region, 3);
    EXPECT_EQ(tokyo->postalCode, QStringLiteral("1000000"));
}

TEST(MapData, CutOrCorruptFilesGiveAnEmptyMap)
{
    const QByteArray land = shipped(LandFile);
    const QByteArray places = shipped(PlacesFile);
    // Cut anywhere: nothing is read past the end and nothing half-read is kept.
    for (qsizetype cut : {qsizetype(0), qsizetype(5), qsizetype(8), qsizetype(11), qsizetype(12), qsizetype(40),
                          land.size() / 2, land.size() - 1})
        EXPECT_TRUE(ParseLand(land.left(cut)).empty()) << cut;

    // Overwrites four bytes at an offset, lowest byte first: 2 becomes 02 00 00 00. The offsets
    // used below follow the layout: eight signature bytes, the ring count at 8, the first ring's
    // point count at 12 and its first longitude at 16.
    auto patched = [&land](qsizetype at, quint32 v) {
        QByteArray b = land;
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>(v >> (8 * i));
        return b;
    };
    EXPECT_TRUE(ParseLand(patched(8, 0xFFFFFFFFu)).empty());   // ring count far beyond the file
    EXPECT_TRUE(ParseLand(patched(12, 0x7FFFFFFFu)).empty());  // first ring's point count too
    EXPECT_TRUE(ParseLand(patched(12, 2)).empty());            // fewer than three points
    EXPECT_TRUE(ParseLand(patched(16, 0x7FFFFFFFu)).empty());  // a longitude beyond 180 degrees
    QByteArray magic = land;
    magic[7] = '2';
    EXPECT_TRUE(ParseLand(magic).empty());
    EXPECT_TRUE(ParseLand(land + QByteArray(1, '\0')).empty());  // bytes after the last ring

    // The first line is a good row by itself, and the bad lines below are put after it. An empty
    // result therefore shows that one bad row throws away the good one too, instead of being
    // skipped.
    const qsizetype line2 = places.indexOf('\n') + 1;
    EXPECT_FALSE(ParsePlaces(places.left(line2)).empty());
    const QByteArray cutLine = places.left(line2 + 20);
    EXPECT_TRUE(ParsePlaces(cutLine).empty());
    // Each row spoils one field of a good one: a four-digit code, region 11, a six-digit postal
    // code, a sixth field of four digits, a letter for a number, a number too big, and an empty
    // municipality.
    for (const char* bad : {"1310\t3\t東京都\t千代田区\t1000000\t10000\t1\t1\n",
                            "13101\t11\t東京都\t千代田区\t1000000\t10000\t1\t1\n",
                            "13101\t3\t東京都\t千代田区\t100000\t10000\t1\t1\n",
                            "13101\t3\t東京都\t千代田区\t1000000\t1000\t1\t1\n",
                            "13101\t3\t東京都\t千代田区\t1000000\t10000\tx\t1\n",
                            "13101\t3\t東京都\t千代田区\t1000000\t10000\t1\t999999999999\n",
                            "13101\t3\t東京都\t\t1000000\t10000\t1\t1\n"})
        EXPECT_TRUE(ParsePlaces(places.left(line2) + QByteArray(bad)).empty()) << bad;
    EXPECT_TRUE(ParsePlaces(places.left(line2) + QByteArray("\xff\xfe\n")).empty());
}

TEST(MapData, MissingFolderGivesAnEmptyMapAndTheNearestPlaceIsFound)
{
    EXPECT_TRUE(MapData::Load(QStringLiteral("/nonexistent/maps")).empty());
    {
        // A FIFO in place of a data file is no file: the load returns at once.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray fifo = QFile::encodeName(dir.path() + QStringLiteral("/land.bin"));
        ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
        // Opening a FIFO for reading normally waits until something opens it for writing, so a
        // load that tried it would hang. On a thread of its own it can be given five seconds and
        // then reported.
        auto load = std::async(std::launch::async, [&] { return MapData::Load(dir.path()).empty(); });
        if (load.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the load blocked on a FIFO";
            const int fd = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);
            load.wait();
            if (fd >= 0)
                ::close(fd);
        }
        EXPECT_TRUE(load.get());
    }
    const MapData data = MapData::Load(QStringLiteral(TRELLIS_SOURCE_DIR "/data/maps"));
    ASSERT_FALSE(data.empty());
    // The result is an index into places(), or -1 when no place is near enough, so it is checked
    // before the cast: -1 as a size_t would index far past the end. The last argument is the same
    // for the point at sea below, where nothing qualifies.
    const int i = data.NearestPlace(std::llround(35.6812 * Deg), std::llround(139.7671 * Deg), 15);
    ASSERT_GE(i, 0);
    EXPECT_EQ(data.places()[static_cast<size_t>(i)].prefecture, QStringLiteral("東京都"));
    EXPECT_TRUE(data.places()[static_cast<size_t>(i)].municipality.endsWith(QStringLiteral("区")));
    // The Pacific south of the Bōsō peninsula.
    EXPECT_EQ(data.NearestPlace(std::llround(34.0 * Deg), std::llround(141.0 * Deg), 15), -1);
}
