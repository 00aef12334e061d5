// The track editor's driving demonstration: the menu, the start from the
// first, last or selected row, the steps and their pace, the stop window and
// its "中止", the end of the track, closing the editor mid-run, and the
// settings dialog.
#include "tests/tracks/TrackFixture.h"

#include "core/MsgBox.h"
#include "core/Settings.h"
#include "tracks/TrackEdit.h"
#include "tracks/forms/DriveConfig.h"
#include "tracks/forms/DriveForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <limits>

using namespace TrackTest;

namespace {

// Compared in full with the message shown when a run is started with no map open.
const QString kNoMap = QStringLiteral("走行デモを行うには、簡易地図を予め表示してから行ってください。");

// A stand-in MapFan window: open while it is loaded, like the real one.
class FakeMapFan : public QWidget {
public:
    // The flag stands for an open map; a run is refused while neither map flag is set.
    FakeMapFan() { General::MapFanViewOpen = true; }
    // Cleared here too, because a widget can be deleted without getting a close event.
    ~FakeMapFan() override { General::MapFanViewOpen = false; }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // A closed window may wait for its deletion, so the flag has to fall at the close already.
        General::MapFanViewOpen = false;
        QWidget::closeEvent(e);
    }
};

// Called outside an event loop, processEvents() leaves deleteLater() deletions waiting, so they
// are delivered by type first. Checks that a window or timer is gone depend on this.
void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

class DriveTest : public TrackWindowTest {
protected:
    void SetUp() override
    {
        TrackWindowTest::SetUp();
        // MapFan II (MapFanType 0) is the window the dispatch would open.
        Windows::Register(Windows::MapFan2, [] { return new FakeMapFan; });
    }
    void TearDown() override
    {
        // The fixture's own clean-up comes first, then the map is unloaded and its deletion
        // carried out, and only then is its factory removed. The flags are cleared by hand at the
        // end because some tests set them without any window.
        TrackWindowTest::TearDown();
        Windows::Unload(Windows::MapFan2);
        flush();
        Windows::Unregister(Windows::MapFan2);
        General::MapFanViewOpen = false;
        General::AtrasViewOpen = false;
    }

    // Loading creates the FakeMapFan, whose constructor sets the open flag. A failure here ends
    // only this helper, not the test.
    void openMap() { ASSERT_NE(Windows::Load(Windows::MapFan2), nullptr); }
    void settings(const QString& timer, const QString& check)
    {
        // Replaces the whole settings file, so only the [Drive] section is left.
        pf.writeIni(QStringLiteral("[Drive]\nTimer=%1\nCheck=%2\n").arg(timer, check));
    }
    // Null before the first run and again once the stop window has been deleted.
    DriveForm* stopWindow() const { return qobject_cast<DriveForm*>(w->DriveStopWindow.data()); }
    bool stopWindowShown() const { return stopWindow() && stopWindow()->isVisible(); }
    // The rows a map was asked to show, in order (all MapFan, from the editor).
    QList<int> mapRows() const
    {
        // A map call carries position texts and no row number, so the row is found by building the
        // same texts for each row and comparing. This needs rows with different positions: of
        // several equal ones the last is returned. A call that fits no row gives -1.
        QList<int> rows;
        for (const MapCall& c : maps) {
            EXPECT_EQ(c.kind, TrackMaps::Kind::MapFan);
            EXPECT_EQ(c.caller, w);
            int row = -1;
            for (int i = 0; i < w->Track().count(); ++i)
                if (c.texts == TrackEdit::MapTexts(latOf(i), false) + TrackEdit::MapTexts(lonOf(i), true))
                    row = i;
            rows.append(row);
        }
        return rows;
    }
    // Ticks until the demonstration ends (at most `limit` ticks); the rows
    // current after each tick.
    QList<int> runToEnd(int limit = 20)
    {
        // The tick that ends the run is not recorded, since the timer is off after it. With five
        // rows and a start at row 0, four ticks give 1, 2, 3, 4 and the fifth ends the run. The
        // limit keeps a run that never ends from hanging the test.
        QList<int> rows;
        for (int i = 0; i < limit && w->DriveTimer->isActive(); ++i) {
            w->DriveTimer_Timer();
            if (w->DriveTimer->isActive())
                rows.append(General::SelTraceIndex);
        }
        return rows;
    }
};

