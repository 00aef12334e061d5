// A disc viewer's list at the largest disc, 12,000 entries: the fill, the
// rebuild of a filled list and the recount of its selection (one block and
// a scattered selection), each with the shown window laid out and painted.
#include "core/General.h"
#include "core/MsgBox.h"
#include "discs/forms/OvisRom.h"

#include "bench/WidgetBenchMain.h"

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Entries = 12000;

QVector<DiscRow> discRows()
{
    QVector<DiscRow> rows;
    rows.reserve(Entries);
    for (int i = 0; i < Entries; ++i)
        rows.append({{QStringLiteral("一般道"), QStringLiteral("東京都"), QStringLiteral("千代田区"),
                      QStringLiteral("国道%1号").arg(i % 500), QStringLiteral("35°40'%1\"").arg(i % 60),
                      QStringLiteral("139°45'%1\"").arg(i % 60)},
                     i % 2});
    return rows;
}

struct Shown {
    OvisRom viewer;
    Shown()
    {
        viewer.resize(900, 500);
        viewer.show();
        QApplication::processEvents();
    }
};

void BM_Fill(benchmark::State& state)
{
    Shown s;
    const QVector<DiscRow> rows = discRows();
    for (auto _ : state) {
        state.PauseTiming();
        s.viewer.ClearList(0);
        QApplication::processEvents();
        state.ResumeTiming();
        // Appended one by one, as a reader does, then shown.
        for (const DiscRow& r : rows)
            s.viewer.AppendRow(0, r);
        s.viewer.RefreshList(0);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

void BM_Rebuild(benchmark::State& state)
{
    Shown s;
    const QVector<DiscRow> rows = discRows();
    s.viewer.SetRows(0, rows);
    for (auto _ : state) {
        s.viewer.SetRows(0, rows);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);

void BM_Recount(benchmark::State& state)
{
    Shown s;
    s.viewer.SetRows(0, discRows());
    if (state.range(0)) {
        QList<int> everyOther;
        for (int i = 0; i < Entries; i += 2)
            everyOther.append(i);
        s.viewer.SelectRows(0, everyOther);
    } else {
        s.viewer.Edit_AllSelect_Click();
    }
    QApplication::processEvents();
    for (auto _ : state) {
        s.viewer.UpdateSelectStatus(0);
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) ? "every other entry" : "all entries");
}
BENCHMARK(BM_Recount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
