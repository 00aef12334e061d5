// The map dispatch: a window that wants a position shown hands itself and
// the eight position texts (latitude degrees, minutes, seconds, tenths, then
// the same for the longitude) to MapFanView or AtrasView. The dispatch asks
// once per run that the map disc is in the drive, loads the map window of the
// configured kind when it is not open, hands it the position, shows it and
// refreshes its caption. The caller becomes General::MapCallForm, so a
// position picked on the map comes back into its boxes (see IMapCaller).
//
// Padding is the caller's: latitude degrees two digits, longitude degrees
// three, minutes and seconds two, tenths unpadded. Track windows hand tenths,
// not their eightieths: see MapPositionFromTrack and TrackTextsToMap in
// core/MapPosition.h.
#pragma once

#include "core/MapPosition.h"

#include <QString>
#include <functional>

class QWidget;

namespace General {

enum class MapViewResult {
    Shown,         // the map window shows the position
    Cancelled,     // the disc question was not answered with OK
    WindowClosed,  // the window closed itself as it was first shown (no map data)
    NoWindow,      // the configured map window cannot be loaded
    BadPosition,   // the position does not fit the map control's range
};

// The caller may be null (nothing to point the hourglass at then).
MapViewResult MapFanView(QWidget* caller, const MapPosition& pos);
MapViewResult AtrasView(QWidget* caller, const MapPosition& pos);

// The same with the eight texts one by one.
MapViewResult MapFanView(QWidget* caller, const QString& n0, const QString& n1, const QString& n2,
                         const QString& n3, const QString& e0, const QString& e1, const QString& e2,
                         const QString& e3);
MapViewResult AtrasView(QWidget* caller, const QString& n0, const QString& n1, const QString& n2,
                        const QString& n3, const QString& e0, const QString& e1, const QString& e2,
                        const QString& e3);

// The map the MapView setting chooses: when it can be shown
// (General::DefaultMapAvailable) showMapFan or showAtras runs and the result
// is true; otherwise a message says that map cannot be shown here
// ("…の地図表示は利用できる環境ではありません。…") and the result is false.
bool ShowDefaultMap(const std::function<void()>& showMapFan, const std::function<void()>& showAtras);

enum class MapProgram { MapFan, Atras };

// What every caller does with the dispatch's result: a map window that could
// not be loaded, or a position outside the map's range, is told to the user
// once, naming the configured map window. A cancelled question and a window
// that closed itself (it has said why) say nothing more. True when the map
// shows the position.
bool ReportMapView(MapViewResult result, MapProgram program);

// The map windows chosen by the settings MapFanType and AtrasVer.
QString ConfiguredMapFanWindow();
QString ConfiguredAtrasWindow();

}  // namespace General
