/*
 * Sets up a DiscViewer for the camera disc and supplies its read, export and clipboard commands.
 * ReadCommand finds the disc folder, then lets ReadWithSplash call readOvisData, which fills list
 * 0 row by row and leaves the outcome in lastEnd_ for ReadCommand to judge. The export walks the
 * disc again from DiscPath instead of using the list, so it depends on the folder the last read
 * stored there. Both walks hand job.Pump to the reader and tell a stopped walk, a failed step and
 * a failed disc apart by the DiscError kind.
 */
#include "discs/forms/OvisRom.h"

#include "core/ExchangeExport.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/WindowKit.h"
#include "discs/OvisDisc.h"
#include "discs/forms/LoveSelect.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QTableView>

namespace {

// The two row icons: a fixed camera (0) and a radar (1).
QVector<QIcon> cameraIcons()
{
    // The position in this vector is the image number a row carries, so the order of the two kinds
    // must stay as it is.
    QVector<QIcon> icons;
    for (int kind = 0; kind < 2; ++kind) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        if (kind == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 60, 70));
            p.drawRoundedRect(2, 5, 12, 8, 2, 2);
            p.setBrush(QColor(230, 60, 40));
            p.drawEllipse(QPointF(8, 9), 2.5, 2.5);
            p.setBrush(QColor(60, 60, 70));
            p.drawRect(5, 3, 4, 2);
        } else {
            p.setPen(QPen(QColor(30, 110, 200), 1.5));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree: both arcs start at 30 degrees and
            // span 120, up to 150, so they arch over the dot below. Their rectangles share the
            // centre (8, 8).
            p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 120 * 16);
            p.drawArc(QRectF(5, 5, 6, 6), 30 * 16, 120 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 110, 200));
            p.drawEllipse(QPointF(8, 11), 2, 2);
        }
        // The painter must be finished with the pixmap before the icon takes it.
        p.end();
        icons.append(QIcon(pm));
    }
    return icons;
}

}  // namespace