TEST_F(DriveTest, StartsFromFirstLastOrSelectedRowAndStepsToTheEnd)
{
    // One run: the Check setting, the direction (0 forward, 1 backward), the row selected
    // beforehand, the row the run must start from and the rows it must then step to.
    struct Case {
        const char* check;
        int direction;
        int selected;
        int start;
        QList<int> steps;
    };
    // Check "0" ignores the selection: with row 2 of five selected, forward starts at row 0 and
    // backward at row 4. Check "1" starts at row 2 itself, so forward steps to 3 and 4 only.
    const Case cases[] = {
        {"0", 0, 2, 0, {1, 2, 3, 4}},
        {"0", 1, 2, 4, {3, 2, 1, 0}},
        {"1", 0, 2, 2, {3, 4}},
        {"1", 1, 2, 2, {1, 0}},
        {"1", 0, 4, 4, {}},  // the last row selected: the first tick ends
        {"1", 1, 0, 0, {}},
        {"2", 1, 3, 3, {2, 1, 0}},  // any number but 0 starts from the selection
    };
    openMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Check " << c.check << " direction " << c.direction << " selected "
                                        << c.selected);
        settings(QStringLiteral("0"), QString::fromLatin1(c.check));
        fill(5, c.selected);
        // Cleared after the fill and before the start, so the map calls compared below belong to
        // this run. They must equal the steps alone, which means the start row itself is not sent
        // to the map.
        maps.clear();
        w->Drive_Click(c.direction);
        ASSERT_TRUE(stopWindowShown());
        EXPECT_EQ(General::SelTraceIndex, c.start);
        EXPECT_EQ(w->ListView1->currentIndex().row(), c.start);
        // Rows count from 0 but the title counts from 1, so a start at row 4 shows No.5.
        EXPECT_EQ(stopWindow()->windowTitle(), QStringLiteral("走行デモ No.") + QString::number(c.start + 1));
        // The timer's Tag property holds the direction of the run as text.
        EXPECT_EQ(w->DriveTimer->property("Tag").toString(), QString::number(c.direction));
        EXPECT_TRUE(w->DriveTimer->isActive());
        EXPECT_TRUE(w->DriveRunning());

        const QList<int> steps = runToEnd();
        EXPECT_EQ(steps, c.steps);
        // Every step re-centred the open map on its row, through the
        // selection handling.
        EXPECT_EQ(mapRows(), c.steps);
        // A run without steps stays on its start row; last() must not be called on an empty list.
        EXPECT_EQ(General::SelTraceIndex, c.steps.isEmpty() ? c.start : c.steps.last());
        EXPECT_EQ(w->PointNameIndex(), General::SelTraceIndex);
        EXPECT_EQ(w->SelectedCount(), 1);
        // The end: the stop window closed, the timer off.
        EXPECT_FALSE(stopWindowShown());
        EXPECT_FALSE(w->DriveTimer->isActive());
        EXPECT_EQ(w->DriveTimer->interval(), 0);
        EXPECT_FALSE(w->DriveRunning());
        // The closed stop window is deleted later, so the pointer becomes null only after this.
        flush();
        EXPECT_EQ(w->DriveStopWindow, nullptr);
    }
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(DriveTest, StopWindowShowsEachStepsRowAndPosition)
{
    openMap();
    settings(QStringLiteral("0"), QStringLiteral("0"));
    fill(3, 0);
    // The editor's default row: 35°40'07"62 / 139°45'22"8 (eightieths).
    w->Track().PosiDataNList[1] = QStringLiteral("0FACBE33");
    // The known position goes into row 1 while the run starts at row 0, so its texts can reach the
    // boxes only through a step.
    w->Track().PosiDataEList[1] = QStringLiteral("3D6A90CD");
    w->Drive_Click(0);
    DriveForm* f = stopWindow();
    ASSERT_NE(f, nullptr);
    // Reads the boxes anew at each call, the four latitude texts before the four longitude texts,
    // in the order BoxTexts is joined below.
    auto boxes = [f] {
        QStringList t;
        for (int i = 0; i < 4; ++i)
            t << f->PosiDataN(i)->text();
        for (int i = 0; i < 4; ++i)
            t << f->PosiDataE(i)->text();
        return t;
    };
    EXPECT_EQ(boxes(), TrackEdit::BoxTexts(latOf(0), false) + TrackEdit::BoxTexts(lonOf(0), true));
    // One step, from row 0 to row 1.
    w->DriveTimer_Timer();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("走行デモ No.2"));
    EXPECT_EQ(boxes(), (QStringList{"35", "40", "07", "62", "139", "45", "22", "8"}));
    // Each step gives the focus back to the list.
    EXPECT_EQ(w->focusWidget(), w->ListView1);

    // The window itself: a fixed tool window above all others, shown without
    // taking the focus, its boxes locked.
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool shares bits with other window types, so the type is masked out and compared whole;
    // a plain bit test would also accept a dialog.
    EXPECT_EQ(f->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f->isWindow());
    EXPECT_TRUE(f->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->Command1->text(), QStringLiteral("中止"));
    // The button must also be found by its object name, and must be the same object as the member.
    EXPECT_EQ(f->findChild<QPushButton*>(QStringLiteral("Command1")), f->Command1);
    ASSERT_NE(f->findChild<QGroupBox*>(QStringLiteral("PointFrame")), nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f->PosiDataN(i)->isReadOnly());
        EXPECT_TRUE(f->PosiDataE(i)->isReadOnly());
        EXPECT_EQ(f->PosiDataN(i)->objectName(), QStringLiteral("PosiDataN(%1)").arg(i));
    }
}

