/*
 * Hands the window registry a factory for the point editor and one for its property window.
 */
#include "points/forms/PointWindows.h"

#include "core/forms/Windows.h"
#include "points/forms/PointProp.h"
#include "points/forms/Wendlock.h"

void RegisterPointWindows()
{
    Windows::Register(Windows::PointEditor, [] { return new Wendlock; });
    Windows::Register(Windows::PointProp, [] { return new PointProp; });
}
