// HenshinWave, the guidance-voice viewer of the 変身具's BOX disc: the disc
// viewer frame with the voice columns and the playback, WAVE-file, export
// and clipboard items. It has no favourites filter and no map items.
#pragma once

#include "discs/forms/DiscViewer.h"

class VoiceCommands;

class HenshinWave : public DiscViewer {
    Q_OBJECT
public:
    explicit HenshinWave(QWidget* parent = nullptr);

    // The disc folder of the last read.
    QString DiscPath() const;
    VoiceCommands& Commands() { return *commands_; }

    void Edit_Wave_Click();
    void Edit_Wave_File_Click();
    void File_Export_Click();
    void Edit_ClipCopy_Click();

    // The set-up values of the voice viewer.
    static DiscViewerSetup MakeSetup();

    QAction* File_Export = nullptr;
    QAction* Edit_Wave = nullptr;
    QAction* Edit_Wave_File = nullptr;
    QAction* Edit_ClipCopy = nullptr;
    QAction* mnuPopup_Edit_Wave = nullptr;
    QAction* mnuPopup_Edit_Wave_File = nullptr;
    QAction* mnuPopup_Clip_Copy = nullptr;

protected:
    void ReadCommand() override;

private:
    // ReadVoiceLists: the lists of the disc into the all list.
    void ReadVoiceLists(DiscJob& job);
    QVector<QStringList> selectedCells() const;

    VoiceCommands* commands_ = nullptr;
};