TEST_F(DriveTest, StopWindowIsCentredOverTheEditor)
{
    openMap();
    // Shown, moved and resized before the start, so the editor has a real place on the screen to
    // be centred over.
    w->show();
    w->move(200, 150);
    w->resize(600, 400);
    fill(3, 0);
    w->Drive_Click(0);
    DriveForm* f = stopWindow();
    ASSERT_NE(f, nullptr);
    const QRect e = w->frameGeometry();
    const QRect s = f->frameGeometry();
    // (The window frame is not known before the first show: a few pixels.)
    EXPECT_NEAR(s.center().x(), e.center().x(), 3);
    EXPECT_NEAR(s.center().y(), e.center().y(), 3);
    // The centre a window of this size would have in the screen's top left corner. A stop window
    // that was never moved would be there.
    EXPECT_NE(s.center(), QRect(QPoint(0, 0), s.size()).center());
}

TEST_F(DriveTest, PaceComesFromTheTimerSettingAtEveryStep)
{
    struct Case {
        const char* timer;
        int ms;
    };
    // The setting is in seconds and the result in milliseconds. "0.0015" is 1.5 ms and rounds to
    // 2, while "0.0004" rounds to 0 and so gets the 100 ms used for zero. Text after a number is
    // ignored, so "1.25秒" gives 1250; text without a number and negative values give 100.
    // "99999999" would be 99,999,999,000 ms, more than an int holds, and is capped at the largest
    // int.
    const Case cases[] = {
        {"0", 100}, {"2", 2000}, {"0.5", 500}, {"abc", 100}, {"", 100},  {"0.0004", 100},
        {"0.0015", 2}, {"1.25秒", 1250}, {"-1", 100}, {"99999999", std::numeric_limits<int>::max()},
    };
    openMap();
    // Each case below takes one step, so thirty rows keep the run from reaching its end during the
    // ten cases.
    fill(30, 0);
    settings(QStringLiteral("0"), QStringLiteral("1"));
    w->Drive_Click(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        // Changed while the run is going on; it is not started again between the cases.
        settings(QString::fromUtf8(c.timer), QStringLiteral("1"));
        EXPECT_EQ(Wendlock2::DriveInterval(), c.ms);
        // A running demonstration takes the new pace at its next step.
        w->DriveTimer_Timer();
        EXPECT_TRUE(w->DriveTimer->isActive());
        EXPECT_EQ(w->DriveTimer->interval(), c.ms);
    }
    // A missing key counts as "0".
    pf.writeIni(QStringLiteral("[Drive]\n"));
    // The section is there but has no Timer key.
    EXPECT_EQ(Wendlock2::DriveInterval(), 100);
}

