// The track editor window: its list, selection counting, editing commands,
// placement and closing.
#include "tests/tracks/TrackFixture.h"

#include "core/Coords.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/Twips.h"
#include "tracks/TrackEdit.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

using namespace TrackTest;

namespace {

// The text for a refused addition. The question asked by an insertion into a full track starts
// with the same sentence and continues after it.
const QString kFull = QStringLiteral("走行軌跡データは既に3000件登録されています。");

// A stand-in for the point editor: counts its add-from-file runs.
class FakePointEditor : public QWidget, public IPointFileAdd {
public:
    int runs = 0;
    void RunFileAdd() override { ++runs; }
};

// A stand-in map window.
class FakeMapWindow : public QWidget {};

}  // namespace

// The editor w, fill(), selectRows(), cell() and openProp() are inherited. Requests to a map land
// in maps, where they can be counted and compared, and questions are answered through msg. The
// current row is kept in General::SelTraceIndex, with -1 for none, so tests set it directly to
// reach a given starting state.
class Wendlock2Test : public TrackWindowTest {};

TEST_F(Wendlock2Test, OneRowTrackShowsNumberPositionAndCounts)
{
    // No row is current and the track is empty, so there is no position to copy: the new point
    // takes the default one and becomes current row 0.
    General::SelTraceIndex = -1;
    w->DataAdd();
    ASSERT_EQ(w->Model->rowCount(), 1);
    EXPECT_EQ(w->Track().PosiDataNList, QStringList{"0FACBE33"});
    EXPECT_EQ(w->Track().PosiDataEList, QStringList{"3D6A90CD"});
    EXPECT_EQ(cell(0, 0), QStringLiteral("0001"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("35ﾟ40'07\"62"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("139ﾟ45'22\"8"));
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("1件"));
    EXPECT_EQ(w->StatusBar1->panelText("SelCount"), QStringLiteral("1件(選択)"));
    EXPECT_EQ(w->StatusBar1->panelTip("DataCount"), QStringLiteral("データ件数を表示します。"));
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_EQ(w->PointNameBox()->text(), QStringLiteral("0001"));
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - 無題 - *更新*"));
}

TEST_F(Wendlock2Test, LoadStateAndPanels)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("走行軌跡"));
    EXPECT_TRUE(General::TraceEditOpen);
    EXPECT_TRUE(w->FirstProc);
    EXPECT_TRUE(General::MapTransferring);
    EXPECT_EQ(General::MapCallForm.data(), w);
    EXPECT_EQ(w->Model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("No."));
    EXPECT_EQ(w->Model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("緯度"));
    EXPECT_EQ(w->Model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("経度"));
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("0件"));
    EXPECT_EQ(w->StatusBar1->panelText("SelCount"), QStringLiteral("0件(選択)"));
    EXPECT_EQ(w->StatusBar1->panelText("MapView"), QStringLiteral("地図表示"));
    EXPECT_EQ(w->StatusBar1->panelTip("GroupName"), QStringLiteral("グループ名称を表示します。"));
    EXPECT_EQ(w->StatusBar1->panelTip("Version"), QStringLiteral("地点データのバージョンを表示します。"));
    EXPECT_EQ(w->StatusBar1->panelTip("SelCount"), QStringLiteral("選択されているデータ件数を表示します。"));
    EXPECT_EQ(w->DriveTimer->property("Tag").toString(), QStringLiteral("1"));
    // Changes while a file is being loaded are not marked.
    General::DataLoading = true;
    w->Set_UpDateFlg();
    EXPECT_FALSE(w->UpDateFlg());
    General::DataLoading = false;
    General::TraceFilePath = "/card/Trace/A.TRC";
    w->Set_UpDateFlg();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - /card/Trace/A.TRC - *更新*"));
}

