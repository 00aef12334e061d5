#include "core/Coords.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/SortCycleProxy.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"
#include "points/forms/PointWindows.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/Scripted.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

using PointFixtures::Make;
using PointFixtures::Numbered;
using PointFixtures::Row;
using TestSupport::ScriptedMsgBox;

namespace {

// The carriage returns split the question into three lines. The text has to match the message box
// character for character, full-width marks included.
const QString Unsaved = QStringLiteral("地点登録データが変更されています。\r終了すると変更したデータが保存されませんが\rよろしいですか？");

// Holds one editor for the running test, with helpers that read what the window shows. The helpers
// dereference w, so create(), load() or a direct construction has to come first.
class WendlockTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    // Declared last, so it is destroyed first: the editor goes while pf and rec still exist.
    std::unique_ptr<Wendlock> w;

    // A fresh editor as the file commands leave it: loading finished.
    Wendlock& create()
    {
        // The new editor is constructed before the assignment deletes the old one, so two exist
        // for a moment. The constructor turns DataLoading and MapTransferring on, hence they can
        // be cleared only after this line. With DataLoading left on, Set_UpDateFlg would do
        // nothing and the tests of the changed flag would fail.
        w = std::make_unique<Wendlock>();
        w->FirstProc = false;
        General::DataLoading = false;
        General::MapTransferring = false;
        return *w;
    }
    // Reuses an existing editor, so its sort and its changed flag carry over; a test that needs
    // both fresh calls create() first. Pass -1 as sel for no current point.
    Wendlock& load(const General::PointList& l, int sel = 0)
    {
        if (!w)
            create();
        // The list and the index must both be in place before SetListView, which reads them. The
        // rebuild can also rewrite rows, as with a second home, so the editor's points may then
        // differ from l.
        w->Points() = l;
        General::SelPointIndex = sel;
        w->SetListView();
        return *w;
    }
    QString panel(const char* key) const { return w->StatusBar1->panelText(QLatin1String(key)); }
    QString header(int column) const
    {
        return w->ListView1->model()->headerData(column, Qt::Horizontal).toString();
    }
    // Collects one column from top to bottom as the view shows it, so the result follows the sort
    // and not the order of the data.
    QStringList viewColumn(int column) const
    {
        QStringList out;
        for (int r = 0; r < w->ListView1->model()->rowCount(); ++r)
            out.append(w->ViewText(r, column));
        return out;
    }
    QString setting(const char* key) const
    {
        // The default text lets a test tell a key that was not written from one written with some
        // value.
        return General::GetSetting(QLatin1String(key), QStringLiteral("<missing>"));
    }
};

}  // namespace

// Covers the start state, the captions, the status panels and the placing of the window. Settings
// that are not numbers fall back: Left=NONE gives 0 and Width=NONE gives the default of 9630
// twips.
TEST_F(WendlockTest, LoadSetsStateAndPlacesTheWindowFromTheSettings)
{
    // The settings must be written before the editor is constructed, because the column widths are
    // checked without the window having been shown.
    pf.writeIni(QStringLiteral("[Settings]\nLeft=NONE\nTop=300\nWidth=NONE\nHeight=4000\nColumnWidth0=3000\n"
                               "ColumnWidth3=900abc\n"));
    w = std::make_unique<Wendlock>();
    EXPECT_TRUE(General::PointEditActive);
    EXPECT_TRUE(General::DataLoading);
    EXPECT_TRUE(General::MapTransferring);
    EXPECT_TRUE(w->FirstProc);
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ"));
    EXPECT_EQ(w->objectName(), QStringLiteral("Wendlock"));
    EXPECT_EQ(w->ListView1->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(w->ListView1->selectionMode(), QAbstractItemView::ExtendedSelection);

    const QStringList captions = {"地点名称", "ふりがな", "更新日", "電話番号", "マーク", "立体マーク", "効果音", "緯度", "経度", "No."};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(header(i), captions[i]);
    QHeaderView* h = w->ListView1->horizontalHeader();
    EXPECT_EQ(h->sectionSize(0), Twips::ToPixels(3000));
    // The stored text is "900abc"; the leading digits count and the rest is dropped, which gives
    // 900 twips.
    EXPECT_EQ(h->sectionSize(3), Twips::ToPixels(900));
    // Columns 2 and 9 have no stored width, so these are their defaults.
    EXPECT_EQ(h->sectionSize(2), Twips::ToPixels(1960));
    EXPECT_EQ(h->sectionSize(9), Twips::ToPixels(500));

    // Text and tip as they stand before any list is loaded; the three counts already read zero
    // rather than blank.
    struct PanelCase { const char* key; QString text, tip; };
    const PanelCase panels[] = {
        {"GroupName", "", "グループ名称を表示します。"},
        {"Version", "", "地点データのバージョンを表示します。"},
        {"DataCount", "0件", "データ件数を表示します。"},
        {"SelCount", "0件(選択)", "選択されているデータ件数を表示します。"},
        {"ResCount", "0件(回避地)", "回避地の設定件数を表示します。"},
        {"MapView", "地図表示", "地図を表示します。"},
    };
    for (const PanelCase& p : panels) {
        EXPECT_EQ(panel(p.key), p.text) << p.key;
        EXPECT_EQ(w->StatusBar1->panelTip(QLatin1String(p.key)), p.tip) << p.key;
    }

    // Position and size are compared after show(), and in pixels, whereas the settings hold twips.
    w->show();
    EXPECT_EQ(w->x(), 0);
    EXPECT_EQ(w->y(), Twips::ToPixels(300));
    EXPECT_EQ(w->width(), Twips::ToPixels(9630));
    EXPECT_EQ(w->height(), Twips::ToPixels(4000));
    // Shrunk below the smallest size, it springs back.
    w->resize(10, 10);
    EXPECT_EQ(w->width(), Twips::ToPixels(5085));
    EXPECT_EQ(w->height(), Twips::ToPixels(2970));
}

// A caption must be aligned like the cells below it. Columns from ColMark on are centred, the ones
// before it stand left.
TEST_F(WendlockTest, CaptionsStandAsTheirColumnsDo)
{
    load(Numbered(1));
    QAbstractItemModel* m = w->ListView1->model();
    for (int c = 0; c < Points::ColumnCount; ++c) {
        const int cell = m->index(0, c).data(Qt::TextAlignmentRole).toInt();
        EXPECT_EQ(m->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), cell) << c;
        EXPECT_EQ(cell, c >= Points::ColMark ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter)) << c;
    }
}

