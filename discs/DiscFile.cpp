#include "discs/DiscFile.h"

#include "core/FieldCodecs.h"
#include "core/Paths.h"
#include "core/Sjis.h"

#include <QFileInfo>

namespace Discs {

QString DiscPathFrom(const QString& setting)
{
    if (setting.endsWith(QLatin1Char('/')) || setting.endsWith(QLatin1Char('\\')))
        return setting;
    return setting + QLatin1Char('/');
}

QString DiscFilePath(const QString& discPath, const QString& name)
{
    return Paths::Resolve(discPath, name);
}

DiscFile::DiscFile(const QString& path) : file_(path)
{
    // A FIFO or a device is refused before an open that could block.
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    if (file_.open(QIODevice::ReadOnly))
        size_ = file_.size();
}

bool DiscFile::read(qint64 offset, qint64 count, QByteArray* out)
{
    if (!file_.isOpen() || offset < 0 || count < 0 || offset > size_ || count > size_ - offset)
        return false;
    if (!file_.seek(offset))
        return false;
    *out = file_.read(count);
    return out->size() == count;
}

bool DiscFile::readU8(qint64 offset, std::uint8_t* v)
{
    QByteArray b;
    if (!read(offset, 1, &b))
        return false;
    *v = static_cast<std::uint8_t>(b[0]);
    return true;
}

bool DiscFile::readU16(qint64 offset, std::uint16_t* v)
{
    QByteArray b;
    if (!read(offset, 2, &b))
        return false;
    *v = static_cast<std::uint16_t>((static_cast<unsigned char>(b[0]) << 8) | static_cast<unsigned char>(b[1]));
    return true;
}

bool DiscFile::readU32(qint64 offset, std::uint32_t* v)
{
    QByteArray b;
    if (!read(offset, 4, &b))
        return false;
    std::uint32_t r = 0;
    for (int i = 0; i < 4; ++i)
        r = (r << 8) | static_cast<unsigned char>(b[i]);
    *v = r;
    return true;
}

bool DiscFile::readText(qint64 offset, qint64 width, QString* out)
{
    QByteArray b;
    if (!read(offset, width, &b))
        return false;
    *out = General::NullCut(Sjis::Decode(b));
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray* out)
{
    DiscFile f(path);
    return f.isOpen() && f.read(0, f.size(), out);
}

}  // namespace Discs
