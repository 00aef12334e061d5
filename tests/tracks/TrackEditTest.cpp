// The screen-free row operations and texts of the track editor.
#include "core/Coords.h"
#include "tracks/TrackEdit.h"

#include <gtest/gtest.h>

using General::TrackList;

namespace {

// Builds a track from two lists that must be equally long, one entry per row. Renumber then
// supplies the matching names.
TrackList rows(const QStringList& lat, const QStringList& lon)
{
    TrackList t;
    t.PosiDataNList = lat;
    t.PosiDataEList = lon;
    TrackEdit::Renumber(t);
    return t;
}

// The positions are labels rather than hexadecimal texts, which is enough for operations that move
// strings without reading them. N and E of a row share a number, so halves that came apart are
// easy to see.
TrackList numbered(int n)
{
    QStringList lat, lon;
    for (int i = 0; i < n; ++i) {
        lat.append(QStringLiteral("N%1").arg(i));
        lon.append(QStringLiteral("E%1").arg(i));
    }
    return rows(lat, lon);
}

}  // namespace

TEST(TrackEditTexts, ListAndBoxTextsOfTheDefaultPosition)
{
    // 0FACBE33 is 262979123 units. Taking off 35 degrees, 40 minutes and 7 seconds leaves 1587,
    // and 1587 / 25.6 rounds to 62.
    EXPECT_EQ(TrackEdit::LatText(QStringLiteral("0FACBE33")), QStringLiteral("35ﾟ40'07\"62"));
    // The remainder after 139 degrees, 45 minutes and 22 seconds is 205 units, or 8 eightieths.
    EXPECT_EQ(TrackEdit::LonText(QStringLiteral("3D6A90CD")), QStringLiteral("139ﾟ45'22\"8"));
    EXPECT_EQ(TrackEdit::BoxTexts(QStringLiteral("0FACBE33"), false),
              (QStringList{"35", "40", "07", "62"}));
    EXPECT_EQ(TrackEdit::BoxTexts(QStringLiteral("3D6A90CD"), true), (QStringList{"139", "45", "22", "8"}));
    // Small values keep their leading zeros, the sub-second part does not.
    EXPECT_EQ(TrackEdit::LatText(QStringLiteral("00000000")), QStringLiteral("00ﾟ00'00\"0"));
    // Longitude degrees are padded to three digits, latitude degrees to two.
    EXPECT_EQ(TrackEdit::LonText(QStringLiteral("00000000")), QStringLiteral("000ﾟ00'00\"0"));
    EXPECT_EQ(TrackEdit::RowName(1), QStringLiteral("0001"));
    EXPECT_EQ(TrackEdit::RowName(3000), QStringLiteral("3000"));
}

TEST(TrackEditTexts, MapTextsCarryTenthsRoundedHalfToEven)
{
    // The sub-second part counts eightieths; the maps take tenths.
    struct Case {
        int eightieths;
        // Tenths are eightieths / 8. The ties go to the even side: 4 is 0.5 and gives 0, 12 is 1.5
        // and gives 2, 20 is 2.5 and gives 2, 28 is 3.5 and gives 4. 76 is 9.5 and gives 10, which
        // is not carried into the seconds.
        QString tenths;
    } cases[] = {{0, "0"}, {4, "0"}, {5, "1"}, {12, "2"}, {20, "2"}, {28, "4"}, {62, "8"}, {76, "10"}};
    for (const Case& c : cases) {
        const QString hex = General::TrcPosiHex("35", "40", "07", QString::number(c.eightieths));
        // Makes sure the value survived the way into units and back; otherwise the texts below
        // would be compared for another number.
        ASSERT_EQ(General::TrcPosiByo2(hex), c.eightieths);
        const QStringList t = TrackEdit::MapTexts(hex, false);
        EXPECT_EQ(t, (QStringList{"35", "40", "07", c.tenths})) << c.eightieths;
        EXPECT_EQ(TrackEdit::EightiethsTextToTenths(QString::number(c.eightieths)), c.tenths);
    }
    EXPECT_EQ(TrackEdit::EightiethsTextToTenths("80"), "10");
    // Tenths from a map come back as eightieths: p = 8 t.
    EXPECT_EQ(TrackEdit::TenthsTextToEightieths("0"), "0");
    EXPECT_EQ(TrackEdit::TenthsTextToEightieths("5"), "40");
    // Ten tenths are accepted, as 76 eightieths and more produce them, and become a full 80 rather
    // than a carried second.
    EXPECT_EQ(TrackEdit::TenthsTextToEightieths("10"), "80");
    EXPECT_EQ(TrackEdit::TenthsTextToEightieths(""), "0");
    // A pasted giant number is held in range instead of overflowing.
    EXPECT_EQ(TrackEdit::TenthsTextToEightieths("99999999999999"), "8000000");
}