// The rebuild corrects the data itself: avoid areas beyond the fifth and homes beyond the first
// are refused, each with a message. The refused rows stay in the list, but no longer as what they
// claimed to be.
TEST_F(WendlockTest, RebuildAppliesTheHomeAndAvoidAreaRules)
{
    ScriptedMsgBox msg;
    // Two answers for two messages, in row order: row 5 is the avoid area too many, row 7 the
    // second home.
    msg.answer(Vb::OK).answer(Vb::OK);
    // The six mark numbers come out as 49, 50, 51, 52, 53 and 49 again, so all six rows count as
    // avoid areas and the last one exceeds the limit of five.
    General::PointList l;
    for (int i = 0; i < 6; ++i)
        PointFixtures::Append(l, Row(QStringLiteral("a%1").arg(i), QString::number(49 + i % 5)));
    PointFixtures::Append(l, Row(QStringLiteral("自宅"), "0", "255", QStringLiteral("じたく")));
    PointFixtures::Append(l, Row(QStringLiteral("自宅")));
    load(l, 7);
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.messages()[0].text, QStringLiteral("回避地が５地点以上設定されています。"));
    EXPECT_EQ(msg.messages()[0].style, Vb::Exclamation);
    EXPECT_EQ(msg.messages()[0].title, AppTitle);
    EXPECT_EQ(msg.messages()[1].text, QStringLiteral("自宅は既に設定されています。"));
    EXPECT_EQ(panel("DataCount"), QStringLiteral("8件"));
    // The refused sixth row is still in this count of six. It drops out at the next rebuild, which
    // finds its mark already changed.
    EXPECT_EQ(panel("ResCount"), QStringLiteral("6件(回避地)"));
    EXPECT_EQ(w->RowIconOf(0), Points::IconAvoid);
    EXPECT_EQ(w->RowIconOf(5), Points::IconRefused);
    EXPECT_EQ(w->RowIconOf(6), Points::IconHome);
    EXPECT_EQ(w->RowIconOf(7), Points::IconRefused);
    EXPECT_EQ(w->Points().PointName[7], QStringLiteral("自宅ＮＧ"));
    EXPECT_EQ(w->ViewText(7, Points::ColName), QStringLiteral("自宅ＮＧ"));
    // A home exists: "「自宅」にする" stays off; five avoid areas: "「回避地」にする" is
    // decided by the count (the current point is ordinary, so it is on).
    EXPECT_FALSE(w->Edit_Type[0]->isEnabled());
    EXPECT_FALSE(w->mnuPopup_Type[0]->isEnabled());
    EXPECT_TRUE(w->Edit_Type[1]->isEnabled());
    // No override cursor may be left behind, even though the rebuild stopped for messages on its
    // way.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The rebuild does not mark the data changed.
    EXPECT_FALSE(w->UpDateFlg());

    // A second rebuild meets rows that are already corrected, so it asks nothing more and counts
    // five avoid areas.
    w->SetListView();
    EXPECT_EQ(msg.count(), 2);
    EXPECT_EQ(panel("ResCount"), QStringLiteral("5件(回避地)"));
}

