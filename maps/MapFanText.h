// MapFan coordinate texts: "N" + degrees "." minutes "." seconds "." tenths
// ("N35.42.33.1", "E139.46.54.1"), held as whole tenths of an arc-second.
#pragma once

#include <QString>
#include <QtGlobal>

namespace MapFanText {

// The highest latitude and longitude in tenths of an arc-second.
constexpr qint64 MaxLatitudeTenths = 90LL * 36000;
constexpr qint64 MaxLongitudeTenths = 180LL * 36000;

// Drops the first character and splits the rest at "."; up to four parts of
// decimal digits (missing trailing parts are 0), minutes and seconds below
// 60, tenths 0 to 10 (10 carries into the seconds), the whole at most
// maxTenths. Throws MapControlError: 13 for a part that is no number, 6 for
// a part too large for a number, 380 for a value outside those ranges.
qint64 Parse(const QString& text, qint64 maxTenths);
inline qint64 ParseLatitude(const QString& text) { return Parse(text, MaxLatitudeTenths); }
inline qint64 ParseLongitude(const QString& text) { return Parse(text, MaxLongitudeTenths); }

// "N" dd.mm.ss.t and "E" ddd.mm.ss.t.
QString LatitudeText(qint64 tenths);
QString LongitudeText(qint64 tenths);

// A position in 1/256 arc-second as whole tenths, rounded half away from
// zero and held to 0 to maxTenths.
qint64 TenthsOf(double units, qint64 maxTenths);

}  // namespace MapFanText

namespace MapFanText {

// The caption text of a real scale: "詳細図" for 3125, "全国図" for 6400000,
// "1/" + scale / 10000 + "万" for 100000 to 3200000 in doublings, else "1/"
// + the scale.
QString ScaleText(qint64 scale);

}  // namespace MapFanText
