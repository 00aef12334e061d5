/*
 * Runs reads in the disc viewer under a splash window and checks what holds during and after them.
 * Most tests replace the viewer's read command; the long one appends a row, runs a callback at a
 * chosen record and then pumps events. The callback either inspects the splash or posts a close,
 * which is handled while the read is still on the stack. Once the pump returns false the reader
 * stops, and the window may go only after the job has ended. The remaining tests cover the
 * splash's layout, a picture that cannot be loaded and the commands held off while a job lives.
 */
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/Twips.h"
#include "discs/forms/OvisRom.h"
#include "discs/forms/SpGIF.h"
#include "tests/discs/DiscViewerFixture.h"

#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <cmath>

using DiscTest::Flush;
using DiscTest::MakeRows;

namespace {

// The splash has no parent, so it is looked up among the application's top-level widgets; null
// means none is visible.
SpGIF* shownSplash()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<SpGIF*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// Hidden splashes count too, so one that was merely hidden after a read is noticed, as is a test's
// own instance.
int splashCount()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<SpGIF*>(w))
            ++n;
    return n;
}

// Gives the tests a read that is long enough to be interrupted at a known record.
class DiscJobTest : public DiscTest::ViewerTest {
protected:
    // A 320 x 240 picture, the size the splash is made for (the shipped
    // standard-monitor opening template).
    QString picture() const { return pf.file(QStringLiteral("myopday_norm.gif")); }

    // A read command that fills n rows under the splash, one per record,
    // with atRow run at one record.
    void longRead(int n, int at, std::function<void(DiscViewer&)> atRow)
    {
        // The command runs after this function has returned, so its arguments are captured by
        // value. Locals that atRow itself refers to must live until the read is over.
        DiscViewer::ReplaceReadCommand(Windows::OvisRom, [this, n, at, atRow](DiscViewer& v) {
            ++reads;
            v.ClearList(0);
            v.ClearList(1);
            v.ReadWithSplash(picture(), [&](DiscJob& job) {
                v.ProgressBar1->setRange(0, n);
                v.ProgressBar1->show();
                for (int i = 0; i < n; ++i) {
                    v.AppendRow(0, MakeRows(1).first());
                    v.ProgressBar1->setValue(i + 1);
                    if (i == at && atRow)
                        atRow(v);
                    // The row is already in the list here, so a read stopped at record i leaves i
                    // + 1 rows.
                    if (!job.Pump())
                        return;
                }
            });
            v.View_All_Click();
        });
    }
};

}  // namespace

