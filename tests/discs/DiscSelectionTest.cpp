/*
 * Drives the lists of the two disc viewers with synthetic mouse and key events, then checks what
 * follows from the selection: the counts in the status bar and the enabled state of the copy, wave
 * and map commands. The tests install a fake read with fakeRead before open, because opening a
 * viewer runs the read that supplies the rows. List 0 is the all list and list 1 the favourites,
 * and each keeps its own selection while the other is shown. The map commands depend on more than
 * the count, so the last test varies the settings and control files they need. Viewers are
 * unloaded and flushed before the same test goes on to another one.
 */
#include "core/Paths.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/WindowKit.h"
#include "discs/forms/HenshinWave.h"
#include "discs/forms/OvisRom.h"
#include "tests/discs/DiscViewerFixture.h"

#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QDialog>
#include <QTemporaryDir>

using DiscTest::Flush;
using DiscTest::MakeRows;

namespace {

class DiscSelectionTest : public DiscTest::ViewerTest {
protected:
    // Returns the panel's whole text, so expected values carry the suffix, as in "2件(選択)".
    QString selectNum(const DiscViewer* v) const { return v->StatusBar1->panelText("SelectNum"); }
    QString pointNum(const DiscViewer* v) const { return v->StatusBar1->panelText("PointNum"); }
};

// The items the selection count switches, per viewer.
struct ViewerItems {
    QString name;
    // Names of menu actions, not table rows. They are enabled for any non-zero count, so one
    // selected entry and 470 give the same result.
    std::vector<const char*> firstRow;
    // Action names that need exactly one selected entry, so going from one to two switches them
    // off again.
    std::vector<const char*> secondRow;
    // False for the voice viewer, whose menus lack the MapItems actions. Looking those up there
    // would make enabled() record a failure for the missing action.
    bool mapItems;
};

std::vector<ViewerItems> viewerItems()
{
    return {
        {Windows::HenshinWave,
         {"Edit_ClipCopy", "mnuPopup_Clip_Copy", "Edit_Wave_File", "mnuPopup_Edit_Wave_File"},
         {"Edit_Wave", "mnuPopup_Edit_Wave"},
         false},
        {Windows::OvisRom, {"Edit_Copy", "mnuPopup_Edit_Copy", "Edit_ClipCopy", "mnuPopup_Clip_Copy"}, {}, true},
    };
}

// These follow the single-entry rule too, but only while the map program behind them is usable.
// That is why the tests that expect them enabled set both program paths first.
const char* const MapItems[] = {"Tool_MapFan_Active", "mnuPopup_Tool_MapFan_Active", "Tool_Atras_Map",
                                "mnuPopup_Tool_Atras_Map", "mnuPopup_MapView"};

}  // namespace

// Takes the count through 0, 1, 2, 3, 1, 2, 1 and 0 by different input routes, checking the texts
// and items after nearly every step.
TEST_F(DiscSelectionTest, CountsAndItemsByMouseCtrlClickAndShiftArrow)
{
    // Both map programs usable: the shipped stand-in control files.
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\n"));
    for (const ViewerItems& vi : viewerItems()) {
        SCOPED_TRACE(vi.name.toStdString());
        fakeRead(vi.name, 6);
        DiscViewer* v = open(vi.name);
        ASSERT_TRUE(v);
        QTableView* list = v->ListView1[0];
        // Checks the whole state for one count. With 1, both name lists must be enabled; with 2,
        // firstRow stays enabled and secondRow goes off. The total stays at 6 because selecting
        // never changes the number of rows.
        const auto expectItems = [&](int count) {
            SCOPED_TRACE(count);
            EXPECT_EQ(selectNum(v), QString::number(count) + QStringLiteral("件(選択)"));
            EXPECT_EQ(pointNum(v), "6件");
            for (const char* n : vi.firstRow)
                EXPECT_EQ(enabled(v, n), count != 0) << n;
            for (const char* n : vi.secondRow)
                EXPECT_EQ(enabled(v, n), count == 1) << n;
            if (vi.mapItems) {
                for (const char* n : MapItems)
                    EXPECT_EQ(enabled(v, n), count == 1) << n;
            }
        };
        // After the read: nothing selected.
        expectItems(0);
        click(list, 1);
        expectItems(1);
        // Shift+arrow: the count follows although a modifier is held.
        key(list, Qt::Key_Down, Qt::ShiftModifier);
        expectItems(2);
        // The anchor is still row 1, so the second press extends the range to rows 1 to 3.
        key(list, Qt::Key_Down, Qt::ShiftModifier);
        expectItems(3);
        // Without Shift the arrow drops the range and selects the one row above the current one,
        // row 2, so the count falls from 3 to 1.
        key(list, Qt::Key_Up);
        expectItems(1);
        // Row 4 lies outside the selection that the arrow key left, so Ctrl-click adds it and the
        // count becomes 2.
        click(list, 4, Qt::ControlModifier);
        expectItems(2);
        // Ctrl-click again takes the entry out.
        click(list, 4, Qt::ControlModifier);
        expectItems(1);
        // The clear command.
        v->Edit_SelectClear->trigger();
        expectItems(0);
        Windows::Unload(vi.name);
        // Lets the unloaded viewer really be destroyed before the next one is opened in the same
        // main window.
        Flush();
    }
}

