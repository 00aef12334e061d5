/*
 * Turns the land and places files into lists in memory and back, and finds the place nearest to a
 * position. Load passes each file's bytes to its parser; a failed read gives no bytes, which parse
 * to an empty list, so callers see a missing file and a corrupt one alike. Parsing is all or
 * nothing: one bad ring or line empties that file's whole list, while the other file's list still
 * stands. Shared keeps one loaded set per folder.
 */
#include "maps/MapData.h"

#include "core/Paths.h"
#include "core/SafeFile.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>

namespace Maps {

namespace {

constexpr char LandMagic[] = "TWLAND01";
// Eight characters, leaving out the array's terminating NUL.
constexpr qsizetype MagicSize = 8;
constexpr qsizetype CountSize = 4;
constexpr qsizetype PairSize = 8;
constexpr qint64 MaxLat = 90 * UnitsPerDegree;
constexpr qint64 MaxLon = 180 * UnitsPerDegree;
constexpr int PlaceFields = 8;
constexpr int Regions = 11;

// Reading position over the bytes; every take says whether it succeeded.
struct Reader {
    // Only a reference is held, so the bytes must outlive the reader.
    const QByteArray& bytes;
    qsizetype at = 0;

    qsizetype left() const { return bytes.size() - at; }
    // A failed take changes neither the position nor v.
    bool u32(quint32& v)
    {
        if (left() < CountSize)
            return false;
        v = qFromLittleEndian<quint32>(bytes.constData() + at);
        at += CountSize;
        return true;
    }
    bool i32(qint32& v)
    {
        quint32 u = 0;
        if (!u32(u))
            return false;
        // The same 32 bits read as signed: 0xFFFFFFFF becomes -1.
        v = static_cast<qint32>(u);
        return true;
    }
};

bool readRing(Reader& r, LandRing& ring)
{
    quint32 n = 0;
    // The count is checked against the bytes left before the resize, in 64 bits so that the
    // product cannot wrap. A corrupt count thus cannot ask for more points than the file could
    // hold.
    if (!r.u32(n) || n < 3 || static_cast<quint64>(n) * PairSize > static_cast<quint64>(r.left()))
        return false;
    ring.lon.resize(n);
    ring.lat.resize(n);
    for (quint32 k = 0; k < n; ++k) {
        if (!r.i32(ring.lon[k]) || !r.i32(ring.lat[k]))
            return false;
        // Widened before std::abs, because the lowest 32-bit value has no positive counterpart in
        // 32 bits.
        if (std::abs(static_cast<qint64>(ring.lon[k])) > MaxLon || std::abs(static_cast<qint64>(ring.lat[k])) > MaxLat)
            return false;
    }
    const auto [w, e] = std::minmax_element(ring.lon.begin(), ring.lon.end());
    const auto [s, nn] = std::minmax_element(ring.lat.begin(), ring.lat.end());
    // The bounds are not stored in the file but worked out here; at least three points exist, so
    // the iterators can be dereferenced.
    ring.west = *w;
    ring.east = *e;
    ring.south = *s;
    ring.north = *nn;
    return true;
}

bool digits(const QString& s, int count)
{
    if (s.size() != count)
        return false;
    // Compares with ASCII digits only; QChar::isDigit would also let through digits of other
    // scripts.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool coordinate(const QString& s, qint64 limit, qint32& v)
{
    bool ok = false;
    const qint64 x = s.toLongLong(&ok);
    if (!ok || std::abs(x) > limit)
        return false;
    // Both limits passed in fit 32 bits (180 degrees is 165888000), so the cast loses nothing.
    v = static_cast<qint32>(x);
    return true;
}

// On failure p may be partly filled, so the caller must drop it.
bool readPlace(const QString& line, Place& p)
{
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() != PlaceFields || !digits(f[0], 5) || !digits(f[4], 7) || f[2].isEmpty() || f[3].isEmpty())
        return false;
    bool ok = false;
    p.region = f[1].toInt(&ok);
    if (!ok || p.region < 0 || p.region >= Regions)
        return false;
    p.jisCode = f[0];
    p.prefecture = f[2];
    p.municipality = f[3];
    p.postalCode = f[4];
    // Splitting an empty field would give one empty prefix, which would then fail the digit check
    // and reject the place.
    p.postalPrefixes = f[5].isEmpty() ? QStringList() : f[5].split(QLatin1Char(','));
    for (const QString& z : p.postalPrefixes)
        if (!digits(z, 5))
            return false;
    return coordinate(f[6], MaxLat, p.lat) && coordinate(f[7], MaxLon, p.lon);
}

QByteArray fileBytes(const QString& folder, const QString& name)
{
    // Regular files only, through the program's one checked read.
    QByteArray bytes;
    return SafeFile::ReadAll(Paths::Resolve(folder, name), bytes) == 0 ? bytes : QByteArray();
}

}  // namespace

std::vector<LandRing> ParseLand(const QByteArray& bytes)
{
    Reader r{bytes};
    if (bytes.size() < MagicSize || bytes.left(MagicSize) != QByteArray(LandMagic, MagicSize))
        return {};
    r.at = MagicSize;
    quint32 count = 0;
    // A ring takes at least its count and three pairs.
    if (!r.u32(count) || static_cast<quint64>(count) * (CountSize + 3 * PairSize) > static_cast<quint64>(r.left()))
        return {};
    std::vector<LandRing> rings(count);
    for (LandRing& ring : rings)
        if (!readRing(r, ring))
            return {};
    // Bytes left after the last ring mean the count and the content disagree, so the file is
    // refused.
    if (r.left() != 0)
        return {};
    return rings;
}

QByteArray LandBytes(const std::vector<LandRing>& rings)
{
    QByteArray out(LandMagic, MagicSize);
    auto put = [&out](quint32 v) {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        out.append(b, 4);
    };
    put(static_cast<quint32>(rings.size()));
    for (const LandRing& ring : rings) {
        put(static_cast<quint32>(ring.lon.size()));
        // Both lists are indexed by the longitude count, so they must be equally long.
        for (size_t k = 0; k < ring.lon.size(); ++k) {
            put(static_cast<quint32>(ring.lon[k]));
            put(static_cast<quint32>(ring.lat[k]));
        }
    }
    return out;
}

std::vector<Place> ParsePlaces(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to the replacement character, so one bad sequence refuses the whole
    // file.
    if (text.contains(QChar::ReplacementCharacter))
        return {};
    std::vector<Place> places;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The newline ending the last line leaves an empty piece after the split.
        if (line.isEmpty())
            continue;
        Place p;
        if (!readPlace(line, p))
            return {};
        places.push_back(std::move(p));
    }
    return places;
}

