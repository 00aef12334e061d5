// The view of a map: a widget handed a MapCanvas that only scrolls (drag),
// zooms (wheel, through the canvas's zoom steps), picks (a click without a
// drag) and paints. The stand-in map controls build on it and turn its
// signals into their own events.
#pragma once

#include "maps/forms/MapCanvas.h"

#include <QPoint>
#include <QWidget>

namespace Maps {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr, const MapData& data = MapData::Shared());

    MapCanvas& canvas() { return canvas_; }
    const MapCanvas& canvas() const { return canvas_; }
    QSize sizeHint() const override { return {640, 480}; }

Q_SIGNALS:
    // The centre moves while the mouse drags it.
    void dragMoved();
    // A drag ended; the canvas holds the new centre.
    void dragEnded();
    // One wheel step changed the canvas's scale.
    void zoomed();
    // A click without a drag, at that position.
    void clicked(const Maps::GeoPoint& at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MapCanvas canvas_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
    GeoPoint pressCentre_;
    int wheelRest_ = 0;
};

}  // namespace Maps
