// The point editor's full list rebuild at the largest data: 100 points,
// with avoid areas and a home among them, unsorted and sorted.
#include "core/General.h"
#include "core/MsgBox.h"
#include "points/PointListRules.h"
#include "points/forms/Wendlock.h"
#include "core/forms/SortCycleProxy.h"

#include "bench/WidgetBenchMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

General::PointList hundredPoints()
{
    General::PointList l;
    l.DataType = QStringLiteral("PONT1.02");
    for (int i = 0; i < General::MaxPoints; ++i) {
        // Rows 0, 20, 40, 60 and 80 get mark 49; the others take i % 49, so row 49 gets 0 and row
        // 50, the one named 自宅, gets 1.
        const QString mark = i % 20 == 0 ? QStringLiteral("49") : QString::number(i % 49);
        l.appendRow(i == 50 ? QStringLiteral("自宅") : QStringLiteral("地点%1").arg(i), QStringLiteral("2001/02/03 04:05:06"),
                    mark, QString::number(i % 35), i % 6 ? QString::number(i % 6) : QStringLiteral("255"),
                    QStringLiteral("ちてん"), QStringLiteral("0312345678"), QStringLiteral("01F82791"),
                    QStringLiteral("07ADB864"));
    }
    return l;
}

void BM_RebuildRows(benchmark::State& state)
{
    const General::PointList base = hundredPoints();
    for (auto _ : state) {
        // RebuildRows gets its own copy in each pass, so nothing it does to l carries into the
        // next one.
        General::PointList l = base;
        benchmark::DoNotOptimize(Points::RebuildRows(l));
    }
}
BENCHMARK(BM_RebuildRows)->Unit(benchmark::kMicrosecond);

void BM_SetListView(benchmark::State& state)
{
    Wendlock w;
    // DataLoading and SelPointIndex are global and outlive a window, so each run sets them itself
    // and does not depend on what ran before.
    General::DataLoading = false;
    w.Points() = hundredPoints();
    General::SelPointIndex = 42;
    // The sort is chosen once, before the loop, so the click itself is not timed.
    if (state.range(0))
        w.ColumnClick(0);
    w.resize(800, 400);
    w.show();
    // The first layout and paint after show() happen here, outside the timed loop.
    QApplication::processEvents();
    for (auto _ : state) {
        w.SetListView();
        // Let the view lay out and paint what changed, as a frame would.
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) ? "sorted by name" : "data order");
}
BENCHMARK(BM_SetListView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
