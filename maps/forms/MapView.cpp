/*
 * Turns mouse and wheel input into changes of the canvas's centre and scale, then repaints and
 * emits a signal. A left press records the start; movement beyond Qt's drag distance makes it a
 * drag, and a release without one counts as a click.
 */
#include "maps/forms/MapView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace Maps {

namespace {
constexpr int WheelStep = 120;
}

MapView::MapView(QWidget* parent, const MapData& data) : QWidget(parent), canvas_(data)
{
    // Qt skips erasing the background, so draw() has to cover the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    canvas_.draw(p, event->rect(), QSizeF(size()));
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    dragging_ = false;
    pressAt_ = event->position().toPoint();
    pressCentre_ = canvas_.centre();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const QPoint d = event->position().toPoint() - pressAt_;
    if (!dragging_ && d.manhattanLength() < QApplication::startDragDistance())
        return;
    if (!dragging_)
        setCursor(Qt::ClosedHandCursor);
    dragging_ = true;
    // Works from the centre at the press, so rounding does not add up over many moves. Dragging
    // down raises the latitude and dragging right lowers the longitude.
    GeoPoint c = pressCentre_;
    c.lat += d.y() / canvas_.pixelsPerUnitLat();
    c.lon -= d.x() / canvas_.pixelsPerUnitLon();
    canvas_.setCentre(c);
    update();
    Q_EMIT dragMoved();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    setCursor(Qt::OpenHandCursor);
    if (dragging_) {
        dragging_ = false;
        Q_EMIT dragEnded();
        return;
    }
    Q_EMIT clicked(canvas_.fromPixel(event->position(), QSizeF(size())));
}

void MapView::wheelEvent(QWheelEvent* event)
{
    wheelRest_ += event->angleDelta().y();
    event->accept();
    while (wheelRest_ >= WheelStep || wheelRest_ <= -WheelStep) {
        const int dir = wheelRest_ > 0 ? -1 : 1;  // forward shows more detail
        // Small turns add up: 80 and 80 make 160, one step with 40 left. Subtracting before the
        // continue lets the loop end at the last zoom step.
        wheelRest_ += dir * WheelStep;
        const int now = static_cast<int>(canvas_.scale());
        const int next = canvas_.zoomStep(now, dir);
        if (next == now)
            continue;
        canvas_.setScale(next);
        update();
        Q_EMIT zoomed();
    }
}

}  // namespace Maps
