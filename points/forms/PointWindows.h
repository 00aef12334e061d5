// Registers the point editor's windows with the window registry.
#pragma once

void RegisterPointWindows();
