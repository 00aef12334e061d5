// The track point property window: filling, stepping, Apply, the position
// boxes' keys, and the map boundary (eightieths here, tenths on the maps).
#include "tests/tracks/TrackFixture.h"
#include "tests/support/CommonMenus.h"
#include "tests/support/WhenShown.h"

#include "core/Coords.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/forms/ConfigForm.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "tests/support/WhenShown.h"
#include "tracks/TrackEdit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <memory>

using namespace TrackTest;

namespace {

// Latitude first, then longitude, four boxes each: degrees, minutes, whole seconds, fraction.
// rowBoxes builds its list in the same order, so the two can be compared whole.
QStringList boxes(PointProp2* p)
{
    QStringList t;
    for (int i = 0; i < 4; ++i)
        t << p->PosiDataN(i)->text();
    for (int i = 0; i < 4; ++i)
        t << p->PosiDataE(i)->text();
    return t;
}

// What the window should show for row r, worked out from the packed strings in the track and not
// from the window. The flag picks latitude (false) or longitude (true). value() gives an empty
// string for a row that does not exist, where at() would assert, so a wrong index shows up as a
// failed comparison.
QStringList rowBoxes(const General::TrackList& t, int r)
{
    return TrackEdit::BoxTexts(t.PosiDataNList.value(r), false) + TrackEdit::BoxTexts(t.PosiDataEList.value(r), true);
}

// Sends the key straight to the box, so neither focus nor an active window is needed. The text has
// to be passed along with the key code, because a line edit inserts the event's text.
void type(QLineEdit* box, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}

}  // namespace

class PointProp2Test : public TrackWindowTest {};

TEST_F(PointProp2Test, FilledFromTheDefaultRow)
{
    // No row is current at the start, so the row shown further down can only have become current
    // through DataAdd.
    General::SelTraceIndex = -1;
    w->DataAdd();
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("走行軌跡のﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_EQ(p->PointFrame->title(), QStringLiteral("軌跡地点 No.1"));
    // The fourth value of each half counts eightieths of a second: 62 stands for 0.775 s, 8 for
    // 0.1 s.
    EXPECT_EQ(boxes(p), (QStringList{"35", "40", "07", "62", "139", "45", "22", "8"}));
    // Filling the boxes is not an edit, so Apply must still be off once the window is open.
    EXPECT_FALSE(p->Command1->isEnabled());
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(General::PointProp2Open);
    // No map program is set up.
    EXPECT_FALSE(p->MapView->isEnabled());
    EXPECT_EQ(p->MapView->toolTip(), QStringLiteral("MapFanの簡易地図"));
    // One row: no stepping either way; adding is possible.
    EXPECT_FALSE(p->NextCommand->isEnabled());
    EXPECT_FALSE(p->BackCommand->isEnabled());
    EXPECT_TRUE(p->AddCommand->isEnabled());
    EXPECT_TRUE(p->Edit_Ins->isEnabled());
}

TEST_F(PointProp2Test, StepsFromTheEditorsCurrentRowAndAppliesThere)
{
    // Five rows with row 0 current. Indexes count from 0 while the frame title counts from 1, so
    // index 3 is shown as No.4.
    fill(5, 0);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    // At the first row Back only disables itself.
    p->Edit_Back_Click();
    EXPECT_FALSE(p->BackCommand->isEnabled());
    EXPECT_FALSE(p->Edit_Back->isEnabled());
    EXPECT_EQ(General::SelTraceIndex, 0);

    // A row click in the editor moves the current row; stepping starts there.
    w->ListView1->setCurrentIndex(w->Model->index(2, 0));
    // The click alone refills the open window; no command of its own has run yet.
    EXPECT_EQ(boxes(p), rowBoxes(w->Track(), 2));
    p->NextCommand_Click();
    // 2 + 1 = 3. Had the window kept its own position from when it was opened at row 0, Next would
    // have landed on row 1.
    EXPECT_EQ(General::SelTraceIndex, 3);
    EXPECT_EQ(w->PointNameIndex(), 3);
    EXPECT_EQ(w->ListView1->currentIndex().row(), 3);
    // Stepping must move the selection, not extend it. If row 2 stayed selected, a later command
    // on the selection would reach both rows.
    const auto selected = w->ListView1->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 3);
    EXPECT_EQ(p->PointFrame->title(), QStringLiteral("軌跡地点 No.4"));
    EXPECT_EQ(boxes(p), rowBoxes(w->Track(), 3));
    EXPECT_TRUE(p->BackCommand->isEnabled());

    p->PosiDataN(1)->setText("50");
    EXPECT_TRUE(p->Command1->isEnabled());
    p->Command1_Click();
    const General::TrackList& t = w->Track();
    // Read after Apply, so b[1] already holds the new minutes. The literal "50" below still pins
    // the edited part, while the other three parts are repacked from the stored row.
    const QStringList b = rowBoxes(t, 3);
    EXPECT_EQ(t.PosiDataNList.at(3), General::TrcPosiHex(b[0], "50", b[2], b[3]));
    // Apply writes to the current row alone; the other four keep the values that fill gave them.
    for (int r : {0, 1, 2, 4})
        EXPECT_EQ(t.PosiDataNList.at(r), latOf(r)) << r;
    // Apply marks the track as changed, switches itself off and stays on its row.
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_FALSE(p->Command1->isEnabled());
    EXPECT_EQ(General::SelTraceIndex, 3);

    // Row 4 is the last of five. The second Next has nowhere to go, so the index stays at 4.
    p->Edit_Next_Click();
    EXPECT_EQ(General::SelTraceIndex, 4);
    EXPECT_FALSE(p->NextCommand->isEnabled());
    p->Edit_Next_Click();
    EXPECT_EQ(General::SelTraceIndex, 4);
    EXPECT_FALSE(p->Edit_Next->isEnabled());

    // Going back rereads the row from the track, so the applied minutes must appear here again.
    p->Edit_Back_Click();
    EXPECT_EQ(General::SelTraceIndex, 3);
    EXPECT_EQ(boxes(p), rowBoxes(w->Track(), 3));
}