TEST_F(Wendlock2Test, RebuildRenamesRowsAndKeepsTheCurrentRowInRange)
{
    General::TrackList& t = w->Track();
    // Deliberately out of order and without leading zeros. The rebuild numbers the rows by their
    // place, so "12", "3", "7" become "0001", "0002", "0003" whatever they were.
    t.PointName = QStringList{"12", "3", "7"};
    t.PosiDataNList = QStringList{latOf(0), latOf(1), latOf(2)};
    t.PosiDataEList = QStringList{lonOf(0), lonOf(1), lonOf(2)};
    General::SelTraceIndex = 2;
    w->SetListView();
    EXPECT_EQ(t.PointName, (QStringList{"0001", "0002", "0003"}));
    EXPECT_EQ(w->ListView1->currentIndex().row(), 2);
    EXPECT_EQ(w->PointNameIndex(), 2);

    // Row 5 does not exist among three rows, and an index out of range falls back to row 0, not to
    // the last row. The index, the name box and the list's selection all have to agree on it.
    General::SelTraceIndex = 5;
    w->SetListView();
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_EQ(w->PointNameIndex(), 0);
    EXPECT_EQ(w->ListView1->currentIndex().row(), 0);
    EXPECT_EQ(w->ListView1->selectionModel()->selectedRows().size(), 1);
    // The rebuild itself neither marks the data nor asks a map.
    EXPECT_FALSE(w->UpDateFlg());
    // Making a row current normally moves open map windows and the rebuild does that from code, so
    // the absence of requests is checked separately.
    EXPECT_TRUE(maps.empty());
}

TEST_F(Wendlock2Test, EmptyTrackEmptiesTheListAndCountsNoRows)
{
    fill(3);
    w->Track().clearRows();
    w->SetListView();
    EXPECT_EQ(w->Model->rowCount(), 0);
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("0件"));
    // The way through the rebuild without rows has to end with the normal pointer as well; a busy
    // pointer left set would stay on the window.
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Wendlock2Test, SelectionTableEnablesItemsByCount)
{
    // Both map programs are given a path, so the map items depend on the selection alone. Without
    // a path they stay off even for one selected row.
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\n");
    fill(5);
    // "one" is for commands that need a single row, such as properties and insert, and "any" for
    // deletion. Rows {1, 3} therefore give false and true: two rows can be deleted but not edited
    // together.
    struct Case {
        QList<int> rows;
        bool one, any;
        QString text;
    } cases[] = {{{}, false, false, "0件(選択)"}, {{1}, true, true, "1件(選択)"}, {{1, 3}, false, true, "2件(選択)"}};
    for (const Case& c : cases) {
        selectRows(c.rows);
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(w->SelectedCount(), c.rows.size());
        EXPECT_EQ(w->StatusBar1->panelText("SelCount"), c.text);
        for (QAction* a : {w->Edit_Prop, w->mnuPopup_Prop, w->Edit_Insert, w->mnuPopup_Ins})
            EXPECT_EQ(a->isEnabled(), c.one) << a->objectName().toStdString();
        EXPECT_EQ(w->Edit_Del->isEnabled(), c.any);
        EXPECT_EQ(w->mnuPopup_Del->isEnabled(), c.any);
        for (QAction* a : {w->Tool_MapFan_Active, w->Tool_Atras_Map, w->mnuPopup_Tool_MapFan_Active,
                           w->mnuPopup_Tool_Atras_Map, w->mnuPopup_MapView})
            EXPECT_EQ(a->isEnabled(), c.one) << a->objectName().toStdString();
        EXPECT_EQ(w->StatusBar1->panel("MapView")->isEnabled(), c.one);
        // Adding stays possible with any selection.
        EXPECT_TRUE(w->Edit_Add->isEnabled());
    }
    // Both maps installed: the ProAtlas tip is the one that stays.
    selectRows({0});
    EXPECT_EQ(w->StatusBar1->panelTip("MapView"), QStringLiteral("ProAtrasの地図を表示します。"));
}

TEST_F(Wendlock2Test, WithoutMapsOneSelectedRowLeavesTheMapItemsOff)
{
    fill(2);
    selectRows({0});
    EXPECT_TRUE(w->Edit_Prop->isEnabled());
    EXPECT_FALSE(w->Tool_MapFan_Active->isEnabled());
    EXPECT_FALSE(w->Tool_Atras_Map->isEnabled());
    EXPECT_FALSE(w->mnuPopup_MapView->isEnabled());
    EXPECT_FALSE(w->StatusBar1->panel("MapView")->isEnabled());
}

