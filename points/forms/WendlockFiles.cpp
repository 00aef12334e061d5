// The point editor's file commands: new, open, save, save as with the backup,
// the exports, the file properties, drops on the list, and the first
// activation (file type registration, then new data or the file named on the
// command line).
#include "points/forms/Wendlock.h"

#include "core/Backup.h"
#include "core/ExchangeExport.h"
#include "core/ExchangeImport.h"
#include "core/FieldCodecs.h"
#include "core/FileNames.h"
#include "core/FileTypes.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/Settings.h"
#include "core/forms/EditorFiles.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/WindowKit.h"
#include "points/forms/FileProp.h"
#include "points/forms/FileSelectForm.h"
#include "points/forms/PointProp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>

namespace {

const QString CaptionHead = QStringLiteral("地点登録データ - ");

bool isPointFileExt(const QString& path)
{
    const QString ext = path.right(3).toUpper();
    return ext == QLatin1String("PNT") || ext == QLatin1String("PNB");
}

// Takes files dropped on the list's viewport to the editor.
class ListDropFilter : public QObject {
public:
    ListDropFilter(Wendlock* editor, QObject* parent) : QObject(parent), editor_(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto drop = [this](const QStringList& paths, Qt::KeyboardModifiers m) { editor_->ListView1_Drop(paths, m); };
        if (EditorFiles::FilterFileDrop(event, drop))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    Wendlock* editor_;
};

}  // namespace

void Wendlock::setupFileCommands()
{
    ListView1->setAcceptDrops(true);
    ListView1->viewport()->setAcceptDrops(true);
    ListView1->viewport()->installEventFilter(new ListDropFilter(this, this));
}

// --- data type, caption, group name ----------------------------------------------

void Wendlock::DataTypeChange()
{
    const QString& type = PointList_.DataType;
    StatusBar1->setPanel(QStringLiteral("Version"), type, QString());
    const bool vol2 = type != QLatin1String("PONT1.01");
    General::DataVolFlg = vol2 ? 1 : 0;
    Edit_AutoItem[1]->setEnabled(vol2);
    mnuPopup_Edit_AutoItem[1]->setEnabled(vol2);
    if (General::PointPropOpen) {
        if (auto* prop = WindowAs<PointProp>(Windows::PointProp))
            prop->CheckVol();
    }
}

void Wendlock::SetGetFileInfo()
{
    if (PointList_.DataType.left(7) != QLatin1String("PONT1.0")) {
        // A file refused for its type is not the current file, but the
        // caption still names it.
        const QString shown = PointEditFile.isEmpty() ? refusedFile_ : PointEditFile;
        setWindowTitle(CaptionHead + QStringLiteral("*NG*") + shown + QStringLiteral(" *NG* -"));
    } else {
        setWindowTitle(CaptionHead + PointEditFile + QStringLiteral(" -"));
        General::DataLoading = false;
    }
}

void Wendlock::GroupName_Change()
{
    PointList_.GroupName = General::HanToZen(PointList_.GroupName);
    Set_UpDateFlg();
    StatusBar1->setPanel(QStringLiteral("GroupName"), PointList_.GroupName, QString());
}

// --- reading and writing --------------------------------------------------------------

bool Wendlock::readPointFile(const QString& path, bool append)
{
    General::DataLoading = true;
    General::MapTransferring = true;
    const QString oldType = PointList_.DataType;
    if (!append)
        General::ClearPointLists(PointList_);
    General::PointFilePath = path;
    const bool ok = General::PointDataRead(PointList_, path);
    // A refused file (its data type, or no room left) leaves PointFilePath
    // as it was; a failed read empties it.
    const bool refused = !ok && !General::PointFilePath.isEmpty();
    if (refused && append) {
        // Nothing was appended: the editor keeps its own data type, file and
        // caption, so that its points are never saved under a foreign type.
        PointList_.DataType = oldType;
        General::DataLoading = false;
        General::MapTransferring = false;
        return false;
    }
    PointEditFile = ok ? General::PointFilePath : QString();
    refusedFile_ = refused ? path : QString();
    if (PointList_.count() == 0)
        General::SelPointIndex = -1;
    else if (!append || General::SelPointIndex < 0 || General::SelPointIndex >= PointList_.count())
        General::SelPointIndex = 0;
    GroupName_Change();
    DataTypeChange();
    SetGetFileInfo();
    if (refused && PointList_.DataType.left(7) != QLatin1String("PONT1.0")) {
        // The caption names the refused file; the data takes the type new
        // data gets, so that whatever is saved next reads back.
        PointList_.DataType = General::NewPointDataType();
        DataTypeChange();
    }
    SetListView();
    General::DataLoading = false;
    General::MapTransferring = false;
    return true;
}

bool Wendlock::writePointFile(const QString& path)
{
    const QString group = PointList_.GroupName;
    const bool ok = General::PointDataWrite(PointList_, path);
    if (PointList_.GroupName != group)
        GroupName_Change();  // the writer cut it to ten characters
    if (ok) {
        PointEditFile = General::PointFilePath;
        refusedFile_.clear();
        setWindowTitle(CaptionHead + PointEditFile + QStringLiteral(" -"));
        upDateFlg_ = false;
        return true;
    }
    if (General::PointFilePath.isEmpty()) {
        // The write failed: no current file, so the next Save asks for a name.
        PointEditFile.clear();
        if (upDateFlg_)
            Set_UpDateFlg();
        else
            setWindowTitle(CaptionHead + PointEditFile + QStringLiteral(" -"));
    }
    // A save stopped at a question leaves everything as it was.
    return false;
}

// --- file menu ----------------------------------------------------------------------------

void Wendlock::File_New_Click()
{
    if (upDateFlg_ && MsgBox(QStringLiteral("現在保持しているデータはすべて消去されます。\r\r消去してもよろしいですか？"),
                             Vb::YesNo | Vb::Exclamation | Vb::DefaultButton2) != Vb::Yes)
        return;
    General::DataLoading = true;
    General::MapTransferring = true;
    General::NewPointData(PointList_);
    DataTypeChange();
    PointEditFile.clear();
    refusedFile_.clear();
    GroupName_Change();
    // New data holds one point, made as Add makes one.
    PointList_.PointName.append(QStringLiteral("ここはどこ"));
    AddInitialData();
    General::SelPointIndex = 0;
    General::SelItemNo = 1;
    General::MapTransferring = false;
    upDateFlg_ = false;
    setWindowTitle(CaptionHead + QStringLiteral("無題 -"));
    General::DataLoading = false;
    SetListView();
}

void Wendlock::DataFileOpen()
{
    if (upDateFlg_ && !EditorFiles::DiscardForOpen())
        return;
    {
        FileSelectForm selector(this);
        selector.exec();
    }
    QCoreApplication::processEvents();
    const QString chosen = General::SelectFileName;
    if (chosen.isEmpty())
        return;  // nothing read: the data and its flag stay
    readPointFile(chosen, false);
    upDateFlg_ = false;
}

void Wendlock::File_Save_Click()
{
    if (PointEditFile.isEmpty()) {
        File_SaveAs_Click();
        return;
    }
    // The backup holds the file as it was before this save.
    if (General::BackupWanted())
        General::MakeBackup(PointEditFile, QStringLiteral("pnt"), QStringLiteral("pnb"));
    writePointFile(PointEditFile);
}

void Wendlock::File_SaveAs_Click()
{
    FileSelectForm::EnterPointFolder();
    QString chosen;
    for (;;) {
        CommDlg.filename = General::NewPointFileName();
        CommDlg.DialogTitle = QStringLiteral("名前を付けて保存 (ﾌｱｲﾙ名は 英数字 8+3 形式)");
        CommDlg.Filter = QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.pnt)|*.pnt|すべてのﾌｧｲﾙ (*.*)|*.*");
        CommDlg.DefaultExt = QStringLiteral(".pnt");
        CommDlg.Flags = Ofn::SaveFlags;
        CommDlg.ShowSave();
        QCoreApplication::processEvents();
        chosen = CommDlg.filename;
        if (chosen.isEmpty() || General::CheckFileName83(chosen, QStringLiteral(".PNT")))
            break;
        const int again = MsgBox(QStringLiteral("ﾌｧｲﾙ名称の指定に誤りがあります。\r再度ﾌｧｲﾙ名を入力しますか？\r\r"
                                                "[いいえ]を選択するとこのままﾌｧｲﾙを作成しますが、\r"
                                                "ｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用する場合にはﾌｧｲﾙ名称の変更が必要です。"),
                                 Vb::YesNo);
        if (again != Vb::Yes)
            break;
    }
    if (chosen.isEmpty())
        return;  // cancelled: nothing written, caption and flag as they were
    General::PointFilePath = chosen;
    writePointFile(chosen);
}