TEST_F(PointProp2Test, BoxesFollowTheCurrentRowAfterAddInsertAndDelete)
{
    // Each case starts with four rows and row 1 current. Add appends at index 4 with the position
    // of the old last row. Insert puts the new row at index 1 with the position of row 0 above it.
    // Delete removes row 1, so the old row 2 moves up into index 1.
    struct Case {
        const char* name;
        void (PointProp2::*command)();
        int expectIndex;
        int rowsAfter;
        QString expectLat;  // position of the current row afterwards
    } cases[] = {
        {"add", &PointProp2::AddCommand_Click, 4, 5, latOf(3)},
        {"insert", &PointProp2::InsCommand_Click, 1, 5, latOf(0)},
        {"delete", &PointProp2::Edit_Dell_Click, 1, 3, latOf(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The command of the round before left five or three rows, so the track is filled anew for
        // each case.
        fill(4, 1);
        w->setUpDateFlg(false);
        PointProp2* p = openProp();
        ASSERT_NE(p, nullptr);
        // An edit not applied yet must not travel to another row.
        p->PosiDataN(0)->setText("10");
        (p->*c.command)();
        // Fatal on purpose: the at() calls below rely on this row count.
        ASSERT_EQ(w->Model->rowCount(), c.rowsAfter);
        EXPECT_EQ(General::SelTraceIndex, c.expectIndex);
        // Neither the track nor the boxes may show the "10" typed before the command.
        EXPECT_EQ(w->Track().PosiDataNList.at(c.expectIndex), c.expectLat);
        EXPECT_EQ(boxes(p), rowBoxes(w->Track(), c.expectIndex));
        EXPECT_EQ(p->PointFrame->title(), QStringLiteral("軌跡地点 No.") + QString::number(c.expectIndex + 1));
        EXPECT_FALSE(p->Command1->isEnabled());

        // A copy taken after the command, so that the Apply below is measured against the new set
        // of rows.
        const General::TrackList before = w->Track();
        p->PosiDataN(2)->setText("30");
        p->Command1_Click();
        const QStringList b = rowBoxes(before, c.expectIndex);
        for (int r = 0; r < c.rowsAfter; ++r) {
            // After the insert case, for example, row 1 must hold the new seconds, and rows 0, 2,
            // 3 and 4 must equal the copy.
            const QString want = r == c.expectIndex ? General::TrcPosiHex(b[0], b[1], "30", b[3]) : before.PosiDataNList.at(r);
            EXPECT_EQ(w->Track().PosiDataNList.at(r), want) << r;
        }
        // Only a latitude box was edited, so no longitude may differ, not even through repacking.
        EXPECT_EQ(w->Track().PosiDataEList, before.PosiDataEList);
        // A deferred delete waits for the event loop, which does not run between rounds. Sending
        // it by hand gets rid of the old window before openProp is called again.
        Windows::Unload(Windows::PointProp2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PointProp2Test, DeletingEveryRowLeavesTheWindowAlone)
{
    fill(3, 2);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    // Kept from before the delete, as the window is expected to go on showing the last row it had.
    const QStringList shown = boxes(p);
    const QString title = p->PointFrame->title();
    ASSERT_EQ(title, QStringLiteral("軌跡地点 No.3"));
    // With three rows selected, the delete takes the whole selection and not just the current row.
    // It asks first, so the answer has to be queued before the click.
    selectRows({0, 1, 2});
    msg.answer(Vb::Yes);
    p->Edit_Dell_Click();
    ASSERT_EQ(w->Model->rowCount(), 0);
    // No row to show: nothing of a row that is gone is filled in.
    EXPECT_EQ(boxes(p), shown);
    EXPECT_EQ(p->PointFrame->title(), title);
    // Asking for a refill directly must be harmless too when the track has no rows.
    w->SetPointProp();
    EXPECT_EQ(boxes(p), shown);
}

TEST_F(PointProp2Test, AddingStopsAt3000Rows)
{
    fill(150, 10);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    // 150 rows are still well below the limit, so both buttons must be on.
    EXPECT_TRUE(p->AddCommand->isEnabled());
    EXPECT_TRUE(p->InsCommand->isEnabled());
    Windows::Unload(Windows::PointProp2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // One row short of the limit, so that a single add reaches it: 2999 + 1 = 3000, with the new
    // row at index 2999.
    fill(2999, 10);
    // The earlier pointer belongs to the window that has just been deleted, so it is fetched
    // again.
    p = openProp();
    ASSERT_NE(p, nullptr);
    p->AddCommand_Click();
    EXPECT_EQ(w->Model->rowCount(), 3000);
    EXPECT_EQ(General::SelTraceIndex, 2999);
    EXPECT_EQ(boxes(p), rowBoxes(w->Track(), 2999));
    // At the limit the buttons and their menu items must go off together, or one way of adding
    // would stay open. Next is off for another reason: row 2999 is the last one.
    for (QObject* o : std::initializer_list<QObject*>{p->AddCommand, p->InsCommand})
        EXPECT_FALSE(qobject_cast<QWidget*>(o)->isEnabled());
    EXPECT_FALSE(p->Edit_Add->isEnabled());
    EXPECT_FALSE(p->Edit_Ins->isEnabled());
    EXPECT_FALSE(p->NextCommand->isEnabled());
    EXPECT_TRUE(p->BackCommand->isEnabled());
}

TEST_F(PointProp2Test, PositionBoxesTakeDigitsAndControlKeysOnly)
{
    fill(1);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    QLineEdit* deg = p->PosiDataN(0);
    // Emptied first, so that the digits are counted from nothing.
    deg->clear();
    type(deg, Qt::Key_1, "1");
    // One digit of two: the box is not full, and a selection here would make the next digit
    // replace the first.
    EXPECT_EQ(deg->selectedText(), QString());
    type(deg, Qt::Key_2, "2");
    EXPECT_EQ(deg->text(), "12");
    EXPECT_EQ(deg->selectedText(), "12");  // full: the next digit replaces it
    type(deg, Qt::Key_3, "3");
    EXPECT_EQ(deg->text(), "3");
    // Each refused key beeps once and leaves the text alone, which makes two beeps in all.
    type(deg, Qt::Key_A, "a");
    type(deg, Qt::Key_Period, ".");
    EXPECT_EQ(deg->text(), "3");
    EXPECT_EQ(rec.beeps, 2);
    // Backspace and Return carry a control character as their text. A filter that let only digits
    // through would block them and beep, so the count must stay at two.
    type(deg, Qt::Key_Backspace, "\b");
    EXPECT_EQ(deg->text(), "");
    type(deg, Qt::Key_Return, "\r");
    EXPECT_EQ(deg->text(), "");
    EXPECT_EQ(rec.beeps, 2);

    // The longitude degrees are full only at three digits.
    QLineEdit* lon = p->PosiDataE(0);
    lon->clear();
    type(lon, Qt::Key_1, "1");
    type(lon, Qt::Key_3, "3");
    // Two digits would fill a latitude box. Selecting at this point would let the 9 replace "13",
    // and 139 could not be typed.
    EXPECT_EQ(lon->selectedText(), QString());
    type(lon, Qt::Key_9, "9");
    EXPECT_EQ(lon->text(), "139");
    EXPECT_EQ(lon->selectedText(), "139");
    EXPECT_TRUE(p->Command1->isEnabled());

    // Entering a box selects its whole text.
    QLineEdit* sec = p->PosiDataN(2);
    // Any earlier selection is dropped, so the one found below can only come from the focus event.
    sec->deselect();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(sec, &in);
    // Pending events are run first, so a selection that the box puts off until after the focus
    // event counts as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(sec->selectedText(), sec->text());
}

TEST_F(PointProp2Test, PositionBoxesTakeNoInputMethodText)
{
    // Composed full-width text would pass by the key filter and its beep.
    fill(1);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(p->PosiDataN(i)->testAttribute(Qt::WA_InputMethodEnabled)) << i;
        EXPECT_FALSE(p->PosiDataE(i)->testAttribute(Qt::WA_InputMethodEnabled)) << i;
        // The editor's own latitude boxes are held to the same rule.
        EXPECT_FALSE(w->PosiDataN(i)->testAttribute(Qt::WA_InputMethodEnabled)) << i;
    }
}

TEST_F(PointProp2Test, MapButtonsHandTenthsAndTransfersComeBackAsEightieths)
{
    // Written before the window is opened, as the map button is expected to be on right after
    // that.
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\n");
    fill(2, 1);
    // Fixed positions replace the fixture's, so that the fractions 62 and 8 are known. They go
    // directly into the track, and SetListView then brings the editor's list up to date.
    w->Track().PosiDataNList[1] = "0FACBE33";
    w->Track().PosiDataEList[1] = "3D6A90CD";
    w->SetListView();
    // Cleared so that the check after the transfer shows whether the transfer itself marks the
    // track as changed.
    w->setUpDateFlg(false);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->MapView->isEnabled());

    // Emptied so that finding this window here afterwards proves the click put it there.
    General::MapCallForm = nullptr;
    p->MapView_Click();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].kind, TrackMaps::Kind::MapFan);
    EXPECT_EQ(maps[0].caller, p);
    EXPECT_EQ(General::MapCallForm.data(), p);
    // 62/80 s is 7.75 tenths, 8/80 s exactly 1 tenth.
    EXPECT_EQ(maps[0].texts, (QStringList{"35", "40", "07", "8", "139", "45", "22", "1"}));

    // The boxes go over as they stand, padded for the map's fixed places.
    p->PosiDataN(1)->setText("5");
    // 20/80 s is exactly 2.5 tenths and goes over as 2, whereas 7.75 became 8: the value is
    // rounded to the nearest tenth, but this half does not go up to 3. The single "5" is padded to
    // "05".
    p->PosiDataN(3)->setText("20");
    p->Tool_Atras_Map_Click();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[1].kind, TrackMaps::Kind::Atras);
    EXPECT_EQ(maps[1].texts, (QStringList{"35", "05", "07", "2", "139", "45", "22", "1"}));

    // The map window's transfer: tenths into the boxes, then SetPosiTable.
    IMapCaller* caller = p;
    // This window has no box for a point name, and code that works through the interface must
    // expect null here.
    EXPECT_EQ(caller->PointNameBox(), nullptr);
    const QStringList n{"35", "41", "02", "5"}, e{"139", "46", "10", "9"};
    for (int i = 0; i < 4; ++i) {
        // The map writes tenths into the same boxes that otherwise hold eightieths. Until
        // SetPosiTable has run, the last box of each half is in the wrong unit.
        caller->PosiDataN(i)->setText(n[i]);
        caller->PosiDataE(i)->setText(e[i]);
    }
    // Writing into the boxes may already have switched Apply on. It is turned off by hand, so that
    // its state below comes from SetPosiTable.
    p->Command1->setEnabled(false);
    caller->SetPosiTable();
    // One tenth is eight eightieths: 5 becomes 40 and 9 becomes 72. Degrees, minutes and whole
    // seconds stay as they were.
    EXPECT_EQ(boxes(p), (QStringList{"35", "41", "02", "40", "139", "46", "10", "72"}));
    EXPECT_TRUE(p->Command1->isEnabled());
    EXPECT_EQ(w->Track().PosiDataNList.at(1), "0FACBE33");  // only Apply writes
    EXPECT_FALSE(w->UpDateFlg());
    p->Command1_Click();
    EXPECT_EQ(w->Track().PosiDataNList.at(1), General::TrcPosiHex("35", "41", "02", "40"));
    EXPECT_EQ(w->Track().PosiDataEList.at(1), General::TrcPosiHex("139", "46", "10", "72"));
    // The fraction read back from the packed string is still 40, so packing has not shifted it by
    // a unit.
    EXPECT_EQ(General::TrcPosiByo2(w->Track().PosiDataNList.at(1)), 40);
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(PointProp2Test, SteppingMovesAnOpenMapWithThisWindowAsCaller)
{
    fill(3, 0);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    // Set by hand to stand for an open MapFan window. Set after openProp, so the one request
    // counted below comes from the step.
    General::MapFanViewOpen = true;
    p->Edit_Next_Click();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].caller, p);
    // The map gets the position of row 1, where the step arrived, already converted to the map's
    // tenths.
    EXPECT_EQ(maps[0].texts, TrackEdit::MapTexts(latOf(1), false) + TrackEdit::MapTexts(lonOf(1), true));
}

