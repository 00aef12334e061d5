// Registers the disc viewers with the window registry.
#pragma once

void RegisterDiscWindows();