void Wendlock::exportPoints(bool atras)
{
    General::SelectFileName = General::GetDirName(atras ? General::GetAtrasPath() : General::GetMapFanPath());
    QDir::setCurrent(Paths::Normalize(General::SelectFileName));
    CommDlg.filename.clear();
    CommDlg.Flags = Ofn::SaveFlags;
    CommDlg.DefaultExt = QStringLiteral(".txt");
    if (atras) {
        CommDlg.DialogTitle = QStringLiteral("ProAtrasのCSV形式へのｴｸｽﾎﾟｰﾄ");
        CommDlg.Filter = QStringLiteral("CSVﾌｧｲﾙ(*.csv)|*.csv|ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ (*.*)|*.*");
    } else {
        CommDlg.DialogTitle = QStringLiteral("MapFanⅡのﾃｷｽﾄ形式へのｴｸｽﾎﾟｰﾄ");
        CommDlg.Filter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ (*.*)|*.*");
    }
    CommDlg.ShowSave();
    if (CommDlg.filename.isEmpty()) {
        General::SelectFileName.clear();
        return;
    }
    General::SelectFileName = CommDlg.filename;
    WindowKit::WaitCursor wait;
    if (atras)
        General::AtrasCsvExport(PointList_, General::SelectFileName);
    else
        General::MapFanTextExport(PointList_, General::SelectFileName);
}

