// A loaded track editor over a temporary program folder, with a recording
// fake of the map dispatch, for the track window tests.
#pragma once

#include "core/General.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/ListModel.h"
#include "core/forms/Windows.h"
#include "tests/support/Scripted.h"
#include "tracks/forms/PointProp2.h"
#include "tracks/forms/TrackMaps.h"
#include "tracks/forms/TrackWindows.h"
#include "tracks/forms/Wendlock2.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>
#include <vector>

namespace TrackTest {

// One call to the map dispatch, kept as the handler in SetUp received it so that tests can compare
// it afterwards.
struct MapCall {
    TrackMaps::Kind kind;
    QObject* caller;
    QStringList texts;
};

// Small values keep their leading zero: 0x0FACBE33 gives "0FACBE33", eight digits.
inline QString hex8(quint32 v) { return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper(); }

// Distinct positions: row i at 35°N + i seconds, 139°E + 2i seconds.
inline QString latOf(int i) { return hex8(0x0FACBE33u + 2048u * static_cast<quint32>(i)); }
// One second is 2048 units, so lonOf(1) is 3D6A90CD + 1000 hex = 3D6AA0CD.
inline QString lonOf(int i) { return hex8(0x3D6A90CDu + 4096u * static_cast<quint32>(i)); }

class TrackWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes first, since Load finds the editor by its registered name.
        RegisterTrackWindows();
        w = qobject_cast<Wendlock2*>(Windows::Load(Windows::TraceEditor));
        ASSERT_NE(w, nullptr);
        // A new track has been made: from now on changes are marked.
        General::DataLoading = false;
        // The handler only records. It captures this fixture, so TearDown must put the previous
        // one back.
        oldMap = TrackMaps::SetHandler([this](TrackMaps::Kind k, QObject* c, const QStringList& t) {
            maps.push_back({k, c, t});
        });
    }
    void TearDown() override
    {
        TrackMaps::SetHandler(oldMap);
        for (const QString& name : {Windows::PointProp2, Windows::TraceEditor}) {
            // Clearing the change mark first keeps a changed editor from asking its closing
            // question during the unload.
            if (auto* ed = WindowAs<Wendlock2>(name))
                ed->setUpDateFlg(false);
            Windows::Unload(name);
        }
        // No event loop runs here, so deferred deletions have to be delivered by hand before the
        // names are unregistered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Windows::Unregister(Windows::TraceEditor);
        Windows::Unregister(Windows::PointProp2);
    }

    // Gives the editor n rows (latOf/lonOf), row `current` current.
    void fill(int n, int current = 0)
    {
        // The three lists are parallel: row i needs an entry in each.
        General::TrackList& t = w->Track();
        t.clearRows();
        for (int i = 0; i < n; ++i) {
            t.PointName.append(QString::number(i + 1));
            t.PosiDataNList.append(latOf(i));
            t.PosiDataEList.append(lonOf(i));
        }
        // Set before SetListView, which builds the view from the track and this index.
        General::SelTraceIndex = current;
        w->SetListView();
    }

    QString cell(int row, int column) const { return w->Model->index(row, column).data().toString(); }

    void selectRows(const QList<int>& rows)
    {
        // Selecting through the selection model does not move the current row; tests choose that
        // with fill.
        QItemSelectionModel* sel = w->ListView1->selectionModel();
        sel->clearSelection();
        for (int r : rows)
            sel->select(w->Model->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    PointProp2* openProp()
    {
        w->Edit_Prop_Click();
        return WindowAs<PointProp2>(Windows::PointProp2);
    }

    TestSupport::ProgramFolder pf;
    TestSupport::ScriptedMsgBox msg;
    TestSupport::ServiceRecorder rec;
    // Not owned here: TearDown unloads the window by name, and a test that closes it resets this
    // pointer.
    Wendlock2* w = nullptr;
    std::vector<MapCall> maps;
    TrackMaps::Handler oldMap;
};

}  // namespace TrackTest
