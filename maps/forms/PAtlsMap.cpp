/*
 * Shows a map whose centre lives in the canvas alone, while the scale, marks and scroll bars are
 * kept here and brought into line with it. User moves and zooms end in emitView, and code moves
 * the bars through syncBars with their signals blocked, so that such a move does not come back as
 * a scroll. Marks are stored by id and copied whole into the canvas pins after a change. The list
 * of installed maps is one static value shared by all controls.
 */
#include "maps/forms/PAtlsMap.h"

#include "core/MsgBox.h"
#include "maps/MapControlError.h"
#include "maps/forms/Mapocx.h"

#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

namespace {

using Maps::UnitsPerMs;

constexpr qint64 MsPerDegree = 3600000;
constexpr int DefaultScale = 12500;
// The scroll bars step in hundredths of a degree over the data's box.
constexpr int BarWest = 12100, BarEast = 15500, BarSouth = 1900, BarNorth = 4700;
// Canvas units in one bar step: bar value 13977 stands for 139.77 degrees east.
constexpr double BarUnit = Maps::UnitsPerDegree / 100.0;

// An unset optional means the built-in maps; a set but empty list means that no map is installed.
std::optional<QList<PAtlsMap::InstalledMap>>& testMaps()
{
    static std::optional<QList<PAtlsMap::InstalledMap>> m;
    return m;
}

int ms(double units) { return static_cast<int>(std::lround(units / UnitsPerMs)); }

}  // namespace

QList<PAtlsMap::InstalledMap> PAtlsMap::BuiltInMaps()
{
    return {{QStringLiteral("RDW10"), QStringLiteral("首都圏")},
            {QStringLiteral("RDW20"), QStringLiteral("東海")},
            {QStringLiteral("RDW30"), QStringLiteral("近畿")},
            {QStringLiteral("RDW1010"), QStringLiteral("日本広域")}};
}

void PAtlsMap::SetInstalledMapsForTest(std::optional<QList<InstalledMap>> maps) { testMaps() = std::move(maps); }

PAtlsMap::PAtlsMap(bool version98, QWidget* parent, const Maps::MapData& data)
    : Maps::MapView(parent, data), version98_(version98)
{
    setObjectName(QStringLiteral("PAtlsMap"));
    canvas().setZoomSteps({5000, 12500, 22000, 70000, 174000, 250000, 535000, 1500000, 5000000, 26000000});
    canvas().setScale(scale_);
    canvas().style().blank = true;
    canvas().style().cursor = false;
    canvas().style().threeD = false;
    canvas().style().lGauge = false;

    hBar_ = new QScrollBar(Qt::Horizontal, this);
    hBar_->setRange(BarWest, BarEast);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    // A vertical bar's values grow downwards, so latitudes are negated: the top is -4700 for 47
    // degrees north, the bottom -1900 for 19.
    vBar_->setRange(-BarNorth, -BarSouth);  // north at the top
    for (QScrollBar* b : {hBar_, vBar_}) {
        b->setSingleStep(1);
        b->setPageStep(10);
        // Without a cursor of their own the bars, as child widgets, would show the map's.
        b->setCursor(Qt::ArrowCursor);
    }
    auto scrolled = [this] {
        // Both bars are read on each scroll, so the centre takes whole hundredths in both
        // directions; a vertical value of -3570 gives latitude 35.70.
        canvas().setCentre({-vBar_->value() * BarUnit, hBar_->value() * BarUnit});
        update();
        emitView();
    };
    // Only the user moves the bars: the control sets them with their
    // signals blocked.
    connect(hBar_, &QScrollBar::valueChanged, this, scrolled);
    connect(vBar_, &QScrollBar::valueChanged, this, scrolled);
    syncBars();

    connect(this, &MapView::dragEnded, this, [this] {
        syncBars();
        emitView();
    });
    connect(this, &MapView::zoomed, this, [this] {
        scale_ = static_cast<qint32>(canvas().scale());
        emitView();
    });
    connect(this, &MapView::clicked, this, [this](const Maps::GeoPoint& at) {
        // The centre is set before either signal, so a slot on picked can call GetCenterPos and
        // get the clicked place.
        canvas().setCentre(at);
        syncBars();
        update();
        emitView();
        Q_EMIT picked();
    });
}

int PAtlsMap::MapCount() const { return static_cast<int>((testMaps() ? *testMaps() : BuiltInMaps()).size()); }

PAtlsMap::InstalledMap PAtlsMap::Map(int index) const
{
    const QList<InstalledMap> maps = testMaps() ? *testMaps() : BuiltInMaps();
    if (index < 0 || index >= maps.size())
        throw MapControlError(MapControlError::InvalidValue);
    return maps[index];
}