TEST_F(DiscSelectionTest, ItemClickSetsRowClickedAndKeyUpRecountsOnlyAfterIt)
{
    fakeRead(Windows::OvisRom, 4);
    DiscViewer* v = open(Windows::OvisRom);
    QTableView* list = v->ListView1[0];
    click(list, 0);
    EXPECT_FALSE(v->RowClicked());  // the mouse-up recounted
    // A key released with a modifier held returns at once, whatever it is.
    key(list, Qt::Key_Down);
    // Down moved the selection from row 0 to row 1, so there is still exactly one entry.
    EXPECT_EQ(v->SelectCount(), 1);
    EXPECT_FALSE(v->RowClicked());
    // Double-click changes nothing beyond the click.
    const QRect r = list->visualRect(list->model()->index(2, 0));
    // QTest sends the presses and releases of an ordinary click along with the double-click event,
    // so row 2 becomes the selected row.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
    EXPECT_EQ(v->SelectedRows(0), QList<int>{2});
    // The one read is that of the opening. A double-click that started a read would make this 2.
    EXPECT_EQ(reads, 1);
}

TEST_F(DiscSelectionTest, SelectAllOfFourHundredSeventyEntries)
{
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\n"));
    for (const ViewerItems& vi : viewerItems()) {
        SCOPED_TRACE(vi.name.toStdString());
        fakeRead(vi.name, 470);
        DiscViewer* v = open(vi.name);
        // Triggering the command sends no mouse-up or key-up, and no events are processed before
        // the checks, so the command itself has to bring the count and the items up to date.
        v->Edit_AllSelect->trigger();
        EXPECT_EQ(selectNum(v), "470件(選択)");
        EXPECT_EQ(pointNum(v), "470件");
        EXPECT_EQ(v->SelectedRows(0).size(), 470);
        for (const char* n : vi.firstRow)
            EXPECT_TRUE(enabled(v, n)) << n;
        // 470 is not 1, so the single-entry commands must be off even though the selection is not
        // empty.
        for (const char* n : vi.secondRow)
            EXPECT_FALSE(enabled(v, n)) << n;
        if (vi.mapItems) {
            for (const char* n : MapItems)
                EXPECT_FALSE(enabled(v, n)) << n;
        }
        Windows::Unload(vi.name);
        Flush();
    }
}