// Clicks on one caption go from ascending to descending to unsorted. Only the view is rearranged;
// the points are compared with a copy to show that their order stands, since that is the order the
// data indexes refer to.
TEST_F(WendlockTest, SortCycleNeverReordersTheData)
{
    General::PointList l = Make({Row("c", "0", "255", "", "0", "01F00000"), Row("a", "0", "255", "", "0", "01F80000"),
                                 Row("b", "0", "255", "", "0", "01F40000")});
    const General::PointList before = l;
    load(l, 0);
    w->ColumnClick(0);
    EXPECT_EQ(header(0), QStringLiteral("地点名称 ▲"));
    EXPECT_EQ(viewColumn(0), (QStringList{"a", "b", "c"}));
    // The "No." column shows the data position plus one, with three digits. Sorted a, b, c, the
    // rows are data 1, 2 and 0, hence 002, 003, 001.
    EXPECT_EQ(viewColumn(9), (QStringList{"002", "003", "001"}));
    EXPECT_EQ(w->Points(), before);

    w->ColumnClick(0);
    EXPECT_EQ(header(0), QStringLiteral("地点名称 ▼"));
    EXPECT_EQ(viewColumn(0), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(w->Points(), before);

    // A point selected in the sorted list: its row position and its data index.
    w->SelectDataIndexes({1});
    // Descending, the view reads c, b, a. Data index 1 is "a", which is the third row, so
    // SelItemNo is 3 while SelPointIndex stays 1.
    EXPECT_EQ(General::SelItemNo, 3);
    EXPECT_EQ(General::SelPointIndex, 1);
    w->SetListView();  // the sort survives the rebuild
    EXPECT_EQ(viewColumn(0), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(w->SelectedDataIndexes(), QList<int>{1});
    EXPECT_EQ(General::SelItemNo, 3);

    w->ColumnClick(0);
    // The third click removes the arrow as well as the sort, and the view returns to data order.
    EXPECT_EQ(header(0), QStringLiteral("地点名称"));
    EXPECT_EQ(viewColumn(0), (QStringList{"c", "a", "b"}));
    EXPECT_FALSE(w->SortProxy()->isSorted());

    // Another column while one is sorted starts that one at ascending.
    w->ColumnClick(0);
    w->ColumnClick(7);
    EXPECT_EQ(header(0), QStringLiteral("地点名称"));
    EXPECT_EQ(header(7), QStringLiteral("緯度 ▲"));
    // Ascending by latitude: c has 01F00000, b 01F40000 and a 01F80000.
    EXPECT_EQ(viewColumn(0), (QStringList{"c", "b", "a"}));
    // The "No." column sorts in data order.
    w->ColumnClick(9);
    EXPECT_EQ(viewColumn(0), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(w->Points(), before);
}

// Checks Add at both ends of the range of 0 to 100 points. The new point goes to the end, so with
// n points before, its data index is n and its row in the unsorted view is n + 1.
TEST_F(WendlockTest, AddAtZeroOneNinetyNineAndOneHundredPoints)
{
    for (int n : {0, 1, 99, 100}) {
        // A fresh script for each round, so count() covers that round alone; an answer is supplied
        // only for 100 points, where a message is expected.
        ScriptedMsgBox msg;
        if (n == 100)
            msg.answer(Vb::OK);
        // Each round needs a new editor, because the changed flag set by the round before would
        // otherwise still be on.
        create();
        load(Numbered(n), n ? 0 : -1);
        w->DataAdd();
        if (n < 100) {
            ASSERT_EQ(w->Points().count(), n + 1);
            EXPECT_EQ(w->Points().PointName[n], QStringLiteral("追加した地点です"));
            EXPECT_EQ(w->Points().PosiDataNList[n], QStringLiteral("01F62C4D"));
            EXPECT_EQ(w->Points().PosiDataEList[n], QStringLiteral("07ADA79A"));
            EXPECT_EQ(w->Points().PtUpDateList[n], QStringLiteral("2026/12/31 12:34:56"));
            EXPECT_EQ(General::SelPointIndex, n);
            EXPECT_EQ(General::SelItemNo, n + 1);
            EXPECT_EQ(w->SelectedDataIndexes(), QList<int>{n});
            EXPECT_TRUE(w->UpDateFlg());
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - 無題 - *更新*"));
            // Going from 99 to 100 points switches Add off; 1 and 2 points leave it on.
            EXPECT_EQ(w->Edit_Add->isEnabled(), n + 1 < 100) << n;
            EXPECT_EQ(w->mnuPopup_Add->isEnabled(), n + 1 < 100) << n;
            EXPECT_EQ(panel("DataCount"), QStringLiteral("%1件").arg(n + 1));
            EXPECT_EQ(msg.count(), 0);
        } else {
            ASSERT_EQ(msg.count(), 1);
            EXPECT_EQ(msg.last().text, QStringLiteral("地点登録データは既に100件登録されています。"));
            EXPECT_EQ(msg.last().style, Vb::Exclamation);
            // At the limit the command changes neither the points nor the flag.
            EXPECT_EQ(w->Points(), Numbered(100));
            EXPECT_FALSE(w->UpDateFlg());
        }
    }
}

// Insert puts the new point before the current one and moves the rest down by one. At 100 points
// there is no room, so it offers to drop the last point first.
TEST_F(WendlockTest, InsertAtZeroOneNinetyNineAndOneHundredPoints)
{
    // Empty: acts as Add, with the Add defaults.
    load(Numbered(0), -1);
    w->DataIns();
    ASSERT_EQ(w->Points().count(), 1);
    EXPECT_EQ(w->Points().PointName[0], QStringLiteral("追加した地点です"));
    EXPECT_EQ(w->Points().PosiDataNList[0], QStringLiteral("01F62C4D"));

    create();
    load(Numbered(1), 0);
    w->DataIns();
    EXPECT_EQ(w->Points().PointName, (QStringList{"挿入した地点です", "P000"}));
    // An inserted point gets another position than an added one, which has latitude 01F62C4D.
    EXPECT_EQ(w->Points().PosiDataNList[0], QStringLiteral("01F82791"));
    EXPECT_EQ(w->Points().PosiDataEList[0], QStringLiteral("07ADB864"));
    EXPECT_EQ(General::SelPointIndex, 0);
    EXPECT_TRUE(w->UpDateFlg());

    create();
    load(Numbered(99), 98);
    w->DataIns();
    ASSERT_EQ(w->Points().count(), 100);
    // With point 98 current, the new point takes index 98 and the old P098 moves to 99, the last
    // index allowed.
    EXPECT_EQ(w->Points().PointName[98], QStringLiteral("挿入した地点です"));
    EXPECT_EQ(w->Points().PointName[99], QStringLiteral("P098"));
    // At 100 rows the rebuild turns Add and Insert off, and the count of one
    // selected row turns Insert on again.
    EXPECT_FALSE(w->Edit_Add->isEnabled());
    EXPECT_TRUE(w->Edit_Insert->isEnabled());

    // 100 rows: the question; No changes nothing.
    const QString question = QStringLiteral("地点データは既に100件登録されています。\r最後のデータ：P099\r"
                                            "を削除し、新しいデータを挿入してもよろしいですか？");
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::No);
        create();
        load(Numbered(100), 50);
        w->DataIns();
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, question);
        // DefaultButton2 puts the default on the second button, No, so a hasty Enter does not
        // delete a point.
        EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Critical | Vb::DefaultButton2);
        EXPECT_EQ(msg.last().title, QStringLiteral("地点データの削除"));
        EXPECT_EQ(w->Points(), Numbered(100));
        EXPECT_FALSE(w->UpDateFlg());
    }
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::Yes);
        // Works on the editor of the block above, which the answer No left with 100 points and
        // index 50 current. P099 is deleted, the new point goes to 50, and the old 50 to 98 move
        // to 51 to 99.
        w->DataIns();
        ASSERT_EQ(w->Points().count(), 100);
        EXPECT_EQ(w->Points().PointName[49], QStringLiteral("P049"));
        EXPECT_EQ(w->Points().PointName[50], QStringLiteral("挿入した地点です"));
        EXPECT_EQ(w->Points().PointName[51], QStringLiteral("P050"));
        EXPECT_EQ(w->Points().PointName[99], QStringLiteral("P098"));
        EXPECT_EQ(w->SelectedDataIndexes(), QList<int>{50});
        EXPECT_TRUE(w->UpDateFlg());
    }
}

