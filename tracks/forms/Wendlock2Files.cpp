// The track editor's file commands: new, open, save, save as, the file
// properties, close, files dropped on the list and the first activation.
#include "core/Backup.h"
#include "core/ExchangeImport.h"
#include "core/FileNames.h"
#include "core/FileTypes.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/TrackCodec.h"
#include "core/forms/EditorFiles.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/ListModel.h"
#include "tracks/forms/FileProp2.h"
#include "tracks/forms/FileSelectForm2.h"
#include "tracks/forms/Wendlock2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

namespace {

const QString kCaptionHead = QStringLiteral("走行軌跡 - ");
const QString kDataType = QStringLiteral("TRAC1.00");

QString lastThreeUpper(const QString& path) { return path.right(3).toUpper(); }

bool isTrackFileName(const QString& path)
{
    const QString ext = lastThreeUpper(path);
    return ext == QLatin1String("TRC") || ext == QLatin1String("TRB");
}

bool goodDataType(const QString& type) { return type.left(7) == QLatin1String("TRAC1.0"); }

// The caption of a file shown with its data type: the *NG* form for a type
// the reader refuses.
QString fileCaption(const QString& file, const QString& type)
{
    if (!goodDataType(type))
        return kCaptionHead + QStringLiteral("*NG*") + file + QStringLiteral(" *NG* -");
    return kCaptionHead + file + QStringLiteral(" -");
}

// Drops on the list and double clicks on the header panels.
class FileEventFilter : public QObject {
public:
    explicit FileEventFilter(Wendlock2* editor) : QObject(editor), editor_(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto drop = [this](const QStringList& files, Qt::KeyboardModifiers m) {
            editor_->ListView1_DragDrop(files, m);
        };
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (watched == editor_->ListView1->viewport() && EditorFiles::FilterFileDrop(event, drop))
                return true;
            break;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                (watched == editor_->StatusBar1->panel(QStringLiteral("Version")) ||
                 watched == editor_->StatusBar1->panel(QStringLiteral("GroupName")))) {
                editor_->File_Prop_Click();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Wendlock2* editor_;
};

}  // namespace

void Wendlock2::InitFileCommands()
{
    auto* filter = new FileEventFilter(this);
    ListView1->setAcceptDrops(true);
    ListView1->viewport()->setAcceptDrops(true);
    ListView1->viewport()->installEventFilter(filter);
    for (const char* key : {"Version", "GroupName"}) {
        if (QLabel* panel = StatusBar1->panel(QLatin1String(key)))
            panel->installEventFilter(filter);
    }
}

// ------------------------------------------------------------ shared steps

void Wendlock2::DataTypeChange()
{
    SetStatusBar(QStringLiteral("Version"), Track().DataType, QString());
    TraceVolFlg = Track().DataType == kDataType ? 0 : 1;
}

void Wendlock2::SetGetFileInfo()
{
    setWindowTitle(fileCaption(General::TraceFilePath, Track().DataType));
    if (goodDataType(Track().DataType))
        General::DataLoading = false;
}

void Wendlock2::GroupName_Change()
{
    Track().GroupName = General::HanToZen(Track().GroupName);
    Set_UpDateFlg();
    SetStatusBar(QStringLiteral("GroupName"), Track().GroupName, QString());
}

namespace {

// Reads path into the editor (after the rows present when append is set)
// and shows it. A file that was read becomes the current file; after a
// refused or failed read there is none, so that a save asks for a name
// rather than writing the partial track over the file. A file refused for
// its data type leaves the track's own type (a new track's when it
// replaced the rows), so that whatever is saved next reads back.
void readTrack(Wendlock2& w, const QString& path, bool append)
{
    const QString ownType = w.Track().DataType;
    General::DataLoading = true;
    General::MapTransferring = true;
    if (!append) {
        General::ClearTraceLists(w.Track());
        General::SelTraceIndex = 0;
    }
    const bool ok = General::TraceDataRead(w.Track(), path);
    const bool refused = !ok && !goodDataType(w.Track().DataType);
    if (refused && append) {
        // Nothing was appended: type, file, caption and flag stay.
        w.Track().DataType = ownType;
        General::MapTransferring = false;
        General::DataLoading = false;
        return;
    }
    QString caption = kCaptionHead + QStringLiteral("無題 -");
    if (refused) {
        // The caption names the refused file; the data is a new track's.
        caption = fileCaption(path, w.Track().DataType);
        w.Track().DataType = kDataType;
    }
    w.GroupName_Change();
    w.DataTypeChange();
    if (ok) {
        General::TraceFilePath = Paths::ResolveFile(path);
        w.SetGetFileInfo();
    } else {
        General::TraceFilePath.clear();
        w.setWindowTitle(caption);
    }
    w.SetListView();
    General::MapTransferring = false;
    General::DataLoading = false;
    if (append)
        w.Set_UpDateFlg();
    else
        w.setUpDateFlg(false);
}

}  // namespace

// ------------------------------------------------------------ the commands

void Wendlock2::File_New_Click()
{
    if (UpDateFlg()) {
        const int a = MsgBox(QStringLiteral("現在保持しているデータはすべて消去されます。\r\r消去してもよろしいですか？"),
                             Vb::YesNo | Vb::Exclamation | Vb::DefaultButton2);
        if (a != Vb::Yes)
            return;
    }
    General::DataLoading = true;
    General::MapTransferring = true;
    General::NewTraceData(Track());
    DataTypeChange();
    GroupName_Change();
    General::TraceFilePath.clear();
    // One row at the default position, named "0001" and current.
    DataAdd();
    if (!Track().PointName.isEmpty())
        Track().PointName[0] = QStringLiteral("0001");
    SetPointNameIndex(0);
    General::SelTraceIndex = 0;
    General::MapTransferring = false;
    setUpDateFlg(false);
    setWindowTitle(kCaptionHead + QStringLiteral("無題 -"));
    General::DataLoading = false;
    SetListView();
}

void Wendlock2::DataFileOpen()
{
    if (UpDateFlg() && !EditorFiles::DiscardForOpen())
        return;
    General::SelectFileName.clear();
    {
        FileSelectForm2 dialog(this);
        dialog.exec();
    }
    QCoreApplication::processEvents();
    if (General::SelectFileName.isEmpty())
        return;  // a cancel keeps the data and its unsaved changes
    readTrack(*this, General::SelectFileName, false);
}

void Wendlock2::File_Save_Click()
{
    if (General::TraceFilePath.isEmpty()) {
        File_SaveAs_Click();
        return;
    }
    const QString file = General::TraceFilePath;
    // The backup holds the file as it was before this save.
    if (General::BackupWanted())
        General::MakeBackup(file, QStringLiteral("trc"), QStringLiteral("trb"));
    const QString name = Track().GroupName;
    const bool written = General::TraceDataWrite(Track(), file);
    if (Track().GroupName != name)
        GroupName_Change();
    if (!written)
        return;  // reported by the writer; the changes stay unsaved
    setWindowTitle(kCaptionHead + file + QStringLiteral(" -"));
    setUpDateFlg(false);
}

void Wendlock2::File_SaveAs_Click()
{
    FileSelectForm2::EnterTraceFolder();
    QString chosen;
    for (;;) {
        CommDlg.filename = General::NewTraceFileName();
        CommDlg.DialogTitle = QStringLiteral("名前を付けて保存 (ﾌｱｲﾙ名は 英数字 8+3 形式)");
        CommDlg.Filter = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.trc)|*.trc|すべてのﾌｧｲﾙ (*.*)|*.*");
        CommDlg.DefaultExt = QStringLiteral(".trc");
        CommDlg.Flags = Ofn::SaveFlags;
        CommDlg.ShowSave();
        QCoreApplication::processEvents();
        chosen = CommDlg.filename;
        if (chosen.isEmpty())
            return;  // cancelled: nothing written, the changes stay unsaved
        if (General::CheckFileName83(chosen, QStringLiteral(".TRC")))
            break;
        const int a = MsgBox(QStringLiteral("ﾌｧｲﾙ名称の指定に誤りがあります。\r"
                                            "再度ﾌｧｲﾙ名を入力しますか？\r\r"
                                            "[いいえ]を選択するとこのままﾌｧｲﾙを作成しますが、\r"
                                            "ｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用する場合にはﾌｧｲﾙ名称の変更が必要です。"),
                             Vb::YesNo);
        if (a != Vb::Yes)
            break;
    }
    const QString name = Track().GroupName;
    const bool written = General::TraceDataWrite(Track(), chosen);
    if (Track().GroupName != name)
        GroupName_Change();
    if (!written)
        return;  // the current file stays what it was
    General::TraceFilePath = Paths::ResolveFile(chosen);
    setWindowTitle(kCaptionHead + General::TraceFilePath + QStringLiteral(" -"));
    setUpDateFlg(false);
}