TEST_F(DiscSelectionTest, FavouritesSwitchKeepsEachSelectionAndCountsTheAllList)
{
    fakeRead(Windows::OvisRom, 10);
    DiscViewer* v = open(Windows::OvisRom);
    // With the all list showing and the favourites empty there is nothing to switch to, so both
    // view commands start disabled.
    EXPECT_FALSE(v->View_All->isEnabled());
    EXPECT_FALSE(v->View_Love->isEnabled());
    EXPECT_EQ(v->VisibleList(), 0);
    click(v->ListView1[0], 2);
    click(v->ListView1[0], 4, Qt::ControlModifier);
    EXPECT_EQ(selectNum(v), "2件(選択)");

    // A filter fills the favourites list and hands over.
    v->SetRows(1, MakeRows(3));
    // Filling list 1 is enough to enable the command. The list on view changes with the call that
    // follows.
    EXPECT_TRUE(v->View_Love->isEnabled());
    v->View_Love_Click();
    EXPECT_EQ(v->VisibleList(), 1);
    EXPECT_TRUE(v->ListView1[0]->isHidden());
    EXPECT_TRUE(v->View_All->isEnabled());
    EXPECT_TRUE(v->View_Love->isEnabled());
    // The total always comes from list 0 here: 10, although the favourites on view hold 3 rows.
    EXPECT_EQ(pointNum(v), "10件");
    // The selected count belongs to the visible list. The two entries selected in list 0 are kept
    // but not counted while it is hidden.
    EXPECT_EQ(selectNum(v), "0件(選択)");
    // Select all and clear work on the visible list, hence 3 and not 10. Line by line this must
    // leave rows 2 and 4 of list 0 alone, which is checked after switching back.
    v->Edit_AllSelect->trigger();
    EXPECT_EQ(selectNum(v), "3件(選択)");
    v->Edit_SelectClear->trigger();
    EXPECT_EQ(selectNum(v), "0件(選択)");
    click(v->ListView1[1], 1);
    EXPECT_EQ(selectNum(v), "1件(選択)");

    // Back to the all list: its earlier selection and count.
    v->View_All->trigger();
    EXPECT_EQ(v->VisibleList(), 0);
    EXPECT_FALSE(v->View_All->isEnabled());
    EXPECT_EQ(selectNum(v), "2件(選択)");
    EXPECT_EQ(v->SelectedRows(0), (QList<int>{2, 4}));
    // Hiding the favourites keeps their selection as well, so row 1 is still selected there.
    EXPECT_EQ(v->SelectedRows(1), QList<int>{1});

    // A filter that keeps nothing empties the favourites without switching.
    v->View_Love_Click();
    v->ClearList(1);
    // Emptying the visible favourites disables the command that leads to them but does not move
    // the user back to the all list.
    EXPECT_EQ(v->VisibleList(), 1);
    EXPECT_FALSE(v->View_Love->isEnabled());
    EXPECT_EQ(selectNum(v), "0件(選択)");
    EXPECT_EQ(pointNum(v), "10件");

    // A read empties the favourites and shows the all list.
    v->mnuFile_Read->trigger();
    EXPECT_EQ(v->VisibleList(), 0);
    EXPECT_EQ(selectNum(v), "0件(選択)");
}

