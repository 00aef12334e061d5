#include "tracks/forms/TrackMaps.h"

namespace TrackMaps {

namespace {
Handler& handler()
{
    static Handler h;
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