TEST(TrackEditRows, AddInitialDataTakesTheNeighbour)
{
    TrackList empty;
    // The name is there before the position, the state in which a row without neighbours has to
    // take the default.
    empty.PointName.append("0001");
    TrackEdit::AddInitialData(empty, 0);
    EXPECT_EQ(empty.PosiDataNList, QStringList{TrackEdit::DefaultLat});
    EXPECT_EQ(empty.PosiDataEList, QStringList{TrackEdit::DefaultLon});

    TrackList t = numbered(3);
    TrackEdit::AddInitialData(t, 3);  // just past the end: a copy of the last row
    EXPECT_EQ(t.PosiDataNList, (QStringList{"N0", "N1", "N2", "N2"}));
    // Row 2 takes the values of the row above it. Row 0 has none above, so the next call takes
    // them from row 1.
    TrackEdit::AddInitialData(t, 2);
    EXPECT_EQ(t.PosiDataNList.at(2), "N1");
    TrackEdit::AddInitialData(t, 0);
    EXPECT_EQ(t.PosiDataNList.at(0), "N1");
    EXPECT_EQ(t.PosiDataEList.at(0), "E1");
}

TEST(TrackEditRows, AddStopsAtTheLimit)
{
    TrackList t = numbered(2999);
    int r = -1;
    ASSERT_TRUE(TrackEdit::AddRow(t, &r));
    // The index handed back counts from 0, the name from 1, hence 2999 beside 3000.
    EXPECT_EQ(r, 2999);
    EXPECT_EQ(t.PointName.last(), "3000");
    EXPECT_EQ(t.PosiDataNList.last(), "N2998");
    const TrackList before = t;
    // A refused add must leave the names as they were too; a name without a position would put the
    // lists out of step.
    EXPECT_FALSE(TrackEdit::AddRow(t, &r));
    EXPECT_EQ(t, before);
}

TEST(TrackEditRows, InsertShiftsTheRowsDown)
{
    TrackList t = numbered(10);
    // The new row takes index 3 and copies N2 from above it; the old N3 moves to index 4.
    ASSERT_TRUE(TrackEdit::InsertRow(t, 3));
    ASSERT_EQ(t.count(), 11);
    EXPECT_EQ(t.PointName.size(), 11);
    EXPECT_EQ(t.PosiDataNList,
              (QStringList{"N0", "N1", "N2", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}));
    EXPECT_EQ(t.PosiDataEList.at(3), "E2");

    TrackList top = numbered(3);
    // With no row above, the new first row repeats the old first one.
    ASSERT_TRUE(TrackEdit::InsertRow(top, 0));
    EXPECT_EQ(top.PosiDataNList, (QStringList{"N0", "N0", "N1", "N2"}));

    TrackList out = numbered(3);
    EXPECT_FALSE(TrackEdit::InsertRow(out, -1));
    // An index equal to the count is refused: insertion needs an existing row, and growing at the
    // end is the task of AddRow.
    EXPECT_FALSE(TrackEdit::InsertRow(out, 3));
    EXPECT_EQ(out, numbered(3));
}

