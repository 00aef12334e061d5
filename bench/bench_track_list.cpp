// The track editor's list rebuild (SetListView) at the largest track, 3,000
// positions: the rebuild alone, and the rebuild with the shown window laid
// out and painted. Then its selection with every other row selected
// (scattered: one range per row), at 750, 1,500 and 3,000 rows: counting it,
// deleting it, and selecting it one Ctrl+click at a time; the count the
// selection model itself offers (selectedRows) beside it for comparison.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/forms/ListModel.h"
#include "core/TrackList.h"
#include "tracks/TrackEdit.h"
#include "tracks/forms/Wendlock2.h"

#include "bench/WidgetBenchMain.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fillTrack(Wendlock2& w, int n)
{
    General::TrackList& t = w.Track();
    t.clearRows();
    for (int i = 0; i < n; ++i) {
        t.PointName.append(QString::number(i + 1));
        t.PosiDataNList.append(QStringLiteral("%1").arg(0x0FACBE33u + 2048u * i, 8, 16, QLatin1Char('0')).toUpper());
        t.PosiDataEList.append(QStringLiteral("%1").arg(0x3D6A90CDu + 4096u * i, 8, 16, QLatin1Char('0')).toUpper());
    }
}

void BM_SetListView(benchmark::State& state)
{
    Wendlock2 w;
    fillTrack(w, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        General::SelTraceIndex = 1500;
        w.SetListView();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetListView)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_SetListViewShown(benchmark::State& state)
{
    Wendlock2 w;
    w.resize(800, 600);
    w.show();
    fillTrack(w, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        General::SelTraceIndex = 1500;
        w.SetListView();
        w.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SetListViewShown)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_RowTexts(benchmark::State& state)
{
    General::TrackList t;
    for (int i = 0; i < 3000; ++i) {
        t.PosiDataNList.append(QStringLiteral("0FACBE33"));
        t.PosiDataEList.append(QStringLiteral("3D6A90CD"));
    }
    for (auto _ : state) {
        TrackEdit::Renumber(t);
        for (int i = 0; i < t.count(); ++i) {
            benchmark::DoNotOptimize(TrackEdit::LatText(t.PosiDataNList.at(i)));
            benchmark::DoNotOptimize(TrackEdit::LonText(t.PosiDataEList.at(i)));
        }
    }
}
BENCHMARK(BM_RowTexts)->Unit(benchmark::kMicrosecond);

// Every other row of the editor's list, as the one selection a user makes.
QItemSelection everyOtherRow(const Wendlock2& w)
{
    QItemSelection s;
    for (int r = 0; r < w.Model->rowCount(); r += 2)
        s.select(w.Model->index(r, 0), w.Model->index(r, w.Model->columnCount() - 1));
    return s;
}

void BM_CountScatteredSelection(benchmark::State& state)
{
    Wendlock2 w;
    fillTrack(w, static_cast<int>(state.range(0)));
    w.SetListView();
    w.ListView1->selectionModel()->select(everyOtherRow(w), QItemSelectionModel::ClearAndSelect);
    for (auto _ : state)
        w.CheckSelectItemCount();
    state.counters["selected"] = w.SelectedCount();
}
BENCHMARK(BM_CountScatteredSelection)->Arg(750)->Arg(1500)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_CountBySelectedRows(benchmark::State& state)
{
    Wendlock2 w;
    fillTrack(w, static_cast<int>(state.range(0)));
    w.SetListView();
    w.ListView1->selectionModel()->select(everyOtherRow(w), QItemSelectionModel::ClearAndSelect);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.ListView1->selectionModel()->selectedRows().size());
}
BENCHMARK(BM_CountBySelectedRows)->Arg(750)->Arg(1500)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_DeleteScatteredSelection(benchmark::State& state)
{
    SetMsgBoxHandler([](const QString&, int, const QString&) { return static_cast<int>(Vb::Yes); });
    Wendlock2 w;
    for (auto _ : state) {
        state.PauseTiming();
        fillTrack(w, static_cast<int>(state.range(0)));
        General::SelTraceIndex = 0;
        w.SetListView();
        w.ListView1->selectionModel()->select(everyOtherRow(w), QItemSelectionModel::ClearAndSelect);
        state.ResumeTiming();
        w.DataDell();
    }
    state.counters["left"] = w.Track().count();
    SetMsgBoxHandler([](const QString&, int, const QString&) { return static_cast<int>(Vb::OK); });
}
BENCHMARK(BM_DeleteScatteredSelection)->Arg(750)->Arg(1500)->Arg(3000)->Unit(benchmark::kMicrosecond);

// Every other row Ctrl+clicked, each click counted as the editor counts it
// when the mouse button goes up; the time is for all clicks.
void BM_SelectOneClickAtATime(benchmark::State& state)
{
    Wendlock2 w;
    fillTrack(w, static_cast<int>(state.range(0)));
    w.SetListView();
    QItemSelectionModel* sm = w.ListView1->selectionModel();
    for (auto _ : state) {
        sm->clearSelection();
        for (int r = 0; r < w.Model->rowCount(); r += 2) {
            sm->select(w.Model->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            if (state.range(1) != 0)
                w.CheckSelectItemCount();
        }
    }
}
// Second argument 0: the clicks alone, what the selection model itself
// costs without the editor's count.
BENCHMARK(BM_SelectOneClickAtATime)
    ->ArgsProduct({{750, 1500, 3000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