void PAtlsMap::setAreaCode(const QString& code)
{
    for (int i = 0; i < MapCount(); ++i) {
        // The match is exact, including case. An unknown code falls out of the loop and throws
        // with the shown map unchanged.
        if (Map(i).AreaCode == code) {
            area_ = code;
            canvas().style().blank = false;
            update();
            return;
        }
    }
    throw MapControlError(MapControlError::InvalidValue);
}

void PAtlsMap::setScale(double scale)
{
    // NaN fails every comparison and needs its own test. Both tests must come before the rounding,
    // whose result has to fit 32 bits.
    if (std::isnan(scale) || std::abs(scale) > std::numeric_limits<qint32>::max())
        throw MapControlError(MapControlError::Overflow);
    const auto s = static_cast<qint32>(std::llround(scale));
    // Negative values fall back to the default too, as does 0.4, which rounds to 0; 0.5 rounds to
    // 1 and is kept.
    scale_ = s > 0 ? s : DefaultScale;
    canvas().setScale(scale_);
    update();
}

void PAtlsMap::setScrollBars(bool on)
{
    scrollBars_ = on;
    hBar_->setVisible(on);
    vBar_->setVisible(on);
}

void PAtlsMap::setColorMode(qint16 mode)
{
    // The mode is stored as given, so 7 reads back as 7 although it is drawn with palette 0.
    colourMode_ = mode;
    // Grey and halftone are the canvas's grey palettes.
    canvas().style().colour = mode == 1 ? 14 : mode == 2 ? 15 : 0;
    update();
}

bool PAtlsMap::CenterPos(qint32& lat, qint32& lon, qint32 mode, qint32 reserved)
{
    Q_UNUSED(mode);
    Q_UNUSED(reserved);
    // Widened before abs because the lowest 32-bit value has no positive counterpart in 32 bits.
    if (std::abs(static_cast<qint64>(lat)) > 90 * MsPerDegree || std::abs(static_cast<qint64>(lon)) > 180 * MsPerDegree)
        throw MapControlError(MapControlError::InvalidValue);
    canvas().setCentre({lat * UnitsPerMs, lon * UnitsPerMs});
    syncBars();
    update();
    emitView();
    return true;
}

qint32 PAtlsMap::AddMark(qint32& lat, qint32& lon, const QString& label)
{
    // Ids only count up, so the id of a deleted mark is not handed out again.
    const qint32 id = nextId_++;
    // The colour is copied now; a later change of MarkColor leaves this mark as it is.
    marks_[id] = {{lat * UnitsPerMs, lon * UnitsPerMs}, colour(MarkColor), label};
    syncPins();
    return id;
}

void PAtlsMap::DeleteMark(qint32 id)
{
    marks_.erase(id);
    syncPins();
}

bool PAtlsMap::GetCenterPos(qint32& lat, qint32& lon) const
{
    lat = ms(canvas().centre().lat);
    lon = ms(canvas().centre().lon);
    return true;
}

void PAtlsMap::ReleaseMark(qint32 id) { DeleteMark(id); }

void PAtlsMap::AboutBox()
{
    const QString version = version98_ ? QStringLiteral("ProAtlas 98 互換") : QStringLiteral("ProAtlas 97 互換");
    MsgBox(version + QStringLiteral(" ") + Mapocx::AboutText(), Vb::OKOnly | Vb::Information,
           QStringLiteral("バージョン情報"));
}

void PAtlsMap::resizeEvent(QResizeEvent* event)
{
    MapView::resizeEvent(event);
    const int t = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each bar stops short of the other. At 400 by 300 with an extent of 17, the horizontal bar is
    // 383 wide at y 283 and the vertical one 283 high at x 383, leaving the corner free.
    hBar_->setGeometry(0, height() - t, width() - t, t);
    vBar_->setGeometry(width() - t, 0, t, height() - t);
}

void PAtlsMap::emitView()
{
    const Maps::AreaMs a = canvas().areaMs(QSizeF(size()));
    Q_EMIT viewChanged(a.west, a.south, a.east, a.north);
}

void PAtlsMap::syncBars()
{
    // Blocked until the method returns; otherwise setValue would run the scroll handler, which
    // rounds the centre to hundredths and emits an extra viewChanged. A centre outside the bars'
    // range leaves the bar at its end and the canvas where it is.
    const QSignalBlocker h(hBar_), v(vBar_);
    hBar_->setValue(static_cast<int>(std::lround(canvas().centre().lon / BarUnit)));
    vBar_->setValue(-static_cast<int>(std::lround(canvas().centre().lat / BarUnit)));
}

void PAtlsMap::syncPins()
{
    canvas().pins().clear();
    // The map iterates by id, so the pins stand in the order in which the marks were added.
    for (const auto& entry : marks_)
        canvas().pins().push_back(entry.second);
    update();
}

QColor PAtlsMap::colour(qint32 bgr)
{
    const auto v = static_cast<quint32>(bgr);
    // Red is the lowest byte: 0xFF0000 gives red 0, green 0, blue 255. The top byte is ignored.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}