TEST_F(Wendlock2Test, CurrentRowChangesByKeyboardRunItemSell)
{
    fill(5, 1);
    PointProp2* prop = openProp();
    ASSERT_NE(prop, nullptr);
    w->ListView1->setFocus();
    // Sent as separate press and release, since the two do different work: the press moves the
    // current row and the release counts the selection.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w->ListView1, &down);
    EXPECT_EQ(w->ListView1->currentIndex().row(), 2);
    EXPECT_EQ(General::SelTraceIndex, 2);
    EXPECT_EQ(w->PointNameIndex(), 2);
    // RowClicked() stays true from the move until the key release has brought the selection count
    // up to date.
    EXPECT_TRUE(w->RowClicked());
    // The property window follows the row.
    EXPECT_EQ(prop->PointFrame->title(), QStringLiteral("軌跡地点 No.3"));
    EXPECT_EQ(prop->PosiDataN(2)->text(), TrackEdit::BoxTexts(latOf(2), false).at(2));
    // Following the row fills the boxes from code, and that must not count as an edit, or OK would
    // be enabled for a point nobody changed.
    EXPECT_FALSE(prop->Command1->isEnabled());
    // The key release counts the selection.
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w->ListView1, &up);
    EXPECT_FALSE(w->RowClicked());
    EXPECT_EQ(w->StatusBar1->panelText("SelCount"), QStringLiteral("1件(選択)"));
}

TEST_F(Wendlock2Test, ItemSellMovesOpenMapWindowsToTheRow)
{
    fill(3);
    General::MapFanViewOpen = true;
    General::AtrasViewOpen = true;
    // No click is needed: the change of the current row by itself sends a request to each open
    // map, MapFan first and then Atras.
    w->ListView1->setCurrentIndex(w->Model->index(2, 0));
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].kind, TrackMaps::Kind::MapFan);
    EXPECT_EQ(maps[1].kind, TrackMaps::Kind::Atras);
    EXPECT_EQ(maps[0].caller, w);
    // One list carries both halves of the position, the latitude texts first and the longitude
    // texts behind them.
    EXPECT_EQ(maps[0].texts, TrackEdit::MapTexts(latOf(2), false) + TrackEdit::MapTexts(lonOf(2), true));
}

TEST_F(Wendlock2Test, RightClickOpensThePopupOnlyOverASelection)
{
    fill(3);
    w->ListView1->selectionModel()->clearSelection();
    // The signal is emitted directly, so nothing in the list filters it; refusing the menu without
    // a selection is up to the editor's own handler.
    Q_EMIT w->ListView1->customContextMenuRequested(QPoint(4, 4));
    EXPECT_FALSE(w->mnuPopup->isVisible());
    selectRows({1});
    Q_EMIT w->ListView1->customContextMenuRequested(QPoint(4, 4));
    EXPECT_TRUE(w->mnuPopup->isVisible());
    EXPECT_EQ(w->mnuPopup->defaultAction(), w->mnuPopup_Prop);
    // Closes the popup again so that it is not still open when the window is taken down.
    w->mnuPopup->hide();
}

TEST_F(Wendlock2Test, ActivationSetsTheMainStatusPanelAndTheMapCaller)
{
    QStringList seen;
    Windows::SetMainStatusHandler([&seen](const QString& k, const QString& t, const QString& tip) {
        seen << k << t << tip;
    });
    // Cleared first, so that finding w there afterwards shows that the activation set it.
    General::MapCallForm = nullptr;
    w->Form_Activate();
    // The handler writes to a local list by reference and has to be removed before that list goes
    // out of scope.
    Windows::SetMainStatusHandler({});
    EXPECT_EQ(seen, (QStringList{"EditType", "走行軌跡", "走行軌跡データを編集します。"}));
    EXPECT_EQ(General::MapCallForm.data(), w);
}

TEST_F(Wendlock2Test, AddCopiesTheLastPositionAndStopsAt3000)
{
    fill(2);
    // The last row gets a position of its own, different from what fill() gave it, so that the new
    // row can be seen to copy this one.
    w->Track().PosiDataNList[1] = "0FAD0000";
    w->Track().PosiDataEList[1] = "3D6B0000";
    w->DataAdd();
    EXPECT_EQ(w->Track().PosiDataNList.last(), "0FAD0000");
    EXPECT_EQ(w->Track().PosiDataEList.last(), "3D6B0000");
    EXPECT_EQ(General::SelTraceIndex, 2);
    EXPECT_EQ(w->ListView1->currentIndex().row(), 2);
    // The track editor leaves the point editor's shared row numbers alone.
    EXPECT_EQ(General::SelItemNo, 0);
    EXPECT_EQ(General::SelPointIndex, 0);

    // Row 5 is current, yet the new point goes to the end: DataAdd() ignores where the current row
    // is. With 2999 rows there is room for one more, so the limit of 3000 is itself allowed.
    fill(2999, 5);
    w->DataAdd();
    EXPECT_EQ(w->Model->rowCount(), 3000);
    EXPECT_EQ(cell(2999, 0), "3000");
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("3000件"));

    const General::TrackList before = w->Track();
    msg.answer(Vb::OK);
    w->DataAdd();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, kFull);
    EXPECT_EQ(msg.last().style, Vb::OKOnly);
    EXPECT_EQ(msg.last().title, AppTitle);
    // The whole track is compared, so neither a position nor a name may have changed on refusal.
    EXPECT_EQ(w->Track(), before);
}

