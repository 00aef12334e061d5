// The card codecs against the plain read of the same bytes: a full point
// file (100 points) and a 3,000-position track, read and written. The
// *VsRaw benchmarks time the codec read and the raw read of the same file
// alternately in one run and report codec / raw as the counter "ratio".
//   build/bench/bench_codecs
#include "core/Coords.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/TrackCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Holds the data and files that the benchmarks share. Members are initialised in declared order,
// so dir has to stay above pointFile and trackFile, whose paths are taken from it. The folder goes
// away with the fixture.
struct Fixture {
    QTemporaryDir dir;
    QString pointFile = dir.filePath(QStringLiteral("BENCH.PNT"));
    QString trackFile = dir.filePath(QStringLiteral("BENCH.TRC"));
    General::PointList points;
    General::TrackList track;

    Fixture()
    {
        // BeginCardWrite loads its template from the application path, so the templates must be in
        // the temporary folder before that path is pointed there and the first write runs.
        for (const char* name : {"NewData.pnt", "NewData.trc"}) {
            if (!QFile::copy(QStringLiteral(TRELLIS_SOURCE_DIR "/data/") + QLatin1String(name),
                             dir.filePath(QLatin1String(name))))
                std::abort();
        }
        Paths::SetAppPathForTest(dir.path());
        // The codecs report failures in message boxes. Aborting here keeps a failing codec from
        // being timed as if it worked; the return is not reached and only gives the lambda its int
        // result.
        SetMsgBoxHandler([](const QString& text, int, const QString&) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
            std::abort();
            return 0;
        });
        points.DataType = QStringLiteral("PONT1.02");
        points.GroupName = QStringLiteral("ベンチマーク");
        // The row number drives the values so that rows differ: k = 50 gets 50 % 49 = 1, then 50 %
        // 20 = 10, then 255 because 50 % 3 is not zero. Rows 0, 3, 6 and so on get 7 instead.
        for (int k = 0; k < General::MaxPoints; ++k)
            points.appendRow(QStringLiteral("地点名称%1").arg(k), QString(), QString::number(k % 49),
                             QString::number(k % 20), QString::number(k % 3 ? 255 : 7),
                             QStringLiteral("ちてんめいしょう"), QStringLiteral("0312345678901234"),
                             General::Hex8(0x01F82791u + k), General::Hex8(0x07ADB864u + k));
        track.DataType = QStringLiteral("TRAC1.00");
        track.GroupName = QStringLiteral("東京から大阪");
        for (int k = 0; k < General::MaxTrackPositions; ++k) {
            track.PointName.append(QString::number(k + 1).rightJustified(4, QLatin1Char('0')));
            // The arithmetic is unsigned. The largest offset, 97 * 2999 = 290,903, stays far from
            // the 32-bit limit, so no value wraps and all positions differ.
            track.PosiDataEList.append(General::Hex8(0x3D6A90CDu + 97u * k));
            track.PosiDataNList.append(General::Hex8(0x0FACBE33u + 89u * k));
        }
        if (!General::PointDataWrite(points, pointFile) || !General::TraceDataWrite(track, trackFile))
            std::abort();
    }
};

Fixture& F()
{
    // Built on the first call and kept until the program ends, so the fixture's own writes happen
    // once for all benchmarks.
    static Fixture f;
    return f;
}

// What every read costs at least: open the file and read it whole into a
// zero-filled buffer of the FileBuf size.
void RawReadOnce(const QString& path)
{
    QByteArray buf(General::FileBufSize, '\0');
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    benchmark::DoNotOptimize(f.read(buf.data(), buf.size()));
    benchmark::DoNotOptimize(buf.data());
}

void RawRead(benchmark::State& state, const QString& path)
{
    for (auto _ : state)
        RawReadOnce(path);
}

void ReadPoints()
{
    // A new list for each read, so the time includes building its rows and nothing is left over
    // from the read before.
    General::PointList list;
    if (!General::PointDataRead(list, F().pointFile))
        std::abort();
    benchmark::DoNotOptimize(list.PointName.data());
}

void ReadTrack()
{
    General::TrackList list;
    if (!General::TraceDataRead(list, F().trackFile))
        std::abort();
    benchmark::DoNotOptimize(list.PointName.data());
}

// Each iteration: 20 codec reads and 20 raw reads, interleaved, each side
// timed on its own; the counters give both and their ratio.
template <typename Read>
void ReadVsRaw(benchmark::State& state, const QString& path, Read read)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration codec{};
    Clock::duration raw{};
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            const auto t0 = Clock::now();
            read();
            // t1 ends the codec read and starts the raw read, so the two intervals meet without a
            // gap, and a drift in machine speed falls on both sides alike.
            const auto t1 = Clock::now();
            RawReadOnce(path);
            const auto t2 = Clock::now();
            codec += t1 - t0;
            raw += t2 - t1;
        }
    }
    // Reads per side, used for the averages: 50 iterations make 1,000 codec reads and 1,000 raw
    // reads.
    const double n = 20.0 * static_cast<double>(state.iterations());
    state.counters["codec_us"] = std::chrono::duration<double, std::micro>(codec).count() / n;
    state.counters["raw_us"] = std::chrono::duration<double, std::micro>(raw).count() / n;
    // Both sums are in the same clock ticks and cover the same number of reads, so unit and n
    // cancel: 300 ticks against 100 give 3.
    state.counters["ratio"] = static_cast<double>(codec.count()) / static_cast<double>(raw.count());
}

// F() is evaluated for the path argument, so the fixture is complete before the timed loop starts.
void BM_PointReadVsRaw(benchmark::State& state) { ReadVsRaw(state, F().pointFile, ReadPoints); }
void BM_TrackReadVsRaw(benchmark::State& state) { ReadVsRaw(state, F().trackFile, ReadTrack); }

void BM_PointRawRead(benchmark::State& state) { RawRead(state, F().pointFile); }
void BM_TrackRawRead(benchmark::State& state) { RawRead(state, F().trackFile); }

void BM_PointRead(benchmark::State& state)
{
    for (auto _ : state)
        ReadPoints();
}

void BM_PointWrite(benchmark::State& state)
{
    for (auto _ : state) {
        if (!General::PointDataWrite(F().points, F().pointFile))
            std::abort();
    }
}

void BM_TrackRead(benchmark::State& state)
{
    for (auto _ : state)
        ReadTrack();
}

void BM_TrackWrite(benchmark::State& state)
{
    for (auto _ : state) {
        if (!General::TraceDataWrite(F().track, F().trackFile))
            std::abort();
    }
}

}  // namespace

BENCHMARK(BM_PointRawRead);
BENCHMARK(BM_PointRead);
BENCHMARK(BM_PointWrite);
BENCHMARK(BM_TrackRawRead);
BENCHMARK(BM_TrackRead);
BENCHMARK(BM_TrackWrite);
BENCHMARK(BM_PointReadVsRaw);
BENCHMARK(BM_TrackReadVsRaw);
BENCHMARK_MAIN();