// With index -1 there is no place to insert before, so the point is appended with the name that
// Add gives, and becomes the current one.
TEST_F(WendlockTest, InsertWithoutACurrentRowActsAsAdd)
{
    load(Numbered(5), -1);
    EXPECT_TRUE(w->SelectedDataIndexes().isEmpty());
    w->DataIns();
    ASSERT_EQ(w->Points().count(), 6);
    EXPECT_EQ(w->Points().PointName[5], QStringLiteral("追加した地点です"));
    EXPECT_EQ(w->Points().PointName[0], QStringLiteral("P000"));
    EXPECT_EQ(General::SelPointIndex, 5);
}

// Deleting has to translate the selected rows into data indexes. In the descending view of ten
// points, data 2, 5 and 6 stand in rows 7, 4 and 3; removing by row number would take the wrong
// points.
TEST_F(WendlockTest, DeleteAsksForSeveralRowsAndKeepsTheSort)
{
    load(Numbered(10), 0);
    w->ColumnClick(0);
    w->ColumnClick(0);  // by name, descending
    w->SelectDataIndexes({2, 5, 6});
    EXPECT_EQ(w->SelectedCount(), 3);
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::No);
        // After No the points, the flag and the selection must all stand, since the next block
        // repeats the command without selecting again.
        w->DataDell();
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, QStringLiteral("選択されている全てのデータを削除しても宜しいですか?"));
        EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
        EXPECT_EQ(w->Points(), Numbered(10));
        EXPECT_FALSE(w->UpDateFlg());
    }
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::Yes);
        w->DataDell();
        EXPECT_EQ(msg.count(), 1);
    }
    EXPECT_EQ(w->Points().PointName, (QStringList{"P000", "P001", "P003", "P004", "P007", "P008", "P009"}));
    EXPECT_TRUE(w->UpDateFlg());
    // The delete rebuilds the list, and the sort order and the arrow in the caption have to
    // outlast that.
    EXPECT_TRUE(w->SortProxy()->isSorted());
    EXPECT_EQ(w->SortProxy()->order(), Qt::DescendingOrder);
    EXPECT_EQ(header(0), QStringLiteral("地点名称 ▼"));
    EXPECT_EQ(viewColumn(0).first(), QStringLiteral("P009"));

    // One selected row goes without a question.
    w->SelectDataIndexes({0});
    // Data index 0 is now P000, the bottom row of the descending view. P001 becomes the first
    // point in the data.
    w->DataDell();
    EXPECT_EQ(w->Points().count(), 6);
    EXPECT_EQ(w->Points().PointName.first(), QStringLiteral("P001"));
}

