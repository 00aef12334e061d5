// The map dispatch against fake map windows registered by name, the position
// forms it hands over, and the overlay discs' menu pages.
#include "core/CoreCommands.h"
#include "core/Coords.h"
#include "core/General.h"
#include "core/MapPosition.h"
#include "core/MsgBox.h"
#include "core/Services.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/MapWindow.h"
#include "core/forms/PageViewer.h"
#include "core/forms/Windows.h"
#include "tests/support/Scripted.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QShowEvent>
#include <QStorageInfo>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

// Readable QString output in failures.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace General;
using TestSupport::ProgramFolder;
using TestSupport::ScriptedMsgBox;
using TestSupport::ServiceRecorder;

namespace {

// What the fakes saw, in order, across windows.
QStringList g_log;

// The calling form reduced to its mouse pointer, which the tests read to see the wait pointer come
// on during a request and go off again after it.
class FakeCaller : public QWidget {
public:
    bool waiting() const { return cursor().shape() == Qt::WaitCursor; }
    // A top-level widget with no cursor of its own answers ArrowCursor, so this is true before a
    // request as well as after the cursor was unset.
    bool defaultPointer() const { return cursor().shape() == Qt::ArrowCursor; }
};

// Points at the caller of the running test. QPointer clears itself when TearDown deletes that
// widget, so a late event of a fake window cannot reach a dead caller.
QPointer<FakeCaller> g_caller;

// Lets a fake window log the pointer at the moment it is called. It looks at g_caller alone, so
// during a request from another widget it still tells the state of the fixture's caller.
QString pointerState()
{
    return g_caller && g_caller->waiting() ? QStringLiteral("wait") : QStringLiteral("default");
}

// Base of both fake map windows: one row of four boxes for the latitude and one for the longitude,
// index 0 holding the degrees and index 3 the tenths. The boxes are children of the window and are
// deleted with it.
class BoxesWindow : public QWidget {
public:
    BoxesWindow()
    {
        for (int i = 0; i < 4; ++i) {
            n[i] = new QLineEdit(this);
            e[i] = new QLineEdit(this);
        }
    }
    QLineEdit* n[4];
    QLineEdit* e[4];
    QStringList boxesN() const { return {n[0]->text(), n[1]->text(), n[2]->text(), n[3]->text()}; }
    QStringList boxesE() const { return {e[0]->text(), e[1]->text(), e[2]->text(), e[3]->text()}; }
};

// Keeps the last texts for checks on the final state and logs each write, so that a test can also
// see that both coordinates are set before Refresh.
class FakeControl : public IMapFanControl {
public:
    QString lat, lon;
    QString szLatitude() const override { return lat; }
    void setSzLatitude(const QString& t) override
    {
        lat = t;
        g_log << QStringLiteral("szLatitude=") + t;
    }
    QString szLongitude() const override { return lon; }
    void setSzLongitude(const QString& t) override
    {
        lon = t;
        g_log << QStringLiteral("szLongitude=") + t;
    }
    void Refresh() override { g_log << QStringLiteral("Refresh"); }
};

// A MapFan window that logs its loading, showing and captioning. The name passed in tells the two
// registered variants apart in g_log, as both are made from this class.
class FakeMapFan : public BoxesWindow, public IMapFanWindow {
public:
    explicit FakeMapFan(const QString& name) : name_(name)
    {
        text3 = new QLineEdit(this);
        text4 = new QLineEdit(this);
        g_log << QStringLiteral("load ") + name_;
    }
    // A window deleted without a close never runs closeEvent, and the base destructor can no
    // longer reach that override. The flag is therefore cleared here too, or the next request
    // would take the map for open.
    ~FakeMapFan() override { MapFanViewOpen = false; }
    QLineEdit* PosiDataN(int i) override { return n[i]; }
    QLineEdit* PosiDataE(int i) override { return e[i]; }
    IMapFanControl* Mapocx() override { return &control; }
    QLineEdit* Text3() override { return text3; }
    QLineEdit* Text4() override { return text4; }
    // The pointer state is part of the entry because the caption has to be set while the caller
    // still shows the wait pointer on a first opening.
    void SetCaption() override { g_log << QStringLiteral("SetCaption pointer=") + pointerState(); }

