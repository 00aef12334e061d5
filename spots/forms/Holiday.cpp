/*
 * Builds the spot list windows of both editions from one class, with the edition record supplying
 * caption, settings prefix and disc reader. A read checks the disc, asks for a genre and walks it,
 * appending rows to list 0; the information commands then take their targets from the selected
 * rows. An export walks the genre on the disc again and does not use the rows on show. Both walks
 * share reader_ and ProgressBar1 and run under a DiscJob, whose pump is set on the reader before
 * the walk and taken off after it.
 */
#include "spots/forms/Holiday.h"

#include "core/CoreCommands.h"
#include "core/ExchangeExport.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Windows.h"
#include "discs/forms/WavePlayer.h"
#include "spots/SpotInfo.h"
#include "spots/forms/DriveLoveSelect.h"
#include "spots/forms/SelectJanru.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>

namespace {

const QString& ProductCaption()
{
    static const QString s = QStringLiteral(" <地点ﾃﾞｰﾀ>");
    return s;
}

// MakeSetup lists the commands under these names and the constructor creates them, so both sides
// take the text from here; k = 0 gives "Edit_Info(0)".
QString InfoName(int k) { return QStringLiteral("Edit_Info(%1)").arg(k); }
QString PopupInfoName(int k) { return QStringLiteral("mnuPopup_Edit_Info(%1)").arg(k); }

}  // namespace

// The ranges run from 1 to 48 without a gap, so picture n lands at index n - 1, which
// HolidayDataRead relies on. The number drawn starts again at 1 in each range: picture 10 belongs
// to 8..13, sits at index 9 and shows 3.
QVector<QIcon> Holiday::SpotPictures()
{
    // A rounded square in the genre's colour with the kind's number.
    struct Range {
        int first, last;
        QColor colour;
    };
    static const Range ranges[] = {{1, 7, QColor(230, 120, 30)},   {8, 13, QColor(40, 90, 190)},
                                   {14, 31, QColor(40, 140, 60)},  {32, 42, QColor(150, 60, 170)},
                                   {43, 48, QColor(200, 40, 50)}};
    QVector<QIcon> icons;
    for (const Range& r : ranges) {
        for (int n = r.first; n <= r.last; ++n) {
            QPixmap pm(16, 16);
            // A new pixmap has undefined contents, which would show in the corners outside the
            // rounded square.
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(r.colour);
            p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
            QFont f = p.font();
            f.setPixelSize(10);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(n - r.first + 1));
            // The painter has to let go of the pixmap before the icon takes it.
            p.end();
            icons.append(QIcon(pm));
        }
    }
    return icons;
}

