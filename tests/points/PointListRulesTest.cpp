/*
 * Checks what RebuildRows does to a whole point list and what it hands back. It works on two sides
 * at once: it rewrites names, marks and readings in the list it is given, and it returns display
 * rows, messages and counts. So the rebuild cases build a list, pass it through and compare the
 * changed list, the result or both. The last cases cover the checks on a single row, including
 * indexes outside the list, and the name tables with their fallback to the stored text.
 */
#include "points/PointListRules.h"
#include "points/PointNames.h"
#include "tests/points/PointFixtures.h"

#include <gtest/gtest.h>

using namespace Points;
using PointFixtures::Make;
using PointFixtures::Row;

TEST(PointListRules, SixAvoidAreasKeepFiveRenumberedAndDemoteTheSixth)
{
    // The marks 49, 53, 50, 52, 51, 49 are out of order and hold a duplicate. List position alone
    // decides the outcome: a becomes 49, b 50, c 51, d 52 and e 53, while f, the sixth, drops to
    // mark 0. The plain row between them keeps its name and its mark 3.
    General::PointList l = Make({{QStringLiteral("a"), QStringLiteral("49")},
                                 {QStringLiteral("b"), QStringLiteral("53")},
                                 {QStringLiteral("plain"), QStringLiteral("3")},
                                 {QStringLiteral("c"), QStringLiteral("50")},
                                 {QStringLiteral("d"), QStringLiteral("52")},
                                 {QStringLiteral("e"), QStringLiteral("51")},
                                 {QStringLiteral("f"), QStringLiteral("49")}});
    RebuildResult r = RebuildRows(l);
    // The count covers the areas found, not those kept, so it is 6 although five remain.
    EXPECT_EQ(r.avoidAreaCount, 6);
    ASSERT_EQ(r.messages, QStringList{QStringLiteral("回避地が５地点以上設定されています。")});
    const QStringList names = {QStringLiteral("回避地１"), QStringLiteral("回避地２"), QStringLiteral("plain"),
                               QStringLiteral("回避地３"), QStringLiteral("回避地４"), QStringLiteral("回避地５"),
                               QStringLiteral("回避地ＮＧ")};
    const QStringList marks = {QStringLiteral("49"), QStringLiteral("50"), QStringLiteral("3"), QStringLiteral("51"),
                               QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("0")};
    const int icons[] = {IconAvoid, IconAvoid, IconOrdinary, IconAvoid, IconAvoid, IconAvoid, IconRefused};
    EXPECT_EQ(l.PointName, names);
    EXPECT_EQ(l.PictNoList, marks);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(r.rows[i].icon, icons[i]) << i;
        EXPECT_EQ(r.rows[i].cells[ColName], names[i]);
    }
    // Avoid areas show the mark "回避地" whatever their number; the demoted one "標準".
    EXPECT_EQ(r.rows[5].cells[ColMark], QStringLiteral("回避地"));
    EXPECT_EQ(r.rows[6].cells[ColMark], QStringLiteral("標準"));
    EXPECT_EQ(r.rows[2].cells[ColMark], QStringLiteral("アパート"));

    // The next pass finds five and says nothing.
    RebuildResult again = RebuildRows(l);
    // The demoted row now carries mark 0 and is no longer counted, so a repeated rebuild leaves
    // the names alone.
    EXPECT_EQ(again.avoidAreaCount, 5);
    EXPECT_TRUE(again.messages.isEmpty());
    EXPECT_EQ(l.PointName, names);
}

TEST(PointListRules, AvoidAreasAreRenumberedInListOrder)
{
    // x holds 53 and y 49, yet x stands first and so gets number 1 and mark 49.
    General::PointList l = Make({{QStringLiteral("x"), QStringLiteral("53")}, {QStringLiteral("y"), QStringLiteral("49")}});
    RebuildResult r = RebuildRows(l);
    EXPECT_EQ(l.PointName, (QStringList{QStringLiteral("回避地１"), QStringLiteral("回避地２")}));
    EXPECT_EQ(l.PictNoList, (QStringList{QStringLiteral("49"), QStringLiteral("50")}));
    EXPECT_EQ(r.avoidAreaCount, 2);
}

TEST(PointListRules, OnlyTheFirstHomeStays)
{
    // The third row has the reading うち and mark 1 and still counts as a second home. The rebuild
    // is thus wider than IsHomePoint, which KindTests shows turning down a 自宅 read いえ.
    General::PointList l = Make({{QStringLiteral("自宅"), QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("じたく")},
                                 {QStringLiteral("other")},
                                 {QStringLiteral("自宅"), QStringLiteral("1"), QStringLiteral("255"), QStringLiteral("うち")},
                                 // An avoid area named 自宅 is an avoid area, never a home.
                                 {QStringLiteral("自宅"), QStringLiteral("49")}});
    RebuildResult r = RebuildRows(l);
    EXPECT_EQ(r.homeCount, 2);
    ASSERT_EQ(r.messages, QStringList{QStringLiteral("自宅は既に設定されています。")});
    EXPECT_EQ(r.rows[0].icon, IconHome);
    EXPECT_EQ(r.rows[1].icon, IconOrdinary);
    EXPECT_EQ(r.rows[2].icon, IconRefused);
    // The refused home gets a new name and a new reading together, and its name no longer equals
    // 自宅.
    EXPECT_EQ(l.PointName[2], QStringLiteral("自宅ＮＧ"));
    EXPECT_EQ(l.yomiList[2], QStringLiteral("じたくえぬじい"));
    EXPECT_EQ(l.PointName[3], QStringLiteral("回避地１"));
    EXPECT_EQ(r.rows[3].icon, IconAvoid);
    EXPECT_EQ(l.PointName[0], QStringLiteral("自宅"));
}

