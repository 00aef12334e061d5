/*
 * Fits the shared viewer frame out for the voice disc and hands its menu items to a VoiceCommands
 * object. A read takes the disc folder from the settings, checks the marker file and walks the
 * disc's lists into list 0 one record at a time, pumping the job after each. The commands then
 * work on the visible list's selected cells. The folder found by the last read is kept in
 * VoiceCommands, where the walk and DiscPath() take it from.
 */
#include "discs/forms/HenshinWave.h"

#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/forms/WindowKit.h"
#include "discs/VoiceDisc.h"
#include "discs/forms/VoiceCommands.h"

#include <QFileInfo>
#include <QProgressBar>

namespace {
// The progress bar's fixed maximum; the disc's phrases are counted against it.
constexpr int kProgressMax = 1140;
}

DiscViewerSetup HenshinWave::MakeSetup()
{
    DiscViewerSetup s;
    s.name = Windows::HenshinWave;
    s.caption = QStringLiteral("変身具's BOX  <ガイダンス>");
    s.prefix = QStringLiteral("Hen");
    s.editType = QStringLiteral("変身具's BOX");
    s.editTypeTip = QStringLiteral("変身具's BOXのｶﾞｲﾀﾞﾝｽ情報");
    s.columns = {QStringLiteral("音声種別"), QStringLiteral("ｱｸｼｮﾝ"), QStringLiteral("ｻｲｽﾞ"),
                 QStringLiteral("ｱﾄﾞﾚｽ"), QStringLiteral("ﾃﾞｰﾀ名"), QStringLiteral("WAVEﾌｧｲﾙ")};
    s.loveColumns = s.columns;
    s.loveColumns[1] = QStringLiteral("アクション");
    // Twips, one width for each of the six columns, in the order of the titles.
    s.columnWidths = {2880, 4035, 795, 840, 930, 1155};
    // The selection rules find items by these names, so they must match the names the constructor
    // gives to AddEditCommand and AddPopupCommand.
    s.firstRowItems = {QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy"),
                       QStringLiteral("Edit_Wave_File"), QStringLiteral("mnuPopup_Edit_Wave_File")};
    s.secondRowItems = {QStringLiteral("Edit_Wave"), QStringLiteral("mnuPopup_Edit_Wave")};
    s.mapItems = false;
    // No filter of its own: its favourites list stays empty.
    s.loveSelect = false;
    s.ownOverlayItem = QStringLiteral("mnuOver_01_Wave");
    // The playback items are not listed, so a running job does not hold them disabled.
    s.jobItems = {QStringLiteral("File_Export"), QStringLiteral("Edit_Wave_File"),
                  QStringLiteral("mnuPopup_Edit_Wave_File"), QStringLiteral("Edit_ClipCopy"),
                  QStringLiteral("mnuPopup_Clip_Copy")};
    return s;
}