    FakeControl control;
    QLineEdit* text3;
    QLineEdit* text4;

protected:
    void showEvent(QShowEvent* ev) override
    {
        g_log << QStringLiteral("show ") + name_;
        QWidget::showEvent(ev);
    }
    void closeEvent(QCloseEvent* ev) override
    {
        MapFanViewOpen = false;
        QWidget::closeEvent(ev);
    }

private:
    QString name_;
};

// A ProAtlas window; the first `selfCloses` instances find no map data and
// close themselves at their first activation.
int g_atrasSelfCloses = 0;
// Makes SetCaption throw. The dispatch calls it after loading, positioning and showing the window,
// so the failure comes late in the request, with the wait pointer on.
bool g_atrasThrows = false;

// A map window driven by milliseconds. Unlike FakeMapFan it clears its open flag only in
// closeEvent, so tests that expect the flag to be false after an unload also show that unloading
// closes the window.
class FakeAtras : public BoxesWindow, public IAtrasMapWindow {
public:
    explicit FakeAtras(const QString& name) : name_(name) { g_log << QStringLiteral("load ") + name_; }
    QLineEdit* PosiDataN(int i) override { return n[i]; }
    QLineEdit* PosiDataE(int i) override { return e[i]; }
    // Takes no arguments, so the dispatch must have stored the position in AtrasLatMs and
    // AtrasLonMs before this call; the logged numbers show whether it did.
    void SetMapPostion() override
    {
        g_log << QStringLiteral("SetMapPostion %1 %2").arg(AtrasLatMs).arg(AtrasLonMs);
    }
    void SetCaption(qint32& lat, qint32& lon) override
    {
        if (g_atrasThrows)
            throw std::runtime_error("map control failed");
        g_log << QStringLiteral("SetCaption %1 %2 pointer=").arg(lat).arg(lon) + pointerState();
    }

protected:
    // The closing happens inside show(), before the dispatch gets control back. By then closeEvent
    // has already cleared AtrasViewOpen, and the dispatch must notice this instead of going on to
    // SetCaption. The countdown drops by one for each window that closes itself, so a later
    // instance stays open.
    void showEvent(QShowEvent* ev) override
    {
        g_log << QStringLiteral("show ") + name_;
        QWidget::showEvent(ev);
        if (!shownBefore_ && g_atrasSelfCloses > 0) {
            --g_atrasSelfCloses;
            g_log << QStringLiteral("no map data");
            close();
        }
        shownBefore_ = true;
    }
    void closeEvent(QCloseEvent* ev) override
    {
        AtrasViewOpen = false;
        QWidget::closeEvent(ev);
    }

private:
    QString name_;
    bool shownBefore_ = false;
};

// Stands for the built-in page viewer; the log shows whether a page was handed over before the
// window appeared.
class FakePageViewer : public QWidget, public IPageViewer {
public:
    FakePageViewer() { g_log << QStringLiteral("load WWWForm"); }
    void Navigate(const QString& page) override { g_log << QStringLiteral("Navigate ") + page; }

protected:
    void showEvent(QShowEvent* ev) override
    {
        g_log << QStringLiteral("show WWWForm");
        QWidget::showEvent(ev);
    }
};

const QStringList kMapNames{Windows::MapFan, Windows::MapFan2, Windows::AtrasMap, Windows::AtrasMap98};

// Gives each test fresh fake windows, an empty log and a new caller. The settings come from the
// ini text a test writes first, since the dispatch chooses its window and its questions by them.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        g_atrasSelfCloses = 0;
        g_atrasThrows = false;
        // The name is captured by value because the factory runs later, when the list this loop
        // walks over is gone.
        for (const QString& name : {Windows::MapFan, Windows::MapFan2})
            Windows::Register(name, [name] { return new FakeMapFan(name); });
        for (const QString& name : {Windows::AtrasMap, Windows::AtrasMap98})
            Windows::Register(name, [name] { return new FakeAtras(name); });
        Windows::Register(Windows::WWWForm, [] { return new FakePageViewer; });
        caller = new FakeCaller;
        g_caller = caller;
    }
    // Windows go before the caller, as their events may still ask for its pointer. A name a test
    // has already unregistered is simply unregistered again, and the final flush removes what was
    // left for deferred deletion.
    void TearDown() override
    {
        for (const QString& name : kMapNames + QStringList{Windows::WWWForm}) {
            Windows::Unload(name);
            Windows::Unregister(name);
        }
        delete caller;
        flush();
    }
    // processEvents does not deliver deferred deletions, so they are sent explicitly first.
    // Without that a closed window could still exist when the next check looks for it.
    static void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The fakes carry no Q_OBJECT, so qobject_cast could not tell them apart. The result is null
    // both when no window is loaded and when it is of another type; callers assert on it before
    // use.
    template <class T>
    static T* window(const QString& name)
    {
        return dynamic_cast<T*>(Windows::Find(name));
    }

    ProgramFolder pf{false};
    ServiceRecorder rec;
    FakeCaller* caller = nullptr;
};

// The position most tests use. In milliseconds its latitude is (35*3600 + 40*60 + 7)*1000 + 8*100
// = 128407800, and its longitude 503122100 in the same way.
const MapPosition kTokyo{{"35", "40", "07", "8"}, {"139", "45", "22", "1"}};

