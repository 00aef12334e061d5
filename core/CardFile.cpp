#include "core/CardFile.h"

#include "core/CardLayout.h"
#include "core/FieldCodecs.h"
#include "core/General.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>

namespace General {

namespace {
std::function<void(bool)>& waitHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

// 76 when the folder of path is not an existing folder, else 75.
int accessError(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    return QFileInfo(dir).isDir() ? 75 : 76;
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

int ReadCardFile(const QString& path)
{
    ZeroFileBuf();
    const QFileInfo info(path);
    if (!info.exists())
        return accessError(path) == 76 ? 76 : 53;
    if (info.isDir())
        return 75;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 75;
    qint64 got = 0;
    while (got < FileBufSize) {
        const qint64 n = f.read(FileBuf.data() + got, FileBufSize - got);
        if (n < 0) {
            ZeroFileBuf();
            return 75;
        }
        if (n == 0)
            break;
        got += n;
    }
    return 0;
}

int WriteCardFile(const QString& path, int length)
{
    if (length < 0 || length > FileBuf.size())
        return 75;
    return WriteFileChecked(path, QByteArray::fromRawData(FileBuf.constData(), length));
}

int WriteFileChecked(const QString& path, const QByteArray& bytes)
{
    const qint64 length = bytes.size();
    if (QFileInfo(path).isDir())
        return 75;
    QSaveFile f(path);
    // Unbuffered: a buffered QSaveFile can take a short write (a full disk,
    // a size limit) for success when it flushes at commit. Here every write
    // reports what really reached the file, and a short one is retried until
    // it fails outright.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return accessError(path);
    qint64 done = 0;
    while (done < length) {
        const qint64 n = f.write(bytes.constData() + done, length - done);
        if (n <= 0) {
            f.cancelWriting();
            return 75;
        }
        done += n;
    }
    if (!f.commit())
        return 75;
    return 0;
}

// ---------------------------------------------------------------- list previews

bool LoadCardFile(const QString& path) { return ReadCardFile(path) == 0; }

QString CardGroupName() { return BufToSjisStr(PointLayout::GroupNamePos, PointLayout::GroupNameSize); }

QString CardTrackName() { return BufToSjisStr(TrackLayout::TrackNamePos, TrackLayout::TrackNameSize); }

QStringList CardPointNames(int limit)
{
    const int count = std::min<int>(static_cast<std::uint8_t>(FileBuf[PointLayout::CountPos]), limit);
    QStringList names;
    for (int k = 0; k < count; ++k)
        names.append(BufToSjisStr(PointLayout::Record(k) + PointLayout::NamePos, PointLayout::NameSize));
    return names;
}

QString ReadCardGroupName(const QString& path)
{
    LoadCardFile(path);
    return CardGroupName();
}

}  // namespace General
