// The map both stand-in map controls draw: land, coast, graticule,
// municipality labels and marks over the shipped map data, around a centre
// at a scale. It turns positions into pixels and back, knows its zoom steps
// and draws any rectangle of itself with a QPainter; the view widget that
// holds it only scrolls, zooms, picks and paints.
//
// Positions are in 1/256 arc-second (east and north positive). At 96 dots
// per inch one arc-second of latitude is 116,700 / scale pixels, one of
// longitude that times the cosine of the centre's latitude.
#pragma once

#include "maps/MapData.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace Maps {

struct GeoPoint {
    double lat = 0;
    double lon = 0;
    bool operator==(const GeoPoint&) const = default;
};

// The edges of what a view shows, in milliseconds of arc.
struct AreaMs {
    int west = 0, south = 0, east = 0, north = 0;
};

// What the map shows besides land and sea.
struct MapStyle {
    int colour = 0;           // palette 0 to 16 (14 to 16 are greys)
    bool characters = true;   // municipality labels
    bool edging = false;      // a halo around the labels
    bool threeD = true;       // an offset shade under the land
    bool cursor = true;       // the centre cross
    bool lGauge = true;       // the L-shaped distance bar
    bool marks = true;        // place dots (with spots)
    bool spots = true;
    bool blank = false;       // no map: the background alone
};

// A mark drawn on top of the map, with its label beside it.
struct Pin {
    GeoPoint at;
    QColor colour;
    QString label;
};

class MapCanvas {
public:
    // The palettes a style's colour picks from.
    static constexpr int Palettes = 17;
    // The MapFan control's twelve scales, largest detail first.
    static const std::vector<int>& MapFanSteps();
    // The scales the wheel steps through (MapFanSteps unless set).
    const std::vector<int>& zoomSteps() const { return steps_; }
    void setZoomSteps(std::vector<int> steps) { steps_ = std::move(steps); }
    // The step next to scale: steps < 0 towards more detail; a scale with
    // no step beyond it in that direction stays.
    int zoomStep(int scale, int steps) const;

    explicit MapCanvas(const MapData& data = MapData::Shared());

    GeoPoint centre() const { return centre_; }
    void setCentre(const GeoPoint& c) { centre_ = c; }
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale > 0 ? scale : scale_; }
    const MapStyle& style() const { return style_; }
    MapStyle& style() { return style_; }
    // Marks drawn on top (a picked position, for one).
    std::vector<Pin>& pins() { return pins_; }
    const MapData& data() const { return data_; }

    // Pixels per 1/256 arc-second, north-south and east-west.
    double pixelsPerUnitLat() const;
    double pixelsPerUnitLon() const;
    // A position as a pixel of a view of that size, centred on centre().
    QPointF toPixel(const GeoPoint& p, const QSizeF& view) const;
    GeoPoint fromPixel(const QPointF& pixel, const QSizeF& view) const;
    // The positions of a view's corners, each rounded to whole milliseconds.
    AreaMs areaMs(const QSizeF& view) const;

    // Draws the part dirty of a view of size view.
    void draw(QPainter& painter, const QRect& dirty, const QSizeF& view) const;

private:
    struct Palette {
        QColor sea, land, coast, shade, grid, text, halo, mark;
    };
    static const Palette& palette(int colour);
    void drawLand(QPainter& p, const QRectF& area, const QSizeF& view, const Palette& pal) const;
    void drawGraticule(QPainter& p, const QRectF& area, const QSizeF& view, const Palette& pal) const;
    void drawPlaces(QPainter& p, const QRectF& area, const QSizeF& view, const Palette& pal) const;
    void drawLGauge(QPainter& p, const QSizeF& view, const Palette& pal) const;
    // A municipality's label, drawn once per text and colours; keySuffix
    // is labelKeySuffix(pal), which a paint makes once for all its labels.
    const QImage& labelImage(const QString& name, const QString& keySuffix, const Palette& pal) const;
    QString labelKeySuffix(const Palette& pal) const;

    const MapData& data_;
    GeoPoint centre_;
    double scale_ = 12500;
    MapStyle style_;
    std::vector<Pin> pins_;
    std::vector<int> steps_;
    mutable QHash<QString, QImage> labels_;
};

}  // namespace Maps
