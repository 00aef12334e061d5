// Where the track windows hand a position to the map windows: the map
// dispatch (MapFanView / AtrasView) unless a test installs a fake map.
// The texts are the eight the dispatch takes, latitude degrees, minutes,
// seconds, tenths, then longitude degrees, minutes, seconds, tenths, already
// padded; the track windows turn their eightieths into tenths before they
// call.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

namespace TrackMaps {

enum class Kind { MapFan, Atras };

using Handler = std::function<void(Kind kind, QObject* caller, const QStringList& texts)>;

// Installs the map dispatch (or a test's fake map); returns the previous one.
Handler SetHandler(Handler handler);
bool HasHandler();

// Asks for the position on the map of the given kind, caller = the asking
// window (it becomes the window that last asked for a map).
void ShowOnMap(Kind kind, QObject* caller, const QStringList& texts);

}  // namespace TrackMaps
