// The track editor's list rebuild (SetListView) at the largest track, 3,000
// positions: the rebuild alone, and the rebuild with the shown window laid
// out and painted.
#include "core/General.h"
#include "core/TrackList.h"
#include "tracks/TrackEdit.h"
#include "tracks/forms/Wendlock2.h"

#include "bench/WidgetBenchMain.h"

#include <QApplication>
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

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
