/*
 * Gives the window registry one factory per viewer, keyed by window name; each factory call makes
 * a new viewer.
 */
#include "discs/forms/DiscWindows.h"

#include "core/forms/Windows.h"
#include "discs/forms/HenshinWave.h"
#include "discs/forms/OvisRom.h"

void RegisterDiscWindows()
{
    Windows::Register(Windows::HenshinWave, [] { return new HenshinWave; });
    Windows::Register(Windows::OvisRom, [] { return new OvisRom; });
}