QByteArray PlacesBytes(const std::vector<Place>& places)
{
    QString out;
    // The field order must match the indices used in readPlace.
    for (const Place& p : places)
        out += QStringList{p.jisCode, QString::number(p.region), p.prefecture, p.municipality, p.postalCode,
                           p.postalPrefixes.join(QLatin1Char(',')), QString::number(p.lat), QString::number(p.lon)}
                   .join(QLatin1Char('\t')) +
               QLatin1Char('\n');
    return out.toUtf8();
}

MapData::MapData(std::vector<LandRing> land, std::vector<Place> places)
    : land_(std::move(land)), places_(std::move(places))
{
}

MapData MapData::Load(const QString& folder)
{
    return MapData(ParseLand(fileBytes(folder, LandFile)), ParsePlaces(fileBytes(folder, PlacesFile)));
}

const MapData& MapData::Shared()
{
    // A std::map keeps its elements in place when others are added, so references handed out
    // earlier stay valid. An empty result is kept too and not read again.
    static std::map<QString, MapData> loaded;
    const QString folder = Paths::Resolve(Paths::AppPath(), QStringLiteral("maps"));
    auto it = loaded.find(folder);
    if (it == loaded.end())
        it = loaded.emplace(folder, Load(folder)).first;
    return it->second;
}

int MapData::NearestPlace(qint64 lat, qint64 lon, double maxKm) const
{
    // Kilometres per 1/256 arc-second of latitude.
    constexpr double KmPerUnit = 40007.863 / 360.0 / static_cast<double>(UnitsPerDegree);
    constexpr double Pi = 3.14159265358979323846;
    // A degree of longitude shrinks with the cosine of the latitude, to half at 60 degrees. The
    // searched position's latitude serves for all places, a flat approximation suited to short
    // distances.
    const double c = std::cos(static_cast<double>(lat) / static_cast<double>(UnitsPerDegree) * Pi / 180.0);
    int best = -1;
    double bestKm = maxKm;
    for (size_t i = 0; i < places_.size(); ++i) {
        const double dy = static_cast<double>(places_[i].lat - lat) * KmPerUnit;
        const double dx = static_cast<double>(places_[i].lon - lon) * KmPerUnit * c;
        const double km = std::sqrt(dx * dx + dy * dy);
        if (km <= bestKm) {
            // The first hit may lie exactly at maxKm; after that only a strictly nearer place
            // replaces it, so the earlier of two equals stays.
            if (km < bestKm || best < 0) {
                best = static_cast<int>(i);
                bestKm = km;
            }
        }
    }
    return best;
}

}  // namespace Maps