// Follows one request from start to end: the texts are built, the window is loaded, the control
// gets both coordinates and one Refresh, and only then is the window shown and captioned.
// DiskCheck=1 keeps the disc question away, and MapFanType=1 picks the first of the two windows.
TEST_F(Dispatch, MapFanWorkedExampleInOrder)
{
    pf.writeIni(QStringLiteral("[Settings]\nDiskCheck=1\nMapFanType=1\n"));
    EXPECT_EQ(MapFanView(caller, kTokyo), MapViewResult::Shown);

    EXPECT_EQ(MapFanLatText, QStringLiteral("N35.40.07.8"));
    EXPECT_EQ(MapFanLonText, QStringLiteral("E139.45.22.1"));
    auto* w = window<FakeMapFan>(Windows::MapFan);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->control.lat, QStringLiteral("N35.40.07.8"));
    EXPECT_EQ(w->control.lon, QStringLiteral("E139.45.22.1"));
    EXPECT_EQ(w->text3->text(), QStringLiteral("N35.40.07.8"));
    EXPECT_EQ(w->text4->text(), QStringLiteral("E139.45.22.1"));
    EXPECT_EQ(w->boxesN(), (QStringList{"35", "40", "07", "8"}));
    EXPECT_EQ(w->boxesE(), (QStringList{"139", "45", "22", "1"}));
    // The whole log is compared, so an extra Refresh, a second show or a caption set after the
    // pointer was restored would fail here.
    EXPECT_EQ(g_log, (QStringList{"load MapFan", "szLatitude=N35.40.07.8", "szLongitude=E139.45.22.1", "Refresh",
                                  "show MapFan", "SetCaption pointer=wait"}));
    EXPECT_TRUE(MapFanViewOpen);
    EXPECT_EQ(MapCallForm.data(), caller);
    EXPECT_TRUE(caller->defaultPointer());
    EXPECT_EQ(Windows::Find(Windows::MapFan2), nullptr);
}

// The boxes are filled from the finished text and not from the separate parts, which shows as soon
// as a part has an unusual length.
TEST_F(Dispatch, MapFanBoxesAreCutAtFixedPlaces)
{
    pf.writeIni(QStringLiteral("[Settings]\nDiskCheck=1\n"));
    struct Case {
        MapPosition pos;
        QString lat, lon;
        QStringList n, e;
    };
    const Case cases[] = {
        // A whole second of tenths: the last box takes the rest of the text.
        {{{"35", "40", "07", "10"}, {"139", "45", "22", "10"}},
         "N35.40.07.10", "E139.45.22.10", {"35", "40", "07", "10"}, {"139", "45", "22", "10"}},
        // An unpadded minute shifts every later box; the callers pad.
        {{{"35", "5", "07", "8"}, {"139", "45", "22", "1"}},
         "N35.5.07.8", "E139.45.22.1", {"35", "5.", "7.", ""}, {"139", "45", "22", "1"}},
    };
    // The window is not unloaded between the cases, so the second one also shows that an open map
    // gets all its boxes rewritten: the "10" of the first case must give way to an empty text.
    for (const Case& c : cases) {
        EXPECT_EQ(MapFanView(caller, c.pos), MapViewResult::Shown);
        // A missing MapFanType chooses the MapFan II window.
        auto* w = window<FakeMapFan>(Windows::MapFan2);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->text3->text(), c.lat);
        EXPECT_EQ(w->text4->text(), c.lon);
        EXPECT_EQ(w->boxesN(), c.n) << c.lat.toStdString();
        EXPECT_EQ(w->boxesE(), c.e) << c.lon.toStdString();
    }
}

// While MapFanViewOpen is set, a request updates the loaded window and neither loads nor shows it
// again. The flag must fall when the window closes, or later requests would go to a window that no
// longer exists.
TEST_F(Dispatch, SecondRequestOnlyMovesTheOpenMap)
{
    pf.writeIni(QStringLiteral("[Settings]\nDiskCheck=1\n"));
    ASSERT_EQ(MapFanView(caller, kTokyo), MapViewResult::Shown);
    QPointer<FakeMapFan> first = window<FakeMapFan>(Windows::MapFan2);
    g_log.clear();
    FakeCaller other;
    EXPECT_EQ(MapFanView(&other, "34", "41", "13", "0", "135", "30", "07", "9"), MapViewResult::Shown);
    // The caption entry tells the pointer of the fixture's caller, which takes no part in this
    // request; the pointer of the new caller is checked separately below.
    EXPECT_EQ(g_log, (QStringList{"szLatitude=N34.41.13.0", "szLongitude=E135.30.07.9", "Refresh",
                                  "SetCaption pointer=default"}));
    EXPECT_EQ(window<FakeMapFan>(Windows::MapFan2), first.data());
    EXPECT_EQ(first->boxesE(), (QStringList{"135", "30", "07", "9"}));
    // The latest caller replaces the earlier one even though no window was opened.
    EXPECT_EQ(MapCallForm.data(), &other);
    EXPECT_TRUE(other.defaultPointer());

    // Closed by the user: the next request loads and shows it again.
    Windows::Unload(Windows::MapFan2);
    flush();
    EXPECT_FALSE(MapFanViewOpen);
    g_log.clear();
    EXPECT_EQ(MapFanView(caller, kTokyo), MapViewResult::Shown);
    EXPECT_TRUE(g_log.contains("load MapFan2"));
    EXPECT_TRUE(g_log.contains("show MapFan2"));
    EXPECT_TRUE(MapFanViewOpen);
}

