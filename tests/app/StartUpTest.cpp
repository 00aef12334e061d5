// The whole program as it starts: the main window with the real editors.
#include "core/General.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/Windows.h"
#include "points/forms/PointWindows.h"
#include "points/forms/Wendlock.h"
#include "tests/support/Scripted.h"
#include "tracks/forms/TrackWindows.h"
#include "tracks/forms/Wendlock2.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {
void flush()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}
}  // namespace

TEST(StartUp, BothEditorsRunTheirFirstActivationInTheFrame)
{
    TestSupport::ProgramFolder pf;
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=%1\n").arg(pf.path()));
    RegisterPointWindows();
    RegisterTrackWindows();
    auto frame = std::make_unique<MDIForm1>();
    frame->StartUp(QString());
    flush();

    auto* points = WindowAs<Wendlock>(Windows::PointEditor);
    auto* track = WindowAs<Wendlock2>(Windows::TraceEditor);
    ASSERT_NE(points, nullptr);
    ASSERT_NE(track, nullptr);
    // Each first activation made new data and cleared the loading state.
    EXPECT_FALSE(points->FirstProc);
    EXPECT_FALSE(track->FirstProc);
    EXPECT_FALSE(General::DataLoading);
    EXPECT_FALSE(General::MapTransferring);
    EXPECT_EQ(points->Points().DataType, QStringLiteral("PONT1.01"));
    EXPECT_EQ(points->windowTitle(), QStringLiteral("地点登録データ - 無題 -"));
    // The point editor is the active one and names itself in the frame.
    EXPECT_EQ(frame->StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("地点登録"));
    EXPECT_EQ(General::MapCallForm.data(), points);

    // Activating the track editor names it instead.
    frame->MDIClient->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(track->parentWidget()));
    flush();
    EXPECT_EQ(frame->StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("走行軌跡"));

    for (const QString& name : Windows::ShutdownOrder())
        Windows::Unload(name);
    flush();
    frame.reset();
    Windows::Unregister(Windows::PointEditor);
    Windows::Unregister(Windows::TraceEditor);
    Windows::Unregister(Windows::PointProp);
    Windows::Unregister(Windows::PointProp2);
}