void Wendlock2::File_Prop_Click()
{
    {
        FileProp2 dialog(this, this);
        dialog.DataTypeList->setCurrentIndex(TraceVolFlg == 0 ? 0 : 1);
        dialog.GroupName->setText(Track().GroupName);
        dialog.UpDate->setText(Track().UpDate);
        dialog.CountText->setText(QString::number(Model->rowCount()));
        dialog.Command1->setEnabled(false);
        dialog.exec();
    }
    DataTypeChange();
}

void Wendlock2::File_End_Click() { Windows::Unload(Windows::TraceEditor); }

// ------------------------------------------------------------ drops

void Wendlock2::ListView1_DragDrop(const QStringList& files, Qt::KeyboardModifiers keys)
{
    if (!EditorFiles::TakeDroppedFile(files, isTrackFileName))
        return;
    const bool append = EditorFiles::AppendsDrop(keys);
    if (!append && UpDateFlg() && !EditorFiles::DiscardForDrop()) {
        General::CommandFile.clear();
        return;
    }
    const QString file = General::CommandFile;
    General::CommandFile.clear();
    readTrack(*this, file, append);
}

// ------------------------------------------------------------ first activation

void Wendlock2::FirstActivate()
{
    // A message shown while it runs activates the window again.
    if (!FirstProc || FirstActivateBusy)
        return;
    FirstActivateBusy = true;
    if (General::CommandFile.isEmpty()) {
        FileTypes::Register();
        File_New_Click();
    } else if (isTrackFileName(General::CommandFile)) {
        const QString file = General::CommandFile;
        General::CommandFile.clear();
        readTrack(*this, file, false);
    } else {
        // Another kind of file, left for the point editor: this editor
        // starts with a new track rather than with no data at all.
        File_New_Click();
    }
    FirstProc = false;
    General::MapTransferring = false;
    General::DataLoading = false;
    FirstActivateBusy = false;
}
