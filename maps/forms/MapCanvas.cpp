/*
 * Paints a map with QPainter from land outlines, places, a grid, pins and a length gauge, for a
 * given centre, scale and view size. toPixel and fromPixel convert between positions and pixels
 * through the two pixelsPerUnit functions, and the layers use the same formula, so they line up.
 * draw turns the dirty rectangle into a geographic area once and passes it to the land, grid and
 * place layers, which skip what lies outside. Place labels are kept as finished images in labels_,
 * which the const drawing methods fill as they go.
 */
#include "maps/forms/MapCanvas.h"

#include "core/forms/Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace Maps {

namespace {

constexpr double Pi = 3.14159265358979323846;
// Pixels per arc-second of latitude at scale 1, at 96 dots per inch.
constexpr double PixelsPerArcSecondAtOne = 116700.0;
// Positions count 256 units to the arc-second, so a degree is 921600 units.
constexpr double UnitsPerArcSecond = 256.0;
// Metres per arc-second of latitude.
constexpr double MetresPerArcSecond = 30.87;
// Graticule spacings in arc-seconds and the least pixel gap between lines.
constexpr std::array<int, 17> GridSteps = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 18000, 36000, 72000};
constexpr double GridGap = 90;
// L gauge lengths in metres and its longest bar in pixels.
constexpr std::array<int, 16> GaugeSteps = {5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
constexpr double GaugeMax = 120;
constexpr double ShadeOffset = 3;
constexpr double CursorArm = 12;

QString angleText(double units, bool longitude)
{
    // Rounding to whole seconds comes first so that carries work out: 59.6 seconds reads 0°01',
    // not 60 seconds. Zero minutes are still written when seconds follow, as in 35°00'05"N.
    const long long seconds = std::llround(std::abs(units) / UnitsPerArcSecond);
    const long long d = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    QString t = QStringLiteral("%1°").arg(d);
    if (m || s)
        t += QStringLiteral("%1'").arg(m, 2, 10, QLatin1Char('0'));
    if (s)
        t += QStringLiteral("%1\"").arg(s, 2, 10, QLatin1Char('0'));
    return t + (longitude ? QStringLiteral("E") : QStringLiteral("N"));
}

QString gaugeText(int metres)
{
    // The whole-number division loses nothing, because the gauge lengths from 1000 up are
    // multiples of 1000.
    return metres >= 1000 ? QStringLiteral("%1km").arg(metres / 1000) : QStringLiteral("%1m").arg(metres);
}

}  // namespace

const std::vector<int>& MapCanvas::MapFanSteps()
{
    static const std::vector<int> steps = {3125,   6250,   12500,  25000,   50000,   100000,
                                           200000, 400000, 800000, 1600000, 3200000, 6400000};
    return steps;
}

// Moves along steps_, which must be in ascending order for both scans to stop at the right place.
// The scale itself need not be one of the steps. A negative count goes to smaller denominators, a
// positive one to larger, and a count that runs past either end stops at the last step there.
int MapCanvas::zoomStep(int scale, int steps) const
{
    const auto& z = steps_;
    if (z.empty())
        return scale;
    const int n = static_cast<int>(z.size());
    if (steps < 0) {
        // The steps-th step below the scale; none below keeps it.
        int below = -1;
        while (below + 1 < n && z[static_cast<size_t>(below + 1)] < scale)
            ++below;
        // below is already one step down, hence the + 1. With the MapFan steps and scale 30000,
        // below is 3 (25000): -1 gives 25000 and -2 gives 12500.
        return below < 0 ? scale : z[static_cast<size_t>(std::max(0, below + steps + 1))];
    }
    if (steps > 0) {
        int above = n;
        while (above - 1 >= 0 && z[static_cast<size_t>(above - 1)] > scale)
            --above;
        // The same from the other side: for scale 30000, above is 4, so 1 gives 50000 and 2 gives
        // 100000.
        return above >= n ? scale : z[static_cast<size_t>(std::min(n - 1, above + steps - 1))];
    }
    return scale;
}

MapCanvas::MapCanvas(const MapData& data) : data_(data), steps_(MapFanSteps())
{
    // The designed centre, N35.42.33.1 / E139.46.54.1.
    centre_.lat = ((35 * 60 + 42) * 60 + 33.1) * UnitsPerArcSecond;
    centre_.lon = ((139 * 60 + 46) * 60 + 54.1) * UnitsPerArcSecond;
}

