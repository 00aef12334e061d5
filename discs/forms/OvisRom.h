// OvisRom, the speed-camera viewer of the Option オービスROM disc: the disc
// viewer frame with the camera columns, two row icons, the map items, the
// copy into the point editor, the read command, the CSV export, the
// clipboard copy and the favourites filter LoveSelect.
#pragma once

#include "discs/DiscWalk.h"
#include "discs/forms/DiscViewer.h"

class OvisRom : public DiscViewer {
    Q_OBJECT
public:
    explicit OvisRom(QWidget* parent = nullptr);

    static DiscViewerSetup MakeSetup();

    // The disc folder of the last read (from OverDrive3).
    QString DiscPath;

    // CSV形式でｴｸｽﾎﾟｰﾄ(&M)...: every entry of the disc, read anew.
    void File_Export_Click();
    // ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C): the selected entries as text.
    void Edit_ClipCopy_Click();

    QAction* File_Export = nullptr;
    QAction* Edit_ClipCopy = nullptr;
    QAction* mnuPopup_Clip_Copy = nullptr;

protected:
    // 読み込み(&R): the disc under the splash, or the disc-not-set message.
    void ReadCommand() override;
    // お好みの指定(&S)...: LoveSelect.
    void ShowLoveFilter() override;

private:
    // Fills the all list from the disc (the reader's walk with the progress
    // bar); the walk's end.
    void readOvisData(DiscJob& job);
    Discs::DiscError lastEnd_;
};
