// DriveLoveSelect, the spot viewers' favourites filter: the speed-camera
// filter made for the spot lists. It filters the viewer in
// General::LoveCallForm on kind, prefecture, municipality and spot name, and
// keeps its patterns under General::LoveKeyName + "1" to "4" in section
// "Select". One dialog serves both viewers: whichever set LoveCallForm and
// LoveKeyName last is the one it works on and stores for.
#pragma once

#include "discs/forms/LoveSelect.h"

class DriveLoveSelect : public LoveSelect {
    Q_OBJECT
public:
    explicit DriveLoveSelect(QWidget* parent = nullptr);

    static LoveSelectSetup SpotSetup();
    // Shows the filter (made when it is not open, else brought to the front).
    static LoveSelect* Open();
    // The open filter, if any.
    static LoveSelect* Instance();
};
