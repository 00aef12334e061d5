// The map data the stand-in map controls draw, shipped in the program
// folder's maps/: land.bin (the land rings) and places.tsv (municipalities).
// Positions are in 1/256 arc-second, east and north positive.
//
// land.bin, little-endian: "TWLAND01", u32 ring count, per ring u32 n and n
// pairs of i32 longitude, latitude.
// places.tsv, UTF-8, one municipality a line, tab-separated: JIS code (5
// digits), region 0-10, prefecture, municipality, postal code (7 digits),
// its 5-digit postal prefixes joined by ",", latitude, longitude.
//
// The readers check every length and value: a short or corrupt file gives
// an empty result, never a read past its end.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace Maps {

// 1/256 arc-second per degree, per tenth of an arc-second (MapFan's texts)
// and per millisecond of arc (ProAtlas's numbers).
constexpr qint64 UnitsPerDegree = 256LL * 3600;
constexpr double UnitsPerTenth = 25.6;
constexpr double UnitsPerMs = 0.256;

struct LandRing {
    std::vector<qint32> lon;
    std::vector<qint32> lat;
    // West, south, east, north of the ring.
    qint32 west = 0, south = 0, east = 0, north = 0;
    bool operator==(const LandRing& o) const { return lon == o.lon && lat == o.lat; }
};

struct Place {
    QString jisCode;
    int region = 0;
    QString prefecture;
    QString municipality;
    QString postalCode;
    QStringList postalPrefixes;
    qint32 lat = 0;
    qint32 lon = 0;
    bool operator==(const Place& o) const = default;
};

// File names inside the data folder.
inline const QString LandFile = QStringLiteral("land.bin");
inline const QString PlacesFile = QStringLiteral("places.tsv");

// The rings of a land file; empty when the file is short or corrupt.
std::vector<LandRing> ParseLand(const QByteArray& bytes);
QByteArray LandBytes(const std::vector<LandRing>& rings);

// The places of a places file; empty when any line is corrupt.
std::vector<Place> ParsePlaces(const QByteArray& bytes);
QByteArray PlacesBytes(const std::vector<Place>& places);

class MapData {
public:
    MapData() = default;
    MapData(std::vector<LandRing> land, std::vector<Place> places);

    // Reads both files of a folder (names found without regard to case).
    static MapData Load(const QString& folder);
    // The data of the program folder's maps/, read once.
    static const MapData& Shared();

    const std::vector<LandRing>& land() const { return land_; }
    const std::vector<Place>& places() const { return places_; }
    bool empty() const { return land_.empty() && places_.empty(); }

    // The index of the place nearest to a position within maxKm
    // kilometres, -1 for none.
    int NearestPlace(qint64 lat, qint64 lon, double maxKm) const;

private:
    std::vector<LandRing> land_;
    std::vector<Place> places_;
};

}  // namespace Maps
