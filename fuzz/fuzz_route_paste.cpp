// libFuzzer target over the route paste parser: each input is the clipboard
// text. Every record it accepts must be a position the track file can store,
// and the track it gives must save.
#include "FuzzSupport.h"

#include "core/TrackCodec.h"
#include "tracks/RoutePaste.h"

using FuzzSupport::Check;

FUZZ_SUPPORT_LEAN_ASAN()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzSupport::CardFiles s(QStringLiteral("paste"), QStringLiteral("IN.TRC"), QStringLiteral("OUT.TRC"),
                                    QStringLiteral("NewData.trc"), FuzzSupport::TrackTemplate());
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RoutePaste::Parsed parsed = RoutePaste::Parse(text);
    for (const RoutePaste::Row& row : parsed.rows) {
        Check(row.lat.size() == 8 && row.lon.size() == 8);
        Check(row.lat[0] < QLatin1Char('8') && row.lon[0] < QLatin1Char('8'));
    }
    Check(parsed.refused || parsed.rows.size() * 10 <= text.size());

    General::TrackList track;
    track.DataType = QStringLiteral("TRAC1.00");
    track.GroupName = QStringLiteral("paste");
    const RoutePaste::Outcome o = RoutePaste::Apply(track, parsed, text, true);
    Check(track.count() == o.added && o.added <= parsed.rows.size());
    Check(track.count() <= General::MaxTrackPositions);
    Check(track.PointName.size() == track.count() && track.PosiDataEList.size() == track.count());
    if (track.count() == 0)
        return 0;
    s.writing = true;
    Check(General::TraceDataWrite(track, s.out));
    s.writing = false;
    return 0;
}
