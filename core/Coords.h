// Point coordinates (1/256 arc-second, six hex digits of whole seconds and
// two of fraction) and Track coordinates (1/2048 arc-second) to and from the
// four shown parts: degrees, minutes, seconds and a sub-second part (tenths
// for points, eightieths for tracks).
#pragma once

#include <QString>
#include <cstdint>

namespace General {

int PntPosiJi(const QString& hex);
int PntPosiFun(const QString& hex);
int PntPosiByo(const QString& hex);
int PntPosiByo2(const QString& hex);
QString PntPosiHex(const QString& d, const QString& m, const QString& s, const QString& t);

int TrcPosiJi(const QString& hex);
int TrcPosiFun(const QString& hex);
int TrcPosiByo(const QString& hex);
int TrcPosiByo2(const QString& hex);
QString TrcPosiHex(const QString& d, const QString& m, const QString& s, const QString& p);
// True when the parts give a value the track file can store (0 to 2^31 - 1);
// TrcPosiHex keeps only the last 32 bits of any other.
bool TrcPosiStorable(const QString& d, const QString& m, const QString& s, const QString& p);
// True when a rounded Track coordinate value lies within 0 to 2^31 - 1.
bool TrackStorable(double value);

// How the disc viewers show a Point coordinate: degrees with degreeDigits
// digits (2 for a latitude, 3 for a longitude), "ﾟ", two-digit minutes, "'",
// two-digit seconds, a double quote and one digit of tenths. A fraction that
// rounds to ten tenths carries into the seconds (and on into the minutes and
// degrees), so the text never lies almost a second off. The widths are fixed:
// degrees of more digits keep their last ones.
QString PntPosiViewText(std::uint32_t value, int degreeDigits);

// A coordinate value as 8 upper-case hexadecimal digits.
QString Hex8(std::uint32_t value);

// Rounding to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double v);

// The value of the leading hexadecimal digits of a text (0 when none).
std::uint32_t HexVal(const QString& text);

// Eightieths of a track position as the tenths the map windows take, and back.
int EightiethsToTenths(int p);
int TenthsToEightieths(int t);

}  // namespace General
