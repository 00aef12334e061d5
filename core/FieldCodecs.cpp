#include "core/FieldCodecs.h"

#include "core/General.h"
#include "core/Services.h"
#include "core/Sjis.h"

namespace General {

const QString YomiTable = QStringLiteral(
    "　　　ーぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん");

namespace {
bool inBuf(int pos) { return pos >= 0 && pos < FileBuf.size(); }
std::uint8_t byteAt(int pos) { return inBuf(pos) ? static_cast<std::uint8_t>(FileBuf[pos]) : 0; }
void setByte(int pos, std::uint8_t v)
{
    if (inBuf(pos))
        FileBuf[pos] = static_cast<char>(v);
}
}  // namespace

QString BcdToStr(std::uint8_t value)
{
    return QString::number(value >> 4) + QString::number(value & 0x0F);
}

bool DateToBcd(int pos, const QString& text)
{
    static const int starts[7] = {0, 2, 5, 8, 11, 14, 17};
    std::uint8_t bytes[7];
    for (int i = 0; i < 7; ++i) {
        const int s = starts[i];
        if (text.size() < s + 2)
            return false;
        const QChar a = text[s];
        const QChar b = text[s + 1];
        if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
            return false;
        bytes[i] = static_cast<std::uint8_t>(16 * (a.unicode() - '0') + (b.unicode() - '0'));
    }
    for (int i = 0; i < 7; ++i)
        setByte(pos + i, bytes[i]);
    return true;
}

QString BcdToDate(int pos)
{
    // Each byte as BcdToStr gives it, built in one string: the card readers
    // call this once a record.
    QString out;
    out.reserve(26);
    auto nibble = [&out](int v) {
        if (v > 9) {
            out += QLatin1Char('1');
            v -= 10;
        }
        out += QLatin1Char(static_cast<char>('0' + v));
    };
    static const char separators[] = {0, 0, '/', '/', ' ', ':', ':'};
    for (int i = 0; i < 7; ++i) {
        if (separators[i])
            out += QLatin1Char(separators[i]);
        const std::uint8_t b = byteAt(pos + i);
        nibble(b >> 4);
        nibble(b & 0x0F);
    }
    return out;
}

QString BufToSjisStr(int pos, int count)
{
    // The field's bytes up to its first 0; a lead byte at the end of the
    // field takes the byte after it. Decoded straight from the buffer.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t b = byteAt(pos + i);
        if (b == 0)
            break;
        n = i + 1;
        if (Sjis::IsLeadByte(b)) {
            ++i;
            n = i + 1;
        }
    }
    if (n == 0)
        return {};
    if (inBuf(pos) && inBuf(pos + n - 1))
        return Sjis::Decode(FileBuf.constData() + pos, n);
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = static_cast<char>(byteAt(pos + i));
    return Sjis::Decode(bytes);
}

void SjisStrToBuf(int pos, int count, const QString& text)
{
    for (int i = 0; i < count; ++i)
        setByte(pos + i, 0);
    const QByteArray bytes = Sjis::Encode(text);
    // Never write past the field: a character that does not fit is dropped whole.
    int n = 0;
    while (n < bytes.size()) {
        const bool lead = Sjis::IsLeadByte(static_cast<std::uint8_t>(bytes[n]));
        const int width = lead && n + 1 < bytes.size() ? 2 : 1;
        if (n + width > count)
            break;
        for (int k = 0; k < width; ++k)
            setByte(pos + n + k, static_cast<std::uint8_t>(bytes[n + k]));
        n += width;
    }
}

QString YomiCodeToStr(std::uint8_t code)
{
    if (code == 0 || code > 86)
        return {};
    return YomiTable.mid(code, 1);
}

std::uint8_t YomiCharToCode(QChar c)
{
    // Code 0 is the end marker, so the search starts at 1: a full-width
    // space is stored as 1 and survives a round trip.
    for (int code = 1; code < YomiTable.size(); ++code) {
        if (YomiTable[code] == c)
            return static_cast<std::uint8_t>(code);
    }
    return 0;
}

void YomiStrToBuf(int pos, int count, const QString& text)
{
    for (int i = 0; i <= count; ++i)
        setByte(pos + i, 0);
    for (int i = 1; i <= text.size() && i <= count; ++i)
        setByte(pos + i, YomiCharToCode(text[i - 1]));
}

QString TrimBlanks(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b] == QLatin1Char(' '))
        ++b;
    while (e > b && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

QString NullCut(const QString& text)
{
    QString t = TrimBlanks(text);
    if (t.endsWith(QChar(0)))
        t.chop(1);
    const int nul = static_cast<int>(t.indexOf(QChar(0)));
    if (nul >= 0)
        t = t.left(nul);
    return t;
}

int StrSearch(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return text.isEmpty() ? 0 : 1;
    const qsizetype i = text.indexOf(pattern);
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}

int StrSearchRev(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return static_cast<int>(text.size());
    const qsizetype i = text.lastIndexOf(pattern);
    return i < 0 ? 0 : static_cast<int>(i) + 1;
}

QString GetDirName(const QString& path)
{
    const qsizetype i = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (i < 0)
        return QStringLiteral("\\");
    return path.left(i);
}

QString DateTimeText(const QDateTime& when) { return when.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

QString NowDateText() { return DateTimeText(Services::Now()); }

double Val(const QString& text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString num;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        num += text[i++];
    bool dot = false;
    bool digits = false;
    while (i < n) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            num += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !dot) {
            num += c;
            dot = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits)
        return 0.0;
    return num.toDouble();
}

}  // namespace General