TEST_F(Wendlock2Test, InsertTakesThePositionOfTheRowBefore)
{
    // The new row takes the current row's place and pushes it down by one. With row 3 current, the
    // new row 3 holds the position of row 2 and the old row 3 is now row 4. Row 0 has nothing
    // before it, so its own position is doubled.
    struct Case {
        int current;
        int expectInsertedFrom;  // row whose position the new row holds
    } cases[] = {{3, 2}, {0, 0}, {9, 8}};
    for (const Case& c : cases) {
        fill(10, c.current);
        w->setUpDateFlg(false);
        w->DataIns();
        SCOPED_TRACE(c.current);
        ASSERT_EQ(w->Model->rowCount(), 11);
        EXPECT_EQ(w->Track().PosiDataNList.at(c.current), latOf(c.expectInsertedFrom));
        EXPECT_EQ(w->Track().PosiDataNList.at(c.current + 1), latOf(c.current));
        EXPECT_EQ(w->Track().PosiDataNList.last(), latOf(9));
        EXPECT_EQ(cell(10, 0), "0011");
        EXPECT_EQ(General::SelTraceIndex, c.current);
        EXPECT_TRUE(w->UpDateFlg());
    }
}

TEST_F(Wendlock2Test, InsertWithoutACurrentRowAppendsAndOnAnEmptyTrackAdds)
{
    fill(4);
    // Without a current row there is no place to insert at, so the point is appended with the last
    // position, which is why latOf(3) appears twice.
    General::SelTraceIndex = -1;
    w->DataIns();
    ASSERT_EQ(w->Model->rowCount(), 5);
    EXPECT_EQ(w->Track().PosiDataNList, (QStringList{latOf(0), latOf(1), latOf(2), latOf(3), latOf(3)}));
    EXPECT_EQ(General::SelTraceIndex, 4);

    // Here there is nothing to copy either, and the insertion ends like an addition to an empty
    // track, with the default position.
    w->Track().clearRows();
    w->SetListView();
    w->DataIns();
    EXPECT_EQ(w->Track().PosiDataNList, QStringList{TrackEdit::DefaultLat});
}

TEST_F(Wendlock2Test, InsertAt3000AsksBeforeGivingUpTheLastRow)
{
    fill(3000, 1000);
    const General::TrackList before = w->Track();
    msg.answer(Vb::No);
    w->DataIns();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, kFull + QStringLiteral("\r最後のデータ：3000\rを削除し、新しいデータを挿入してもよろしいですか？"));
    // The second button is the default, so pressing Enter without reading gives up no data.
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Critical | Vb::DefaultButton2);
    EXPECT_EQ(msg.last().title, QStringLiteral("地点データの削除"));
    EXPECT_EQ(w->Track(), before);
    EXPECT_FALSE(w->UpDateFlg());

    msg.answer(Vb::Yes);
    w->DataIns();
    ASSERT_EQ(w->Model->rowCount(), 3000);
    const General::TrackList& t = w->Track();
    // From row 1000 on everything has moved down by one: the new row copies row 999, the old row
    // 1000 is at 1001 and the old row 2998 is last. The old row 2999 is the one given up, so the
    // count stays 3000.
    EXPECT_EQ(t.PosiDataNList.at(1000), latOf(999));
    EXPECT_EQ(t.PosiDataNList.at(1001), latOf(1000));
    EXPECT_EQ(t.PosiDataNList.at(2999), latOf(2998));
    EXPECT_EQ(cell(2999, 0), "3000");
    EXPECT_TRUE(w->UpDateFlg());
    msg.expectAllUsed();
}