TEST(PointListRules, RowTexts)
{
    // Row b takes high table entries: solid 34 is the last of 35 and sound 5 the last of 6. Row c
    // goes past the end of all three tables with 60, 40 and 9.
    General::PointList l = Make({{QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("255")},
                                 {QStringLiteral("b"), QStringLiteral("48"), QStringLiteral("5"), QStringLiteral("びー"),
                                  QStringLiteral("34"), QStringLiteral("01F62C4D"), QStringLiteral("07ADA79A"),
                                  QStringLiteral("0312345678")},
                                 // Values without a name are shown as stored and kept.
                                 {QStringLiteral("c"), QStringLiteral("60"), QStringLiteral("9"), QString(),
                                  QStringLiteral("40")}});
    RebuildResult r = RebuildRows(l);
    // The positions are hex counts of 1/256 second. 01F82791 is 33040273, and divided by 256 that
    // is 129063.57 seconds, or 35 degrees, 51 minutes and 3.57 seconds, which is shown rounded as
    // 03"6.
    const QStringList row0 = {QStringLiteral("a"), QString(), QStringLiteral("2001/02/03 04:05:06"), QString(),
                              QStringLiteral("標準"), QStringLiteral("なし"), QStringLiteral("効果音無し"),
                              QStringLiteral("35ﾟ51'03\"6"), QStringLiteral("139ﾟ47'04\"4"), QStringLiteral("001")};
    EXPECT_EQ(r.rows[0].cells, row0);
    const QStringList row1 = {QStringLiteral("b"), QStringLiteral("びー"), QStringLiteral("2001/02/03 04:05:06"),
                              QStringLiteral("0312345678"), QStringLiteral("ポイント"), QStringLiteral("建物９"),
                              QStringLiteral("鳥の鳴き声"), QStringLiteral("35ﾟ42'36\"3"), QStringLiteral("139ﾟ46'47\"6"),
                              QStringLiteral("002")};
    EXPECT_EQ(r.rows[1].cells, row1);
    EXPECT_EQ(r.rows[2].cells[ColMark], QStringLiteral("60"));
    EXPECT_EQ(r.rows[2].cells[ColSolid], QStringLiteral("40"));
    EXPECT_EQ(r.rows[2].cells[ColSound], QStringLiteral("9"));
    EXPECT_EQ(l.PictNoList[2], QStringLiteral("60"));
    EXPECT_EQ(r.rows[2].cells[ColNo], QStringLiteral("003"));
}

TEST(PointListRules, NumberColumnRunsToOneHundred)
{
    // The number is the row index plus one, padded to three digits: index 9 gives 010 and index 99
    // gives 100.
    General::PointList l = PointFixtures::Numbered(100);
    RebuildResult r = RebuildRows(l);
    ASSERT_EQ(r.rows.size(), 100);
    EXPECT_EQ(r.rows[9].cells[ColNo], QStringLiteral("010"));
    EXPECT_EQ(r.rows[99].cells[ColNo], QStringLiteral("100"));
}

TEST(PointListRules, KindTests)
{
    General::PointList l = Make({{QStringLiteral("自宅"), QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("じたく")},
                                 {QStringLiteral("自宅"), QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("いえ")},
                                 {QStringLiteral("a"), QStringLiteral("52")},
                                 {QStringLiteral("a"), QStringLiteral("54")}});
    EXPECT_TRUE(IsHomePoint(l, 0));
    EXPECT_FALSE(IsHomePoint(l, 1));  // the reading counts too
    EXPECT_TRUE(IsAvoidPoint(l, 2));
    EXPECT_FALSE(IsAvoidPoint(l, 3));
    // An index below zero or equal to the row count gives false instead of reading outside the
    // list.
    EXPECT_FALSE(IsAvoidPoint(l, -1));
    EXPECT_FALSE(IsHomePoint(l, 4));
}

TEST(PointNames, Tables)
{
    EXPECT_EQ(MarkNames().size(), 50);
    // Entry 49 is the last one, so marks 50 to 53 have no entry of their own and need the rule
    // that shows them as 回避地 too.
    EXPECT_EQ(MarkNames()[49], QStringLiteral("回避地"));
    EXPECT_EQ(SolidMarkNames().size(), 35);
    EXPECT_EQ(SoundNames().size(), 6);
    // A text that is no number, or a negative one, comes back unchanged instead of being used as
    // an index.
    EXPECT_EQ(NameOrText(SoundNames(), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(NameOrText(SoundNames(), QStringLiteral("-1")), QStringLiteral("-1"));
}
