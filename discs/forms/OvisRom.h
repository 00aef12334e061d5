// OvisRom, the speed-camera viewer of the Option オービスROM disc: the disc
// viewer frame with the camera columns, two row icons, the map items, the
// copy into the point editor, the export and the clipboard copy.
#pragma once

#include "discs/forms/DiscViewer.h"

class OvisRom : public DiscViewer {
    Q_OBJECT
public:
    explicit OvisRom(QWidget* parent = nullptr);

    static DiscViewerSetup MakeSetup();

    QAction* File_Export = nullptr;
    QAction* Edit_Copy = nullptr;
    QAction* Edit_ClipCopy = nullptr;
    QAction* mnuPopup_Edit_Copy = nullptr;
    QAction* mnuPopup_Clip_Copy = nullptr;
};