TEST_F(DiscJobTest, SplashOverAStandardPictureBlinksAndGoesAfterTheRead)
{
    ASSERT_EQ(QImage(picture()).size(), QSize(320, 240));
    // Values are copied during the read because the splash is gone when the checks run. The
    // defaults are chosen to fail if the callback never fills them.
    struct Seen {
        bool shown = false;
        QSize picture;
        QRect notice;
        bool noticeVisible = false;
        bool blinked = false;
        bool viewerEnabled = true;
        bool readDisabled = false;
        int interval = 0;
        QPoint at;
    } seen;
    makeFrame();
    // Away from the screen's origin, the frame's own position has to enter the splash's place.
    frame->move(100, 50);
    Flush();
    longRead(3, 1, [&seen](DiscViewer& v) {
        SpGIF* s = shownSplash();
        if (!s)
            return;
        seen.shown = true;
        seen.picture = s->Picture1->size();
        seen.notice = s->Label1->geometry();
        seen.noticeVisible = s->Label1->isVisible();
        seen.interval = s->Timer1->isActive() ? s->Timer1->interval() : 0;
        // Calling the handler directly blinks the notice without waiting for the interval; the
        // second call blinks it once more.
        s->Timer1_Timer();
        seen.blinked = s->Label1->isHidden();
        s->Timer1_Timer();
        seen.viewerEnabled = v.isEnabled();
        seen.readDisabled = !v.mnuFile_Read->isEnabled();
        seen.at = s->pos();
    });
    auto* v = open(Windows::OvisRom);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.picture, QSize(320, 240));
    EXPECT_EQ(seen.notice, QRect(0, Twips::ToPixels(3300), Twips::ToPixels(4815), Twips::ToPixels(255)));
    EXPECT_TRUE(seen.noticeVisible);
    EXPECT_TRUE(seen.blinked);
    EXPECT_EQ(seen.interval, 800);
    EXPECT_FALSE(seen.viewerEnabled);
    EXPECT_TRUE(seen.readDisabled);
    // Centred on the main window's outer frame.
    const QRect m = frame->frameGeometry();
    // The shown splash no longer exists, so a fresh one supplies the frame width for the expected
    // place.
    SpGIF probe;
    const double left = (Twips::FromPixels(m.width()) - Twips::FromPixels(probe.frameGeometry().width())) / 2.0 +
                        Twips::FromPixels(m.x());
    // One pixel is allowed for rounding between twips and pixels.
    EXPECT_NEAR(seen.at.x(), Twips::ToPixels(left), 1);
    // After the read: no splash, the window enabled, the rows shown.
    EXPECT_EQ(splashCount(), 1);  // the probe
    EXPECT_TRUE(v->isEnabled());
    EXPECT_TRUE(v->mnuFile_Read->isEnabled());
    EXPECT_TRUE(v->ProgressBar1->isHidden());
    EXPECT_EQ(v->StatusBar1->panelText("PointNum"), "3件");
}

TEST_F(DiscJobTest, SplashLayoutFixedClientAndSmallPicture)
{
    SpGIF s;
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(s.parentWidget(), nullptr);
    EXPECT_EQ(s.contentsRect().size(), QSize(Twips::ToPixels(4860), Twips::ToPixels(3660)));
    // A low picture shrinks the box: the notice falls outside it.
    QImage low(320, 200, QImage::Format_RGB32);
    low.fill(Qt::blue);
    ASSERT_TRUE(low.save(pf.file(QStringLiteral("low.png"))));
    ASSERT_TRUE(s.LoadPicture(pf.file(QStringLiteral("low.png"))));
    EXPECT_EQ(s.Picture1->size(), QSize(320, 200));
    // At 15 twips to the pixel the notice starts at 3300 / 15 = 220, below a picture 200 high but
    // inside one of 240.
    EXPECT_FALSE(s.Picture1->rect().intersects(s.Label1->geometry()));
}

TEST_F(DiscJobTest, UnreadablePictureLeavesNoSplashAndTheWindowEnabled)
{
    TestSupport::WriteAll(pf.file(QStringLiteral("Mainmenu.gif")), "not a picture");
    // Starts as a value the test does not expect, so NoPicture can only come from the call.
    DiscViewer::SplashRead result = DiscViewer::SplashRead::Read;
    bool readerRan = false;
    DiscViewer::ReplaceReadCommand(Windows::OvisRom, [&](DiscViewer& v) {
        result = v.ReadWithSplash(pf.file(QStringLiteral("Mainmenu.gif")), [&](DiscJob&) { readerRan = true; });
        v.View_All_Click();
    });
    auto* v = open(Windows::OvisRom);
    EXPECT_EQ(result, DiscViewer::SplashRead::NoPicture);
    EXPECT_FALSE(readerRan);
    EXPECT_EQ(splashCount(), 0);
    EXPECT_TRUE(v->isEnabled());
    EXPECT_TRUE(v->mnuFile_Read->isEnabled());
}

