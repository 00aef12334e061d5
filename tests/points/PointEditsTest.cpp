/*
 * Runs the point list edits directly on PointList values, without a window. Most tests build a
 * small list, apply one edit and compare the fields with literal values or with an untouched list.
 * The edits tell their caller through the return value whether anything was done, so refused calls
 * are checked for false as well. Times are passed in, which keeps the results independent of the
 * clock.
 */
#include "points/PointEdits.h"

#include "core/FieldCodecs.h"
#include "tests/points/PointFixtures.h"

#include <gtest/gtest.h>

using namespace Points;
using PointFixtures::Numbered;

namespace {
const QString Now = QStringLiteral("2026/12/31 12:34:56");

// A point is spread over parallel lists joined only by index. An edit that missed one of them
// would shift that field onto the wrong points, so the tests that add or remove rows call this.
void expectInStep(const General::PointList& l)
{
    const int n = l.count();
    for (const QStringList* x : {&l.PtUpDateList, &l.PictNoList, &l.SolidPictNoList, &l.ArameList, &l.yomiList,
                                 &l.TelTextList, &l.PosiDataNList, &l.PosiDataEList})
        EXPECT_EQ(x->size(), n);
}
}  // namespace

TEST(PointEdits, DateTimeTextPadsEveryPart)
{
    EXPECT_EQ(General::DateTimeText(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))), QStringLiteral("2001/02/03 04:05:06"));
    EXPECT_EQ(General::DateTimeText(QDateTime(QDate(2001, 2, 3), QTime(16, 5, 6))), QStringLiteral("2001/02/03 16:05:06"));
}

TEST(PointEdits, AddAtTheLimits)
{
    // 99 is the last size that still takes a point and gives 100; at 100 the call is refused and
    // the list stays as it was.
    for (int n : {0, 1, 99, 100}) {
        General::PointList l = Numbered(n);
        const bool added = AddPoint(l, Now);
        expectInStep(l);
        if (n < 100) {
            ASSERT_TRUE(added) << n;
            ASSERT_EQ(l.count(), n + 1);
            EXPECT_EQ(l.PointName.last(), AddedName);
            EXPECT_EQ(l.PtUpDateList.last(), Now);
            EXPECT_EQ(l.PictNoList.last(), QStringLiteral("0"));
            EXPECT_EQ(l.SolidPictNoList.last(), QStringLiteral("0"));
            EXPECT_EQ(l.ArameList.last(), QStringLiteral("255"));
            EXPECT_EQ(l.yomiList.last(), QString());
            EXPECT_EQ(l.TelTextList.last(), QString());
            EXPECT_EQ(l.PosiDataNList.last(), QStringLiteral("01F62C4D"));
            EXPECT_EQ(l.PosiDataEList.last(), QStringLiteral("07ADA79A"));
        } else {
            EXPECT_FALSE(added);
            EXPECT_EQ(l, Numbered(100));
        }
    }
}

TEST(PointEdits, InsertShiftsDownAndAFullListGivesUpItsLast)
{
    struct Case { int n, p; };
    for (const Case c : {Case{1, 0}, Case{10, 3}, Case{99, 98}, Case{100, 50}, Case{100, 99}, Case{100, 0}}) {
        const General::PointList before = Numbered(c.n);
        General::PointList l = before;
        ASSERT_TRUE(InsertPoint(l, c.p, Now));
        expectInStep(l);
        // A full list stays at 100: inserting at 50 moves old rows 50 to 98 down by one and drops
        // old row 99. Inserting at 99 simply replaces the last row.
        const int expectedCount = c.n == 100 ? 100 : c.n + 1;
        ASSERT_EQ(l.count(), expectedCount) << c.n << "/" << c.p;
        for (int i = 0; i < c.p; ++i)
            EXPECT_EQ(l.PointName[i], before.PointName[i]);
        EXPECT_EQ(l.PointName[c.p], InsertedName);
        // An inserted point starts at another position than an added one.
        EXPECT_EQ(l.PosiDataNList[c.p], QStringLiteral("01F82791"));
        EXPECT_EQ(l.PosiDataEList[c.p], QStringLiteral("07ADB864"));
        EXPECT_EQ(l.ArameList[c.p], QStringLiteral("255"));
        EXPECT_EQ(l.PtUpDateList[c.p], Now);
        for (int i = c.p + 1; i < expectedCount; ++i)
            EXPECT_EQ(l.PointName[i], before.PointName[i - 1]);
    }
}

