// Our stand-in for the MapFan map control: a map view over the shipped map
// data with the members the MapFan windows reach, each under its dispatch id.
//
// Members that can refuse a value throw MapControlError (380 invalid value,
// 13 unreadable text, 6 overflow); the windows call them and report. The
// IMapFanControl members never throw: a refused text leaves the centre as it
// was. Events are signals, emitted synchronously from user input and
// Refresh only, never from a setter; positions in them come longitude first,
// as MapFan texts.
#pragma once

#include "core/forms/MapWindow.h"
#include "maps/forms/MapView.h"

#include <QString>
#include <QtGlobal>

class Mapocx : public Maps::MapView, public IMapFanControl {
    Q_OBJECT
public:
    explicit Mapocx(QWidget* parent = nullptr, const Maps::MapData& data = Maps::MapData::Shared());

    // 1, 2: the centre as MapFan texts. The set* members throw.
    QString szLatitude() const override;
    QString szLongitude() const override;
    void setLatitudeText(const QString& text);
    void setLongitudeText(const QString& text);
    // IMapFanControl: the same, a refused text ignored.
    void setSzLatitude(const QString& text) override;
    void setSzLongitude(const QString& text) override;

    bool bCursor() const { return canvas().style().cursor; }            // 5
    void setBCursor(bool v) { canvas().style().cursor = v; }
    bool bDispChar() const { return canvas().style().characters; }      // 6
    void setBDispChar(bool v) { canvas().style().characters = v; }
    bool bDispMark() const { return canvas().style().marks; }           // 7
    void setBDispMark(bool v) { canvas().style().marks = v; }
    bool bDispSpot() const { return canvas().style().spots; }           // 8
    void setBDispSpot(bool v) { canvas().style().spots = v; }
    bool bSwitch9() const { return switch9_; }                          // 9: held only
    void setBSwitch9(bool v) { switch9_ = v; }
    bool bDispKunsen() const { return canvas().style().threeD; }        // 10
    void setBDispKunsen(bool v) { canvas().style().threeD = v; }
    bool bLGage() const { return canvas().style().lGauge; }             // 69
    void setBLGage(bool v) { canvas().style().lGauge = v; }
    bool bHasCharEdge() const { return canvas().style().edging; }       // 74
    void setBHasCharEdge(bool v) { canvas().style().edging = v; }

    // 78: colour scheme 0 to 16, else 380.
    int nColor() const { return canvas().style().colour; }
    void setNColor(int colour);
    // 79: real scale denominator, any positive value; 0 or less is 380.
    qint32 nRealScale() const { return scale_; }
    void setNRealScale(qint32 scale);
    // 48: the scale mask, bit 15 - j of mask / 65536 for scale item j.
    static constexpr qint32 ScaleMask = static_cast<qint32>(0xBFF40000u);
    qint32 nScaleMask() const { return ScaleMask; }

    // 20, 21: a longitude or latitude text as milliseconds of arc (throw as
    // the setters do).
    qint32 LonTextToMs(const QString& text) const;
    qint32 LatTextToMs(const QString& text) const;
    // 127: 1 + the index of the place nearest to the position within 15 km,
    // 0 for none.
    qint32 AreaCode(qint32 lonMs, qint32 latMs) const;
    // 128, 129: prefecture and municipality of an area code, "" for 0; a
    // code of no place is 380.
    QString AreaName1(qint32 code) const;
    QString AreaName2(qint32 code) const;

    // 91: the modal dialog of the switches, colour and scale.
    void PropertyDialog();
    // 111: the shown map image onto the clipboard.
    void CopyMap();
    // -552: the control's about box.
    void AboutBox();
    // -550: redraws; when the view changed since the last Refresh, reports
    // the centre (centreReport) when it moved, the scale (notify1) when it
    // changed, then notify4.
    void Refresh() override;

    // The about box's text (the map data's attribution).
    static QString AboutText();

Q_SIGNALS:
    void positionReport(const QString& lon, const QString& lat);
    void pick();
    void centreReport(const QString& lon, const QString& lat);
    void notify1(int scale);
    // The shown area: west, south, east, north in milliseconds of arc.
    void notify4(int west, int south, int east, int north);

private:
    void onDragMoved();
    void onDragEnded();
    void onZoomed();
    void onClicked(const Maps::GeoPoint& at);
    // The place of an area code, nullptr for 0; 380 for no place.
    const Maps::Place* placeOf(qint32 code) const;
    void syncCanvas();
    void emitArea();

    qint64 latTenths_ = 0;
    qint64 lonTenths_ = 0;
    qint32 scale_ = 12500;
    bool switch9_ = true;
    // What the last Refresh or user action reported.
    qint64 shownLat_ = 0;
    qint64 shownLon_ = 0;
    qint32 shownScale_ = 0;
};
