/*
 * Gives the window registry a factory for each track window, so that it can create them by name.
 */
#include "tracks/forms/TrackWindows.h"

#include "core/forms/Windows.h"
#include "tracks/forms/PointProp2.h"
#include "tracks/forms/Wendlock2.h"

void RegisterTrackWindows()
{
    Windows::Register(Windows::TraceEditor, [] { return new Wendlock2; });
    Windows::Register(Windows::PointProp2, [] { return new PointProp2; });
}