TEST_F(PointProp2Test, MapButtonWithoutTheDefaultMapSaysWhy)
{
    // Only the ProAtras path is set. That is enough to switch the button on, but the button asks
    // for MapFan.
    pf.writeIni("[Settings]\nProAtrasPath=/opt/pa/pa.exe\n");
    fill(1);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->MapView->isEnabled());
    // The menus keep their designed state until Check_Tool runs: the button
    // asks whether the map can be shown, not what the menu item says.
    EXPECT_TRUE(p->Tool_MapFan_Active->isEnabled());
    msg.answer(Vb::OK);
    p->MapView_Click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("MapFanの地図表示は利用できる環境ではありません。\r"
                                              "環境設定及び動作環境を確認してください。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly);
    EXPECT_EQ(msg.last().title, AppTitle);
    // The message takes the place of the request; nothing may be sent on to a map after it.
    EXPECT_TRUE(maps.empty());
}

TEST_F(PointProp2Test, ApplyWithoutACurrentRowWritesNothing)
{
    fill(2);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    // The track has rows 0 and 1 only, so index 7 points past the end. Apply has to check the
    // index against the track and not just for being negative.
    General::SelTraceIndex = 7;
    const General::TrackList before = w->Track();
    p->PosiDataN(0)->setText("12");
    p->Command1_Click();
    EXPECT_EQ(w->Track(), before);
    EXPECT_FALSE(w->UpDateFlg());
}

