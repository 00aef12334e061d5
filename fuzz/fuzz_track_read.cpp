// libFuzzer target over the track file reader. Each input is a track file;
// what the reader makes of it must hold the list's invariants, and every
// file that reads must survive a write and a second read field for field,
// and a second write must give the bytes of the first.
#include "FuzzSupport.h"

#include "core/CardLayout.h"
#include "core/General.h"
#include "core/Sjis.h"
#include "core/TrackCodec.h"

using FuzzSupport::Check;

namespace {


void CheckList(const General::TrackList& t)
{
    const auto n = t.PointName.size();
    Check(n <= General::MaxTrackPositions);
    Check(t.PosiDataNList.size() == n && t.PosiDataEList.size() == n);
    for (qsizetype k = 0; k < n; ++k) {
        Check(t.PointName[k] == QStringLiteral("%1").arg(k + 1, 4, 10, QLatin1Char('0')));
        Check(t.PosiDataNList[k].size() == 8 && t.PosiDataEList[k].size() == 8);
        Check(t.PosiDataNList[k][0] < QLatin1Char('8') && t.PosiDataEList[k][0] < QLatin1Char('8'));
    }
}

}  // namespace

FUZZ_SUPPORT_LEAN_ASAN()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzSupport::CardFiles s(QStringLiteral("track"), QStringLiteral("IN.TRC"), QStringLiteral("OUT.TRC"),
                                    QStringLiteral("NewData.trc"), FuzzSupport::TrackTemplate());
    s.WriteInput(data, size);
    General::TrackList track;
    const bool read = General::TraceDataRead(track, s.in);
    CheckList(track);
    Check(!read || General::PointFilePath == s.in);
    if (!read)
        return 0;

    s.writing = true;
    const bool written = General::TraceDataWrite(track, s.out);
    s.writing = false;
    Check(written);
    const QByteArray first = FuzzSupport::FileBytes(s.out);
    Check(first.size() == General::TrackHeaderSize + General::TrackPositionSize * track.PointName.size());

    General::TrackList back;
    Check(General::TraceDataRead(back, s.out));
    CheckList(back);
    Check(back.PointName == track.PointName);
    Check(back.PosiDataNList == track.PosiDataNList && back.PosiDataEList == track.PosiDataEList);
    Check(back.GroupName == track.GroupName);  // after the writer's cut
    Check(back.UpDate == track.UpDate);        // the save time
    // The writer stores the data type's bytes as far as its field reaches.
    Check(back.DataType.left(7) == track.DataType.left(7));
    if (Sjis::Encode(track.DataType).size() <= General::CardHeader::DataTypeReadSize)
        Check(back.DataType == track.DataType);

    s.writing = true;
    Check(General::TraceDataWrite(back, s.out));
    s.writing = false;
    Check(FuzzSupport::FileBytes(s.out) == first);
    return 0;
}
