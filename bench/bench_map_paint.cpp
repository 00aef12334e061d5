// One paint of the stand-in map (640 x 480, every layer on) at 全国図 and at
// 1/80万 over Tokyo Bay: each should stay within a frame (16 ms).
#include "maps/MapData.h"
#include "maps/forms/MapCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const Maps::MapData& data()
{
    static const Maps::MapData d = Maps::MapData::Load(QStringLiteral(TRELLIS_SOURCE_DIR "/data/maps"));
    return d;
}

void BM_Paint(benchmark::State& state)
{
    Maps::MapCanvas canvas(data());
    canvas.setScale(static_cast<double>(state.range(0)));
    // Honshu's middle, or the mouth of Tokyo Bay.
    const bool country = state.range(0) == 6400000;
    canvas.setCentre({(country ? 36.5 : 35.33) * Maps::UnitsPerDegree, (country ? 138.0 : 139.83) * Maps::UnitsPerDegree});
    canvas.style().edging = true;
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        canvas.draw(p, image.rect(), QSizeF(image.size()));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(country ? "全国図" : "1/80万");
}
BENCHMARK(BM_Paint)->Arg(6400000)->Arg(800000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