// Point 1 was loaded as current, but with the selection cleared the delete does not fall back on
// it: it shows a message and leaves the data as it is.
TEST_F(WendlockTest, DeleteWithNothingSelectedSaysSo)
{
    load(Numbered(3), 1);
    w->ListView1->selectionModel()->clearSelection();
    EXPECT_EQ(w->SelectedCount(), 0);
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    w->DataDell();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("削除するデータを選択してください。"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    EXPECT_EQ(w->Points(), Numbered(3));
    EXPECT_FALSE(w->UpDateFlg());
}

// Goes from a full list to an empty one in a single command. The index has to become -1, and Add,
// which was off at 100 points, has to come on again.
TEST_F(WendlockTest, DeletingEveryRowLeavesNoCurrentPointAndAddOn)
{
    ScriptedMsgBox msg;
    msg.answer(Vb::Yes);
    load(Numbered(100), 99);
    EXPECT_FALSE(w->Edit_Add->isEnabled());
    w->ListView1->selectAll();
    EXPECT_EQ(w->SelectedCount(), 100);
    w->DataDell();
    EXPECT_EQ(w->Points().count(), 0);
    EXPECT_EQ(General::SelPointIndex, -1);
    EXPECT_EQ(panel("DataCount"), QStringLiteral("0件"));
    EXPECT_EQ(panel("ResCount"), QStringLiteral("0件(回避地)"));
    EXPECT_EQ(panel("SelCount"), QStringLiteral("0件(選択)"));
    EXPECT_TRUE(w->Edit_Add->isEnabled());
    EXPECT_FALSE(w->Edit_Del->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Commands that write at the current row do nothing now.
    w->Edit_Type_Click(0);
    w->SetPosiTable();
    EXPECT_EQ(w->Points().count(), 0);
    w->DataAdd();
    EXPECT_EQ(w->Points().count(), 1);
}

// The rebuild must check the index against the number of points before using it: index 2 was valid
// for three points and is past the end now.
TEST_F(WendlockTest, AStaleCurrentIndexOnAnEmptyListBecomesNone)
{
    load(Numbered(3), 2);
    w->Points().clearRows();
    // Set after the rows are cleared, so that the rebuild is sure to meet the stale index.
    General::SelPointIndex = 2;
    w->SetListView();
    EXPECT_EQ(General::SelPointIndex, -1);
    EXPECT_EQ(w->ListView1->model()->rowCount(), 0);
    EXPECT_EQ(panel("DataCount"), QStringLiteral("0件"));
}

// Properties and Insert need exactly one selected row, Delete at least one. For a single row the
// kind items also depend on what the point is now.
TEST_F(WendlockTest, ItemsFollowTheSelectedCount)
{
    // Row 0 is ordinary, row 1 an avoid area through its mark 52, row 2 the home and row 3
    // ordinary.
    General::PointList l = Make({Row("plain"), Row("x", "52"), Row("自宅", "0", "255", "じたく"), Row("other")});
    load(l, 0);
    struct Case {
        QList<int> rows;
        bool prop, ins, del, type1, type2;
    };
    // The two kind columns read as "make it an avoid area" and "make it ordinary". Row 1 is an
    // avoid area already, so only the second is on; row 0 is ordinary already, so only the first
    // is on; the home in row 2 can become either.
    const Case cases[] = {
        {{}, false, false, false, false, false},
        {{0}, true, true, true, true, false},
        {{1}, true, true, true, false, true},
        {{2}, true, true, true, true, true},
        {{0, 3}, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        if (c.rows.isEmpty())
            w->ListView1->selectionModel()->clearSelection();
        else
            w->SelectDataIndexes(c.rows);
        const QString at = QStringLiteral("rows %1").arg(c.rows.size());
        EXPECT_EQ(w->SelectedCount(), c.rows.size());
        EXPECT_EQ(panel("SelCount"), QStringLiteral("%1件(選択)").arg(c.rows.size()));
        EXPECT_EQ(w->Edit_Prop->isEnabled(), c.prop) << at.toStdString();
        EXPECT_EQ(w->mnuPopup_Prop->isEnabled(), c.prop);
        EXPECT_EQ(w->Edit_Insert->isEnabled(), c.ins);
        EXPECT_EQ(w->mnuPopup_Ins->isEnabled(), c.ins);
        EXPECT_EQ(w->Edit_Del->isEnabled(), c.del);
        EXPECT_EQ(w->mnuPopup_Del->isEnabled(), c.del);
        EXPECT_EQ(w->Edit_Type[1]->isEnabled(), c.type1) << at.toStdString();
        EXPECT_EQ(w->Edit_Type[2]->isEnabled(), c.type2) << at.toStdString();
        EXPECT_EQ(w->mnuPopup_Type[2]->isEnabled(), c.type2);
        // A home exists, so "「自宅」にする" is off whatever the count.
        EXPECT_FALSE(w->Edit_Type[0]->isEnabled());
        // The map commands work on one point, so with no row or several rows they are off in the
        // menu, the popup and the status bar alike.
        if (c.rows.size() != 1) {
            EXPECT_FALSE(w->Tool_MapFan_Active->isEnabled());
            EXPECT_FALSE(w->mnuPopup_MapView->isEnabled());
            EXPECT_FALSE(w->StatusBar1->panel(QStringLiteral("MapView"))->isEnabled());
        } else {
            EXPECT_EQ(General::SelPointIndex, c.rows.first());
        }
    }
    EXPECT_EQ(w->mnuPopup->defaultAction(), w->mnuPopup_Prop);
}

// No events are processed between a key press and its checks, so the count has to follow the
// selection within the event itself. A count that lagged at 1 would let Delete remove two rows
// without asking.
TEST_F(WendlockTest, KeyboardSelectionIsCountedAtOnce)
{
    load(Numbered(5), 0);
    w->show();
    QApplication::processEvents();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w->ListView1, &down);
    EXPECT_EQ(General::SelPointIndex, 1);
    EXPECT_EQ(General::SelItemNo, 2);
    EXPECT_EQ(w->SelectedCount(), 1);

    // Shift extends the selection from row 1 to row 2, which makes two rows and turns Insert off.
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    QApplication::sendEvent(w->ListView1, &shiftDown);
    EXPECT_EQ(w->SelectedCount(), 2);
    EXPECT_EQ(panel("SelCount"), QStringLiteral("2件(選択)"));
    EXPECT_FALSE(w->Edit_Insert->isEnabled());
    EXPECT_TRUE(w->Edit_Del->isEnabled());

    // So the delete of the two rows asks first.
    ScriptedMsgBox msg;
    msg.answer(Vb::No);
    w->DataDell();
    EXPECT_EQ(msg.count(), 1);
    EXPECT_EQ(w->Points().count(), 5);
}

// The argument picks the kind: 0 makes the current point the home, 1 an avoid area, 2 an ordinary
// point. Each command builds on the result of the one before.
TEST_F(WendlockTest, KindCommandsMarkTheDataChanged)
{
    load(Make({Row("a"), Row("b", "3", "2", "びー", "5")}), 1);
    w->Edit_Type_Click(0);
    EXPECT_EQ(w->Points().PointName[1], QStringLiteral("自宅"));
    EXPECT_EQ(w->Points().yomiList[1], QStringLiteral("じたく"));
    // Becoming the home changes the name and the reading but leaves the mark 3 in place.
    EXPECT_EQ(w->Points().PictNoList[1], QStringLiteral("3"));
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_FALSE(w->Edit_Type[0]->isEnabled());
    EXPECT_TRUE(w->Edit_Type[2]->isEnabled());

    w->Edit_Type_Click(1);
    EXPECT_EQ(w->Points().PictNoList[1], QStringLiteral("49"));
    EXPECT_EQ(w->Points().SolidPictNoList[1], QStringLiteral("0"));
    EXPECT_EQ(w->Points().PointName[1], QStringLiteral("回避地１"));
    EXPECT_EQ(w->Points().ArameList[1], QStringLiteral("2"));
    EXPECT_FALSE(w->Edit_Type[1]->isEnabled());
    // The avoid area took over the name of the only home, so there is none left and the home item
    // comes on again.
    EXPECT_TRUE(w->Edit_Type[0]->isEnabled());

    w->Edit_Type_Click(2);
    EXPECT_EQ(w->Points().PointName[1], QStringLiteral("普通に戻した地点"));
    EXPECT_EQ(w->Points().PictNoList[1], QStringLiteral("0"));
    EXPECT_EQ(w->RowIconOf(1), Points::IconOrdinary);
    EXPECT_FALSE(w->Edit_Type[2]->isEnabled());

    // A command that changes nothing leaves the flag alone.
    create();
    // The point already has the name and the mark that the command would write, so there is
    // nothing to change and the flag stays off.
    load(Make({Row("普通に戻した地点")}), 0);
    w->Edit_Type_Click(2);
    EXPECT_FALSE(w->UpDateFlg());
    // Without a current row nothing is written.
    load(Make({Row("a")}), -1);
    w->Edit_Type_Click(0);
    EXPECT_EQ(w->Points().PointName[0], QStringLiteral("a"));
    EXPECT_FALSE(w->UpDateFlg());
}

// The item stays on with five avoid areas in the list, so the command itself does not enforce the
// limit. It makes the sixth one, and the rebuild that follows refuses it, renames it and sets its
// mark back to 0.
TEST_F(WendlockTest, ASixthAvoidAreaIsRefusedByTheRebuild)
{
    General::PointList l;
    for (int i = 0; i < 5; ++i)
        PointFixtures::Append(l, Row(QStringLiteral("r%1").arg(i), "49"));
    PointFixtures::Append(l, Row("plain"));
    load(l, 5);
    EXPECT_EQ(panel("ResCount"), QStringLiteral("5件(回避地)"));
    EXPECT_TRUE(w->Edit_Type[1]->isEnabled());
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    w->Edit_Type_Click(1);
    EXPECT_EQ(msg.last().text, QStringLiteral("回避地が５地点以上設定されています。"));
    EXPECT_EQ(w->Points().PointName[5], QStringLiteral("回避地ＮＧ"));
    EXPECT_EQ(w->Points().PictNoList[5], QStringLiteral("0"));
}

// Close asks before it does anything else. After No the window, the flag and PointEditActive are
// as before and no setting has been written; after Yes the placing is saved and the editor counts
// as closed.
TEST_F(WendlockTest, ClosingWithChangesAsksAndNoKeepsTheWindow)
{
    load(Numbered(2), 0);
    w->show();
    w->Set_UpDateFlg();
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::No);
        EXPECT_FALSE(w->close());
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, Unsaved);
        EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
        EXPECT_EQ(msg.last().title, AppTitle);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_TRUE(General::PointEditActive);
    EXPECT_EQ(setting("Left"), QStringLiteral("<missing>"));
    EXPECT_EQ(setting("LastName"), QStringLiteral("<missing>"));
    EXPECT_EQ(w->Points(), Numbered(2));
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::Yes);
        EXPECT_TRUE(w->close());
        EXPECT_EQ(msg.count(), 1);
        // Once closed, a second close asks nothing.
        EXPECT_TRUE(w->close());
        EXPECT_EQ(msg.count(), 1);
    }
    EXPECT_FALSE(General::PointEditActive);
    // Sizes are saved in twips, the unit in which the next start reads them.
    EXPECT_EQ(setting("Width"), QString::number(Twips::FromPixels(w->width())));
    EXPECT_EQ(setting("Height"), QString::number(Twips::FromPixels(w->height())));
    // Only the presence of the two position keys is checked, not their values.
    EXPECT_NE(setting("Left"), QStringLiteral("<missing>"));
    EXPECT_NE(setting("Top"), QStringLiteral("<missing>"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(General::GetSetting(QStringLiteral("ColumnWidth%1").arg(i), QString()),
                  QString::number(Twips::FromPixels(w->ListView1->horizontalHeader()->sectionSize(i))));
    // No file name was set in this editor, so the placeholder is stored instead of a path.
    EXPECT_EQ(setting("LastName"), QStringLiteral("@NONE@"));
}

// An unchanged editor closes without a question and takes the map windows and the property window
// with it, in that order.
TEST_F(WendlockTest, ClosingWithoutChangesAsksNothingAndClosesItsFollowers)
{
    // Stand-ins for the windows the editor closes with itself.
    QStringList closed;
    for (const QString& name : {Windows::MapFan, Windows::MapFan2, Windows::AtrasMap, Windows::AtrasMap98, Windows::PointProp}) {
        // The factory keeps a reference to the local list, so it must be unregistered before the
        // test returns. The name is captured by value because the loop variable is gone when the
        // factory runs.
        Windows::Register(name, [&closed, name] {
            struct Closing : QWidget {
                QStringList* log = nullptr;
                QString name;
                void closeEvent(QCloseEvent* e) override { log->append(name); e->accept(); }
            };
            auto* c = new Closing;
            c->log = &closed;
            c->name = name;
            return c;
        });
    }
    // The settings name the kind of each map window in use; the windows loaded below are the ones
    // that match 1 and 2.
    pf.writeIni(QStringLiteral("[Settings]\nMapFanType=1\nAtrasVer=2\n"));
    for (const QString& name : {Windows::MapFan, Windows::AtrasMap98, Windows::PointProp})
        Windows::Load(name);
    General::MapFanViewOpen = General::AtrasViewOpen = General::PointPropOpen = true;

    load(Numbered(1), 0);
    w->PointEditFile = QStringLiteral("/card/Point/A.PNT");
    EXPECT_TRUE(w->close());
    EXPECT_EQ(closed, (QStringList{Windows::MapFan, Windows::AtrasMap98, Windows::PointProp}));
    EXPECT_EQ(setting("LastName"), QStringLiteral("/card/Point/A.PNT"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& name : {Windows::MapFan, Windows::MapFan2, Windows::AtrasMap, Windows::AtrasMap98, Windows::PointProp})
        Windows::Unregister(name);
}

// The track editor uses the maps too, so while it is open the point editor must not close them.
TEST_F(WendlockTest, WhileTheTrackEditorIsOpenTheMapsStay)
{
    QStringList closed;
    Windows::Register(Windows::MapFan2, [&closed] {
        struct Closing : QWidget {
            QStringList* log = nullptr;
            void closeEvent(QCloseEvent* e) override { log->append(QStringLiteral("MapFan2")); e->accept(); }
        };
        auto* c = new Closing;
        c->log = &closed;
        return c;
    });
    Windows::Load(Windows::MapFan2);
    General::MapFanViewOpen = true;
    General::TraceEditOpen = true;
    create();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(closed.isEmpty());
    // The flag is global and would otherwise reach into the tests that follow.
    General::TraceEditOpen = false;
    Windows::Unload(Windows::MapFan2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Windows::Unregister(Windows::MapFan2);
}

TEST_F(WendlockTest, ClosingHandsTheMapCallerToAnOpenTrackEditor)
{
    // A stand-in of the track editor, registered under its name.
    Windows::Register(Windows::TraceEditor, [] { return new QWidget; });
    QWidget* trackEditor = Windows::Load(Windows::TraceEditor);
    ASSERT_NE(trackEditor, nullptr);
    for (bool trackOpen : {true, false}) {
        SCOPED_TRACE(trackOpen);
        General::TraceEditOpen = trackOpen;
        create();
        w->Form_Activate();
        ASSERT_EQ(General::MapCallForm.data(), w.get());
        EXPECT_TRUE(w->close());
        // Checked before the editor is destroyed, so a null here comes from the close and not from
        // the deletion.
        EXPECT_EQ(General::MapCallForm.data(), trackOpen ? trackEditor : nullptr);
        w.reset();
    }
    General::TraceEditOpen = false;
    Windows::Unload(Windows::TraceEditor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Windows::Unregister(Windows::TraceEditor);
}

// Activation reports to the main window once and makes this editor the one the maps answer to.
TEST_F(WendlockTest, ActivationWritesTheMainStatusAndAsksForMaps)
{
    QStringList seen;
    Windows::SetMainStatusHandler([&seen](const QString& k, const QString& t, const QString& tip) {
        seen << k << t << tip;
    });
    create();
    QEvent activate(QEvent::WindowActivate);
    // Sent directly, so the test does not depend on the window system giving the window the focus.
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_EQ(seen, (QStringList{"EditType", "地点登録", "地点登録データを編集します。"}));
    EXPECT_EQ(General::MapCallForm.data(), w.get());
    // The handler writes to a local list, so it is removed before that list goes out of scope.
    Windows::SetMainStatusHandler({});
    w.reset();
    // Deleting the editor without closing it must not leave a pointer to it behind.
    EXPECT_TRUE(General::MapCallForm.isNull());
}

TEST_F(WendlockTest, UpdateFlagAndCaption)
{
    w = std::make_unique<Wendlock>();  // DataLoading is still set
    // While loading, the call changes neither the flag nor the title, so filling the editor does
    // not count as an edit.
    w->Set_UpDateFlg();
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ"));
    General::DataLoading = false;
    w->PointEditFile = QStringLiteral("/card/Point/A.PNT");
    w->Set_UpDateFlg();
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - /card/Point/A.PNT - *更新*"));
}

// Each position is typed into four boxes, degrees, minutes, seconds and a fraction, and is stored
// as one hexadecimal text. Only the current point is written.
TEST_F(WendlockTest, SetPosiTableTakesTheBoxesIntoTheCurrentPoint)
{
    load(Numbered(2), 1);
    const QString n[4] = {"35", "40", "7", "8"}, e[4] = {"139", "45", "22", "1"};
    for (int i = 0; i < 4; ++i) {
        w->PosiDataN(i)->setText(n[i]);
        w->PosiDataE(i)->setText(e[i]);
    }
    // The boxes are numbered 0 to 3; an index past them gives null.
    EXPECT_EQ(w->PosiDataN(4), nullptr);
    w->SetPosiTable();
    EXPECT_EQ(w->Points().PosiDataNList[1], General::PntPosiHex("35", "40", "7", "8"));
    EXPECT_EQ(w->Points().PosiDataEList[1], General::PntPosiHex("139", "45", "22", "1"));
    EXPECT_EQ(w->Points().PosiDataNList[0], QStringLiteral("01F82791"));
    // The view shows the new value without a call to SetListView here. The seconds are filled up
    // to two digits, so 7 reads 07 while the fraction 8 stays one digit.
    EXPECT_EQ(w->ViewText(1, Points::ColLat), QStringLiteral("35ﾟ40'07\"8"));
    EXPECT_TRUE(w->UpDateFlg());

    // The position the point already has changes nothing.
    create();
    load(Numbered(2), 1);
    const QString hexN = QStringLiteral("01F8279A"), hexE = QStringLiteral("07ADB866");
    // Written straight into the list, which does not set the changed flag.
    w->Points().PosiDataNList[1] = hexN;
    w->Points().PosiDataEList[1] = hexE;
    const QString partsN[4] = {QString::number(General::PntPosiJi(hexN)), QString::number(General::PntPosiFun(hexN)),
                               QString::number(General::PntPosiByo(hexN)), QString::number(General::PntPosiByo2(hexN))};
    const QString partsE[4] = {QString::number(General::PntPosiJi(hexE)), QString::number(General::PntPosiFun(hexE)),
                               QString::number(General::PntPosiByo(hexE)), QString::number(General::PntPosiByo2(hexE))};
    for (int i = 0; i < 4; ++i) {
        w->PosiDataN(i)->setText(partsN[i]);
        w->PosiDataE(i)->setText(partsE[i]);
    }
    // The stored text must survive being split into parts and put together again. If it came back
    // rounded, SetPosiTable would see a new value and the check below would fail for the wrong
    // reason.
    ASSERT_EQ(General::PntPosiHex(partsN[0], partsN[1], partsN[2], partsN[3]), hexN);
    ASSERT_EQ(General::PntPosiHex(partsE[0], partsE[1], partsE[2], partsE[3]), hexE);
    w->SetPosiTable();
    EXPECT_FALSE(w->UpDateFlg());

    // Without a current point nothing is written.
    w->PosiDataN(0)->setText(QStringLiteral("10"));
    // Hands the editor its own list, so the points stay and only the current index changes. The
    // first box now holds 10, which would show up in the data if the missing index were ignored.
    load(w->Points(), -1);
    w->SetPosiTable();
    EXPECT_EQ(w->Points().PosiDataNList, (QStringList{"01F82791", hexN}));
    EXPECT_FALSE(w->UpDateFlg());
}

// Only the name column can be edited. Entering the same name is accepted as an edit, yet does not
// mark the data changed; a different name goes to the data, the view and the flag at once.
TEST_F(WendlockTest, RenamingInPlaceMarksTheDataChanged)
{
    load(Numbered(3), 1);
    QAbstractItemModel* m = w->ListView1->model();
    EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(1, 0), QStringLiteral("P001"), Qt::EditRole));
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_TRUE(m->setData(m->index(1, 0), QStringLiteral("新しい名前"), Qt::EditRole));
    EXPECT_EQ(w->Points().PointName[1], QStringLiteral("新しい名前"));
    EXPECT_EQ(w->ViewText(1, 0), QStringLiteral("新しい名前"));
    EXPECT_TRUE(w->UpDateFlg());
}

// For points appended straight to the data, AddDataUpDate does the rest: it rebuilds the list,
// marks the data changed and selects the last point. Two points and three copies make that index
// 4, row 5.
TEST_F(WendlockTest, AddDataUpDateSelectsTheLastAppendedPoint)
{
    load(Numbered(2), 0);
    for (int i = 0; i < 3; ++i)
        PointFixtures::Append(w->Points(), Row(QStringLiteral("copy%1").arg(i)));
    w->AddDataUpDate();
    EXPECT_EQ(General::SelPointIndex, 4);
    EXPECT_EQ(General::SelItemNo, 5);
    EXPECT_EQ(w->SelectedDataIndexes(), QList<int>{4});
    EXPECT_EQ(panel("DataCount"), QStringLiteral("5件"));
    EXPECT_TRUE(w->UpDateFlg());
}

// Opening the properties is not an edit: neither the points nor the flag may change.
TEST_F(WendlockTest, PropertyWindowOpensWithoutChangingData)
{
    load(Numbered(3), 1);
    w->Edit_Prop_Click();
    EXPECT_EQ(w->Points(), Numbered(3));
    EXPECT_FALSE(w->UpDateFlg());
}

// Other windows reach the editor by name and through interfaces, so the loaded object must answer
// to both IPointEditor and IMapCaller. After the unload and the deferred deletion the name must
// find nothing.
TEST_F(WendlockTest, RegisteredUnderItsName)
{
    RegisterPointWindows();
    QWidget* win = Windows::Load(Windows::PointEditor);
    ASSERT_NE(win, nullptr);
    EXPECT_NE(dynamic_cast<Wendlock*>(win), nullptr);
    EXPECT_NE(WindowAs<IPointEditor>(Windows::PointEditor), nullptr);
    EXPECT_NE(WindowAs<IMapCaller>(Windows::PointEditor), nullptr);
    EXPECT_TRUE(Windows::Unload(Windows::PointEditor));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find(Windows::PointEditor), nullptr);
    Windows::Unregister(Windows::PointEditor);
}

// DataIndexOfRow and RowOfDataIndex are inverse to each other under a sort, and both answer -1 out
// of range. StepRow moves by view rows but returns the data index it arrives at, or -1 when there
// is no row that way.
TEST_F(WendlockTest, RowsAnswerInViewOrderWhateverTheSort)
{
    load(Make({Row("c", "0", "255", "", "0", "01F00000"), Row("a", "0", "255", "", "0", "01F80000"),
               Row("b", "0", "255", "", "0", "01F40000")}),
         0);
    w->ColumnClick(0);  // a, b, c: data 1, 2, 0
    // Refers to the present editor, so w must not be replaced while rows is in use.
    IEditorRows& rows = *w;
    EXPECT_EQ(rows.RowCount(), 3);
    const int dataOfRow[3] = {1, 2, 0};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rows.DataIndexOfRow(r), dataOfRow[r]) << r;
        EXPECT_EQ(rows.RowOfDataIndex(dataOfRow[r]), r) << r;
    }
    for (int outside : {-1, 3})
        EXPECT_EQ(rows.DataIndexOfRow(outside), -1) << outside;
    EXPECT_EQ(rows.RowOfDataIndex(3), -1);

    // Stepping follows the view from the current row "a" (data 1).
    w->SelectDataIndexes({1});
    EXPECT_EQ(rows.CurrentDataIndex(), 1);
    EXPECT_EQ(rows.StepRow(-1), -1);  // the first row: nothing moves
    EXPECT_EQ(rows.CurrentDataIndex(), 1);
    // From "a" a step down reaches "b", data 2, and the next one "c", data 0. A result of 0 is
    // therefore a valid move; only -1 means that nothing moved.
    EXPECT_EQ(rows.StepRow(+1), 2);
    EXPECT_EQ(rows.StepRow(+1), 0);
    EXPECT_EQ(General::SelItemNo, 3);
    EXPECT_EQ(w->SelectedDataIndexes(), QList<int>{0});
    EXPECT_EQ(rows.StepRow(+1), -1);  // the last row
    EXPECT_EQ(rows.StepRow(-1), 2);
    EXPECT_EQ(w->SelectedDataIndexes(), QList<int>{2});

    // With the list emptied there is no current row, so a step has nowhere to start and answers
    // -1.
    w->Points() = General::PointList();
    w->SetListView();
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_EQ(rows.CurrentDataIndex(), -1);
    EXPECT_EQ(rows.StepRow(+1), -1);
}