TEST_F(DriveTest, RealTimerStepsToTheEndAtItsPace)
{
    openMap();
    settings(QStringLiteral("0.02"), QStringLiteral("0"));
    // Row 2 is selected, but with Check "0" a backward run starts at the last row, 3.
    fill(4, 2);
    QElapsedTimer clock;
    clock.start();
    w->Drive_Click(1);
    EXPECT_EQ(w->DriveTimer->interval(), 20);
    EXPECT_EQ(General::SelTraceIndex, 3);
    // The real timer needs the event loop to be served. The 5000 ms limit ends the wait if the run
    // never finishes, and the short sleep keeps the loop from using the processor fully.
    while (w->DriveRunning() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_FALSE(w->DriveRunning());
    // Three steps of 20 ms take at least 60 ms. No upper bound is checked, since a busy machine
    // may be slower.
    EXPECT_GE(clock.elapsed(), 3 * 20);
    EXPECT_EQ(mapRows(), (QList<int>{2, 1, 0}));
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_FALSE(stopWindowShown());
    EXPECT_FALSE(w->DriveTimer->isActive());
}

TEST_F(DriveTest, StopButtonEscAndCloseBoxEndTheRunAtOnce)
{
    // The three ways a user can end the run from the stop window.
    enum class How { Button, Esc, CloseBox };
    openMap();
    settings(QStringLiteral("0"), QStringLiteral("0"));
    for (How how : {How::Button, How::Esc, How::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(how));
        fill(5, 0);
        w->Drive_Click(0);
        // One step first, so the run is stopped in the middle, at row 1, and a further step would
        // show as row 2.
        w->DriveTimer_Timer();
        ASSERT_EQ(General::SelTraceIndex, 1);
        // Cleared so that any map call after the stop is noticed.
        maps.clear();
        DriveForm* f = stopWindow();
        ASSERT_NE(f, nullptr);
        if (how == How::Button) {
            f->Command1->click();
        } else if (how == How::Esc) {
            // Sent to the window itself, not to its button or a box.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(f, &esc);
        } else {
            f->close();
        }
        // The flag is set and the run counts as ended at once, even if the timer is still waiting
        // for its last tick.
        EXPECT_TRUE(w->DriveStop);
        EXPECT_FALSE(stopWindowShown());
        EXPECT_FALSE(w->DriveRunning());
        // The pending tick finds the stop: no further row, the timer stays off.
        if (w->DriveTimer->isActive())
            w->DriveTimer_Timer();
        EXPECT_EQ(General::SelTraceIndex, 1);
        EXPECT_TRUE(maps.empty());
        EXPECT_FALSE(w->DriveTimer->isActive());
        flush();
        EXPECT_EQ(w->DriveStopWindow, nullptr);
    }
}

TEST_F(DriveTest, StopDuringAStepArmsNoFurtherTick)
{
    openMap();
    fill(5, 0);
    w->Drive_Click(0);
    // "中止" pressed while the step lets pending events run.
    QTimer::singleShot(0, stopWindow(), [this] { stopWindow()->Command1->click(); });
    // The queued click can run only inside this call, because the test handles no events in
    // between. The step to row 1 is still finished, but afterwards the timer must not be started
    // again. If the step let no events run, the timer would still be active and the checks below
    // would fail.
    w->DriveTimer_Timer();
    EXPECT_EQ(General::SelTraceIndex, 1);
    EXPECT_FALSE(w->DriveTimer->isActive());
    EXPECT_FALSE(stopWindowShown());
    EXPECT_FALSE(w->DriveRunning());
}

TEST_F(DriveTest, AStartDuringARunRestartsItInTheNewDirection)
{
    openMap();
    // Check "1" matters here: with "0" the second start would jump to the last row instead of
    // going on from the current one.
    settings(QStringLiteral("0"), QStringLiteral("1"));  // from the selected row
    fill(5, 1);
    w->Drive_Click(0);
    w->DriveTimer_Timer();
    ASSERT_EQ(General::SelTraceIndex, 2);
    // Becomes null if the window is deleted, so it can be looked at after the restart.
    QPointer<DriveForm> first = stopWindow();
    ASSERT_TRUE(w->DriveRunning());
    // Both items stay enabled while the run goes on.
    w->Drivr_Menu_Open();
    EXPECT_TRUE(w->Drive[0]->isEnabled());
    EXPECT_TRUE(w->Drive[1]->isEnabled());

    // Drive(1): the forward run stops and a backward one starts from the
    // current row with a new stop window.
    w->Drive_Click(1);
    // Delivers only the waiting deletions, not timer events, so no tick can move the row before
    // the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    EXPECT_TRUE(w->DriveRunning());
    ASSERT_TRUE(stopWindowShown());
    // Not the first window shown again: stopWindow() is known to exist here, so this also holds if
    // the first one has been deleted.
    EXPECT_NE(stopWindow(), first.data());
    EXPECT_EQ(w->DriveTimer->property("Tag").toString(), QStringLiteral("1"));
    // The run starts again at row 2, the row the forward run had reached, hence No.3.
    EXPECT_EQ(stopWindow()->windowTitle(), QStringLiteral("走行デモ No.3"));
    EXPECT_TRUE(w->DriveTimer->isActive());
    // Three ticks: to row 1, to row 0, and one that finds no row before 0 and ends the run.
    w->DriveTimer_Timer();
    EXPECT_EQ(General::SelTraceIndex, 1);
    w->DriveTimer_Timer();
    w->DriveTimer_Timer();
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_FALSE(stopWindowShown());  // the start of the track ends the run
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(DriveTest, ClosingDuringARunAsksWithTheTimerStopped)
{
    openMap();
    settings(QStringLiteral("0"), QStringLiteral("0"));
    fill(5, 0);
    w->Drive_Click(0);
    ASSERT_TRUE(w->DriveTimer->isActive());
    // Marks the track as changed, so that closing the editor asks first.
    w->Set_UpDateFlg();
    // Starts as true so that the check below also fails if the message never came and the callback
    // never ran.
    bool armedWhileAsked = true;
    msg.whileShown = [&](const TestSupport::Message&) { armedWhileAsked = w->DriveTimer->isActive(); };
    // The answer No keeps the editor open, so close() returns false.
    msg.answer(Vb::No);
    EXPECT_FALSE(w->close());
    ASSERT_EQ(msg.count(), 1);
    EXPECT_FALSE(armedWhileAsked);
    // Kept open: the run goes on.
    EXPECT_TRUE(w->DriveTimer->isActive());
    EXPECT_TRUE(w->DriveRunning());
    EXPECT_TRUE(stopWindowShown());
    // The callback refers to a local variable of this test, while msg belongs to the fixture and
    // lives longer.
    msg.whileShown = nullptr;
    // Without this the editor would ask again when the fixture closes it, and with no answer
    // queued that fails the test.
    w->setUpDateFlg(false);
}

TEST_F(DriveTest, EmptyTrackOpensAndClosesAtTheFirstTick)
{
    openMap();
    settings(QStringLiteral("0"), QStringLiteral("0"));
    // Both directions are needed: forward starts at the first row and backward at the last, and an
    // empty track has neither.
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        fill(0);
        w->Drive_Click(direction);
        ASSERT_TRUE(stopWindowShown());
        EXPECT_TRUE(stopWindow()->PosiDataN(0)->text().isEmpty());
        // The stop window does open, with empty boxes; the first tick finds no row and closes it
        // without a map call.
        w->DriveTimer_Timer();
        EXPECT_FALSE(stopWindowShown());
        EXPECT_FALSE(w->DriveTimer->isActive());
        EXPECT_TRUE(maps.empty());
        flush();
    }
}

TEST_F(DriveTest, CurrentRowBeyondTheTrackEndsInsteadOfStalling)
{
    openMap();
    settings(QStringLiteral("0"), QStringLiteral("1"));
    fill(0);
    // Set after the fill. Check "1" starts from this row, and one step back would be row 4, still
    // outside the empty track, so the run has to end at its first tick rather than count down.
    General::SelTraceIndex = 5;  // left over from a longer track
    w->Drive_Click(1);
    w->DriveTimer_Timer();
    EXPECT_FALSE(w->DriveRunning());
    EXPECT_FALSE(w->DriveTimer->isActive());
    EXPECT_FALSE(stopWindowShown());
}

TEST_F(DriveTest, ClosingTheEditorMidRunStopsTimerAndWindow)
{
    openMap();
    settings(QStringLiteral("0"), QStringLiteral("0"));
    fill(5, 0);
    w->Drive_Click(0);
    w->DriveTimer_Timer();
    // Both pointers become null on deletion, which lets the test follow the window and the timer
    // after the editor is gone.
    QPointer<DriveForm> f = stopWindow();
    QPointer<QTimer> timer = w->DriveTimer;
    ASSERT_TRUE(f && timer && timer->isActive());
    EXPECT_TRUE(Windows::Unload(Windows::TraceEditor));
    // Right after the unload the timer may be either stopped or already deleted; only after the
    // flush must both objects be gone.
    EXPECT_FALSE(timer && timer->isActive());
    EXPECT_TRUE(!f || !f->isVisible());
    flush();
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(Windows::Find(Windows::TraceEditor), nullptr);
    // The editor has been deleted, so the fixture must not be left with a pointer to it.
    w = nullptr;
    // Events a little later find nothing to step.
    QThread::msleep(120);
    flush();
}

TEST_F(DriveTest, EditorDestroyedDuringAStepOrTheStartIsNotTouchedAgain)
{
    openMap();
    settings(QStringLiteral("0"), QStringLiteral("0"));
    // The first round destroys the editor during a step, the second during the start. The member
    // function that is running then must not use its own object after it has let events run.
    for (bool duringStart : {false, true}) {
        SCOPED_TRACE(duringStart);
        // The round before left no editor, so a new one is loaded.
        if (!w) {
            w = qobject_cast<Wendlock2*>(Windows::Load(Windows::TraceEditor));
            ASSERT_NE(w, nullptr);
        }
        // (The editor's close took the map window with it.)
        openMap();
        fill(5, 0);
        if (!duringStart)
            w->Drive_Click(0);
        // Set before the close is queued, to show later whether the editor was really destroyed.
        QPointer<Wendlock2> ed = w;
        // The close (and the deletion) arrive while events are let run.
        QTimer::singleShot(0, [] {
            // Unload alone may leave the deletion waiting, so it is carried out at once, while the
            // editor's own function is still running.
            Windows::Unload(Windows::TraceEditor);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        if (duringStart)
            w->Drive_Click(0);
        else
            w->DriveTimer_Timer();
        // There is no flush before this check, so the deletion must have happened inside the call
        // above.
        EXPECT_EQ(ed, nullptr);
        w = nullptr;
        flush();
    }
}

TEST_F(DriveTest, NoMapWindowRefusesWithItsMessage)
{
    // No map is opened in this test, so both open flags are off when the run is asked for.
    fill(3, 1);
    msg.answer(Vb::OK);
    w->Drive_Click(0);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, kNoMap);
    EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Exclamation);
    EXPECT_EQ(msg.last().title, AppTitle);
    EXPECT_EQ(w->DriveStopWindow, nullptr);
    EXPECT_FALSE(w->DriveTimer->isActive());
    EXPECT_FALSE(w->DriveRunning());
    // The refusal changes nothing: there is no stop window, the timer stays off and the selected
    // row is still the one given to fill.
    EXPECT_EQ(General::SelTraceIndex, 1);
}

TEST_F(DriveTest, MenuCaptionsFollowCheckAndItemsFollowOpenMaps)
{
    struct Case {
        const char* check;
        bool mapFan;
        bool atras;
        const char* forward;
        const char* backward;
    };
    // The captions depend on Check alone and the enabled state on the maps alone, where either map
    // is enough. "x" is not a number and gives the same captions as "0".
    const Case cases[] = {
        {"0", false, false, "最初から最後まで走行(&F)", "最後から最初まで走行(&B)"},
        {"1", false, false, "ここから最後まで走行(&F)", "ここから最初まで走行(&B)"},
        {"1", true, false, "ここから最後まで走行(&F)", "ここから最初まで走行(&B)"},
        {"0", false, true, "最初から最後まで走行(&F)", "最後から最初まで走行(&B)"},
        {"x", true, true, "最初から最後まで走行(&F)", "最後から最初まで走行(&B)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        pf.writeIni(QStringLiteral("[Drive]\nCheck=%1\n").arg(QLatin1String(c.check)));
        // The flags are set directly, so no map window is loaded here.
        General::MapFanViewOpen = c.mapFan;
        General::AtrasViewOpen = c.atras;
        // The texts and states are brought up to date as the menu opens; the signal does that
        // without showing the menu.
        emit w->Drivr_Menu->aboutToShow();
        EXPECT_EQ(w->Drive[0]->text(), QString::fromUtf8(c.forward));
        EXPECT_EQ(w->Drive[1]->text(), QString::fromUtf8(c.backward));
        EXPECT_EQ(w->Drive[0]->isEnabled(), c.mapFan || c.atras);
        EXPECT_EQ(w->Drive[1]->isEnabled(), c.mapFan || c.atras);
    }
    QStringList names;
    for (const QAction* a : w->Drivr_Menu->actions())
        names << a->objectName();
    // The order counts too, with the separator between the two runs and the settings item.
    EXPECT_EQ(names, (QStringList{"Drive(0)", "Drive(1)", "Drive_Sep", "Drive_Config"}));
    EXPECT_EQ(w->Drivr_Menu->title(), QStringLiteral("走行ﾃﾞﾓ(&D)"));
    EXPECT_EQ(w->Drive_Config->text(), QStringLiteral("走行ﾃﾞﾓの設定(&C)"));
    // Through the menu item (a ProAtlas map open is enough).
    General::MapFanViewOpen = false;
    General::AtrasViewOpen = true;
    fill(2, 0);
    w->Drive[0]->trigger();
    EXPECT_TRUE(w->DriveRunning());
    // With two rows, this one step from row 0 to row 1 makes exactly one map call, and it must go
    // to the map that is open.
    w->DriveTimer_Timer();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].kind, TrackMaps::Kind::Atras);
}