TEST_F(Wendlock2Test, DeleteSeveralRowsAsksOnceAndRemovesExactlyThem)
{
    fill(10, 1);
    // The rows are not all adjacent, which matters because each removal shifts the rows behind it.
    // Once row 1 is gone the old row 4 is at 3, so indexes used front to back without correction
    // would hit the wrong points.
    selectRows({1, 4, 5});  // view positions 2, 5 and 6
    msg.answer(Vb::No);
    w->DataDell();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("選択されている全てのデータを削除しても宜しいですか?"));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
    EXPECT_EQ(w->Model->rowCount(), 10);
    EXPECT_FALSE(w->UpDateFlg());

    msg.answer(Vb::Yes);
    w->DataDell();
    // One question for each attempt, not one for each of the three rows.
    EXPECT_EQ(msg.count(), 2);
    ASSERT_EQ(w->Model->rowCount(), 7);
    EXPECT_EQ(w->Track().PosiDataNList,
              (QStringList{latOf(0), latOf(2), latOf(3), latOf(6), latOf(7), latOf(8), latOf(9)}));
    // The remaining rows are numbered afresh, so the deletion leaves no gaps in the names.
    EXPECT_EQ(w->Track().PointName, (QStringList{"0001", "0002", "0003", "0004", "0005", "0006", "0007"}));
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("7件"));
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(Wendlock2Test, DeleteOneRowAsksNothing)
{
    // The last row is current and is the one deleted. Index 3 is then outside the remaining rows 0
    // to 2, and the current row falls back to 0.
    fill(4, 3);
    w->DataDell();
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(w->Track().PosiDataNList, (QStringList{latOf(0), latOf(1), latOf(2)}));
    EXPECT_EQ(General::SelTraceIndex, 0);  // the old current row is gone
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(Wendlock2Test, DeleteWithNothingToDeleteSaysSo)
{
    // The track has no rows at all here, so the command has to end with a message and leave the
    // data unmarked.
    msg.answer(Vb::OK);
    w->DataDell();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("削除するデータを選択してください。"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    EXPECT_FALSE(w->UpDateFlg());

    // Deleting every row leaves an empty track that counts no rows.
    fill(3);
    w->ListView1->selectAll();
    EXPECT_EQ(w->SelectedCount(), 3);
    msg.answer(Vb::Yes);
    w->DataDell();
    EXPECT_EQ(w->Model->rowCount(), 0);
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("0件"));
    EXPECT_EQ(w->StatusBar1->panelText("SelCount"), QStringLiteral("0件(選択)"));
    EXPECT_FALSE(w->Edit_Del->isEnabled());
}

TEST_F(Wendlock2Test, DeleteMostOf3000Rows)
{
    fill(3000);
    w->ListView1->selectAll();
    // The Rows flag takes the whole row out of the selection although only the cell in column 0 is
    // named. That leaves 2999 selected rows in two blocks around row 1234.
    w->ListView1->selectionModel()->select(w->Model->index(1234, 0),
                                           QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(w->SelectedCount(), 2999);
    msg.answer(Vb::Yes);
    w->DataDell();
    EXPECT_EQ(w->Track().PosiDataNList, QStringList{latOf(1234)});
    EXPECT_EQ(cell(0, 0), "0001");
}

TEST_F(Wendlock2Test, ReversalReversesMarksAndFollowsWithTheMap)
{
    fill(3, 1);
    // An open map has to follow the reversal: row 0 becomes current and now holds what was the
    // last point, so the final request carries latOf(2).
    General::MapFanViewOpen = true;
    w->Edit_Sort_Click();
    EXPECT_EQ(w->Track().PosiDataNList, (QStringList{latOf(2), latOf(1), latOf(0)}));
    EXPECT_EQ(w->Track().PosiDataEList, (QStringList{lonOf(2), lonOf(1), lonOf(0)}));
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_EQ(w->ListView1->currentIndex().row(), 0);
    EXPECT_TRUE(w->UpDateFlg());
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps.back().texts, TrackEdit::MapTexts(latOf(2), false) + TrackEdit::MapTexts(lonOf(2), true));

    w->Edit_Sort_Click();
    EXPECT_EQ(w->Track().PosiDataNList, (QStringList{latOf(0), latOf(1), latOf(2)}));

    // A single row does not change, so nothing is marked.
    fill(1);
    // Cleared after filling, so that the check below sees only what the reversal does.
    w->setUpDateFlg(false);
    w->Edit_Sort_Click();
    EXPECT_FALSE(w->UpDateFlg());
}

TEST_F(Wendlock2Test, ReversalAt3000)
{
    fill(3000, 17);
    w->Edit_Sort_Click();
    EXPECT_EQ(w->Track().PosiDataNList.first(), latOf(2999));
    EXPECT_EQ(w->Track().PosiDataNList.last(), latOf(0));
    // Read from the list and not from the data, so that a reversal which failed to refresh the
    // view would be noticed.
    EXPECT_EQ(cell(0, 1), TrackEdit::LatText(latOf(2999)));
    EXPECT_EQ(General::SelTraceIndex, 0);
}

TEST_F(Wendlock2Test, MapTransferIntoTheEditorStoresEightiethsAndMarks)
{
    fill(3, 1);
    // The map window writes tenths into the hidden boxes and calls back.
    const QStringList n{"35", "41", "02", "5"}, e{"139", "46", "10", "9"};
    for (int i = 0; i < 4; ++i) {
        w->PosiDataN(i)->setText(n[i]);
        w->PosiDataE(i)->setText(e[i]);
    }
    // The boxes are only a handover place; this call turns their texts into stored values for the
    // current row, here row 1, and leaves the others as they are.
    w->SetPosiTable();
    // The last part changes from tenths to eightieths of a second, a factor of eight: 5 becomes 40
    // and 9 becomes 72.
    EXPECT_EQ(w->Track().PosiDataNList.at(1), General::TrcPosiHex("35", "41", "02", "40"));
    EXPECT_EQ(w->Track().PosiDataEList.at(1), General::TrcPosiHex("139", "46", "10", "72"));
    EXPECT_EQ(w->Track().PosiDataNList.at(0), latOf(0));
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(cell(1, 1), QStringLiteral("35ﾟ41'02\"40"));

    // Without a current row the transfer changes nothing and does not fail.
    w->setUpDateFlg(false);
    // The boxes still hold the texts from before, so a transfer that did not check the index would
    // have something to write and no row to write it to.
    General::SelTraceIndex = -1;
    const General::TrackList before = w->Track();
    w->SetPosiTable();
    EXPECT_EQ(w->Track(), before);
    EXPECT_FALSE(w->UpDateFlg());
}

TEST_F(Wendlock2Test, EditorMapCommandsHandTenths)
{
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\n");
    fill(1);
    selectRows({0});
    ASSERT_TRUE(w->Tool_MapFan_Active->isEnabled());
    w->MapViewClick();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].kind, TrackMaps::Kind::MapFan);
    EXPECT_EQ(maps[0].caller, w);
    // The way back from eightieths to tenths, rounded to one digit: 62 eightieths are 7.75 tenths
    // and go out as 8, while 8 eightieths go out as 1. Latitude and longitude fill four places
    // each.
    EXPECT_EQ(maps[0].texts, (QStringList{"35", "40", "07", "8", "139", "45", "22", "1"}));
}

