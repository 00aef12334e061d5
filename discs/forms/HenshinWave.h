// HenshinWave, the guidance-voice viewer of the 変身具's BOX disc: the disc
// viewer frame with the voice columns and the playback, WAVE-file, export
// and clipboard items. It has no favourites filter and no map items.
#pragma once

#include "discs/forms/DiscViewer.h"

class HenshinWave : public DiscViewer {
    Q_OBJECT
public:
    explicit HenshinWave(QWidget* parent = nullptr);

    // The set-up values of the voice viewer.
    static DiscViewerSetup MakeSetup();

    QAction* File_Export = nullptr;
    QAction* Edit_Wave = nullptr;
    QAction* Edit_Wave_File = nullptr;
    QAction* Edit_ClipCopy = nullptr;
    QAction* mnuPopup_Edit_Wave = nullptr;
    QAction* mnuPopup_Edit_Wave_File = nullptr;
    QAction* mnuPopup_Clip_Copy = nullptr;
};