// The answer is remembered in MapDiskChecked, and only an OK sets it. A cancelled question comes
// back on the next request, while an accepted one stays answered even after the map window is
// unloaded.
TEST_F(Dispatch, MapFanDiscQuestionOncePerRunUnlessSwitchedOff)
{
    pf.writeIni(QStringLiteral("[Settings]\nDiskCheck=0\n"));
    ScriptedMsgBox msg;
    const QString question = QStringLiteral("MapFanの地図ディスクがセットされていることを確認して下さい。");

    // Cancel: nothing happens but the caller is remembered.
    msg.answer(Vb::Cancel);
    EXPECT_EQ(MapFanView(caller, kTokyo), MapViewResult::Cancelled);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, question);
    EXPECT_EQ(msg.last().title, QStringLiteral("MapFan ActiveXの確認"));
    // DefaultButton2 makes Cancel the default, so pressing Enter without reading does not open the
    // map.
    EXPECT_EQ(msg.last().style, Vb::OKCancel | Vb::Question | Vb::DefaultButton2);
    EXPECT_EQ(MapCallForm.data(), caller);
    EXPECT_FALSE(MapDiskChecked);
    // The text is still empty because the question comes before any position is stored. This needs
    // MapFanLatText to be empty when the test starts.
    EXPECT_TRUE(MapFanLatText.isEmpty());
    EXPECT_TRUE(g_log.isEmpty());
    EXPECT_TRUE(caller->defaultPointer());

    // Asked again, OK; after that never again in this run.
    msg.answer(Vb::OK);
    EXPECT_EQ(MapFanView(caller, kTokyo), MapViewResult::Shown);
    EXPECT_TRUE(MapDiskChecked);
    Windows::Unload(Windows::MapFan2);
    flush();
    EXPECT_EQ(MapFanView(caller, kTokyo), MapViewResult::Shown);
    EXPECT_EQ(msg.count(), 2);
    msg.expectAllUsed();
}

// DiskCheck=1 marks the MapFan disc as checked without a message, but the other program keeps its
// own flag and still asks once. The second AtrasView finds that flag set, so one scripted answer
// is enough for both calls.
TEST_F(Dispatch, DiskCheckSkipsOnlyTheMapFanQuestion)
{
    pf.writeIni(QStringLiteral("[Settings]\nDiskCheck=1\nAtrasVer=0\n"));
    ScriptedMsgBox msg;
    EXPECT_EQ(MapFanView(caller, kTokyo), MapViewResult::Shown);
    EXPECT_EQ(msg.count(), 0);
    EXPECT_TRUE(MapDiskChecked);

    msg.answer(Vb::OK);
    EXPECT_EQ(AtrasView(caller, kTokyo), MapViewResult::Shown);
    EXPECT_EQ(AtrasView(caller, kTokyo), MapViewResult::Shown);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ProAtras97の地図ディスクがセットされていることを確認して下さい。"));
    // Both questions share this title; only their text names the program.
    EXPECT_EQ(msg.last().title, QStringLiteral("MapFan ActiveXの確認"));
    EXPECT_EQ(msg.last().style, Vb::OKCancel | Vb::Question | Vb::DefaultButton2);
    EXPECT_TRUE(AtrasDiskChecked);
}

TEST_F(Dispatch, AtrasQuestionCancelledChangesNothing)
{
    pf.writeIni(QStringLiteral("[Settings]\n"));
    ScriptedMsgBox msg;
    msg.answer(Vb::Cancel);
    // A value no position in this test would give, so any write to the global during the cancelled
    // request would show.
    AtrasLatMs = 7;
    EXPECT_EQ(AtrasView(caller, kTokyo), MapViewResult::Cancelled);
    EXPECT_FALSE(AtrasDiskChecked);
    EXPECT_EQ(AtrasLatMs, 7);
    EXPECT_TRUE(g_log.isEmpty());
    EXPECT_EQ(MapCallForm.data(), caller);
    msg.expectAllUsed();
}