TEST(PointEdits, InsertOutsideTheListChangesNothing)
{
    // 5 is one past the last row, so an insert cannot be used to append; an empty list therefore
    // has no valid row at all.
    for (int p : {-1, 5, 6}) {
        General::PointList l = Numbered(5);
        EXPECT_FALSE(InsertPoint(l, p, Now));
        EXPECT_EQ(l, Numbered(5));
    }
    General::PointList empty;
    EXPECT_FALSE(InsertPoint(empty, 0, Now));
}

TEST(PointEdits, RemoveRowsTakesExactlyThoseRows)
{
    General::PointList l = Numbered(10);
    // Order, duplicates and rows outside the list do not matter: 2, 5 and 6 are removed, counted
    // by their places before the call, and the result is 3.
    EXPECT_EQ(RemoveRows(l, {6, 2, 5, 5, 42, -1}), 3);
    expectInStep(l);
    EXPECT_EQ(l.PointName, (QStringList{"P000", "P001", "P003", "P004", "P007", "P008", "P009"}));
    General::PointList one = Numbered(1);
    EXPECT_EQ(RemoveRows(one, {0}), 1);
    EXPECT_EQ(one.count(), 0);
    expectInStep(one);
}

TEST(PointEdits, KindCommands)
{
    // The positional order is name, mark, sound, reading, solid mark.
    PointFixtures::Row r{QStringLiteral("name"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("よみ"),
                         QStringLiteral("4")};
    r.tel = QStringLiteral("0312");
    struct Case {
        int kind;
        QString name, yomi, mark, solid, sound, tel;
    };
    // Home replaces name and reading only. Avoid keeps the name but clears the telephone, while
    // ordinary does the reverse. The sound stays 3 throughout, and 7 is no kind, so its row comes
    // out unchanged.
    const Case cases[] = {
        {KindHome, "自宅", "じたく", "7", "4", "3", "0312"},
        {KindAvoid, "name", "", "49", "0", "3", ""},
        {KindOrdinary, "普通に戻した地点", "", "0", "0", "3", "0312"},
        {7, "name", "よみ", "7", "4", "3", "0312"},
    };
    for (const Case& c : cases) {
        General::PointList l = PointFixtures::Make({r});
        EXPECT_EQ(SetKind(l, 0, c.kind), c.kind <= 2) << c.kind;
        EXPECT_EQ(l.PointName[0], c.name);
        EXPECT_EQ(l.yomiList[0], c.yomi);
        EXPECT_EQ(l.PictNoList[0], c.mark);
        EXPECT_EQ(l.SolidPictNoList[0], c.solid);
        EXPECT_EQ(l.ArameList[0], c.sound);
        EXPECT_EQ(l.TelTextList[0], c.tel);
        // Applied twice, nothing changes the second time.
        EXPECT_FALSE(SetKind(l, 0, c.kind));
        EXPECT_FALSE(SetKind(l, 1, c.kind));
        EXPECT_FALSE(SetKind(l, -1, c.kind));
    }
}

TEST(PointEdits, BatchSetsTheChosenFieldOnTheRows)
{
    General::PointList l = Numbered(4);
    // Row 9 is outside the list and is skipped without making the call fail.
    EXPECT_TRUE(ApplyBatch(l, BatchKind::Mark, {1, 3, 9}, 49));
    EXPECT_EQ(l.PictNoList, (QStringList{"0", "49", "0", "49"}));
    EXPECT_TRUE(ApplyBatch(l, BatchKind::SolidMark, {0}, 12));
    EXPECT_EQ(l.SolidPictNoList, (QStringList{"12", "0", "0", "0"}));
    EXPECT_TRUE(ApplyBatch(l, BatchKind::Sound, {0, 2}, 5));
    EXPECT_EQ(l.ArameList, (QStringList{"5", "255", "5", "255"}));
    // A sound of 0 is stored as 255, the value new points have.
    EXPECT_TRUE(ApplyBatch(l, BatchKind::Sound, {0, 1, 2}, 0));
    EXPECT_EQ(l.ArameList, (QStringList{"255", "255", "255", "255"}));
    EXPECT_FALSE(ApplyBatch(l, BatchKind::Sound, {}, 3));
}

TEST(PointEdits, PositionOfARow)
{
    General::PointList l = Numbered(2);
    EXPECT_TRUE(SetPosition(l, 1, QStringLiteral("0001F400"), QStringLiteral("0007A100")));
    EXPECT_EQ(l.PosiDataNList[1], QStringLiteral("0001F400"));
    EXPECT_EQ(l.PosiDataEList[1], QStringLiteral("0007A100"));
    // Setting the position a row already has counts as no change.
    EXPECT_FALSE(SetPosition(l, 1, QStringLiteral("0001F400"), QStringLiteral("0007A100")));
    EXPECT_FALSE(SetPosition(l, 2, QStringLiteral("1"), QStringLiteral("2")));
}
