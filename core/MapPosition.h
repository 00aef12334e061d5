// The eight position texts a window hands to the map dispatch (latitude and
// longitude degrees, minutes, seconds, tenths) and the two forms the map
// controls take: MapFan texts ("N35.40.07.8", "E139.45.22.1") and
// milliseconds of arc for ProAtlas.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace General {

struct MapPosition {
    // Degrees, minutes, seconds, tenths. Callers pad them: latitude degrees
    // to two digits, longitude degrees to three, minutes and seconds to two;
    // the tenths come unpadded (one digit, or 10).
    std::array<QString, 4> n;
    std::array<QString, 4> e;
};

// "N" + the four latitude texts joined by ".".
QString MapFanLatitudeText(const MapPosition& pos);
// "E" + the four longitude texts joined by ".".
QString MapFanLongitudeText(const MapPosition& pos);

// degrees x 3,600,000 + minutes x 60,000 + seconds x 1,000 + tenths x 100,
// each text read by its leading number, rounded half to even; nothing when
// the sum does not fit a signed 32-bit number.
std::optional<qint32> AtrasMilliseconds(const QString& d, const QString& m, const QString& s, const QString& t);

// The texts of a point position (two Point coordinates, 8 hex digits each),
// padded as the dispatch wants them.
MapPosition MapPositionFromPoint(const QString& hexN, const QString& hexE);

// The same for a track position (two Track coordinates): the sub-second part
// of a track counts eightieths, the maps take tenths.
MapPosition MapPositionFromTrack(const QString& hexN, const QString& hexE);

// A track's sub-second text (eightieths, as a track window shows it) as the
// tenths the maps take: round half to even of p / 8. An empty text stays
// empty.
QString TrackTenthsText(const QString& eightieths);

// The four texts of a track window's position boxes with the sub-second
// part turned into tenths.
std::array<QString, 4> TrackTextsToMap(const std::array<QString, 4>& boxes);

}  // namespace General