TEST_F(PointProp2Test, ActivationPlacementAndClosing)
{
    // Only the top is stored, so the left edge must fall back to 0.
    pf.writeIni("[Settings]\nTrPntTop=1440\n");
    fill(1);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x(), 0);
    // 1440 twips are one inch. The pixel count depends on the screen's resolution, so the expected
    // value goes through the same conversion.
    EXPECT_EQ(p->y(), Twips::ToPixels(1440));

    QStringList seen;
    Windows::SetMainStatusHandler([&seen](const QString& k, const QString& t, const QString& tip) {
        seen << k << t << tip;
    });
    // The editor is set as the caller first, so that the takeover by Form_Activate can be seen.
    General::MapCallForm = w;
    p->Form_Activate();
    // The handler holds a reference to the local list. It is removed at once, so that closing the
    // window adds nothing and no call can reach the list after the test has ended.
    Windows::SetMainStatusHandler({});
    // The list is flat, three strings for each call, so three entries also mean that the status
    // was set exactly once.
    EXPECT_EQ(seen, (QStringList{"EditType", "地点のﾌﾟﾛﾊﾟﾃｨ", "地点のﾌﾟﾛﾊﾟﾃｨ"}));
    EXPECT_EQ(General::MapCallForm.data(), p);

    p->move(Twips::ToPixels(720), Twips::ToPixels(2880));
    p->Command2_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find(Windows::PointProp2), nullptr);
    EXPECT_FALSE(General::PointProp2Open);
    // On closing, the window hands the role of map caller back to the editor and does not leave it
    // empty.
    EXPECT_EQ(General::MapCallForm.data(), w);
    // A window stands on whole pixels, so 720 twips may not come back as exactly 720. The expected
    // value makes the same trip to pixels and back.
    EXPECT_EQ(General::GetSetting("TrPntLeft", ""), QString::number(Twips::FromPixels(Twips::ToPixels(720))));
    EXPECT_EQ(General::GetSetting("TrPntTop", ""), QString::number(Twips::FromPixels(Twips::ToPixels(2880))));
}