TEST_F(DiscSelectionTest, VoiceViewerSelectsAndClearsLikeTheOthers)
{
    fakeRead(Windows::HenshinWave, 5);
    DiscViewer* v = open(Windows::HenshinWave);
    // The keys are sent to the table and not to the actions, so this also covers the way from a
    // focused list to the commands.
    key(v->ListView1[0], Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selectNum(v), "5件(選択)");
    key(v->ListView1[0], Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(selectNum(v), "0件(選択)");
}

TEST_F(DiscSelectionTest, ListsOwnSelectAllAndCopyKeysAreFilteredOut)
{
    fakeRead(Windows::OvisRom, 5);
    DiscViewer* v = open(Windows::OvisRom);
    QTableView* list = v->ListView1[0];
    click(list, 1);
    // The clipboard is shared by the whole process. Clearing it first means that text found later
    // must come from this test's key presses.
    QApplication::clipboard()->clear();
    // With the menu commands switched off the keys do nothing at all.
    v->Edit_AllSelect->setEnabled(false);
    WindowKit::SetEnabledByName(v, QStringLiteral("Edit_ClipCopy"), false);
    key(list, Qt::Key_A, Qt::ControlModifier);
    key(list, Qt::Key_C, Qt::ControlModifier);
    // QTableView has its own handling of Ctrl+A and Ctrl+C, which would act once the menu commands
    // are disabled. If the viewer let the keys through, all five rows would be selected here.
    EXPECT_EQ(v->SelectedRows(0), QList<int>{1});
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    // Enabled, Ctrl+A is the menu's.
    v->Edit_AllSelect->setEnabled(true);
    key(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(v->SelectedRows(0).size(), 5);
    EXPECT_EQ(selectNum(v), "5件(選択)");
}

TEST_F(DiscSelectionTest, RightClickShowsThePopupOnlyWithACurrentEntry)
{
    // An empty list has no current entry, and no row rectangle to aim at, so the first right-click
    // goes to a fixed point in the viewport.
    fakeRead(Windows::OvisRom, 0);
    DiscViewer* v = open(Windows::OvisRom);
    QTest::mouseClick(v->ListView1[0]->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    QApplication::processEvents();
    EXPECT_FALSE(v->mnuPopup->isVisible());

    v->SetRows(0, MakeRows(3));
    click(v->ListView1[0], 1, {}, Qt::RightButton);
    EXPECT_TRUE(v->mnuPopup->isVisible());
    // An open popup grabs mouse and keyboard input, so it is closed before the teardown unloads
    // the viewer.
    v->mnuPopup->hide();
}

TEST_F(DiscSelectionTest, MapItemsFollowTheControlFiles)
{
    // Starts empty and takes the place of the system folder, so a control file exists only after
    // marker() has written it.
    QTemporaryDir system;
    Paths::SetSystemPathForTest(system.path());
    // The content is a single "x", as the presence of the file is what switches the items.
    const auto marker = [&system](const char* name) { TestSupport::WriteAll(system.filePath(QLatin1String(name)), "x"); };

    // MapFan set, its control file missing: the submenu is disabled.
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\n"));
    fakeRead(Windows::OvisRom, 3);
    DiscViewer* v = open(Windows::OvisRom);
    EXPECT_FALSE(enabled(v, "Tool_MapFan_Menu"));
    EXPECT_FALSE(enabled(v, "mnuPopup_Tool_MapFan_Menu"));
    EXPECT_FALSE(enabled(v, "Tool_Atras_Menu"));
    EXPECT_FALSE(enabled(v, "Tool_Atras"));
    EXPECT_FALSE(enabled(v, "mnuPopup_Tool_Atras"));
    EXPECT_FALSE(enabled(v, "mnuPopup_MapView"));
    click(v->ListView1[0], 0);
    // One entry is selected, yet the items stay off: a missing control file outweighs a matching
    // count.
    for (const char* n : MapItems)
        EXPECT_FALSE(enabled(v, n)) << n;

    // ProAtlas's control file installed: the settings item brings the
    // submenu, its launch item and (with one entry selected) the map items.
    marker("patlsctr.ocx");
    // Has to be armed before the trigger, so that the dialog is rejected when it appears.
    // Rejecting it still leads to the tool check.
    TestSupport::WhenShown<QDialog>([](QDialog* d) { d->reject(); });
    item(v, "Tool_Config")->trigger();
    EXPECT_TRUE(enabled(v, "Tool_Atras_Menu"));
    EXPECT_TRUE(enabled(v, "Tool_Atras"));
    EXPECT_TRUE(enabled(v, "mnuPopup_Tool_Atras_Menu"));
    // Row 0 is still selected from the earlier click, so the check alone can enable the map view
    // item without a new click.
    EXPECT_TRUE(enabled(v, "mnuPopup_MapView"));
    EXPECT_FALSE(enabled(v, "Tool_MapFan_Menu"));
    click(v->ListView1[0], 1);
    EXPECT_TRUE(enabled(v, "Tool_Atras_Map"));
    EXPECT_TRUE(enabled(v, "mnuPopup_Tool_Atras_Map"));
    EXPECT_TRUE(enabled(v, "mnuPopup_MapView"));
    // One entry is selected, but MapFan's control file is still missing. The two programs are
    // judged separately.
    EXPECT_FALSE(enabled(v, "Tool_MapFan_Active"));

    // MapFan's control file too; neither path set: both submenus off.
    marker("ipcmap32.ocx");
    // Called directly, without the settings dialog. Row 1 is still selected, so the MapFan entry
    // item comes on together with its submenu.
    v->Check_Tool();
    EXPECT_TRUE(enabled(v, "Tool_MapFan_Menu"));
    EXPECT_TRUE(enabled(v, "Tool_MapFan_Active"));
    // Both control files are still in place. Taking away the paths alone must switch the submenus
    // off, so a program needs its path and its control file.
    pf.writeIni(QStringLiteral("[Settings]\n"));
    v->Check_Tool();
    EXPECT_FALSE(enabled(v, "Tool_MapFan_Menu"));
    EXPECT_FALSE(enabled(v, "Tool_Atras_Menu"));
    EXPECT_FALSE(enabled(v, "mnuPopup_MapView"));
    Windows::Unload(Windows::OvisRom);
    Flush();
    // The override outlives this test, so it must not go on naming a folder that is deleted when
    // system leaves scope.
    Paths::SetSystemPathForTest(QString());
}
