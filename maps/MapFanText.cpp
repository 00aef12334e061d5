/*
 * Converts between dotted degree texts and whole tenths of an arc-second, and words the scale
 * captions. Parse is strict and throws on bad input, whereas the text makers and TenthsOf pull
 * values into range instead.
 */
#include "maps/MapFanText.h"

#include "maps/MapControlError.h"
#include "maps/MapData.h"

#include <QStringList>
#include <cmath>

namespace MapFanText {

namespace {

qint64 partValue(const QString& part)
{
    if (part.isEmpty())
        throw MapControlError(MapControlError::TypeMismatch);
    qint64 v = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw MapControlError(MapControlError::TypeMismatch);
        v = v * 10 + (c.unicode() - '0');
        // Tested after every digit, so v cannot overflow 64 bits however long the part is.
        if (v > 0x7FFFFFFF)
            throw MapControlError(MapControlError::Overflow);
    }
    return v;
}

QString text(QChar hemisphere, int degreeDigits, qint64 tenths)
{
    const qint64 t = tenths < 0 ? 0 : tenths;
    const qint64 seconds = t / 10;
    return QStringLiteral("%1%2.%3.%4.%5")
        .arg(hemisphere)
        .arg(seconds / 3600, degreeDigits, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(t % 10);
}

}  // namespace

qint64 Parse(const QString& text, qint64 maxTenths)
{
    // The first character is dropped unchecked. An empty text still yields one empty part, which
    // partValue refuses as a type mismatch.
    const QStringList parts = text.mid(1).split(QLatin1Char('.'));
    if (parts.size() > 4)
        throw MapControlError(MapControlError::InvalidValue);
    qint64 v[4] = {0, 0, 0, 0};
    // All parts are converted before any range test, so "N35.99.x" reports the type mismatch and
    // not the invalid value.
    for (int i = 0; i < parts.size(); ++i)
        v[i] = partValue(parts[i]);
    if (v[1] >= 60 || v[2] >= 60 || v[3] > 10)
        throw MapControlError(MapControlError::InvalidValue);
    const qint64 tenths = ((v[0] * 60 + v[1]) * 60 + v[2]) * 10 + v[3];
    if (tenths > maxTenths)
        throw MapControlError(MapControlError::InvalidValue);
    return tenths;
}

QString LatitudeText(qint64 tenths) { return text(QLatin1Char('N'), 2, tenths); }
QString LongitudeText(qint64 tenths) { return text(QLatin1Char('E'), 3, tenths); }

qint64 TenthsOf(double units, qint64 maxTenths)
{
    const double t = std::round(units / Maps::UnitsPerTenth);
    // The limits are applied while the value is still a double, so one too large for qint64 is
    // never cast.
    return t < 0 ? 0 : t > static_cast<double>(maxTenths) ? maxTenths : static_cast<qint64>(t);
}

}  // namespace MapFanText

namespace MapFanText {

QString ScaleText(qint64 scale)
{
    switch (scale) {
    case 3125:
        return QStringLiteral("詳細図");
    case 6400000:
        return QStringLiteral("全国図");
    case 100000:
    case 200000:
    case 400000:
    case 800000:
    case 1600000:
    case 3200000:
        return QStringLiteral("1/%1万").arg(scale / 10000);
    default:
        return QStringLiteral("1/%1").arg(scale);
    }
}

}  // namespace MapFanText