TEST_F(Wendlock2Test, MapViewWithoutTheDefaultMapSaysWhy)
{
    // MapView=1 chooses ProAtras, which has no path here. MapFan is installed, but the command
    // does not fall back to it: it explains itself and sends no request.
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nMapView=1\n");
    fill(1);
    selectRows({0});
    msg.answer(Vb::OK);
    w->MapViewClick();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ProAtrasの地図表示は利用できる環境ではありません。\r"
                                              "環境設定及び動作環境を確認してください。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly);
    EXPECT_TRUE(maps.empty());
    EXPECT_FALSE(w->StatusBar1->panel("MapView")->isEnabled());
    EXPECT_EQ(w->StatusBar1->panelTip("MapView"), QStringLiteral("地図を表示します。"));
}

TEST_F(Wendlock2Test, MapPanelClickShowsTheMap)
{
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\n");
    fill(1);
    selectRows({0});
    QLabel* panel = w->StatusBar1->panel("MapView");
    ASSERT_TRUE(panel->isEnabled());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The press alone is enough to show the map; no release is sent.
    QApplication::sendEvent(panel, &press);
    EXPECT_EQ(maps.size(), 1u);
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(Wendlock2Test, PropertiesOpenOnlyForOneSelectedRow)
{
    fill(4, 2);
    // The window shows one point at a time, so with two rows selected it is not opened at all,
    // even though row 2 is current.
    selectRows({1, 2});
    EXPECT_EQ(openProp(), nullptr);
    EXPECT_FALSE(General::PointProp2Open);
    selectRows({2});
    PointProp2* prop = openProp();
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(General::PointProp2Open);
    // While the property window is open it takes the editor's place as the receiver of positions
    // from a map.
    EXPECT_EQ(General::MapCallForm.data(), prop);
    EXPECT_EQ(prop->PointFrame->title(), QStringLiteral("軌跡地点 No.3"));
}

TEST_F(Wendlock2Test, AddFromFileRunsThePointEditorsCommand)
{
    FakePointEditor* fake = nullptr;
    // The factory keeps the pointer, as the window is made inside the command and the test has no
    // other hold on it. The command must both show it and run its file addition once.
    Windows::Register(Windows::PointEditor, [&fake] { return fake = new FakePointEditor; });
    fill(2);
    const General::TrackList before = w->Track();
    w->Edit_FileAdd_Click();
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->runs, 1);
    EXPECT_TRUE(fake->isVisible());
    EXPECT_EQ(w->Track(), before);
    EXPECT_FALSE(w->UpDateFlg());
    Windows::Unload(Windows::PointEditor);
    // Finishes the deferred deletion here, as no event loop runs in the test, before the factory
    // for this window is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Windows::Unregister(Windows::PointEditor);
}

