#include "maps/forms/MapWindows.h"

#include "core/forms/Windows.h"
#include "maps/forms/MapFan.h"
#include "maps/forms/MapFan2.h"

void RegisterMapWindows()
{
    Windows::Register(Windows::MapFan, [] { return new MapFan; });
    Windows::Register(Windows::MapFan2, [] { return new MapFan2; });
}
