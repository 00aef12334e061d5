// The viewers inside a main window, with a read command that the test
// chooses in place of the viewer's own.
#pragma once

#include "core/General.h"
#include "core/Settings.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"
#include "discs/forms/DiscViewer.h"
#include "discs/forms/DiscWindows.h"
#include "tests/support/Scripted.h"
#include "tests/support/WhenShown.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace DiscTest {

// Builds rows that can be told apart by their text: row 2, column 0 holds "r2c0". The icon numbers
// alternate 0, 1, 0, so neighbouring rows differ.
inline QVector<DiscRow> MakeRows(int n, int columns = 6)
{
    QVector<DiscRow> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        DiscRow r;
        for (int c = 0; c < columns; ++c)
            r.cells.append(QStringLiteral("r%1c%2").arg(i).arg(c));
        r.icon = i % 2;
        rows.append(r);
    }
    return rows;
}

// Deferred deletes are sent explicitly because processEvents does not reliably deliver them
// outside a running event loop. Several rounds are made because destroying one object can post
// further events or deletes.
inline void Flush(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Base of the viewer tests. SetUp registers the windows, a test may then install a fake read, and
// open() creates the main window if needed and loads the viewer. TearDown undoes this in reverse,
// so nothing registered here reaches the next test.
class ViewerTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ScriptedMsgBox msg;
    // Null until makeFrame() runs. A test that needs the frame before a viewer exists, for
    // instance to measure the child area, calls makeFrame() itself.
    std::unique_ptr<MDIForm1> frame;
    // Counts the runs of the commands installed by fakeRead, for both viewers together. A viewer's
    // own read does not change it.
    int reads = 0;

    void SetUp() override { RegisterDiscWindows(); }
    void TearDown() override
    {
        // Viewers are unloaded while the frame and their registration still exist. The replaced
        // read commands hold a pointer to this fixture, so they are removed before it is
        // destroyed.
        for (const QString& n : {Windows::HenshinWave, Windows::OvisRom}) {
            Windows::Unload(n);
            DiscViewer::ReplaceReadCommand(n, {});
        }
        Flush();
        frame.reset();
        Flush();
        for (const QString& n : {Windows::HenshinWave, Windows::OvisRom})
            Windows::Unregister(n);
    }

    MDIForm1& makeFrame()
    {
        frame = std::make_unique<MDIForm1>();
        frame->show();
        Flush();
        return *frame;
    }

    // The read command: n rows into the all list, the favourites emptied,
    // then the all list shown (as every read ends).
    void fakeRead(const QString& viewer, int n)
    {
        // The command is kept outside the fixture and captures this, so it is valid only until
        // TearDown replaces it. Install it before open(), since loading a viewer already runs it.
        DiscViewer::ReplaceReadCommand(viewer, [this, n](DiscViewer& v) {
            ++reads;
            // The column count comes from the viewer's own set-up, so the rows fit whichever
            // viewer runs the command.
            v.SetRows(0, MakeRows(n, static_cast<int>(v.Setup().columns.size())));
            v.ClearList(1);
            v.View_All_Click();
        });
    }

    // Shows the viewer from the registry and waits for its load to finish.
    template <class T = DiscViewer>
    T* open(const QString& name)
    {
        if (!frame)
            makeFrame();
        Windows::Show(name);
        // Loading finishes through the event loop, so this pumps events until Loaded() is true.
        // The limit of 200 rounds keeps a viewer that never loads from hanging the test.
        for (int i = 0; i < 200; ++i) {
            auto* v = WindowAs<DiscViewer>(name);
            if (v && v->Loaded())
                break;
            QApplication::processEvents();
        }
        Flush(1);
        return WindowAs<T>(name);
    }

    static QMdiSubWindow* sub(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

    static QAction* item(const DiscViewer* v, const char* name) { return MenuFactory::Item(v, QLatin1String(name)); }
    static bool enabled(const DiscViewer* v, const char* name)
    {
        // A name that does not exist is recorded as a failure as well as returning false, so a
        // misspelt name cannot satisfy an EXPECT_FALSE.
        QAction* a = item(v, name);
        EXPECT_TRUE(a) << name;
        return a && a->isEnabled();
    }
    QString setting(const QString& key) const
    {
        // The default text tells an absent key from one that is stored with an empty value.
        return General::GetIniString(General::SettingsSection, key, QStringLiteral("<missing>"), pf.ini());
    }

    static void click(QTableView* view, int row, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        // Aims at the middle of the row's first cell. The event goes to the viewport, where item
        // views take their mouse input, so the row has to be scrolled into view.
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), button, mods, r.center());
        QApplication::processEvents();
    }
    static void key(QTableView* view, Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(view, k, mods);
        QApplication::processEvents();
    }
};

}  // namespace DiscTest
