// Registers the map windows with the window registry.
#pragma once

void RegisterMapWindows();
