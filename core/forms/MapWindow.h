// What the map dispatch needs of a map window. The four map windows
// (Windows::MapFan, MapFan2, AtrasMap, AtrasMap98) live in their own folder;
// each implements one of the interfaces below and is registered by name.
//
// What the dispatch relies on beyond these members:
// - Loading a window (Windows::Load) prepares it and its map control from its
//   settings section; showing it (Windows::Show) runs its first activation
//   before Show returns (in its showEvent), so a ProAtlas window that finds
//   no map data has already closed itself (close() or Windows::Unload) when
//   Show comes back; the dispatch then leaves AtrasViewOpen false.
// - Closing a window (also by its close box or at shutdown) sets
//   General::MapFanViewOpen or General::AtrasViewOpen back to false.
// - On activation a window sets the mouse pointer of General::MapCallForm back
//   to the default and writes its name into the main window's "EditType"
//   panel.
// - The window's transfer button writes its own PosiDataN/PosiDataE texts
//   into the boxes of General::MapCallForm (an IMapCaller) and calls its
//   SetPosiTable, only while General::SelPointIndex >= 0.
#pragma once

#include <QString>
#include <QtGlobal>

class QLineEdit;

// Common to all four map windows: the position boxes the dispatch fills and
// the transfer button reads. Index 0 to 3: degrees, minutes, seconds, tenths.
class IMapWindow {
public:
    virtual ~IMapWindow() = default;
    virtual QLineEdit* PosiDataN(int index) = 0;
    virtual QLineEdit* PosiDataE(int index) = 0;
};

// The MapFan map control (Mapocx): its centre as MapFan texts
// ("N35.40.07.8", "E139.45.22.1"); setting a text moves the map.
class IMapFanControl {
public:
    virtual ~IMapFanControl() = default;
    virtual QString szLatitude() const = 0;
    virtual void setSzLatitude(const QString& text) = 0;
    virtual QString szLongitude() const = 0;
    virtual void setSzLongitude(const QString& text) = 0;
    // Redraws the map.
    virtual void Refresh() = 0;
};

// The MapFan III and MapFan II windows (Windows::MapFan, Windows::MapFan2).
class IMapFanWindow : public IMapWindow {
public:
    virtual IMapFanControl* Mapocx() = 0;
    // Hidden boxes holding the centre as MapFan texts (latitude, longitude);
    // the map control's events keep them up to date.
    virtual QLineEdit* Text3() = 0;
    virtual QLineEdit* Text4() = 0;
    // Refreshes the caption, the control's tool tip and the status panels;
    // does nothing when nothing changed since its last run.
    virtual void SetCaption() = 0;
};

// The ProAtlas 97 and 98 windows (Windows::AtrasMap, Windows::AtrasMap98).
class IAtrasMapWindow : public IMapWindow {
public:
    // Centres the map on General::AtrasLatMs, General::AtrasLonMs.
    virtual void SetMapPostion() = 0;
    // Caption, tool tip and "PointName" panel for the position, in
    // milliseconds of arc.
    virtual void SetCaption(qint32& latMs, qint32& lonMs) = 0;
};