DiscViewerSetup OvisRom::MakeSetup()
{
    DiscViewerSetup s;
    s.name = Windows::OvisRom;
    s.caption = QStringLiteral("OptionオービスROM  <オービス地点データ>");
    s.prefix = QStringLiteral("Ovis");
    s.editType = QStringLiteral("OptionオービスROM");
    s.editTypeTip = QStringLiteral("OptionオービスROMの地点情報");
    s.columns = {QStringLiteral("道路種別"), QStringLiteral("都道府県"), QStringLiteral("市町村"),
                 QStringLiteral("道路名称"), QStringLiteral("緯度"),     QStringLiteral("経度")};
    // One width per column, in the same order as the six captions above.
    s.columnWidths = {2000, 1000, 1700, 2300, 1100, 1100};
    s.images = cameraIcons();
    s.firstRowItems = {QStringLiteral("Edit_Copy"), QStringLiteral("mnuPopup_Edit_Copy"),
                       QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy")};
    s.mapItems = true;
    s.loveSelect = true;
    s.ownOverlayItem = QStringLiteral("mnuOver_04_View");
    s.jobItems = {QStringLiteral("File_Export"), QStringLiteral("Edit_Copy"), QStringLiteral("mnuPopup_Edit_Copy"),
                  QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy")};
    // The road name and the position; mark 47 "！", sound 1 "アラーム音".
    s.pointCopy = {Discs::OvisColName, Discs::OvisColLat, Discs::OvisColLon, QStringLiteral("47"), QStringLiteral("1")};
    return s;
}

// MakeSetup is static because its result goes to the base constructor, before the members of this
// class exist.
OvisRom::OvisRom(QWidget* parent) : DiscViewer(MakeSetup(), parent)
{
    File_Export = AddFileCommand(QStringLiteral("File_Export"), QStringLiteral("CSV形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    Edit_ClipCopy = AddEditCommand(QStringLiteral("Edit_ClipCopy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPopup_Clip_Copy =
        AddPopupCommand(QStringLiteral("mnuPopup_Clip_Copy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"));
    connect(File_Export, &QAction::triggered, this, [this] { File_Export_Click(); });
    for (QAction* a : {Edit_ClipCopy, mnuPopup_Clip_Copy})
        connect(a, &QAction::triggered, this, [this] { Edit_ClipCopy_Click(); });
    // Comes last because the setup names Edit_ClipCopy and mnuPopup_Clip_Copy, which are added
    // only after the base constructor has finished.
    ApplySelectionRules();
}

// --- read -----------------------------------------------------------------------

void OvisRom::ReadCommand()
{
    WindowKit::WaitCursor wait(this);
    DiscPath = Discs::DiscPathFrom(General::GetSetting(QStringLiteral("OverDrive3"), QStringLiteral("C:")));
    // One file serves two ends: its presence shows that the disc is there, and it is the picture
    // on the splash.
    const QString picture = Discs::DiscFilePath(DiscPath, Discs::OvisDiscMarker);
    bool notSet = !QFileInfo(picture).isFile();
    if (!notSet) {
        // Cleared first, so that the outcome of an earlier read is not judged again if the reader
        // does not run this time.
        lastEnd_ = {};
        const SplashRead read = ReadWithSplash(picture, [this](DiscJob& job) { readOvisData(job); });
        // A disc file missing or unreadable, or a count or offset that cannot
        // be read: the disc counts as not set.
        notSet = read == SplashRead::NoPicture ||
                 (read == SplashRead::Read && lastEnd_.kind == Discs::DiscError::DiscFailed);
    }
    // A failed step is not reported here, because readOvisData has already shown its message.
    if (notSet)
        MsgBox(Discs::OvisDiscNotSetMessage(DiscPath), Vb::OKOnly | Vb::Critical);
    View_All_Click();
}

void OvisRom::readOvisData(DiscJob& job)
{
    ProgressBar1->setRange(0, 470);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The emptied favourites list stands in the all list's place meanwhile.
    ClearList(0);
    ClearList(1);
    ListView1[1]->show();
    ListView1[0]->hide();
    qint64 entries = 0;
    lastEnd_ = Discs::WalkOvisDisc(
        Discs::DiscSource(DiscPath),
        [&](const Discs::OvisRow& row) {
            // The reader counts icons from 1 and the image list from 0: icon 1 becomes image 0,
            // the fixed camera, and icon 2 becomes image 1, the radar.
            AppendRow(0, DiscRow{row.cells, row.icon - 1});
            ++entries;
            // The bar stops at its maximum when there are more entries: entry 500 still gives 470.
            ProgressBar1->setValue(static_cast<int>(std::min<qint64>(entries, ProgressBar1->maximum())));
            return true;
        },
        [&job] { return job.Pump(); });
    // Rows added before the failure stay in list 0, and the refresh below runs for them too.
    if (lastEnd_.kind == Discs::DiscError::StepFailed)
        MsgBox(lastEnd_.message, Vb::OKOnly | Vb::Critical);
    RefreshList(0);
    // The lists are swapped back here only after a complete walk; ReadCommand calls View_All_Click
    // afterwards whatever the outcome.
    if (lastEnd_.ok()) {
        ListView1[0]->show();
        ListView1[1]->hide();
    }
    ProgressBar1->hide();
}

// --- export ---------------------------------------------------------------------

void OvisRom::File_Export_Click()
{
    if (JobRunning())
        return;
    const QString path = CommDlg ? CommDlg->ShowCsvSave(QStringLiteral("Ovis.csv")) : QString();
    if (path.isEmpty())
        return;

    // Made after the file dialog has closed. Another job may have begun while the dialog was open,
    // so Started() is asked although JobRunning() was tested above.
    DiscJob job(*this);
    if (!job.Started())
        return;
    WindowKit::WaitCursor wait(this);
    ProgressBar1->setRange(0, 470);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The whole CSV is gathered in memory, so the chosen file is untouched until the walk has
    // ended.
    QByteArray bytes;
    const Discs::DiscError end = Discs::OvisCsvBytes(
        Discs::DiscSource(DiscPath), &bytes, [&job] { return job.Pump(); },
        [&](qint64 number) {
            ProgressBar1->setValue(static_cast<int>(std::min<qint64>(number, ProgressBar1->maximum())));
        });
    ProgressBar1->hide();
    if (end.kind == Discs::DiscError::Stopped)
        return;  // the window is closing: nothing is written
    if (end.kind == Discs::DiscError::StepFailed)
        MsgBox(end.message, Vb::OKOnly | Vb::Critical);
    // The lines read so far are written in every case; a failed write shows
    // the export's failure message.
    if (!General::WriteExportFile(path, bytes))
        return;
    // Reached only when the file has been written. A disc failure is still reported as a failed
    // export, and after a failed step no success message follows.
    if (end.kind == Discs::DiscError::DiscFailed)
        General::ShowExportFailure(path);
    else if (end.ok())
        MsgBox(QStringLiteral("オービスROM地点データのCSVﾌｧｲﾙが作成されました。\rFileName:") + path,
               Vb::OKOnly | Vb::Information);
}

// --- clipboard ------------------------------------------------------------------

void OvisRom::Edit_ClipCopy_Click() { CopySelectedAsText(Discs::OvisColumnCount, true); }

void OvisRom::ShowLoveFilter() { LoveSelect::Open(); }
