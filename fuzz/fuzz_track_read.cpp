// libFuzzer target over the track file reader. Each input is a track file;
// what the reader makes of it must hold the list's invariants, and whatever
// it read must survive a write and a second read.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "core/TrackCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Setup {
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz_track_XXXXXX")
                                                                : QDir::tempPath() + QStringLiteral("/fuzz_track_XXXXXX")};
    QString in = dir.filePath(QStringLiteral("IN.TRC"));
    QString out = dir.filePath(QStringLiteral("OUT.TRC"));
    bool writing = false;

    Setup()
    {
        QByteArray tmpl(General::TrackHeaderSize + General::TrackPositionSize * General::MaxTrackPositions, '\0');
        tmpl.replace(0, 8, "TRAC1.00");
        QFile t(dir.filePath(QStringLiteral("NewData.trc")));
        if (!t.open(QIODevice::WriteOnly) || t.write(tmpl) != tmpl.size())
            std::abort();
        t.close();
        Paths::SetAppPathForTest(dir.path());
        Services::SetClock([] { return QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)); });
        SetMsgBoxHandler([this](const QString& text, int style, const QString& title) {
            if (writing && title != QStringLiteral("自動変換の確認")) {
                std::fprintf(stderr, "unexpected message while writing back: %s\n", qPrintable(text));
                std::abort();
            }
            return (style & 7) == Vb::YesNo ? static_cast<int>(Vb::Yes) : static_cast<int>(Vb::OK);
        });
    }
};

void Check(bool ok) {
    if (!ok)
        std::abort();
}

void CheckList(const General::TrackList& t)
{
    const auto n = t.PointName.size();
    Check(n <= General::MaxTrackPositions);
    Check(t.PosiDataNList.size() == n && t.PosiDataEList.size() == n);
    for (qsizetype k = 0; k < n; ++k) {
        Check(t.PointName[k].size() == 4);
        Check(t.PosiDataNList[k].size() == 8 && t.PosiDataEList[k].size() == 8);
        Check(t.PosiDataNList[k][0] < QLatin1Char('8') && t.PosiDataEList[k][0] < QLatin1Char('8'));
    }
}

// One input in four also goes through the write-back round trip, chosen by
// a hash of the whole input so that a run is repeatable.
bool RoundTrip(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    return (h & 3) == 0;
}

}  // namespace

// Allocation stacks are not recorded: the codecs allocate many small strings
// and recording them halves the speed. Set ASAN_OPTIONS to get them back
// when a report needs them.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup s;
    {
        QFile f(s.in);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    General::TrackList track;
    const bool read = General::TraceDataRead(track, s.in);
    CheckList(track);
    Check(!read || General::PointFilePath == s.in);
    if (!read || !RoundTrip(data, size))
        return 0;

    s.writing = true;
    const bool written = General::TraceDataWrite(track, s.out);
    s.writing = false;
    Check(written);
    Check(QFile(s.out).size() == General::TrackHeaderSize + General::TrackPositionSize * track.PointName.size());

    General::TrackList back;
    Check(General::TraceDataRead(back, s.out));
    CheckList(back);
    Check(back.PosiDataNList == track.PosiDataNList && back.PosiDataEList == track.PosiDataEList);
    Check(back.PointName.size() == track.PointName.size());
    return 0;
}
