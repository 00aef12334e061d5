/*
 * Turns the hex coordinates of points and tracks into texts of degrees, minutes, seconds and
 * tenths, and such texts into a dotted form or a number of milliseconds. Point and track positions
 * take the same path except for the sub-second part, which a track has to convert from eightieths.
 * No state is kept between calls.
 */
#include "core/MapPosition.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"

#include <cmath>
#include <limits>

namespace General {

namespace {
QString join(QChar head, const std::array<QString, 4>& parts)
{
    return QString(head) + parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2] + QLatin1Char('.') +
           parts[3];
}

QString padded(int value, int width)
{
    // The last `width` characters of zeros followed by the value.
    const QString s = QString(width, QLatin1Char('0')) + QString::number(value);
    // 7 at width 2 becomes "007" and then "07"; a value wider than the field loses its leading
    // digits, so 123 gives "23".
    return s.right(width);
}
}  // namespace

QString MapFanLatitudeText(const MapPosition& pos) { return join(QLatin1Char('N'), pos.n); }

QString MapFanLongitudeText(const MapPosition& pos) { return join(QLatin1Char('E'), pos.e); }

std::optional<qint32> AtrasMilliseconds(const QString& d, const QString& m, const QString& s, const QString& t)
{
    // 35, 40, 07 and 8 give 126,000,000 + 2,400,000 + 7,000 + 800 = 128,407,800.
    const double sum = Val(d) * 3600000.0 + Val(m) * 60000.0 + Val(s) * 1000.0 + Val(t) * 100.0;
    // NaN would pass both range tests below, as its comparisons are false.
    if (!std::isfinite(sum))
        return std::nullopt;
    const double r = RoundHalfEven(sum);
    if (r < static_cast<double>(std::numeric_limits<qint32>::min()) ||
        r > static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(r);
}

MapPosition MapPositionFromPoint(const QString& hexN, const QString& hexE)
{
    MapPosition p;
    p.n = {padded(PntPosiJi(hexN), 2), padded(PntPosiFun(hexN), 2), padded(PntPosiByo(hexN), 2),
           QString::number(PntPosiByo2(hexN))};
    p.e = {padded(PntPosiJi(hexE), 3), padded(PntPosiFun(hexE), 2), padded(PntPosiByo(hexE), 2),
           QString::number(PntPosiByo2(hexE))};
    return p;
}

MapPosition MapPositionFromTrack(const QString& hexN, const QString& hexE)
{
    MapPosition p;
    p.n = {padded(TrcPosiJi(hexN), 2), padded(TrcPosiFun(hexN), 2), padded(TrcPosiByo(hexN), 2),
           QString::number(EightiethsToTenths(TrcPosiByo2(hexN)))};
    p.e = {padded(TrcPosiJi(hexE), 3), padded(TrcPosiFun(hexE), 2), padded(TrcPosiByo(hexE), 2),
           QString::number(EightiethsToTenths(TrcPosiByo2(hexE)))};
    return p;
}

QString TrackTenthsText(const QString& eightieths)
{
    if (eightieths.trimmed().isEmpty())
        return eightieths;
    const double p = Val(eightieths);
    // Written as a negation so that NaN is turned away too; the limit keeps the cast to long long
    // in range.
    if (!(std::fabs(p) < 1e15))
        return eightieths;  // no sub-second part at all; leave it to the maps
    // 20 / 8 = 2.5 gives 2 and 76 / 8 = 9.5 gives 10, which is not carried into the seconds.
    return QString::number(static_cast<long long>(RoundHalfEven(p / 8.0)));
}

std::array<QString, 4> TrackTextsToMap(const std::array<QString, 4>& boxes)
{
    return {boxes[0], boxes[1], boxes[2], TrackTenthsText(boxes[3])};
}

}  // namespace General