TEST_F(PointProp2Test, InTheMainWindowItShowsItsOwnMenusAndItsSettingsRunItsCheckTool)
{
    // ProAtlas is set up (its control file comes with the program); no
    // MapFan and no tool paths.
    pf.writeIni("[Settings]\nProAtrasPath=/opt/pa/pa.exe\n");
    // The main window has to exist before openProp, so that the property window is put into its
    // MDI area. The cast to QMdiSubWindow below checks this.
    auto frame = std::make_unique<MDIForm1>();
    frame->show();
    fill(2);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The main window's menu bar follows the active child, so this one has to be active before the
    // menus are read.
    frame->MDIClient->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->MDIClient->activeSubWindow(), sub);

    QStringList menus;
    for (QAction* a : frame->FrameMenuBar()->actions())
        menus << a->objectName();
    EXPECT_EQ(menus, (QStringList{"File_Menu", "Edit_Menu", "Tool_Menu", "mnuOver", "mnuWindow", "Help_Menu"}));
    struct Item {
        const char* name;
        const char* caption;
        const char* keys;
    };
    const Item items[] = {
        {"File_End", "閉じる(&X)", ""},
        {"Edit_Add", "追加(&A)", "Ctrl+Ins"},
        {"Edit_Ins", "挿入(&I)", "Shift+Ins"},
        {"Edit_Dell", "削除(&D)", "Shift+Del"},
        {"Edit_Next", "次のデータへ(&N)", "Ctrl+F"},
        {"Edit_Back", "前のデータへ(&B)", "Ctrl+B"},
        {"Tool_MapFan_Menu", "MapFan", ""},
        {"Tool_MapFan_Active", "MapFanの地図表示(&E)...", ""},
        {"Tool_MapFan", "MapFanの起動(&M)", ""},
        {"Tool_Atras_Menu", "ProAtras", ""},
        {"Tool_Atras_Map", "ProAtrasの地図表示(&P)...", ""},
        {"Tool_Atras", "ProAtrasの起動(&A)...", ""},
        {"Tool_Config", "環境設定(&C)...", ""},
    };
    // An empty key text gives an empty key sequence, so those rows check that the item has no
    // shortcut at all.
    for (const Item& it : items) {
        QAction* a = MenuFactory::Item(p->MenuBar, QLatin1String(it.name));
        ASSERT_NE(a, nullptr) << it.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(it.caption)) << it.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(it.keys))) << it.name;
        // The designed state until Check_Tool runs: all enabled (Back
        // follows the current row, below).
        if (QLatin1String(it.name) != QLatin1String("Edit_Back")) {
            EXPECT_TRUE(a->isEnabled()) << it.name;
        }
    }
    // The parent shows that the item sits inside the MapFan submenu and not directly under the
    // tool menu.
    EXPECT_EQ(MenuFactory::Item(p->MenuBar, QStringLiteral("Tool_MapFan_Active"))->parent(),
              p->MenuBar->findChild<QMenu*>(QStringLiteral("Tool_MapFan_Menu")));
    // Row 1 of 2 is current: Back is off, Next on.
    EXPECT_FALSE(p->Edit_Back->isEnabled());
    EXPECT_TRUE(p->Edit_Next->isEnabled());
    // Only for looking at the result: when the variable is set, its value is the file name for a
    // picture of the window. It has no effect on the checks.
    if (qEnvironmentVariableIsSet("TRELLIS_GRAB"))
        frame->grab().save(qEnvironmentVariable("TRELLIS_GRAB"));

    // The settings dialog, closed: this window's Check_Tool follows.
    TestSupport::WhenShown<ConfigForm>([](ConfigForm* f) { f->CancelCommand->click(); });
    // The dialog opens during this trigger, so the click that closes it had to be set up
    // beforehand. Cancel is enough: the refresh does not depend on changed settings.
    MenuFactory::Item(p->MenuBar, QStringLiteral("Tool_Config"))->trigger();
    const auto enabled = [p](const char* name) { return MenuFactory::Item(p->MenuBar, QLatin1String(name))->isEnabled(); };
    EXPECT_FALSE(enabled("Tool_MapFan_Menu"));  // no MapFan path
    EXPECT_FALSE(enabled("Tool_Kiseki"));
    EXPECT_FALSE(enabled("Tool_BinEdit"));
    EXPECT_FALSE(enabled("Tool_Opning"));
    EXPECT_TRUE(enabled("Tool_Atras_Menu"));
    EXPECT_TRUE(enabled("Tool_Atras_Map"));
    // One usable map is enough to keep the button on, even though the MapFan menu is off.
    EXPECT_TRUE(p->MapView->isEnabled());

    // Without the ProAtlas control file the next Check_Tool takes the
    // ProAtlas items and the map button away.
    ASSERT_TRUE(QFile::remove(Paths::Resolve(Paths::SystemPath(), QStringLiteral("patlsctr.ocx"))));
    TestSupport::WhenShown<ConfigForm>([](ConfigForm* f) { f->CancelCommand->click(); });
    MenuFactory::Item(p->MenuBar, QStringLiteral("Tool_Config"))->trigger();
    EXPECT_FALSE(enabled("Tool_Atras_Menu"));
    EXPECT_FALSE(enabled("Tool_Atras"));
    EXPECT_FALSE(enabled("Tool_Atras_Map"));
    EXPECT_FALSE(p->MapView->isEnabled());

    // Closed and deleted while the main window around it still exists; the frame goes last.
    Windows::Unload(Windows::PointProp2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame.reset();
}