// Checks the conversion to milliseconds together with the choice of the window, as both end in the
// same log entries. A missing AtrasVer acts like 0.
TEST_F(Dispatch, AtrasMillisecondsAndVersion)
{
    struct Case {
        QString ini;
        MapPosition pos;
        qint32 lat, lon;
        QString window;
    };
    // The second case adds 10*100 to 35:40:07 and so reaches 128408000, the value of 35:40:08. In
    // the third only the degrees count: 35*3600000 = 126000000.
    const Case cases[] = {
        {"AtrasVer=0", kTokyo, 128407800, 503122100, Windows::AtrasMap},
        // Ten tenths count as a whole second.
        {"AtrasVer=1", {{"35", "40", "07", "10"}, {"139", "45", "22", "10"}}, 128408000, 503123000,
         Windows::AtrasMap98},
        // Empty texts count as 0.
        {"", {{"35", "", "", ""}, {"", "", "", ""}}, 126000000, 0, Windows::AtrasMap},
    };
    for (const Case& c : cases) {
        pf.writeIni(QStringLiteral("[Settings]\n") + c.ini + QStringLiteral("\n"));
        // The disc question is taken as answered, since this test has no scripted message box.
        AtrasDiskChecked = true;
        g_log.clear();
        EXPECT_EQ(AtrasView(caller, c.pos), MapViewResult::Shown) << c.ini.toStdString();
        EXPECT_EQ(AtrasLatMs, c.lat);
        EXPECT_EQ(AtrasLonMs, c.lon);
        auto* w = window<FakeAtras>(c.window);
        ASSERT_NE(w, nullptr) << c.window.toStdString();
        // The boxes receive the texts untouched: "10" stays "10" and an empty text stays empty,
        // although the milliseconds have carried the first and counted the second as 0.
        EXPECT_EQ(w->boxesN(), QStringList(c.pos.n.begin(), c.pos.n.end()));
        EXPECT_EQ(w->boxesE(), QStringList(c.pos.e.begin(), c.pos.e.end()));
        const QString ms = QStringLiteral("%1 %2").arg(c.lat).arg(c.lon);
        EXPECT_EQ(g_log, (QStringList{"load " + c.window, "SetMapPostion " + ms, "show " + c.window,
                                      "SetCaption " + ms + " pointer=wait"}));
        EXPECT_TRUE(AtrasViewOpen);
        EXPECT_TRUE(caller->defaultPointer());
        // Each case expects a "load" entry, so the window of the case before must be gone.
        Windows::Unload(c.window);
        flush();
        EXPECT_FALSE(AtrasViewOpen);
    }
}

// If the dispatch set AtrasViewOpen after show() without looking at the window, the next request
// would only move a map that had already closed itself. WindowClosed tells the caller apart from a
// real opening, and no caption is set.
TEST_F(Dispatch, SelfClosingAtrasWindowIsNotCountedOpen)
{
    pf.writeIni(QStringLiteral("[Settings]\n"));
    AtrasDiskChecked = true;
    g_atrasSelfCloses = 1;
    EXPECT_EQ(AtrasView(caller, kTokyo), MapViewResult::WindowClosed);
    EXPECT_FALSE(AtrasViewOpen);
    EXPECT_TRUE(caller->defaultPointer());
    EXPECT_EQ(g_log, (QStringList{"load AtrasMap", "SetMapPostion 128407800 503122100", "show AtrasMap",
                                  "no map data"}));
    // The closed window may still wait for its deferred deletion; after the flush it has to be
    // gone from the registry as well.
    flush();
    EXPECT_EQ(Windows::Find(Windows::AtrasMap), nullptr);

    // The next request opens it again (this time the map data is there).
    g_log.clear();
    EXPECT_EQ(AtrasView(caller, kTokyo), MapViewResult::Shown);
    EXPECT_TRUE(g_log.contains("load AtrasMap"));
    EXPECT_TRUE(g_log.contains("show AtrasMap"));
    EXPECT_TRUE(AtrasViewOpen);
    ASSERT_NE(Windows::Find(Windows::AtrasMap), nullptr);
    EXPECT_TRUE(Windows::Find(Windows::AtrasMap)->isVisible());
}

// The same self-closing, but with the map placed as a child of a workspace, where show and close
// reach it through a surrounding subwindow.
TEST_F(Dispatch, SelfClosingAtrasWindowInTheWorkspace)
{
    pf.writeIni(QStringLiteral("[Settings]\nAtrasVer=1\n"));
    AtrasDiskChecked = true;
    QMdiArea area;
    // A child gets its show event only when its parents are visible, and the fake closes itself in
    // that event.
    area.show();
    Windows::SetChildHost([&area](QWidget* w) { area.addSubWindow(w); });
    g_atrasSelfCloses = 1;
    EXPECT_EQ(AtrasView(caller, kTokyo), MapViewResult::WindowClosed);
    EXPECT_FALSE(AtrasViewOpen);
    EXPECT_FALSE(g_log.contains(QStringLiteral("SetCaption 128407800 503122100 pointer=wait")));
    flush();
    EXPECT_EQ(AtrasView(caller, kTokyo), MapViewResult::Shown);
    EXPECT_TRUE(AtrasViewOpen);
    QWidget* w = Windows::Find(Windows::AtrasMap98);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // addSubWindow wraps the map in a QMdiSubWindow, which proves that the host function was used.
    EXPECT_TRUE(w->parentWidget()->inherits("QMdiSubWindow"));
    Windows::Unload(Windows::AtrasMap98);
    flush();
    EXPECT_FALSE(AtrasViewOpen);
    // The host function holds a reference to the local area and must be taken back before that
    // goes out of scope.
    Windows::SetChildHost({});
}