TEST_F(Wendlock2Test, PlacementAndColumnWidthsComeFromTheSettings)
{
    // The fixture's window was made with no settings: the defaults.
    EXPECT_EQ(w->ListView1->columnWidth(0), Twips::ToPixels(500));
    EXPECT_EQ(w->ListView1->columnWidth(1), Twips::ToPixels(1500));
    EXPECT_EQ(w->ListView1->columnWidth(2), Twips::ToPixels(1500));
    Windows::Unload(Windows::TraceEditor);
    // The old editor has to be really gone before the settings change and a new one is loaded
    // under the same name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Written before the load, so that the new window finds it. "720x" is read by its leading
    // digits as 720, "NONE" is no number and keeps the designed height, and column 0 has no entry
    // and keeps its default of 500. The sizes are in twips, 1440 to the inch.
    pf.writeIni("[Settings]\nTrLeft=1440\nTrTop=720x\nTrWidth=9000\nTrHeight=NONE\nTrColumnWidth1=3000\n");
    w = qobject_cast<Wendlock2*>(Windows::Load(Windows::TraceEditor));
    ASSERT_NE(w, nullptr);
    // Taken before the window is shown, to compare with the height it has afterwards.
    const int designedHeight = w->height();
    w->show();
    EXPECT_EQ(w->x(), Twips::ToPixels(1440));
    EXPECT_EQ(w->y(), Twips::ToPixels(720));
    EXPECT_EQ(w->width(), Twips::ToPixels(9000));
    EXPECT_EQ(w->height(), designedHeight);
    EXPECT_EQ(w->ListView1->columnWidth(1), Twips::ToPixels(3000));
    EXPECT_EQ(w->ListView1->columnWidth(0), Twips::ToPixels(500));
}

TEST_F(Wendlock2Test, ClosingWithChangesAsksAndNoKeepsTheWindow)
{
    fill(2);
    w->DataAdd();
    msg.answer(Vb::No);
    // The answer No makes Unload() return false, and everything must be as before: the window
    // registered, the open flag set and the three rows present.
    EXPECT_FALSE(Windows::Unload(Windows::TraceEditor));
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("走行軌跡データが変更されています。\r終了すると変更したデータが保存されませんが\rよろしいですか？"));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
    EXPECT_EQ(Windows::Find(Windows::TraceEditor), w);
    EXPECT_TRUE(General::TraceEditOpen);
    EXPECT_EQ(w->Model->rowCount(), 3);

    msg.answer(Vb::Yes);
    EXPECT_TRUE(Windows::Unload(Windows::TraceEditor));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find(Windows::TraceEditor), nullptr);
    EXPECT_FALSE(General::TraceEditOpen);
    // The window is deleted by now; clearing w keeps the fixture from using it afterwards.
    w = nullptr;
}