const MapCanvas::Palette& MapCanvas::palette(int colour)
{
    // The row number is the style's colour number, so the rows must keep their order, and the
    // values in a row follow the order named in the heading.
    static const std::array<Palette, Palettes> p = {{
        // sea, land, coast, shade, grid, text, halo, mark
        {"#9ccbe8", "#f2efe6", "#5a7a96", "#b5c3cc", "#6f98b8", "#202020", "#ffffff", "#c03030"},  // 標準
        {"#a8d8f0", "#fff8dc", "#6b8aa6", "#c7cdb8", "#7aa0bc", "#1a1a1a", "#ffffff", "#d04020"},  // standard
        {"#bfe3f2", "#f9e8ef", "#8fa8c0", "#dcc8d0", "#93b7cf", "#3a2030", "#ffffff", "#d0407a"},  // spring
        {"#6fc3e8", "#d9f0c2", "#3f7f9f", "#a8c49a", "#4f9cc8", "#1e3018", "#ffffff", "#e05020"},  // summer
        {"#a7c6d9", "#f3dcb8", "#7b8a99", "#cdb38f", "#889fb2", "#3a2410", "#fff8ee", "#b84010"},  // autumn
        {"#b7c9d6", "#f4f6f8", "#7c8c99", "#cfd6dc", "#93a5b3", "#20303c", "#ffffff", "#3060a0"},  // winter
        {"#4a7fb5", "#e8e0c8", "#203c5c", "#b3a98f", "#6d97c2", "#101010", "#ffffff", "#e03030"},  // navigation
        {"#0b1a2e", "#2e3440", "#8fa9c8", "#151a22", "#34506e", "#e0e0e0", "#000000", "#ffcc40"},  // night
        {"#dfe9ee", "#fbf6e9", "#8c9aa3", "#e4dccb", "#b9c8d0", "#303030", "#ffffff", "#a03030"},  // paper
        {"#7fb2d6", "#c9dca5", "#466d8c", "#9bb07a", "#6a9cc0", "#1f2a10", "#ffffff", "#c02020"},  // diorama
        {"#eef3f6", "#ffffff", "#9aaab4", "#e3e8eb", "#cfd8de", "#404040", "#ffffff", "#808080"},  // white paper
        {"#1f5fa8", "#e6e6da", "#0c2f5a", "#b9b9a8", "#4f86c4", "#101820", "#ffffff", "#ff5030"},  // real blue
        {"#d98c5f", "#f6d7a7", "#8c4a2a", "#d2aa78", "#c07a52", "#3a1a08", "#fff0dc", "#7a1f60"},  // sunset
        {"#c9d9e6", "#ffffff", "#8aa0b4", "#dde6ee", "#a9bfd2", "#30404c", "#ffffff", "#4070b0"},  // snow
        {"#a0a0a0", "#e0e0e0", "#505050", "#c0c0c0", "#808080", "#202020", "#ffffff", "#404040"},  // grey
        {"#d0d0d0", "#f0f0f0", "#909090", "#e0e0e0", "#b0b0b0", "#505050", "#ffffff", "#707070"},  // pale grey
        {"#202020", "#ffffff", "#000000", "#808080", "#606060", "#000000", "#ffffff", "#000000"},  // high contrast
    }};
    // A colour number outside the table takes the nearest end: -1 draws with the first row.
    return p[static_cast<size_t>(std::clamp(colour, 0, Palettes - 1))];
}

// At scale 50000 an arc-second is 116700 / 50000 = 2.334 pixels high, and a unit 1/256 of that.
double MapCanvas::pixelsPerUnitLat() const { return PixelsPerArcSecondAtOne / scale_ / UnitsPerArcSecond; }

// Degrees of longitude narrow with the cosine of the latitude: at 60 degrees they are half as wide
// as at the equator. The centre's latitude serves for the whole view, which keeps meridians
// vertical. fromPixel divides by this value, so it must not be zero.
double MapCanvas::pixelsPerUnitLon() const
{
    return pixelsPerUnitLat() * std::cos(centre_.lat / static_cast<double>(UnitsPerDegree) * Pi / 180.0);
}

