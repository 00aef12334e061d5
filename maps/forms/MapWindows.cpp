/*
 * Gives the window registry one factory per map window id; running a factory allocates a new
 * window and hands its pointer to the caller.
 */
#include "maps/forms/MapWindows.h"

#include "core/forms/Windows.h"
#include "maps/forms/AtrasMapBase.h"
#include "maps/forms/MapFan.h"
#include "maps/forms/MapFan2.h"

void RegisterMapWindows()
{
    Windows::Register(Windows::MapFan, [] { return new MapFan; });
    Windows::Register(Windows::MapFan2, [] { return new MapFan2; });
    Windows::Register(Windows::AtrasMap98, [] { return new AtrasMap98; });
    Windows::Register(Windows::AtrasMap, [] { return new AtrasMap; });
}