// Runs while the base class is still being constructed, before reader_ exists, so it is static and
// works from its arguments alone.
DiscViewerSetup Holiday::MakeSetup(const Spots::Edition& edition, const QString& name)
{
    DiscViewerSetup s;
    s.name = name;
    s.caption = edition.product + ProductCaption();
    s.prefix = edition.keyPrefix;
    s.editType = QStringLiteral("HolidayDrivePertner");
    s.editTypeTip = QStringLiteral("HolidayDrivePertnerの地点情報");
    // Other code addresses these columns by position: DriveLoveSelect filters on 1 to 4,
    // Edit_Info_Click reads 5 to 7, and pointCopy below names 3, 8 and 9. A column inserted or
    // moved here means changing those numbers too.
    s.columns = {QStringLiteral("ｼﾞｬﾝﾙ"),        QStringLiteral("種別"),         QStringLiteral("都道府県"),
                 QStringLiteral("市町村"),        QStringLiteral("ｽﾎﾟｯﾄ名称"),    QStringLiteral("ｲﾝﾌｫﾒｰｼｮﾝ 1"),
                 QStringLiteral("ｲﾝﾌｫﾒｰｼｮﾝ 2"), QStringLiteral("ｲﾝﾌｫﾒｰｼｮﾝ 3"), QStringLiteral("緯度"),
                 QStringLiteral("経度")};
    s.columnWidths = {1500, 1800, 1200, 2000, 2300, 1400, 3500, 3500, 1200, 1200};
    s.images = SpotPictures();
    s.firstRowItems = {QStringLiteral("Edit_Copy"), QStringLiteral("mnuPopup_Edit_Copy"),
                       QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy")};
    for (int k = 0; k < 3; ++k)
        s.secondRowItems << InfoName(k) << PopupInfoName(k);
    s.mapItems = true;
    s.loveSelect = true;
    // Chosen by window name: a name other than HolidayE gets the mnuOver_03_View item.
    s.ownOverlayItem = name == Windows::HolidayE ? QStringLiteral("mnuOver_02_View") : QStringLiteral("mnuOver_03_View");
    // A copied spot is named after its municipality; mark 0 "標準", sound 0
    // "効果音無し".
    s.pointCopy = {3, 8, 9, QStringLiteral("0"), QStringLiteral("0")};
    s.jobItems = {QStringLiteral("File_Export"), QStringLiteral("Edit_Copy"), QStringLiteral("mnuPopup_Edit_Copy"),
                  QStringLiteral("Edit_ClipCopy"), QStringLiteral("mnuPopup_Clip_Copy")};
    return s;
}

// Creates the export, information and clipboard commands, whose names MakeSetup has already put
// into the setup's item lists. ApplySelectionRules comes last, so that it runs with these commands
// in place.
Holiday::Holiday(const Spots::Edition& edition, const QString& name, QWidget* parent)
    : DiscViewer(MakeSetup(edition, name), parent), reader_(edition)
{
    static const char16_t* const infoCaptions[3] = {u"ｲﾝﾌｫﾒｰｼｮﾝ1の再生(&T)", u"ｲﾝﾌｫﾒｰｼｮﾝ2の再生(&V)",
                                                    u"ｲﾝﾌｫﾒｰｼｮﾝ3の再生(&W)"};
    File_Export = AddFileCommand(QStringLiteral("File_Export"), QStringLiteral("CSV形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    for (int k = 0; k < 3; ++k) {
        Edit_Info[k] = AddEditCommand(InfoName(k), QString::fromUtf16(infoCaptions[k]));
        // k is captured by value, because the loop variable is gone by the time the command is
        // triggered.
        connect(Edit_Info[k], &QAction::triggered, this, [this, k] { Edit_Info_Click(k); });
    }
    AddEditSeparator(QStringLiteral("Edit_Bar_Info"));
    Edit_ClipCopy = AddEditCommand(QStringLiteral("Edit_ClipCopy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_C));
    for (int k = 0; k < 3; ++k) {
        mnuPopup_Edit_Info[k] = AddPopupCommand(PopupInfoName(k), QString::fromUtf16(infoCaptions[k]));
        connect(mnuPopup_Edit_Info[k], &QAction::triggered, this, [this, k] { Edit_Info_Click(k); });
    }
    mnuPopup_Clip_Copy =
        AddPopupCommand(QStringLiteral("mnuPopup_Clip_Copy"), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ(&C)"));
    connect(File_Export, &QAction::triggered, this, &Holiday::File_Export_Click);
    connect(Edit_ClipCopy, &QAction::triggered, this, &Holiday::Edit_ClipCopy_Click);
    connect(mnuPopup_Clip_Copy, &QAction::triggered, this, &Holiday::Edit_ClipCopy_Click);
    ApplySelectionRules();
}

// The text quotes OverDrivePath, so ReadCommand sets that before it asks for the message.
QString Holiday::discMissingText() const
{
    const QString& product = Edition().product;
    return QStringLiteral("「") + product + QStringLiteral("」のCD-ROMが ") + OverDrivePath +
           QStringLiteral(" にセットされていません。\r\r[ﾂｰﾙ]-[環境設定]-[ｵｰﾊﾞﾚｲ]で「") + product +
           QStringLiteral("」のドライブを指定してください。");
}

// Finds the disc, asks for a genre and reads it behind the splash picture. A missing disc or a
// cancelled choice ends with a message and leaves the rows as they were, since the lists are
// cleared only in HolidayDataRead.
void Holiday::ReadCommand()
{
    // The dialogs and the read handle events, and the window may be deleted meanwhile. self turns
    // null in that case, so it is tested before members are used again.
    QPointer<Holiday> self(this);
    {
        WindowKit::WaitCursor wait(this);
        OverDrivePath = Spots::DiscRoot(Edition());
        reader_.SetOverDrivePath(OverDrivePath);
        if (!Spots::DiscPresent(OverDrivePath)) {
            MsgBox(discMissingText(), Vb::Critical);
        } else {
            // Keeps the user from working in this window while the genre dialog and the read are
            // handling events; it is enabled again below on each path where the window still
            // exists.
            setEnabled(false);
            const int g = SelectJanru::Choose(reader_.genres().names(), this);
            if (!self)
                return;
            // Position 0 is a genre like the others; only a negative value means that the choice
            // was cancelled.
            if (g < 0) {
                MsgBox(QStringLiteral("ｼﾞｬﾝﾙの指定がｷｬﾝｾﾙされました。\r地点ﾃﾞｰﾀの取得を中止します。"), Vb::Exclamation);
            } else {
                // The result of HolidayDataRead is dropped, because it reports a failed walk
                // itself. Only the missing splash picture is left to report here.
                const SplashRead r = ReadWithSplash(Spots::OpenPicturePath(OverDrivePath),
                                                    [this](DiscJob& job) { HolidayDataRead(job); });
                if (self && r == SplashRead::NoPicture)
                    MsgBox(discMissingText(), Vb::Critical);
            }
            if (self) {
                setEnabled(true);
                // While it was disabled the workspace may have made another
                // child window the active one.
                if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea())
                    sub->mdiArea()->setActiveSubWindow(sub);
            }
        }
    }
    // Reached after a missing disc or a cancelled choice as well, and only once the wait cursor's
    // block has ended.
    if (self)
        View_All_Click();
}

// Takes the genre from General::JanruIndex, where SelectJanru left it. An index that the genre
// table rejects returns -1 before the lists are cleared, so the old rows stay.
int Holiday::HolidayDataRead(DiscJob& job)
{
    const int g = General::JanruIndex;
    if (!reader_.genres().valid(g))
        return -1;
    const Spots::Genre& genre = reader_.genres().at(g);
    ClearList(0);
    ClearList(1);
    // The empty favourites list stands in while the all list fills.
    View_Love_Click();
    setWindowTitle(Edition().product + QStringLiteral(" <") + genre.name + QStringLiteral(" 地点ﾃﾞｰﾀ>"));
    WindowKit::WaitCursor wait(this);
    ProgressBar1->setRange(0, genre.expected);
    ProgressBar1->setValue(0);
    ProgressBar1->show();

    // A close of the window meanwhile ends the walk at its next record.
    reader_.setPump([&job] { return job.Pump(); });
    qint64 n = 0;
    const auto result = reader_.Walk(g, [&](const Spots::SpotRow& row) {
        ++n;
        // Pictures 1 to 48 become icon positions 0 to 47. Other numbers, such as 0 or 49, become
        // -1, which is no position in the picture list.
        AppendRow(0, DiscRow{row.columns(), row.picture >= 1 && row.picture <= 48 ? row.picture - 1 : -1});
        // A genre holding more spots than expected keeps the bar full.
        ProgressBar1->setValue(static_cast<int>(qMin<qint64>(n, ProgressBar1->maximum())));
        return true;
    });
    // The pump holds a reference to job, while reader_ lives as long as the window. Left in place,
    // it would point to a job that has ended.
    reader_.setPump({});

    if (result.status == Spots::ReadStatus::LevelFailed)
        MsgBox(result.message, Vb::Critical);
    else if (result.status == Spots::ReadStatus::Fault)
        MsgBox(Spots::GeneralReadError(), Vb::OKOnly);
    // Changes from the empty favourites list back to the all list. After a failure this shows the
    // rows read up to that point.
    View_All_Click();
    ProgressBar1->hide();
    return result.status == Spots::ReadStatus::Ok ? 0 : -1;
}

// Handles one information column for each selected row in turn; index 0 to 2 stands for column 5
// to 7, so index 1 reads ｲﾝﾌｫﾒｰｼｮﾝ 2 from column 6. A row that cannot be played gets its message
// and the loop goes on with the next.
void Holiday::Edit_Info_Click(int index)
{
    const int list = VisibleList();
    if (Rows(list).isEmpty()) {
        MsgBox(QStringLiteral("再生するデータを選択してください。"), Vb::Exclamation);
        return;
    }
    const QString notPlayable = QStringLiteral("対象のﾃﾞｰﾀは再生できるﾃﾞｰﾀではありません。");
    for (int row : SelectedRows(list)) {
        const QString text = CellText(list, row, 5 + index);
        const Spots::InfoTarget target = Spots::InfoPath(OverDrivePath, text);
        switch (target.kind) {
        case Spots::InfoKind::TooShort:
            MsgBox(notPlayable, Vb::Exclamation);
            break;
        // Here the cell's text is added under the message; a text that is too short gets the
        // message alone.
        case Spots::InfoKind::NotPlayable:
            MsgBox(notPlayable + QLatin1Char('\r') + text, Vb::Exclamation);
            break;
        case Spots::InfoKind::Page:
            if (!General::PageOutputAvailable())
                break;
            // A browser failure ends the whole command, so the remaining rows are not tried.
            if (General::ShowPage(target.path) == General::PageRoute::BrowserFailed)
                return;
            break;
        case Spots::InfoKind::Sound:
            // Sound needs the setting to be exactly "1"; a setting that was never stored counts as
            // "0" and is refused.
            if (General::GetSetting(QStringLiteral("OthCheck1"), QStringLiteral("0")) != QLatin1String("1")) {
                MsgBox(QStringLiteral("WAVEｵｰﾃﾞｨｵの再生環境がありません。\r環境設定を確認してください。"),
                       Vb::Exclamation);
                break;
            }
            playWave(target.path);
            break;
        }
    }
}

// One player serves the window: it is made at the first sound and used again afterwards. The done
// handler is connected only when the player is made, so repeated plays do not pile up connections.
// The close before open releases the file of the sound before.
void Holiday::playWave(const QString& path)
{
    WindowKit::WaitCursor wait(this);
    if (!player_) {
        player_ = CreateWavePlayer(this);
        // MMControl1's done: the device lets go of the disc's file.
        connect(player_, &WavePlayer::done, this, [this] {
            if (player_)
                player_->close();
        });
    }
    // Played straight from the disc; nothing is copied.
    player_->close();
    player_->open(path);
    player_->rewind();
    player_->play();
}

void Holiday::Edit_ClipCopy_Click() { CopySelectedAsText(10, false); }

// Settles genre and file name before a job is started, and does nothing while another job runs.
// The choice made here also overwrites General::JanruIndex, but the export gets the genre as an
// argument.
void Holiday::File_Export_Click()
{
    if (JobRunning())
        return;
    const int g = SelectJanru::Choose(reader_.genres().names(), this);
    if (g < 0) {
        MsgBox(QStringLiteral("ｼﾞｬﾝﾙの指定がｷｬﾝｾﾙされました。\r地点ﾃﾞｰﾀの出力を中止します。"), Vb::Exclamation);
        return;
    }
    // Both editions propose the East edition's name.
    const QString path = CommDlg ? CommDlg->ShowCsvSave(QStringLiteral("HoliE.csv")) : QString();
    // An empty path, which also stands for a missing CommDlg, ends the command without a message.
    if (!path.isEmpty())
        exportGenre(g, path);
}

// Collects the whole CSV in memory and writes it in one go after the walk, so a walk stopped by
// the closing window leaves the target file untouched.
void Holiday::exportGenre(int g, const QString& path)
{
    DiscJob job(*this);
    if (!job.Started())
        return;
    Spots::CsvExport out;
    {
        // The block ends the wait cursor before the message boxes below appear.
        WindowKit::WaitCursor wait(this);
        ProgressBar1->setRange(0, reader_.genres().at(g).expected);
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        reader_.setPump([&job] { return job.Pump(); });
        out = Spots::ExportCsv(reader_, g, [this](qint64 n) {
            ProgressBar1->setValue(static_cast<int>(qMin<qint64>(n, ProgressBar1->maximum())));
        });
        reader_.setPump({});
        ProgressBar1->hide();
    }
    if (out.walk.stopped)
        return;  // the window is closing: nothing is written
    const bool levelFailed = out.walk.status == Spots::ReadStatus::LevelFailed;
    if (levelFailed)
        MsgBox(out.walk.message, Vb::Critical);
    // The lines read before a failure are written too; a failed write shows
    // the export's failure message.
    if (!General::WriteExportFile(path, out.bytes))
        return;
    // A level failure has already shown its message, so only the status is refreshed. A fault gets
    // the export failure message although the lines read so far were written; success is reported
    // only when neither happened.
    if (levelFailed)
        UpdateSelectStatus(0);
    else if (out.walk.status == Spots::ReadStatus::Fault)
        General::ShowExportFailure(path);
    else
        MsgBox(Edition().product + QStringLiteral("地点データのCSVﾌｧｲﾙが作成されました。\rFileName:") + path,
               Vb::Information);
}

// The callbacks in DriveLoveSelect::SpotSetup read both globals, so they are set before Open. A
// filter already open for the other edition then finds this viewer and this edition's keys.
void Holiday::ShowLoveFilter()
{
    General::LoveCallForm = this;
    General::LoveKeyName = Edition().keyPrefix;
    DriveLoveSelect::Open();
}

HolidayW::HolidayW(QWidget* parent) : Holiday(Spots::WestEdition(), Windows::HolidayW, parent) {}

HolidayE::HolidayE(QWidget* parent) : Holiday(Spots::EastEdition(), Windows::HolidayE, parent) {}

// Hands over one factory per viewer; each call of a factory makes a new window without a parent.
void RegisterSpotWindows()
{
    Windows::Register(Windows::HolidayW, [] { return new HolidayW; });
    Windows::Register(Windows::HolidayE, [] { return new HolidayE; });
}