// The centre falls on the middle of the view. Latitude is subtracted because it grows northward
// while pixel rows grow downward.
QPointF MapCanvas::toPixel(const GeoPoint& p, const QSizeF& view) const
{
    return {view.width() / 2 + (p.lon - centre_.lon) * pixelsPerUnitLon(),
            view.height() / 2 - (p.lat - centre_.lat) * pixelsPerUnitLat()};
}

// The exact inverse of toPixel; the two must be changed together.
GeoPoint MapCanvas::fromPixel(const QPointF& pixel, const QSizeF& view) const
{
    return {centre_.lat - (pixel.y() - view.height() / 2) / pixelsPerUnitLat(),
            centre_.lon + (pixel.x() - view.width() / 2) / pixelsPerUnitLon()};
}

AreaMs MapCanvas::areaMs(const QSizeF& view) const
{
    const GeoPoint nw = fromPixel(QPointF(0, 0), view);
    const GeoPoint se = fromPixel(QPointF(view.width(), view.height()), view);
    auto ms = [](double units) { return static_cast<int>(std::lround(units / UnitsPerMs)); };
    // The order is west, south, east, north, each rounded to the nearest millisecond of arc.
    return {ms(nw.lon), ms(se.lat), ms(se.lon), ms(nw.lat)};
}