void Wendlock::File_Export_MapFan_Click() { exportPoints(false); }

void Wendlock::File_Export_ProAtras_Click() { exportPoints(true); }

void Wendlock::File_Prop_Click()
{
    {
        FileProp prop(this, this);
        prop.DataTypeList->setCurrentIndex(0);
        prop.DataTypeList->setCurrentIndex(std::clamp(General::DataVolFlg, 0, 1));
        prop.GroupName->setText(PointList_.GroupName);
        prop.UpDate->setText(PointList_.UpDate);
        prop.CountText->setText(QString::number(ListView1->model()->rowCount()));
        prop.Command1->setEnabled(false);
        prop.exec();
    }
    QCoreApplication::processEvents();
    DataTypeChange();
}

void Wendlock::File_End_Click()
{
    if (Windows::Find(Windows::PointEditor) == this)
        Windows::Unload(Windows::PointEditor);
    else
        frame()->close();
}

// --- drops and the first activation -------------------------------------------------------

void Wendlock::ListView1_Drop(const QStringList& paths, Qt::KeyboardModifiers modifiers)
{
    if (!EditorFiles::TakeDroppedFile(paths, isPointFileExt))
        return;
    const bool append = EditorFiles::AppendsDrop(modifiers);
    if (!append && upDateFlg_ && !EditorFiles::DiscardForDrop()) {
        // Not opened: no later first activation may pick the file up.
        General::CommandFile.clear();
        return;
    }
    const QString file = General::CommandFile;
    const bool changed = readPointFile(file, append);
    if (append) {
        if (changed)
            Set_UpDateFlg();
    } else {
        upDateFlg_ = false;
    }
    General::CommandFile.clear();
}

void Wendlock::FirstActivation()
{
    if (!FirstProc)
        return;
    // Cleared first: a message shown below activates the window again.
    FirstProc = false;
    if (General::CommandFile.isEmpty()) {
        FileTypes::Register();
        File_New_Click();
    } else if (isPointFileExt(General::CommandFile)) {
        const QString file = General::CommandFile;
        readPointFile(file, false);
        upDateFlg_ = false;
        General::CommandFile.clear();
    }
    General::DataLoading = false;
    General::MapTransferring = false;
}
