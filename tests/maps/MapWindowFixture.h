// What the map window tests share: the main window around the map windows,
// a mouse click, and a track editor with three rows for the driving
// demonstration.
#pragma once

#include "core/General.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MapWindow.h"
#include "core/forms/Windows.h"
#include "maps/forms/MapWindows.h"
#include "tests/support/Scripted.h"
#include "tracks/forms/TrackWindows.h"
#include "tracks/forms/Wendlock2.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace MapTests {

inline void Flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A click without a drag at a pixel of w.
inline void Click(QWidget* w, QPointF at)
{
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// The eight position boxes of a map window, latitude first.
inline QStringList Boxes(IMapWindow* w)
{
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << w->PosiDataN(i)->text();
    for (int i = 0; i < 4; ++i)
        out << w->PosiDataE(i)->text();
    return out;
}

// The three track rows of the demonstration, 1 and 2 seconds apart.
inline const QString TrackLat[3] = {QStringLiteral("0FACBE33"), QStringLiteral("0FACC633"), QStringLiteral("0FACCE33")};
inline const QString TrackLon[3] = {QStringLiteral("3D6A90CD"), QStringLiteral("3D6AA0CD"), QStringLiteral("3D6AB0CD")};

// The main window shown, the map windows registered; all closed after.
class MapWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapWindows();
        frame = std::make_unique<MDIForm1>();
        frame->resize(1200, 900);
        frame->show();
        Flush();
    }
    void TearDown() override
    {
        if (auto* ed = WindowAs<Wendlock2>(Windows::TraceEditor))
            ed->setUpDateFlg(false);
        for (const QString& n : Windows::ShutdownOrder())
            Windows::Unload(n);
        Flush();
        frame.reset();
        Flush();
        for (const QString& n : Windows::ShutdownOrder())
            Windows::Unregister(n);
    }

    // The track editor with the three rows, the first current.
    Wendlock2* TrackEditor()
    {
        RegisterTrackWindows();
        auto* ed = qobject_cast<Wendlock2*>(Windows::Load(Windows::TraceEditor));
        if (!ed)
            return nullptr;
        ed->SetFirstProc(false);  // its first activation would start a new track
        General::DataLoading = false;
        General::TrackList& t = ed->Track();
        t.clearRows();
        for (int i = 0; i < 3; ++i) {
            t.PointName.append(QString::number(i + 1));
            t.PosiDataNList.append(TrackLat[i]);
            t.PosiDataEList.append(TrackLon[i]);
        }
        General::SelTraceIndex = 0;
        ed->SetListView();
        return ed;
    }
    // Runs the demonstration forward to its end; what seen() gives after
    // each tick.
    static QStringList Drive(Wendlock2* ed, const std::function<QString()>& seen)
    {
        ed->Drive_Click(0);
        QStringList out;
        for (int i = 0; i < 5 && ed->DriveTimer->isActive(); ++i) {
            ed->DriveTimer_Timer();
            out << seen();
        }
        return out;
    }

    TestSupport::ProgramFolder pf;
    TestSupport::ScriptedMsgBox msg;
    std::unique_ptr<MDIForm1> frame;
};

}  // namespace MapTests
