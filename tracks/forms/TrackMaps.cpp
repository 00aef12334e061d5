/*
 * Passes a map request to an exchangeable handler kept in one static variable, which starts out as
 * the real map dispatch. SetHandler swaps it and hands back the old one for restoring later; an
 * empty handler makes ShowOnMap do nothing.
 */
#include "tracks/forms/TrackMaps.h"

#include "core/forms/MapDispatch.h"

#include <QWidget>

namespace TrackMaps {

namespace {
// The map dispatch; tests replace it with a fake map.
void dispatch(Kind kind, QObject* caller, const QStringList& t)
{
    // t[0] to t[7] are read below, so a list of another length asks for no map.
    if (t.size() != 8)
        return;
    auto* w = qobject_cast<QWidget*>(caller);
    if (kind == Kind::MapFan)
        General::ReportMapView(General::MapFanView(w, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]),
                               General::MapProgram::MapFan);
    else
        General::ReportMapView(General::AtrasView(w, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]),
                               General::MapProgram::Atras);
}

Handler& handler()
{
    static Handler h = dispatch;
    return h;
}
}  // namespace

Handler SetHandler(Handler h)
{
    Handler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

bool HasHandler() { return static_cast<bool>(handler()); }

void ShowOnMap(Kind kind, QObject* caller, const QStringList& texts)
{
    if (handler())
        handler()(kind, caller, texts);
}

}  // namespace TrackMaps
