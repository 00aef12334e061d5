// Our stand-in for the ProAtlas 97 and 98 map controls (one class; the
// version changes only its about box): a map view over the shipped map data
// with the members the ProAtlas windows reach, each under its dispatch id.
// Positions are milliseconds of arc. Members that refuse a value throw
// MapControlError. Signals are synchronous: viewChanged after every move or
// zoom by the user and after CenterPos; picked after a click, which first
// centres the map on the place clicked.
#pragma once

#include "maps/forms/MapView.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>

class QScrollBar;

class PAtlsMap : public Maps::MapView {
    Q_OBJECT
public:
    struct InstalledMap {
        QString AreaCode;
        QString Title;
    };
    // The maps every control offers: 首都圏, 東海, 近畿 and 日本広域 unless a
    // test installs others (an empty list included); nothing restores them.
    static QList<InstalledMap> BuiltInMaps();
    static void SetInstalledMapsForTest(std::optional<QList<InstalledMap>> maps);

    explicit PAtlsMap(bool version98, QWidget* parent = nullptr, const Maps::MapData& data = Maps::MapData::Shared());

    // 1: the map shown, by area code (380 for one not installed); the
    // centre stays. "" until one is chosen: only the background shows.
    QString AreaCode() const { return area_; }
    void setAreaCode(const QString& code);
    // 2: the installed maps (index 0 to Count - 1, else 380).
    int MapCount() const;
    InstalledMap Map(int index) const;
    // 4: the scale denominator, set as a double and read as a whole
    // number; 0 (none stored) reads as 12500. Beyond 32 bits is 6.
    qint32 Scale() const { return scale_; }
    void setScale(double scale);
    // 5: scroll bars shown; scrolling moves the centre.
    bool ScrollBars() const { return scrollBars_; }
    void setScrollBars(bool on);
    // 9, 12 to 16: held and applied to the next mark; colours are
    // 0x00BBGGRR (0xFF0000 is blue).
    bool MarkVisible = false;      // 9
    qint16 MarkKind = 0;           // 12
    qint16 MarkFillStyle = 0;      // 13
    qint32 MarkColor = 0;          // 14: the mark and its label
    qint32 MarkLabelColor = 0;     // 15
    qint16 MarkLabelFrame = 0;     // 16
    // 18: colour mode 0 colour, 1 grey, 2 halftone; any other value is
    // held and drawn as 0.
    qint16 ColorMode() const { return colourMode_; }
    void setColorMode(qint16 mode);

    // 23: centres on a position (380 beyond the poles or the date line);
    // mode and reserved are taken as given. Emits viewChanged; true.
    bool CenterPos(qint32& lat, qint32& lon, qint32 mode, qint32 reserved);
    // 24: a mark with its label at a position; its id, 1 or more.
    qint32 AddMark(qint32& lat, qint32& lon, const QString& label);
    // 25: removes a mark; an unknown id is ignored.
    void DeleteMark(qint32 id);
    // 26: the centre.
    bool GetCenterPos(qint32& lat, qint32& lon) const;
    // 37: releases what a mark holds (the window calls it as it closes).
    void ReleaseMark(qint32 id);
    // -552: the control's version box.
    void AboutBox();

    // The marks as they are drawn, by id.
    const std::map<qint32, Maps::Pin>& Marks() const { return marks_; }

Q_SIGNALS:
    // The shown area: west, south, east, north in milliseconds of arc.
    void viewChanged(int west, int south, int east, int north);
    void picked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void emitView();
    void syncBars();
    void syncPins();
    static QColor colour(qint32 bgr);

    bool version98_;
    QString area_;
    qint32 scale_ = 12500;
    bool scrollBars_ = true;
    qint16 colourMode_ = 0;
    std::map<qint32, Maps::Pin> marks_;
    qint32 nextId_ = 1;
    QScrollBar* hBar_ = nullptr;
    QScrollBar* vBar_ = nullptr;
};