HenshinWave::HenshinWave(QWidget* parent) : DiscViewer(MakeSetup(), parent)
{
    File_Export = AddFileCommand(QStringLiteral("File_Export"), QStringLiteral("CSV形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    Edit_Wave = AddEditCommand(QStringLiteral("Edit_Wave"), QStringLiteral("ｶﾞｲﾀﾞﾝｽの再生(&W)"));
    Edit_Wave_File = AddEditCommand(QStringLiteral("Edit_Wave_File"), QStringLiteral("WAVEﾌｧｲﾙの作成(&F)..."));
    // The frame's event filter keeps the list from taking Ctrl+C for itself, which lets this
    // shortcut act while the list has the focus.
    Edit_ClipCopy = AddEditCommand(QStringLiteral("Edit_ClipCopy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPopup_Edit_Wave = AddPopupCommand(QStringLiteral("mnuPopup_Edit_Wave"), QStringLiteral("ｶﾞｲﾀﾞﾝｽの再生(&W)"));
    mnuPopup_Edit_Wave_File =
        AddPopupCommand(QStringLiteral("mnuPopup_Edit_Wave_File"), QStringLiteral("WAVEﾌｧｲﾙの作成(&F)..."));
    mnuPopup_Clip_Copy =
        AddPopupCommand(QStringLiteral("mnuPopup_Clip_Copy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"));
    // Nothing is selected before the first read.
    ApplySelectionRules();

    // The viewer keeps ownership of the file dialog; the commands get a plain pointer to it.
    commands_ = new VoiceCommands(this, CommDlg.get());
    for (QAction* a : {Edit_Wave, mnuPopup_Edit_Wave})
        connect(a, &QAction::triggered, this, &HenshinWave::Edit_Wave_Click);
    for (QAction* a : {Edit_Wave_File, mnuPopup_Edit_Wave_File})
        connect(a, &QAction::triggered, this, &HenshinWave::Edit_Wave_File_Click);
    // The pop-up's copy item copies as the menu item does.
    for (QAction* a : {Edit_ClipCopy, mnuPopup_Clip_Copy})
        connect(a, &QAction::triggered, this, &HenshinWave::Edit_ClipCopy_Click);
    connect(File_Export, &QAction::triggered, this, &HenshinWave::File_Export_Click);
}

QString HenshinWave::DiscPath() const { return commands_->DiscPath; }

void HenshinWave::ReadCommand()
{
    WindowKit::WaitCursor wait(this);
    // Taken from the settings at each read, so a changed disc folder takes effect at the next one.
    commands_->DiscPath = VoiceCommands::DiscPathFromSettings();
    const QString marker = Paths::Resolve(commands_->DiscPath, Discs::VoiceDiscMarker);
    // Starting from NoPicture lets a missing marker file end in the same message as a picture that
    // cannot be read.
    SplashRead read = SplashRead::NoPicture;
    if (QFileInfo(marker).isFile())
        read = ReadWithSplash(marker, [this](DiscJob& job) { ReadVoiceLists(job); });
    // Another job is still running: returning here leaves the lists and the view as that job has
    // them.
    if (read == SplashRead::Busy)
        return;
    if (read == SplashRead::NoPicture)
        MsgBox(Discs::VoiceDiscNotSetMessage(commands_->DiscPath), Vb::Critical);
    // Needed after a failed or stopped read too, since ReadVoiceLists may leave the favourites
    // list showing.
    View_All_Click();
}

void HenshinWave::ReadVoiceLists(DiscJob& job)
{
    ProgressBar1->setRange(0, kProgressMax);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    ClearList(0);
    ClearList(1);
    // The emptied favourites list stands in while the all list fills.
    View_Love_Click();
    int count = 0;
    QStringList partial;
    const Discs::DiscError e = Discs::WalkVoiceLists(
        Discs::DiscSource(commands_->DiscPath),
        [&](const QStringList& row) {
            // The row has no icon, and the list shows it only once Pump or RefreshList has told
            // the model.
            AppendRow(0, {row, -1});
            // A disc with more records than the maximum leaves the bar full: record 1141 still
            // sets 1140.
            ProgressBar1->setValue(std::min(++count, kProgressMax));
            // Pump gives false when the window is closing, which tells the walk to stop.
            return job.Pump();
        },
        &partial);
    if (e.kind == Discs::DiscError::StepFailed) {
        // The record that failed keeps what was filled of it.
        if (!partial.isEmpty())
            AppendRow(0, {partial, -1});
        // Rows read before the failure are kept and shown before the message box opens.
        RefreshList(0);
        ProgressBar1->hide();
        MsgBox(e.message, Vb::Critical);
        return;
    }
    // Shows any rows appended since the last Pump.
    RefreshList(0);
    if (e.ok())
        View_All_Click();
    ProgressBar1->hide();
}

QVector<QStringList> HenshinWave::selectedCells() const
{
    const int list = VisibleList();
    QVector<QStringList> out;
    // Cells come in ascending row order, whatever order the rows were selected in.
    for (const int r : SelectedRows(list))
        out.append(Rows(list).value(r).cells);
    return out;
}

void HenshinWave::Edit_Wave_Click()
{
    WindowKit::WaitCursor wait(this);
    // Both the size of the visible list and the selected cells are passed, so the command can tell
    // an empty list from an empty selection.
    commands_->Play(static_cast<int>(Rows(VisibleList()).size()), selectedCells());
}

void HenshinWave::Edit_Wave_File_Click()
{
    WindowKit::WaitCursor wait(this);
    commands_->MakeWaveFiles(static_cast<int>(Rows(VisibleList()).size()), selectedCells());
}

void HenshinWave::Edit_ClipCopy_Click()
{
    WindowKit::WaitCursor wait(this);
    commands_->ClipCopy(static_cast<int>(Rows(VisibleList()).size()), selectedCells());
}

void HenshinWave::File_Export_Click()
{
    DiscJob job(*this);
    // The progress bar then belongs to the job already running and is left alone.
    if (!job.Started())
        return;
    int count = 0;
    // The callback refers to the local count and job, so it must not be kept beyond this call.
    commands_->ExportCsv([&] {
        // The bar appears with the first record, so an export that ends before writing one never
        // shows it.
        if (count == 0) {
            ProgressBar1->setRange(0, kProgressMax);
            ProgressBar1->show();
        }
        ProgressBar1->setValue(std::min(++count, kProgressMax));
        return job.Pump();
    });
    ProgressBar1->hide();
}