// Goes through the exits other than a plain success, one after another on the same caller. A wait
// pointer left on by one of them would be seen in the check right after it.
TEST_F(Dispatch, PointerIsRestoredOnEveryWayOut)
{
    pf.writeIni(QStringLiteral("[Settings]\nDiskCheck=1\nMapFanType=1\n"));
    AtrasDiskChecked = true;

    // No such window can be made.
    Windows::Unregister(Windows::MapFan);
    EXPECT_EQ(MapFanView(caller, kTokyo), MapViewResult::NoWindow);
    EXPECT_FALSE(MapFanViewOpen);
    EXPECT_TRUE(caller->defaultPointer());

    // A position outside the 32-bit range of the ProAtlas control.
    EXPECT_EQ(AtrasView(caller, {{"35", "40", "07", "8"}, {"999", "00", "00", "0"}}), MapViewResult::BadPosition);
    EXPECT_EQ(Windows::Find(Windows::AtrasMap), nullptr);
    EXPECT_FALSE(AtrasViewOpen);
    EXPECT_TRUE(caller->defaultPointer());

    // A failure inside the map window goes to the caller.
    g_atrasThrows = true;
    EXPECT_THROW(AtrasView(caller, kTokyo), std::runtime_error);
    EXPECT_TRUE(caller->defaultPointer());

    // A caller that is no window at all.
    g_atrasThrows = false;
    // Without a caller there is no pointer to change, yet the map still opens, and the null
    // replaces the caller remembered from the earlier requests.
    EXPECT_EQ(AtrasView(nullptr, kTokyo), MapViewResult::Shown);
    EXPECT_EQ(MapCallForm.data(), nullptr);
}