TEST_F(DriveTest, SettingsDialogLoadsAndWritesSectionDrive)
{
    settings(QStringLiteral("1.5"), QStringLiteral("1"));
    {
        DriveConfig d(w);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("走行ﾃﾞﾓの設定"));
        EXPECT_EQ(d.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d.TimerText->text(), QStringLiteral("1.5"));
        EXPECT_TRUE(d.Check1->isChecked());
        EXPECT_EQ(d.Label1->text(), QStringLiteral("速度："));
        EXPECT_EQ(d.Label2->text(), QStringLiteral("秒に１地点進む。(0で最速)"));
        EXPECT_EQ(d.Check1->text(), QStringLiteral("選択した地点からドライブする。"));
        EXPECT_EQ(d.Command1->text(), QStringLiteral("OK(&O)"));
        EXPECT_EQ(d.Command2->text(), QStringLiteral("ｷｬﾝｾﾙ(&C)"));
        EXPECT_TRUE(d.Command1->isDefault());
        // OK stays disabled until something in the dialog is changed.
        EXPECT_FALSE(d.Command1->isEnabled());
        // Check1 was on, so this click turns it off and "0" is expected in the settings file.
        d.Check1->click();
        EXPECT_TRUE(d.Command1->isEnabled());
        // The text is stored as typed, without the x being removed. DriveInterval later reads the
        // number in front of it, so 0.25 s becomes 250 ms.
        d.TimerText->setText(QStringLiteral("0.25x"));
        d.Command1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // The default "?" would come back if the key were missing, so it tells a value that was
    // written from one that was not.
    EXPECT_EQ(General::GetIniString(QStringLiteral("Drive"), QStringLiteral("Timer"), QStringLiteral("?"), General::IniFilePath),
              QStringLiteral("0.25x"));
    EXPECT_EQ(General::GetIniString(QStringLiteral("Drive"), QStringLiteral("Check"), QStringLiteral("?"), General::IniFilePath),
              QStringLiteral("0"));
    EXPECT_EQ(Wendlock2::DriveInterval(), 250);

    // Defaults with no section; a text change enables OK; cancel writes nothing.
    pf.writeIni(QString());
    {
        DriveConfig d(w);
        EXPECT_EQ(d.TimerText->text(), QStringLiteral("0"));
        EXPECT_FALSE(d.Check1->isChecked());
        d.TimerText->setText(QStringLiteral("3"));
        EXPECT_TRUE(d.Command1->isEnabled());
        // The text was changed before the cancel, yet the key must still be missing afterwards.
        d.Command2->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(General::GetIniString(QStringLiteral("Drive"), QStringLiteral("Timer"), QStringLiteral("?"), General::IniFilePath),
              QStringLiteral("?"));

    // From the menu item: shown modally.
    bool wasModal = false;
    // Queued before the trigger because a modal dialog holds up the call. The callback runs in the
    // dialog's own event loop, and its click on OK closes the dialog so that trigger() returns.
    QTimer::singleShot(0, [&wasModal] {
        auto* d = qobject_cast<DriveConfig*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        wasModal = true;
        // The settings file is still empty, so the box starts off and this click turns it on.
        d->Check1->click();
        d->Command1->click();
    });
    w->Drive_Config->trigger();
    EXPECT_TRUE(wasModal);
    // Reads the Check value that the dialog has just written.
    EXPECT_TRUE(Wendlock2::DriveFromSelected());
}