TEST_F(DiscJobTest, JobCommandsAreOffWhileAJobRunsAndASecondJobCannotStart)
{
    fakeRead(Windows::OvisRom, 4);
    auto* v = open(Windows::OvisRom);
    // Copying needs a selected row; without one the command would be off anyway and the checks
    // inside the job would prove nothing.
    click(v->ListView1[0], 0);
    ASSERT_TRUE(enabled(v, "Edit_Copy"));
    {
        // The job lasts as long as this scope; its destructor must switch the commands back on for
        // the checks after it.
        DiscJob job(*v);
        ASSERT_TRUE(job.Started());
        for (const char* n : {"mnuFile_Read", "File_Export", "Edit_Copy", "mnuPopup_Edit_Copy", "Edit_ClipCopy",
                              "mnuPopup_Clip_Copy", "View_Select"})
            EXPECT_FALSE(enabled(v, n)) << n;
        // A recount meanwhile keeps them off.
        v->UpdateSelectStatus(0);
        EXPECT_FALSE(enabled(v, "Edit_Copy"));
        DiscJob second(*v);
        EXPECT_FALSE(second.Started());
        EXPECT_EQ(v->ReadWithSplash(pf.file(QStringLiteral("myopday_norm.gif")), [](DiscJob&) {}),
                  DiscViewer::SplashRead::Busy);
        const int before = reads;
        // The direct call goes past the disabled menu entry, so the handler itself has to refuse
        // while a job runs.
        v->mnuFile_Read_Click();
        EXPECT_EQ(reads, before);
    }
    EXPECT_TRUE(enabled(v, "mnuFile_Read"));
    EXPECT_TRUE(enabled(v, "View_Select"));
    EXPECT_TRUE(enabled(v, "Edit_Copy"));
    EXPECT_TRUE(enabled(v, "File_Export"));
}

TEST_F(DiscJobTest, CloseDuringALongFillEndsTheJobThenTheWindow)
{
    // QPointer turns null when the viewer is deleted, which tells real deletion from mere closing.
    QPointer<DiscViewer> viewer;
    int rowsAtClose = -1;
    longRead(5000, 100, [&](DiscViewer& v) {
        viewer = &v;
        // The close box, while the read runs.
        QTimer::singleShot(0, [] { Windows::Unload(Windows::OvisRom); });
    });
    makeFrame();
    Windows::Show(Windows::OvisRom);
    // Ends when the window is no longer found or no close is pending; the 500 rounds keep a
    // failure from hanging the test.
    for (int i = 0; i < 500 && (!viewer || viewer->CloseRequested()) && Windows::Find(Windows::OvisRom); ++i) {
        if (viewer && rowsAtClose < 0 && viewer->CloseRequested())
            rowsAtClose = static_cast<int>(viewer->Rows(0).size());
        QApplication::processEvents();
    }
    Flush();
    EXPECT_EQ(Windows::Find(Windows::OvisRom), nullptr);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_EQ(splashCount(), 0);
    // The record during which the close came was the last.
    EXPECT_EQ(rowsAtClose, 101);
    // It stored its place as any close does.
    EXPECT_NE(setting("OvisLeft"), "<missing>");
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(DiscJobTest, ShutdownDuringALongFillIsRepeatedOnceTheJobHasEnded)
{
    QPointer<DiscViewer> viewer;
    bool frameOpenDuringJob = false;
    longRead(5000, 100, [&](DiscViewer& v) {
        viewer = &v;
        // Here the main window is closed instead of the viewer, again from the event loop and not
        // from inside the callback.
        QTimer::singleShot(0, [this] { frame->close(); });
    });
    makeFrame();
    Windows::Show(Windows::OvisRom);
    for (int i = 0; i < 500 && frame->isVisible(); ++i) {
        // A pending close with the frame still visible shows that the first attempt was held back
        // while the viewer finished.
        if (viewer && viewer->CloseRequested())
            frameOpenDuringJob = frameOpenDuringJob || frame->isVisible();
        QApplication::processEvents();
    }
    Flush();
    EXPECT_TRUE(frameOpenDuringJob);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_NE(setting("OvisLeft"), "<missing>");
    EXPECT_NE(setting("MDILeft"), "<missing>");
    // Repeating the close must not set off another read.
    EXPECT_LT(reads, 2);
}
