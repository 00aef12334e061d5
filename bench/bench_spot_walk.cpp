// The West edition's largest genre (KANK, 12,000 spots) walked from a disc
// written from the layout tables, as a read and as the CSV export do, and
// the walk filling the shown West viewer's list.
#include "spots/SpotReader.h"
#include "spots/forms/Holiday.h"
#include "tests/spots/SpotDiscFixture.h"

#include "bench/WidgetBenchMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QTemporaryDir& Disc()
{
    static const QTemporaryDir dir;
    // Both statics are set up on the first call: dir first, then the lambda writes the disc into
    // it. Later calls return the same folder, so the 12,000 spots are not written again for each
    // benchmark.
    static const bool written = [] {
        SpotFixture::WriteDisc(dir.path(), Spots::WestEdition(), {{QStringLiteral("KANK"), SpotFixture::ManySpots(12000)}});
        return true;
    }();
    (void)written;
    return dir;
}

void BM_KankWalk(benchmark::State& state)
{
    Spots::SpotReader reader(Spots::WestEdition());
    reader.SetOverDrivePath(Disc().path() + QLatin1Char('/'));
    for (auto _ : state) {
        qint64 rows = 0;
        // The comma expression counts the row and then yields true, so the callback returns true
        // for every row.
        const auto r = reader.Walk(2, [&rows](const Spots::SpotRow&) { return ++rows, true; });
        // A walk that ended early would look fast, so the status and the row count are both
        // checked.
        if (r.status != Spots::ReadStatus::Ok || rows != 12000)
            state.SkipWithError("walk failed");
    }
    state.SetItemsProcessed(state.iterations() * 12000);
}
BENCHMARK(BM_KankWalk)->Unit(benchmark::kMillisecond);

void BM_KankExport(benchmark::State& state)
{
    Spots::SpotReader reader(Spots::WestEdition());
    reader.SetOverDrivePath(Disc().path() + QLatin1Char('/'));
    for (auto _ : state)
        benchmark::DoNotOptimize(Spots::ExportCsv(reader, 2).bytes.size());
}
BENCHMARK(BM_KankExport)->Unit(benchmark::kMillisecond);

void BM_KankListFill(benchmark::State& state)
{
    HolidayW viewer;
    viewer.resize(900, 500);
    viewer.show();
    QApplication::processEvents();
    Spots::SpotReader& reader = viewer.Reader();
    reader.SetOverDrivePath(Disc().path() + QLatin1Char('/'));
    for (auto _ : state) {
        // Without this the second pass would end with 24,000 rows and fail the check below. Its
        // cost is part of the measured time.
        viewer.ClearList(0);
        reader.Walk(2, [&viewer](const Spots::SpotRow& row) {
            // The picture number is shifted down by one: 1 becomes 0.
            viewer.AppendRow(0, DiscRow{row.columns(), row.picture - 1});
            return true;
        });
        // Runs once per pass, after the last append and not per row; the event processing after it
        // is timed too.
        viewer.RefreshList(0);
        QApplication::processEvents();
        if (viewer.Rows(0).size() != 12000)
            state.SkipWithError("fill failed");
    }
}
BENCHMARK(BM_KankListFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
