/*
 * Splits stored coordinates into degrees, minutes, seconds and a sub-second part, and builds the
 * stored hexadecimal text from such parts. Reading goes through hexDigits and whole-number
 * division; building sums the parts as doubles, rounds them to whole units and wraps the result to
 * 32 bits. No state is kept between calls.
 */
#include "core/Coords.h"

#include "core/FieldCodecs.h"

#include <cfenv>
#include <cmath>

namespace General {

namespace {
// One constant serves both units: a tenth of 256 parts and an eightieth of 2048 parts are each
// 25.6.
constexpr double kSub = 256.0 / 10.0;  // 25.6

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The value of count hex digits from position from; reading stops at the
// first character that is no hex digit.
std::uint32_t hexDigits(const QString& text, int from, int count)
{
    std::uint32_t v = 0;
    for (int i = from; i < from + count && i < text.size(); ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0)
            break;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    return v;
}

std::uint32_t pntSeconds(const QString& hex) { return hexDigits(hex, 0, 6); }
std::uint32_t pntFraction(const QString& hex) { return hexDigits(hex, 6, 2); }

// Pads on the left but also cuts on the left, so a value too large for digits keeps its low
// digits: FFFFFFFF at 6 digits gives FFFFFF.
QString hexPadded(std::uint64_t v, int digits)
{
    QString s = QString::number(v, 16).toUpper();
    if (s.size() < digits)
        s = QString(digits - s.size(), QLatin1Char('0')) + s;
    return s.right(digits);
}

std::uint64_t toUnsigned(double v)
{
    // Keep the last 32 bits of the rounded value (negative values wrap);
    // any size of value is taken, so a huge box entry cannot overflow.
    if (!std::isfinite(v))
        return 0;
    // fmod keeps the sign of v, so a negative remainder is lifted by 2^32: -1 becomes 4294967295,
    // the digits FFFFFFFF.
    double m = std::fmod(v, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return static_cast<std::uint64_t>(m) & 0xFFFFFFFFULL;
}
}  // namespace

QString Hex8(std::uint32_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out(8, Qt::Uninitialized);
    QChar* d = out.data();
    for (int i = 7; i >= 0; --i) {
        d[i] = QLatin1Char(digits[v & 0xF]);
        v >>= 4;
    }
    return out;
}

// nearbyint follows the current rounding mode, so the mode is set for this one call and then put
// back: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double v)
{
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(old);
    return r;
}

std::uint32_t HexVal(const QString& text) { return hexDigits(text, 0, 8); }

// For 07B2A880 the digits 07B2A8 are 504488 seconds, which split into 140 degrees, 8 minutes and 8
// seconds; the fraction 80 is 128, and 128 / 25.6 gives 5 tenths.
int PntPosiJi(const QString& hex) { return static_cast<int>(pntSeconds(hex) / 3600); }
int PntPosiFun(const QString& hex) { return static_cast<int>((pntSeconds(hex) % 3600) / 60); }
int PntPosiByo(const QString& hex) { return static_cast<int>(pntSeconds(hex) % 60); }
// Can return 10: a fraction of F4 (244) or more rounds up to ten tenths, which the caller has to
// allow for.
int PntPosiByo2(const QString& hex) { return static_cast<int>(RoundHalfEven(pntFraction(hex) / kSub)); }

QString PntPosiViewText(std::uint32_t value, int degreeDigits)
{
    std::uint32_t seconds = value >> 8;
    int tenths = static_cast<int>(RoundHalfEven((value & 0xFF) / kSub));
    if (tenths >= 10) {
        tenths -= 10;
        ++seconds;  // 0xFFFFFF + 1 still fits: the seconds hold 24 bits
    }
    // Every part keeps its width (the copy cuts the text by position): a
    // degree value of more digits keeps its last ones.
    auto digits = [](std::uint32_t v, int width) {
        return QString::number(v).rightJustified(width, QLatin1Char('0')).right(width);
    };
    return digits(seconds / 3600, degreeDigits) + QStringLiteral("ﾟ") + digits((seconds % 3600) / 60, 2) +
           QLatin1Char('\'') + digits(seconds % 60, 2) + QLatin1Char('"') + digits(static_cast<std::uint32_t>(tenths), 1);
}

QString PntPosiHex(const QString& d, const QString& m, const QString& s, const QString& t)
{
    const double w = RoundHalfEven(Val(d) * 3600 + Val(m) * 60 + Val(s));
    const double tv = Val(t);
    // Ten tenths would be 256, which two digits would cut to 00, so anything above 9 is held at
    // FF; 9 itself gives 230, E6.
    const double p = tv > 9 ? 255.0 : RoundHalfEven(tv * kSub);
    return hexPadded(toUnsigned(w), 6) + hexPadded(toUnsigned(p), 2);
}

int TrcPosiJi(const QString& hex) { return static_cast<int>(HexVal(hex) / 7372800U); }
int TrcPosiFun(const QString& hex) { return static_cast<int>((HexVal(hex) % 7372800U) / 122880U); }
// 122880 is 60 x 2048 and divides 7372800 evenly, so the degrees need not be taken off first.
int TrcPosiByo(const QString& hex) { return static_cast<int>((HexVal(hex) % 122880U) / 2048U); }
int TrcPosiByo2(const QString& hex) { return static_cast<int>(RoundHalfEven((HexVal(hex) % 2048U) / kSub)); }

namespace {
double trcPosiValue(const QString& d, const QString& m, const QString& s, const QString& p)
{
    // The four parts are summed before the one rounding, so 80 eightieths simply add 2048, a whole
    // second.
    return RoundHalfEven(Val(d) * 7372800.0 + Val(m) * 122880.0 + Val(s) * 2048.0 + Val(p) * kSub);
}
}  // namespace

QString TrcPosiHex(const QString& d, const QString& m, const QString& s, const QString& p)
{
    return Hex8(static_cast<std::uint32_t>(toUnsigned(trcPosiValue(d, m, s, p))));
}

bool TrackStorable(double value) { return std::isfinite(value) && value >= 0 && value <= 2147483647.0; }

bool TrcPosiStorable(const QString& d, const QString& m, const QString& s, const QString& p)
{
    return TrackStorable(trcPosiValue(d, m, s, p));
}

// 80 eightieths give 10 tenths, and halves go to the even side: 4 gives 0, 12 gives 2.
int EightiethsToTenths(int p) { return static_cast<int>(RoundHalfEven(p / 8.0)); }
int TenthsToEightieths(int t) { return 8 * t; }

}  // namespace General