TEST_F(Wendlock2Test, ClosingSavesLayoutAndClearsReferences)
{
    fill(2);
    PointProp2* prop = openProp();
    ASSERT_NE(prop, nullptr);
    w->DriveTimer->start(1000);
    auto* stopWindow = new QWidget;
    // The window deletes itself on closing, so it has to come from the heap, and the guard below
    // becomes null once that has happened.
    stopWindow->setAttribute(Qt::WA_DeleteOnClose);
    stopWindow->show();
    w->DriveStopWindow = stopWindow;
    QPointer<QWidget> stopGuard(stopWindow);
    QTimer* timer = w->DriveTimer;

    EXPECT_TRUE(Windows::Unload(Windows::TraceEditor));
    // Checked before the deferred deletion is carried out, because the timer goes away together
    // with the editor.
    EXPECT_FALSE(timer->isActive());
    // Either outcome will do: the window may already be deleted, or be closed and still waiting
    // for its deletion.
    EXPECT_TRUE(stopGuard.isNull() || !stopGuard->isVisible());
    EXPECT_FALSE(General::PointProp2Open);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(General::MapCallForm.isNull());
    // No file was ever opened, so this marker is stored in place of a path.
    EXPECT_EQ(General::GetSetting("TrLastName", ""), QStringLiteral("@NONE@"));
    // The width went from twips to pixels and is turned back on saving. The same round trip is
    // made here, as rounding may keep it from being exactly 500.
    EXPECT_EQ(General::GetSetting("TrColumnWidth0", ""), QString::number(Twips::FromPixels(Twips::ToPixels(500))));
    EXPECT_FALSE(General::GetSetting("TrWidth", "").isEmpty());
    // The property window's place is saved as well, although only the editor was unloaded: closing
    // the editor closes it too.
    EXPECT_FALSE(General::GetSetting("TrPntLeft", "").isEmpty());
    w = nullptr;
}

TEST_F(Wendlock2Test, ClosingLeavesTheMapFanWindowToAnOpenPointEditor)
{
    auto reg = [](const QString& name) { Windows::Register(name, [] { return new FakeMapWindow; }); };
    for (const QString& n : {Windows::MapFan2, Windows::AtrasMap, Windows::PointEditor})
        reg(n);
    Windows::Show(Windows::MapFan2);
    Windows::Show(Windows::AtrasMap);
    QWidget* pointEditor = Windows::Show(Windows::PointEditor);
    General::MapFanViewOpen = true;
    General::AtrasViewOpen = true;
    // This flag says that the point editor is in use. With it set, the closing track editor takes
    // the Atras window down but leaves MapFan open and passes the role of map caller to the point
    // editor.
    General::PointEditActive = true;
    General::TraceFilePath = "/card/Trace/B.TRC";

    EXPECT_TRUE(Windows::Unload(Windows::TraceEditor));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find(Windows::AtrasMap), nullptr);
    EXPECT_NE(Windows::Find(Windows::MapFan2), nullptr);
    EXPECT_EQ(General::MapCallForm.data(), pointEditor);
    EXPECT_EQ(General::GetSetting("TrLastName", ""), QStringLiteral("/card/Trace/B.TRC"));
    w = nullptr;
    // The remaining windows outlive the editor, so each is closed here before its factory is
    // removed, and a later test finds neither.
    for (const QString& n : {Windows::MapFan2, Windows::AtrasMap, Windows::PointEditor}) {
        Windows::Unload(n);
        Windows::Unregister(n);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Wendlock2Test, RowsAreTheDataIndexesAndStepWithinTheTrack)
{
    fill(3, 1);
    // Called through the interface, as a window that steps through the rows would do it without
    // knowing the editor's class.
    IEditorRows& rows = *w;
    EXPECT_EQ(rows.RowCount(), 3);
    for (int r : {0, 1, 2}) {
        EXPECT_EQ(rows.DataIndexOfRow(r), r);
        EXPECT_EQ(rows.RowOfDataIndex(r), r);
    }
    // Indexes just outside the track, 3 at the end and -1 before the start, give -1 and not the
    // nearest row.
    EXPECT_EQ(rows.DataIndexOfRow(3), -1);
    EXPECT_EQ(rows.RowOfDataIndex(-1), -1);
    EXPECT_EQ(rows.CurrentDataIndex(), 1);
    // StepRow() returns the new row, or -1 at either end without moving or wrapping round. From
    // row 1 the steps give 2, then -1 with row 2 still current, then 1, 0 and again -1 with row 0
    // current.
    EXPECT_EQ(rows.StepRow(+1), 2);
    EXPECT_EQ(General::SelTraceIndex, 2);
    EXPECT_EQ(w->PointNameIndex(), 2);
    EXPECT_EQ(w->ListView1->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(rows.StepRow(+1), -1);
    EXPECT_EQ(General::SelTraceIndex, 2);
    EXPECT_EQ(rows.StepRow(-1), 1);
    EXPECT_EQ(rows.StepRow(-1), 0);
    EXPECT_EQ(rows.StepRow(-1), -1);
    EXPECT_EQ(General::SelTraceIndex, 0);
}
