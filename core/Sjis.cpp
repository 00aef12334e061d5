#include "core/Sjis.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

// One iconv conversion of a whole buffer; unconvertible input is replaced
// with '?' one unit at a time.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // unit = how many input bytes to skip on an invalid sequence;
    // replacement = bytes to emit instead.
    QByteArray run(const char* in, size_t len, size_t unit, const QByteArray& replacement)
    {
        QByteArray out;
        if (!ok())
            return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::vector<char> buf(len * 4 + 16);
        char* src = const_cast<char*>(in);
        size_t srcLeft = len;
        while (srcLeft > 0) {
            char* dst = buf.data();
            size_t dstLeft = buf.size();
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf.data(), static_cast<qsizetype>(dst - buf.data()));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG)
                    continue;
                // EILSEQ or EINVAL: replace and skip one unit.
                out.append(replacement);
                size_t skip = unit;
                if (errno == EILSEQ && unit == 1 && srcLeft >= 2 &&
                    Sjis::IsLeadByte(static_cast<unsigned char>(*src)))
                    skip = 2;
                if (skip > srcLeft)
                    skip = srcLeft;
                src += skip;
                srcLeft -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf.data(), static_cast<qsizetype>(dst - buf.data()));
        return out;
    }

    // Code page 932 to UTF-16LE straight into a text of room bytes; out is
    // cut to what was written. False (out unusable) when the room ran out.
    bool runInto(const char* in, size_t len, char* room, size_t roomSize, QString& out)
    {
        if (!ok())
            return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        size_t srcLeft = len;
        char* dst = room;
        size_t dstLeft = roomSize;
        while (srcLeft > 0) {
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            if (r != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG || dstLeft < 2)
                return false;
            // EILSEQ or EINVAL: "?" for one byte, or for a lead byte and the
            // byte after it (as run does).
            dst[0] = '?';
            dst[1] = 0;
            dst += 2;
            dstLeft -= 2;
            size_t skip = 1;
            if (errno == EILSEQ && srcLeft >= 2 && Sjis::IsLeadByte(static_cast<unsigned char>(*src)))
                skip = 2;
            src += skip;
            srcLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1))
            return false;
        out.truncate(static_cast<qsizetype>(dst - room) / 2);
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

namespace Sjis {

QByteArray Encode(const QString& text)
{
    if (text.isEmpty())
        return {};
    // UTF-16LE input: an invalid unit is two bytes wide.
    static thread_local Converter conv("CP932", "UTF-16LE");
    QByteArray out;
    const auto* data = reinterpret_cast<const char*>(text.utf16());
    const size_t len = static_cast<size_t>(text.size()) * 2;
    // Surrogate pairs cannot be in CP932; iconv reports them as EILSEQ on the
    // first unit, so skipping 2 bytes per failure gives one '?' per unit.
    return conv.run(data, len, 2, QByteArray("?"));
}

QString Decode(const QByteArray& bytes) { return Decode(bytes.constData(), bytes.size()); }

QString Decode(const char* data, qsizetype size)
{
    if (size <= 0)
        return {};
    // ASCII is the same in code page 932: no converter needed.
    bool ascii = true;
    for (qsizetype i = 0; i < size && ascii; ++i)
        ascii = static_cast<unsigned char>(data[i]) < 0x80;
    if (ascii)
        return QString::fromLatin1(data, size);

    static thread_local Converter conv("UTF-16LE", "CP932");
    // Every input byte gives at most one UTF-16 unit (a character, or "?"
    // for what cannot be converted), so the text is converted in place.
    QString out(size, Qt::Uninitialized);
    if (!conv.runInto(data, static_cast<size_t>(size), reinterpret_cast<char*>(out.data()),
                      static_cast<size_t>(size) * 2, out)) {
        const QByteArray utf16 = conv.run(data, static_cast<size_t>(size), 1, QByteArray("?\0", 2));
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
    }
    return out;
}


}  // namespace Sjis