TEST(TrackEditRows, InsertAtTheLimitGivesUpTheLastRow)
{
    TrackList t = numbered(3000);
    // Rows 1000 to 2998 move down by one and N2999 falls off the end, so the count stays 3000.
    ASSERT_TRUE(TrackEdit::InsertRow(t, 1000));
    ASSERT_EQ(t.count(), 3000);
    EXPECT_EQ(t.PointName.size(), 3000);
    EXPECT_EQ(t.PosiDataNList.at(999), "N999");
    EXPECT_EQ(t.PosiDataNList.at(1000), "N999");
    EXPECT_EQ(t.PosiDataNList.at(1001), "N1000");
    EXPECT_EQ(t.PosiDataNList.at(2999), "N2998");
    EXPECT_FALSE(t.PosiDataNList.contains("N2999"));

    TrackList last = numbered(3000);
    // At the last index nothing is left to shift: N2999 is replaced by a copy of the row above.
    ASSERT_TRUE(TrackEdit::InsertRow(last, 2999));
    EXPECT_EQ(last.count(), 3000);
    EXPECT_EQ(last.PosiDataNList.at(2999), "N2998");
    EXPECT_EQ(last.PosiDataEList.at(2999), "E2998");
}

TEST(TrackEditRows, DeleteRemovesExactlyTheGivenRows)
{
    TrackList t = numbered(10);
    // The indices are unsorted and refer to the rows before the call. Removing them one by one as
    // given would take N6 for index 4. 42 and -3 name no row and are not counted.
    EXPECT_EQ(TrackEdit::DeleteRows(t, {5, 1, 4, 42, -3}), 3);
    EXPECT_EQ(t.PosiDataNList, (QStringList{"N0", "N2", "N3", "N6", "N7", "N8", "N9"}));
    EXPECT_EQ(t.PosiDataEList, (QStringList{"E0", "E2", "E3", "E6", "E7", "E8", "E9"}));
    EXPECT_EQ(t.PointName.size(), 7);
    EXPECT_EQ(TrackEdit::DeleteRows(t, {}), 0);
}

TEST(TrackEditRows, DeleteRunsClosesUpBehindEachRun)
{
    struct Case {
        const char* name;
        // First and last index of a run, both included, so {2, 7} removes six rows. An end past
        // the table is cut: {8, 40} removes rows 8 and 9.
        QList<std::pair<int, int>> runs;
        QStringList kept;
    };
    const Case cases[] = {
        {"first and last rows", {{0, 0}, {9, 9}}, {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"}},
        {"scattered", {{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}}, {"N0", "N2", "N4", "N6", "N8"}},
        {"a long run", {{2, 7}}, {"N0", "N1", "N8", "N9"}},
        {"everything", {{0, 9}}, {}},
        {"past the end", {{8, 40}}, {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackList t = numbered(10);
        EXPECT_EQ(TrackEdit::DeleteRuns(t, c.runs), 10 - c.kept.size());
        EXPECT_EQ(t.PosiDataNList, c.kept);
        // The expected longitudes follow from the kept latitudes, which proves that both lists
        // lost the same rows.
        QStringList east = c.kept;
        east.replaceInStrings(QStringLiteral("N"), QStringLiteral("E"));
        EXPECT_EQ(t.PosiDataEList, east);
        EXPECT_EQ(t.PointName.size(), c.kept.size());
    }
    TrackList t = numbered(3);
    EXPECT_EQ(TrackEdit::DeleteRuns(t, {}), 0);
    // A run that starts behind the last row removes nothing and is no error.
    EXPECT_EQ(TrackEdit::DeleteRuns(t, {{5, 6}}), 0);
    EXPECT_EQ(t, numbered(3));
}

TEST(TrackEditRows, ReverseTwiceGivesTheOrderBack)
{
    // Capital and small letters keep the two lists apart, so a reversal of one alone would be
    // noticed.
    TrackList t = rows({"A", "B", "C"}, {"a", "b", "c"});
    EXPECT_TRUE(TrackEdit::Reverse(t));
    EXPECT_EQ(t.PosiDataNList, (QStringList{"C", "B", "A"}));
    EXPECT_EQ(t.PosiDataEList, (QStringList{"c", "b", "a"}));
    // Names are positions in the list and do not travel with the points.
    EXPECT_EQ(t.PointName, (QStringList{"0001", "0002", "0003"}));
    EXPECT_TRUE(TrackEdit::Reverse(t));
    EXPECT_EQ(t.PosiDataNList, (QStringList{"A", "B", "C"}));

    TrackList one = rows({"A"}, {"a"});
    // False tells the caller that nothing changed, which is the case with fewer than two rows.
    EXPECT_FALSE(TrackEdit::Reverse(one));
    TrackList none;
    EXPECT_FALSE(TrackEdit::Reverse(none));
}
