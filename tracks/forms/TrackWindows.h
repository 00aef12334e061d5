// Registers the track editor's windows with the window registry.
#pragma once

// Windows::TraceEditor (Wendlock2) and Windows::PointProp2.
void RegisterTrackWindows();