// Covers the two sources of a map position. Both end in padded texts, which the fixed cutting of
// the MapFan boxes relies on.
TEST(MapPositionTexts, FromPointAndTrackCoordinates)
{
    // A point position: tenths as they are.
    const MapPosition p = MapPositionFromPoint(PntPosiHex("35", "40", "07", "8"), PntPosiHex("139", "45", "22", "1"));
    EXPECT_EQ(MapFanLatitudeText(p), QStringLiteral("N35.40.07.8"));
    EXPECT_EQ(MapFanLongitudeText(p), QStringLiteral("E139.45.22.1"));
    // Single digits are padded to two places, the degrees of the longitude to three.
    const MapPosition low = MapPositionFromPoint(PntPosiHex("5", "4", "3", "0"), PntPosiHex("9", "8", "7", "2"));
    EXPECT_EQ(MapFanLatitudeText(low), QStringLiteral("N05.04.03.0"));
    EXPECT_EQ(MapFanLongitudeText(low), QStringLiteral("E009.08.07.2"));

    // A track position: eightieths become tenths, halves to the even one.
    struct Case {
        QString eightieths;
        QString tenths;
    };
    // The value is divided by 8: 4 gives 0.5 and goes to 0, 12 gives 1.5 and goes to 2, 36 gives
    // 4.5 and goes to 4. 76 gives 9.5 and becomes "10", which is not carried into the seconds. An
    // empty text stays empty.
    const Case cases[] = {{"0", "0"}, {"4", "0"}, {"12", "2"}, {"36", "4"}, {"44", "6"},
                          {"62", "8"}, {"76", "10"}, {"80", "10"}, {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(TrackTenthsText(c.eightieths), c.tenths) << c.eightieths.toStdString();
        const auto boxes = TrackTextsToMap({"35", "40", "07", c.eightieths});
        EXPECT_EQ(boxes[3], c.tenths);
        EXPECT_EQ(boxes[0], QStringLiteral("35"));
    }
    const MapPosition t = MapPositionFromTrack(TrcPosiHex("35", "40", "07", "44"), TrcPosiHex("139", "45", "22", "62"));
    EXPECT_EQ(MapFanLatitudeText(t), QStringLiteral("N35.40.07.6"));
    EXPECT_EQ(MapFanLongitudeText(t), QStringLiteral("E139.45.22.8"));
    EXPECT_EQ(AtrasMilliseconds(t.n[0], t.n[1], t.n[2], t.n[3]), 128407600);
}

// 596:31:23.6 is 2147483600 ms, just within 2147483647; one tenth more is 2147483700 and gives no
// value. Letters count as 0 and "1x" as 1, so the last line is one minute plus two tenths, 60200.
TEST(MapPositionTexts, MillisecondsRange)
{
    EXPECT_EQ(AtrasMilliseconds("596", "31", "23", "6"), 2147483600);
    EXPECT_EQ(AtrasMilliseconds("596", "31", "23", "7"), std::nullopt);
    EXPECT_EQ(AtrasMilliseconds("-35", "0", "0", "0"), -126000000);
    EXPECT_EQ(AtrasMilliseconds("abc", "1x", "", "2"), 60200);
}

// Each index has its own folder setting OverDrive0 to OverDrive3 and its own page name. OthCheck0
// must be 1 for anything to open, and DocOption decides between the built-in viewer and a started
// program.
TEST_F(Dispatch, OverlayMenuPages)
{
    QDir(pf.path()).mkpath(QStringLiteral("HOLIDAY"));
    // Written in capitals, while the page is otherwise named Eastmenu.htm, so the case with this
    // folder passes only if the lookup ignores letter case and hands over the name found on disk.
    TestSupport::WriteAll(pf.file(QStringLiteral("HOLIDAY/EASTMENU.HTM")), "<html></html>");
    const QString longFolder = pf.file(QStringLiteral("HOLIDAY"));
    const QString exclaimed = QStringLiteral("ｵｰﾊﾞﾚｲﾃﾞｨｽｸのﾒﾆｭｰ表示は、CD-ROMを直接指定しないと正常に再生できない場合があります。");

    struct Case {
        QString ini;
        int index;
        QStringList messages;  // expected, in order
        QStringList log;
        QStringList starts;  // program, then its arguments
    };
    const QString noViewer = QStringLiteral("ﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰの出力環境がありません。\r環境設定を確認してください。");
    const Case cases[] = {
        // Without OthCheck0 every page is refused.
        {"", 1, {noViewer}, {}, {}},
        {"OthCheck0=0\nOverDrive1=D:", 1, {noViewer}, {}, {}},
        // A drive root: no warning; the built-in viewer navigates and shows.
        {"OthCheck0=1\nOverDrive1=D:", 1, {}, {"load WWWForm", "Navigate D:/Eastmenu.htm", "show WWWForm"}, {}},
        {"OthCheck0=1\nOverDrive0=E:\\", 0, {}, {"load WWWForm", "Navigate E:/sam2.htm", "show WWWForm"}, {}},
        // A folder deeper than a root warns first; the page is found in any case.
        {"OthCheck0=1\nOverDrive1=" + longFolder, 1, {exclaimed},
         {"load WWWForm", "Navigate " + pf.file("HOLIDAY/EASTMENU.HTM"), "show WWWForm"}, {}},
        // Default folder C:, index 3.
        {"OthCheck0=1", 3, {}, {"load WWWForm", "Navigate C:/Mainmenu.htm", "show WWWForm"}, {}},
        // Another browser: the configured name exactly, the page as one argument.
        {"OthCheck0=1\nDocOption=1\nOverDrive2=D:\nWWWname=/opt/my browser/run \"x\"", 2, {}, {},
         {"/opt/my browser/run \"x\"", "D:/Westmenu.htm"}},
        {"OthCheck0=1\nDocOption=1\nWWWname=", 2,
         {"WWWﾌﾞﾗｳｻﾞの実行ﾌｧｲﾙ名が指定されていません。\r環境設定を確認してください。"}, {}, {}},
    };
    for (const Case& c : cases) {
        pf.writeIni(QStringLiteral("[Settings]\n") + c.ini + QStringLiteral("\n"));
        ScriptedMsgBox msg;
        // One OK for each expected message; the count asserted after the call shows a missing or
        // an extra one.
        for (int i = 0; i < c.messages.size(); ++i)
            msg.answer(Vb::OK);
        g_log.clear();
        rec.starts.clear();
        OverMenuView(c.index);
        ASSERT_EQ(msg.count(), c.messages.size()) << c.ini.toStdString();
        for (int i = 0; i < msg.count(); ++i) {
            EXPECT_EQ(msg.messages()[static_cast<size_t>(i)].text, c.messages[i]);
            EXPECT_EQ(msg.messages()[static_cast<size_t>(i)].style, Vb::Exclamation);
            EXPECT_EQ(msg.messages()[static_cast<size_t>(i)].title, AppTitle);
        }
        EXPECT_EQ(g_log, c.log) << c.ini.toStdString();
        if (c.starts.isEmpty()) {
            EXPECT_TRUE(rec.starts.empty());
        } else {
            ASSERT_EQ(rec.starts.size(), 1u);
            EXPECT_EQ(rec.starts[0].program, c.starts[0]);
            // The program name keeps its space and quotes, and the page is a single argument, so
            // nothing is split as a command line would be.
            EXPECT_EQ(rec.starts[0].arguments, c.starts.mid(1));
        }
        Windows::Unload(Windows::WWWForm);
        flush();
    }
}

// An open viewer is used again: the second page brings neither a load nor a show entry, and the
// folder is read from the setting of the new index.
TEST_F(Dispatch, OverlayMenuOpenViewerOnlyNavigates)
{
    pf.writeIni(QStringLiteral("[Settings]\nOthCheck0=1\nOverDrive0=D:\nOverDrive3=F:\n"));
    OverMenuView(0);
    QPointer<QWidget> viewer = Windows::Find(Windows::WWWForm);
    ASSERT_NE(viewer, nullptr);
    g_log.clear();
    OverMenuView(3);
    EXPECT_EQ(Windows::Find(Windows::WWWForm), viewer.data());
    EXPECT_EQ(g_log, (QStringList{"Navigate F:/Mainmenu.htm"}));
}

TEST_F(Dispatch, OverlayMenuBrowserStartFailure)
{
    pf.writeIni(QStringLiteral("[Settings]\nOthCheck0=1\nDocOption=2\nOverDrive1=D:\nWWWname=/nonexistent/browser\n"));
    // This launcher starts nothing and reports failure, so the test does not depend on which
    // programs the machine has.
    Services::SetLauncher([](const QString&, const QStringList&) { return false; });
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    OverMenuView(1);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("WWWﾌﾞﾗｳｻﾞの起動に失敗しました。\r/nonexistent/browser"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
}

// ReportMapView returns true for Shown alone. Cancelled and WindowClosed return false in silence,
// and the other failures give one message whose program name follows MapFanType or AtrasVer, with
// the older program named when the setting is missing.
TEST_F(Dispatch, EveryFailedResultIsToldOnceNamingTheConfiguredWindow)
{
    struct Case {
        QString ini;
        MapViewResult result;
        MapProgram program;
        QString message;  // empty: nothing said
    };
    const QString noWindow = QStringLiteral("の地図ウィンドウを開くことができませんでした。\r環境設定及び動作環境を確認してください。");
    const Case cases[] = {
        {"", MapViewResult::Shown, MapProgram::MapFan, {}},
        {"", MapViewResult::Cancelled, MapProgram::Atras, {}},
        // The window that closed itself has said why.
        {"", MapViewResult::WindowClosed, MapProgram::Atras, {}},
        {"", MapViewResult::NoWindow, MapProgram::MapFan, "MapFanⅡ" + noWindow},
        {"MapFanType=1", MapViewResult::NoWindow, MapProgram::MapFan, "MapFanⅢ" + noWindow},
        {"AtrasVer=1", MapViewResult::NoWindow, MapProgram::Atras, "ProAtras98" + noWindow},
        {"", MapViewResult::BadPosition, MapProgram::Atras,
         QStringLiteral("この位置はProAtras97の地図に表示できません。\r緯度・経度を確認してください。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        pf.writeIni(QStringLiteral("[Settings]\n") + c.ini + QStringLiteral("\n"));
        ScriptedMsgBox msg;
        if (!c.message.isEmpty())
            msg.answer(Vb::OK);
        EXPECT_EQ(ReportMapView(c.result, c.program), c.result == MapViewResult::Shown);
        if (c.message.isEmpty()) {
            EXPECT_EQ(msg.count(), 0);
        } else {
            ASSERT_EQ(msg.count(), 1);
            EXPECT_EQ(msg.last().text, c.message);
            EXPECT_EQ(msg.last().style, Vb::Exclamation);
        }
    }
}

// A folder warns unless it is a volume's root or a bare drive letter, with or without a closing
// separator. A path that does not exist counts as below a root and warns too.
TEST_F(Dispatch, OverlayMenuWarnsOnlyBelowTheRootOfAMountedVolume)
{
    // A real mount root of this machine (the volume of the test's own
    // folder, as a disc mounts at /media/USER/LABEL) and a folder below it.
    const QString root = QStorageInfo(pf.path()).rootPath();
    ASSERT_FALSE(root.isEmpty());
    const QString below = pf.path();
    // The cases need two different places, so the test cannot run where its own folder is itself a
    // mount root.
    ASSERT_NE(QDir::cleanPath(below), QDir::cleanPath(root));
    const QString exclaimed = QStringLiteral("ｵｰﾊﾞﾚｲﾃﾞｨｽｸのﾒﾆｭｰ表示は、CD-ROMを直接指定しないと正常に再生できない場合があります。");
    struct Case {
        QString folder;
        bool warns;
    };
    const Case cases[] = {
        {root, false},
        {root + QStringLiteral("/"), false},
        {below, true},
        {below + QStringLiteral("/"), true},
        {QStringLiteral("/no/such/disc"), true},
        // Drive letters as settings written elsewhere hold them.
        {QStringLiteral("D:"), false},
        {QStringLiteral("Q:\\"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        pf.writeIni(QStringLiteral("[Settings]\nOthCheck0=1\nOverDrive1=") + c.folder + QStringLiteral("\n"));
        ScriptedMsgBox msg;
        if (c.warns)
            msg.answer(Vb::OK);
        OverMenuView(1);
        ASSERT_EQ(msg.count(), c.warns ? 1 : 0);
        if (c.warns) {
            EXPECT_EQ(msg.last().text, exclaimed);
        }
        Windows::Unload(Windows::WWWForm);
        flush();
    }
}

}  // namespace
