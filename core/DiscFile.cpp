/*
 * Gives the disc readers bounded reads from either a disc file or an image in memory, chosen by
 * memory_ and both measured by size_, which is fixed at opening.
 */
#include "core/DiscFile.h"

#include "core/FieldCodecs.h"
#include "core/SafeFile.h"
#include "core/Sjis.h"

#include <QtEndian>

namespace General {

QString DiscText(const QByteArray& field)
{
    // Blanks are trimmed before the cut at NUL, so blanks standing in front of the NUL stay in the
    // text.
    const QString t = TrimBlanks(Sjis::Decode(field));
    const qsizetype nul = t.indexOf(QChar(0));
    return nul < 0 ? t : t.left(nul);
}

std::uint16_t DiscU16(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); }
std::uint32_t DiscU32(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

void DiscFile::close()
{
    file_.close();
    bytes_.clear();
    memory_ = false;
    size_ = 0;
}

void DiscFile::openBytes(const QByteArray& bytes)
{
    close();
    bytes_ = bytes;
    memory_ = true;
    size_ = bytes.size();
}

bool DiscFile::open(const QString& path)
{
    close();
    if (!SafeFile::OpenRead(path, file_))
        return false;
    size_ = file_.size();
    return true;
}

bool DiscFile::readAt(qint64 offset, qint64 len, QByteArray& out)
{
    // Comparing len with size_ - offset avoids the overflow that offset + len could have; offset
    // is by then known to be no larger than size_. A zero-length read at the very end succeeds.
    if (!isOpen() || offset < 0 || len < 0 || offset > size_ || len > size_ - offset)
        return false;
    if (memory_) {
        out = bytes_.mid(offset, len);
        return true;
    }
    if (!file_.seek(offset))
        return false;
    out = file_.read(len);
    return out.size() == len;
}

bool DiscFile::readU16(qint64 offset, std::uint16_t* v)
{
    QByteArray b;
    if (!readAt(offset, 2, b))
        return false;
    *v = DiscU16(b, 0);
    return true;
}

}  // namespace General
