// Feeds arbitrary bytes to the MapFan II track file reader.
#include "core/ExchangeImport.h"
#include "core/MsgBox.h"

#include <cstddef>
#include <cstdint>

namespace {
void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        SetMsgBoxHandler([](const QString&, int, const QString&) { return static_cast<int>(Vb::OK); });
        return true;
    }();
    (void)ready;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    General::TrackList track;
    General::MapFan2TraceImportBytes(track, bytes, QStringLiteral("fuzz.trk"));
    const int n = track.count();
    check(track.PointName.size() == n && track.PosiDataEList.size() == n);
    check(n <= General::MaxTrackPositions);
    check(size < 4 ? n == 0 : n <= static_cast<int>((size - 4) / 20 + 1));
    for (int i = 0; i < n; ++i)
        check(track.PosiDataNList[i].size() == 8 && track.PosiDataEList[i].size() == 8 &&
              track.PointName[i].size() == 4);
    return 0;
}