void MapCanvas::draw(QPainter& p, const QRect& dirty, const QSizeF& view) const
{
    const Palette& pal = palette(style_.colour);
    // The saved state gives the caller back its clip, pen and render hints, so each way out of
    // this method needs its restore.
    p.save();
    p.setClipRect(dirty);
    p.fillRect(dirty, pal.sea);
    if (style_.blank) {
        p.restore();
        return;
    }
    // The area drawn, as positions, with a margin for the shade and labels.
    const QRectF px = QRectF(dirty).adjusted(-8, -8, 8, 8);
    const GeoPoint nw = fromPixel(px.topLeft(), view);
    const GeoPoint se = fromPixel(px.bottomRight(), view);
    // Latitude grows upward, so top() of this rectangle is the southern edge and bottom() the
    // northern one. The tests in the layer methods depend on that.
    const QRectF area(QPointF(nw.lon, se.lat), QPointF(se.lon, nw.lat));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Later layers cover earlier ones: grid over land, places over grid, then pins, centre cross
    // and gauge.
    drawLand(p, area, view, pal);
    drawGraticule(p, area, view, pal);
    drawPlaces(p, area, view, pal);

    for (const Pin& pin : pins_) {
        const QPointF c = toPixel(pin.at, view);
        p.setPen(QPen(pin.colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 7, 7);
        p.drawLine(c - QPointF(10, 0), c + QPointF(10, 0));
        p.drawLine(c - QPointF(0, 10), c + QPointF(0, 10));
        if (!pin.label.isEmpty()) {
            QPainterPath text;
            text.addText(c + QPointF(12, -6), Fonts::MsGothic(9), pin.label);
            // The wide halo stroke goes first; the fill then covers its inner half and leaves a
            // rim that keeps the label readable on dark and light ground.
            p.strokePath(text, QPen(pal.halo, 3));
            p.fillPath(text, pin.colour);
        }
    }
    if (style_.cursor) {
        const QPointF c(view.width() / 2, view.height() / 2);
        p.setPen(QPen(QColor(220, 0, 0), 2));
        p.drawLine(c - QPointF(CursorArm, 0), c + QPointF(CursorArm, 0));
        p.drawLine(c - QPointF(0, CursorArm), c + QPointF(0, CursorArm));
    }
    if (style_.lGauge)
        drawLGauge(p, view, pal);
    p.restore();
}

void MapCanvas::drawLand(QPainter& p, const QRectF& area, const QSizeF& view, const Palette& pal) const
{
    QPainterPath path;
    // With odd-even filling a ring inside another cuts a hole in it, whichever way round its
    // points run.
    path.setFillRule(Qt::OddEvenFill);
    const double kx = pixelsPerUnitLon(), ky = pixelsPerUnitLat();
    // toPixel rearranged so that the constant part is worked out once: x is ox + lon * kx and y is
    // oy - lat * ky.
    const double ox = view.width() / 2 - centre_.lon * kx, oy = view.height() / 2 + centre_.lat * ky;
    for (const LandRing& ring : data_.land()) {
        if (ring.east < area.left() || ring.west > area.right() || ring.north < area.top() || ring.south > area.bottom())
            continue;
        QPolygonF poly;
        poly.reserve(static_cast<qsizetype>(ring.lon.size()) + 1);
        // Far outside any view, so that the first point is kept. The distance is measured from the
        // last point kept, not the last one seen, so small steps add up: at 0.2 pixels each, every
        // third point is drawn.
        QPointF last(-1e9, -1e9);
        for (size_t k = 0; k < ring.lon.size(); ++k) {
            const QPointF q(ox + ring.lon[k] * kx, oy - ring.lat[k] * ky);
            // Points closer than half a pixel add nothing at this scale.
            if (std::abs(q.x() - last.x()) + std::abs(q.y() - last.y()) < 0.5)
                continue;
            poly.append(q);
            last = q;
        }
        // Fewer than three points enclose nothing, so a ring that shrinks to a speck is left out.
        // addPolygon does not close the outline, so the first point is repeated to give the coast
        // line its last edge.
        if (poly.size() >= 3) {
            poly.append(poly.first());
            path.addPolygon(poly);
        }
    }
    if (style_.threeD) {
        // The shade needs no smooth edge: the land covers all but its rim.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Painted before the land, the shifted copy shows only as a strip along the lower and
        // right-hand coasts.
        p.fillPath(path.translated(ShadeOffset, ShadeOffset), pal.shade);
        p.setRenderHint(QPainter::Antialiasing, true);
    }
    p.fillPath(path, pal.land);
    p.strokePath(path, QPen(pal.coast, 1));
}

void MapCanvas::drawGraticule(QPainter& p, const QRectF& area, const QSizeF& view, const Palette& pal) const
{
    // The spacing is chosen by longitude, whose lines lie closer together; latitude lines are then
    // at least as far apart. At scale 50000 and latitude 35.7 a second is about 1.9 pixels wide,
    // so 30 seconds give 57 pixels, too few, and 60 give 114. If no spacing reaches the gap, the
    // largest one stays.
    const double pxPerSecond = pixelsPerUnitLon() * UnitsPerArcSecond;
    int step = GridSteps.back();
    for (int s : GridSteps) {
        if (s * pxPerSecond >= GridGap) {
            step = s;
            break;
        }
    }
    const double unitStep = step * UnitsPerArcSecond;
    QColor c = pal.grid;
    c.setAlpha(150);
    p.setPen(QPen(c, 1, Qt::DashLine));
    QFont f = Fonts::MsGothic(8);
    p.setFont(f);
    const double w = view.width(), h = view.height();
    // Starts at the first multiple of the spacing inside the area, so lines stay at round
    // positions while the map is moved.
    for (double lon = std::ceil(area.left() / unitStep) * unitStep; lon <= area.right(); lon += unitStep) {
        const double x = toPixel({centre_.lat, lon}, view).x();
        p.drawLine(QPointF(x, 0), QPointF(x, h));
        p.drawText(QPointF(x + 2, 10), angleText(lon, true));
    }
    // area.top() is the south, so this runs northward.
    for (double lat = std::ceil(area.top() / unitStep) * unitStep; lat <= area.bottom(); lat += unitStep) {
        const double y = toPixel({lat, centre_.lon}, view).y();
        p.drawLine(QPointF(0, y), QPointF(w, y));
        p.drawText(QPointF(2, y - 2), angleText(lat, false));
    }
}

// Holds what a label's look depends on besides its name. A change of palette or edging leads to
// new images without emptying the cache; a further style that alters labels has to be added here,
// or old images would be drawn. The control character keeps the name apart from the colours.
QString MapCanvas::labelKeySuffix(const Palette& pal) const
{
    return QString(QLatin1Char('\x1f')) + pal.text.name() + pal.halo.name() + (style_.edging ? u'1' : u'0');
}

// The reference points into labels_, so it is to be used before the next call, which may insert
// another image.
const QImage& MapCanvas::labelImage(const QString& name, const QString& keySuffix, const Palette& pal) const
{
    const QString key = name + keySuffix;
    auto it = labels_.find(key);
    if (it != labels_.end())
        return it.value();
    const QFont font = Fonts::MsGothic(9);
    const QFontMetrics fm(font);
    // The 4 extra pixels leave 2 on each side, room for the halo, which reaches one pixel beyond
    // the letters.
    QImage image(fm.horizontalAdvance(name) + 4, fm.height() + 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    const QPointF base(2, 2 + fm.ascent());
    if (style_.edging) {
        p.setPen(pal.halo);
        // Eight copies shifted by one pixel form the outline; the text itself is drawn over them
        // last.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    p.drawText(base + QPointF(dx, dy), name);
    }
    p.setPen(pal.text);
    p.drawText(base, name);
    p.end();
    return labels_.insert(key, image).value();
}

void MapCanvas::drawPlaces(QPainter& p, const QRectF& area, const QSizeF& view, const Palette& pal) const
{
    const bool dots = style_.marks && style_.spots;
    if (!dots && !style_.characters)
        return;
    // The dot is painted once and then copied for each place, which is cheaper than drawing an
    // ellipse every time.
    QImage dot(7, 7, QImage::Format_ARGB32_Premultiplied);
    if (dots) {
        dot.fill(Qt::transparent);
        QPainter d(&dot);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(QPen(pal.halo, 1));
        d.setBrush(pal.mark);
        d.drawEllipse(QPointF(3.5, 3.5), 3, 3);
    }
    // What toPixel works out for every place, worked out once.
    const double kx = pixelsPerUnitLon(), ky = pixelsPerUnitLat();
    const double cx = view.width() / 2, cy = view.height() / 2;
    const QString keySuffix = labelKeySuffix(pal);
    // Boxes of the labels drawn so far. A label that would overlap one of them is dropped while
    // its dot stays, so places earlier in the data win.
    std::vector<QRectF> taken;
    for (const Place& place : data_.places()) {
        if (place.lon < area.left() || place.lon > area.right() || place.lat < area.top() || place.lat > area.bottom())
            continue;
        const QPointF c(cx + (static_cast<double>(place.lon) - centre_.lon) * kx,
                        cy - (static_cast<double>(place.lat) - centre_.lat) * ky);
        // Rounding to whole pixels keeps the image sharp, and the offset of 3 puts the middle one
        // of its 7 pixels on the position.
        if (dots)
            p.drawImage(QPointF(std::round(c.x()) - 3, std::round(c.y()) - 3), dot);
        if (!style_.characters)
            continue;
        const QImage& label = labelImage(place.municipality, keySuffix, pal);
        // The label begins 4 pixels to the right, just clear of the dot, and is centred on it in
        // height.
        const QRectF box(std::round(c.x()) + 4, std::round(c.y()) - label.height() / 2, label.width(), label.height());
        if (std::any_of(taken.begin(), taken.end(), [&box](const QRectF& t) { return t.intersects(box); }))
            continue;
        taken.push_back(box);
        p.drawImage(box.topLeft(), label);
    }
}

void MapCanvas::drawLGauge(QPainter& p, const QSizeF& view, const Palette& pal) const
{
    // One factor serves both arms: along a parallel the cosine shortens pixels and metres alike.
    const double pxPerMetre = pixelsPerUnitLat() * UnitsPerArcSecond / MetresPerArcSecond;
    int metres = GaugeSteps.front();
    // The lengths ascend, so the last one that fits is the longest. At scale 50000 a metre is
    // about 0.076 pixels: 1000 m take 76 pixels and 2000 m would take 151, so the gauge shows 1km.
    // If none fits, 5 m stays.
    for (int m : GaugeSteps)
        if (m * pxPerMetre <= GaugeMax)
            metres = m;
    const double len = metres * pxPerMetre;
    const QPointF corner(14, view.height() - 14);
    QPainterPath bar;
    bar.moveTo(corner + QPointF(0, -len));
    bar.lineTo(corner);
    bar.lineTo(corner + QPointF(len, 0));
    // The 5 pixel halo under the 2 pixel line leaves a rim of 1.5 pixels on either side.
    p.strokePath(bar, QPen(pal.halo, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.strokePath(bar, QPen(pal.text, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    const QFont font = Fonts::MsGothic(9);
    QPainterPath text;
    text.addText(corner + QPointF(6, -6), font, gaugeText(metres));
    p.strokePath(text, QPen(pal.halo, 3));
    p.fillPath(text, pal.text);
}

}  // namespace Maps
