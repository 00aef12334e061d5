// Feeds arbitrary bytes to the MapFan II track file reader (run with inputs
// up to 70,000 bytes, so that its 3,000-position stop is reached).
#include "FuzzSupport.h"

#include "core/ExchangeImport.h"

using FuzzSupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietOnce(false);
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    General::TrackList track;
    General::MapFan2TraceImportBytes(track, bytes, QStringLiteral("fuzz.trk"));
    const int n = track.count();
    Check(track.PointName.size() == n && track.PosiDataEList.size() == n);
    Check(n <= General::MaxTrackPositions);
    Check(size < 4 ? n == 0 : n <= static_cast<int>((size - 4) / 20 + 1));
    for (int i = 0; i < n; ++i)
        Check(track.PosiDataNList[i].size() == 8 && track.PosiDataEList[i].size() == 8 &&
              track.PointName[i].size() == 4);
    // Only positions the track file can store are taken.
    for (int i = 0; i < n; ++i)
        Check(track.PosiDataNList[i][0] < QLatin1Char('8') && track.PosiDataEList[i][0] < QLatin1Char('8'));
    return 0;
}
