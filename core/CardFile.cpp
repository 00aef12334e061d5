#include "core/CardFile.h"

#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/PointCodec.h"
#include "core/TrackCodec.h"

#include <algorithm>
#include <cstdint>

namespace General {

namespace {
constexpr int PointCountPos = 51;
constexpr int GroupNamePos = 52;
constexpr int TrackNamePos = 72;
constexpr int NameSize = 20;
constexpr int RecordNamePos = 32;
}  // namespace

bool LoadCardFile(const QString& path) { return ReadCardFile(path) == 0; }

QString CardGroupName() { return BufToSjisStr(GroupNamePos, NameSize); }

QString CardTrackName() { return BufToSjisStr(TrackNamePos, NameSize); }

QStringList CardPointNames(int limit)
{
    const int count = std::min<int>(static_cast<std::uint8_t>(FileBuf[PointCountPos]), limit);
    QStringList names;
    for (int k = 0; k < count; ++k)
        names.append(BufToSjisStr(PointHeaderSize + PointRecordSize * k + RecordNamePos, NameSize));
    return names;
}

QString ReadCardGroupName(const QString& path)
{
    LoadCardFile(path);
    return CardGroupName();
}

}  // namespace General