TEST_F(PointProp2Test, AFailedMapRequestIsToldOnceByTheEditorAndThisWindow)
{
    // The real dispatch, with no map window that can be loaded.
    TrackMaps::SetHandler(oldMap);
    // Both paths are set, so the requests are not turned down as unavailable and get as far as
    // opening the map window, which is where they fail.
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\nDiskCheck=1\n");
    General::AtrasDiskChecked = true;
    fill(2, 1);
    w->setUpDateFlg(false);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    const QStringList before = boxes(p);
    const QString tail = QStringLiteral("の地図ウィンドウを開くことができませんでした。\r環境設定及び動作環境を確認してください。");
    // The window is kept beside its command, because the cursor is checked on the window that
    // asked.
    struct Case {
        QWidget* window;
        std::function<void()> ask;
        QString map;
    };
    // The editor and the property window each ask for both maps, and the message must be the same
    // whichever of them asks.
    const Case cases[] = {
        {w, [this] { w->Tool_MapFan_Active_Click(); }, "MapFanⅡ"},
        {w, [this] { w->Tool_Atras_Map_Click(); }, "ProAtras97"},
        {p, [p] { p->Tool_MapFan_Active_Click(); }, "MapFanⅡ"},
        {p, [p] { p->Tool_Atras_Map_Click(); }, "ProAtras97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map.toStdString());
        // Cleared for each round, so that a count of one means this request was reported exactly
        // once.
        msg.clear();
        msg.answer(Vb::OK);
        c.ask();
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.map + tail);
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        // A failed request must not leave a busy cursor behind on the window that asked.
        EXPECT_EQ(c.window->cursor().shape(), Qt::ArrowCursor);
        // The failure leaves the boxes, the current row and the changed flag as they were.
        EXPECT_EQ(boxes(p), before);
        EXPECT_EQ(General::SelTraceIndex, 1);
        EXPECT_FALSE(w->UpDateFlg());
        // The recording handler was replaced above, so an entry here would mean that the real
        // dispatch had not been used.
        EXPECT_TRUE(maps.empty());
    }
    // Complements the count in the loop: no answer that was queued may be left over.
    msg.expectAllUsed();
}

TEST_F(PointProp2Test, CommonMenuItemsDoWhatTheirTableSays)
{
    fill(2, 1);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    TestSupport::CheckCommonMenuItems(pf, p);
}

TEST_F(PointProp2Test, TabWalksTheLatitudeBoxesThenTheLongitudeBoxes)
{
    fill(1);
    PointProp2* p = openProp();
    ASSERT_NE(p, nullptr);
    TestSupport::ExpectPositionTabOrder(p);
}
