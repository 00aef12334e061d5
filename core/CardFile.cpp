/*
 * Moves whole card files between disk and the global FileBuf, and picks display names out of its
 * bytes. Each read replaces the buffer, so the name functions describe the last file loaded and
 * must run before something else loads or changes it.
 */
#include "core/CardFile.h"

#include "core/CardLayout.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/SafeFile.h"


#include <algorithm>
#include <cstdint>

namespace General {

namespace {
std::function<void(bool)>& waitHook()
{
    // A function-local static is constructed on first use, so a hook can be installed even during
    // the start-up of other globals.
    static std::function<void(bool)> hook;
    return hook;
}

// A fresh zero-filled FileBuf, reusing its memory when it is not shared.
void ZeroFileBuf()
{
    if (FileBuf.size() == FileBufSize)
        FileBuf.fill('\0');  // detaches first when the buffer is shared
    else
        ClearFileBuf();
}
}  // namespace

void SetCodecWaitCursor(std::function<void(bool busy)> hook) { waitHook() = std::move(hook); }

void CodecWaitCursor(bool busy)
{
    if (waitHook())
        waitHook()(busy);
}

int ReadCardFile(const QString& path, qint64* length)
{
    ZeroFileBuf();
    qint64 got = 0;
    const int err = SafeFile::Read(path, FileBuf.data(), FileBufSize, got);
    if (err != 0) {
        // A read can fail after some bytes have arrived; clearing again keeps them from being
        // taken for card data.
        ZeroFileBuf();
        got = 0;
    }
    if (length)
        *length = got;
    return err;
}

int WriteCardFile(const QString& path, int length)
{
    if (length < 0 || length > FileBuf.size())
        return 75;
    return SafeFile::Write(path, QByteArrayView(FileBuf.constData(), length));
}

// ---------------------------------------------------------------- list previews

bool LoadCardFile(const QString& path) { return ReadCardFile(path) == 0; }

QString CardGroupName() { return BufToSjisStr(PointLayout::GroupNamePos, PointLayout::GroupNameSize); }

QString CardTrackName() { return BufToSjisStr(TrackLayout::TrackNamePos, TrackLayout::TrackNameSize); }

QStringList CardPointNames(int limit)
{
    // The count byte is read as unsigned: 200 would be -56 as a signed char. With a limit of 100
    // it then gives 100 names.
    const int count = std::min<int>(static_cast<std::uint8_t>(FileBuf[PointLayout::CountPos]), limit);
    QStringList names;
    for (int k = 0; k < count; ++k)
        names.append(BufToSjisStr(PointLayout::Record(k) + PointLayout::NamePos, PointLayout::NameSize));
    return names;
}

QString ReadCardGroupName(const QString& path)
{
    // The result can be ignored, because a failed load leaves a zeroed buffer to read the name
    // from.
    LoadCardFile(path);
    return CardGroupName();
}

}  // namespace General
