/*
 * Lets the user copy, move and delete card files of one folder. File holds the names on disk while
 * FileList shows the name stored inside each file, and the two share row numbers. Selecting a row
 * puts its full path into NameLabel, from which the commands take their source. After a command,
 * ListRefresh rebuilds both lists, loading each file in turn into the card data that General
 * shares.
 */
#include "core/forms/FileMent.h"

#include "core/CardFile.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/PointList.h"
#include "core/Settings.h"
#include "core/forms/Dialogs.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/FolderLists.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

bool isTrackFile(const QString& name)
{
    return name.endsWith(QLatin1String(".trc"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".trb"), Qt::CaseInsensitive);
}

// Compares device and inode numbers, so links and different spellings of a path are recognised as
// one file. A target that does not exist yet makes stat fail, which counts as different.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

FileMent::FileMent(QWidget* parent) : QDialog(parent)
{
    WindowKit::SetUpDialog(this, "FileMent", QStringLiteral("ﾌｧｲﾙの保守"));
    CommDlg.OwnerhWnd = this;
    buildControls();
    // Runs last because it sets controls that buildControls has just made and connected.
    Form_Load();
}

void FileMent::buildControls()
{
    using WindowKit::Named;
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    const auto lists3 = FolderLists::BuildCardLists(this, Label3, Drive, Dir, File);
    FileList = Named(new QListWidget(this), "FileList");
    InfoList = FolderLists::MakePreviewList(this);
    FileList->setFixedWidth(Twips::ToPixels(2955));
    // The preview takes what the file list leaves of the total width: 5775 - 2955 = 2820 twips.
    InfoList->setFixedWidth(Twips::ToPixels(5775 - 2955));
    NameLabel = FolderLists::MakeNameLabel(this);
    FolderLists::MakeFileType(this,
                              {QStringLiteral("地点ﾌｧｲﾙ(*.pnt)"), QStringLiteral("地点ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.pnb)"),
                               QStringLiteral("走行軌跡ﾌｧｲﾙ(*.trc)"), QStringLiteral("軌跡ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.trb)"),
                               QStringLiteral("すべてのﾌｧｲﾙ(*.*)")},
                              Label1, FileType);
    FileViewCheck = FolderLists::MakePreviewCheck(this);
    CopyCommand = Named(new QPushButton(QStringLiteral("コピー"), this), "CopyCommand");
    MoveCommand = Named(new QPushButton(QStringLiteral("移動"), this), "MoveCommand");
    DelCommand = Named(new QPushButton(QStringLiteral("削除"), this), "DelCommand");
    OKCommand = Named(new QPushButton(QStringLiteral("終了(&X)"), this), "OKCommand");
    // Push buttons in a QDialog are auto-default, so a focused one would take Enter. With that
    // switched off, Enter stays with OKCommand and cannot start a file operation by accident.
    for (QPushButton* b : {CopyCommand, MoveCommand, DelCommand})
        b->setAutoDefault(false);
    OKCommand->setDefault(true);

    top->addLayout(FolderLists::PathRows(lists3));
    FolderLists::AddListRows(top, FileList, InfoList, NameLabel, Label1, FileType);
    top->addWidget(FileViewCheck);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyCommand);
    buttons->addWidget(MoveCommand);
    buttons->addWidget(DelCommand);
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    top->addLayout(buttons);

    FolderLists::ConnectFileType(this, FileType, File, &FileMent::Pattern, [this] { return loading_; },
                                 [this] { ListRefresh(); });
    FolderLists::Connect(this, Drive, Dir, [this] { return loading_; }, [this] { ListRefresh(); });
    // This signal also fires for rows chosen by code, so setCurrentRow(0) in ListRefresh fills the
    // path label and the preview too.
    connect(FileList, &QListWidget::currentRowChanged, this, &FileMent::FileList_Click);
    connect(FileViewCheck, &QCheckBox::clicked, this, &FileMent::FileViewCheck_Click);
    connect(CopyCommand, &QPushButton::clicked, this, &FileMent::CopyCommand_Click);
    connect(MoveCommand, &QPushButton::clicked, this, &FileMent::MoveCommand_Click);
    connect(DelCommand, &QPushButton::clicked, this, &FileMent::DelCommand_Click);
    connect(OKCommand, &QPushButton::clicked, this, &QDialog::accept);
}

QString FileMent::Pattern(int kind)
{
    // The order must match the file type entries in buildControls: kind 2, the track files, gives
    // "*.trc". A kind outside 0 to 4 lists every file.
    static const char* patterns[5] = {"*.pnt", "*.pnb", "*.trc", "*.trb", "*.*"};
    return (kind >= 0 && kind < 5) ? QString::fromLatin1(patterns[kind]) : QStringLiteral("*.*");
}

QString FileMent::StoredName(const QString& fileName)
{
    // The name comes from the card data loaded last, and fileName only decides which of the two
    // names is read. The caller must therefore load that same file first.
    return isTrackFile(fileName) ? General::CardTrackName() : General::CardGroupName();
}

void FileMent::Form_Load()
{
    // The callbacks given to FolderLists report this flag while the folder and file type are being
    // set; the list is then filled by the ListRefresh at the end.
    loading_ = true;
    FolderLists::LoadAtCard(this, &FolderLists::EnterCardPointFolder, FileType, Drive, Dir);
    const QString view = General::GetSetting(QStringLiteral("FileView"), QStringLiteral("1"));
    // Any stored value except "0" turns the preview on, as does a missing setting.
    FileViewCheck->setChecked(view != QLatin1String("0"));
    loading_ = false;
    FileViewCheck_Click();
    ListRefresh();
}

void FileMent::ListRefresh()
{
    FolderLists::SetRowsQuietly(FileList, {});
    InfoList->clear();
    File->setPath(Dir->path());
    // The old path must go before the early return below: with an empty label neither copying nor
    // deleting can touch a file of the former folder.
    NameLabel->setText(QString());
    if (File->count() == 0)
        return;
    QStringList names;
    for (int i = 0; i < File->count(); ++i) {
        // Each load replaces the shared card data, so the name has to be read before the next file
        // is loaded.
        General::LoadCardFile(File->filePath(i));
        names.append(StoredName(File->fileName(i)));
    }
    FolderLists::SetRowsQuietly(FileList, names);
    FileList->setCurrentRow(0);
    FileList->setFocus();
}

void FileMent::FileList_Click(int row)
{
    if (row < 0 || row >= File->count())
        return;
    // Set before the preview check, so the commands have their source even with the preview
    // switched off.
    NameLabel->setText(File->filePath(row));
    if (!FileViewCheck->isChecked())
        return;
    // The shared card data may still belong to another row, as after ListRefresh, which ends on
    // the last file. The row's own file is therefore loaded again for the preview.
    FolderLists::LoadCardFileBusy(FileList, File->filePath(row), [this, row] {
        InfoList->clear();
        // Track files hold positions, not points: nothing to preview.
        if (!isTrackFile(File->fileName(row)))
            InfoList->addItems(General::CardPointNames(General::MaxPoints));
    });
}

void FileMent::FileViewCheck_Click()
{
    FolderLists::ApplyPreviewCheck(FileViewCheck, InfoList, FileList, 2955, 5775);
}

bool FileMent::copyTo(bool move)
{
    // This changes the working directory of the whole process, which DriveListBox::folderOf reads
    // as well.
    QDir::setCurrent(General::CurCardPath);
    // CommDlg is reused between calls. Without clearing, a cancelled dialog could leave the
    // previous target here and pass the empty test below.
    CommDlg.filename.clear();
    CommDlg.DialogTitle = move ? QStringLiteral("移動先のファイル名") : QStringLiteral("コピー先のファイル名");
    CommDlg.Filter = QStringLiteral("地点ﾌｧｲﾙ(*.PNT)|*.PNT|軌跡ﾌｧｲﾙ(*.TRC)|*.TRC|すべてのﾌｧｲﾙ (*.*)|*.*");
    CommDlg.DefaultExt.clear();
    CommDlg.Flags = Ofn::SaveFlags;
    CommDlg.AlsoNoExtension = false;
    CommDlg.ShowSave();
    if (CommDlg.filename.isEmpty())
        return false;
    const QString source = NameLabel->text();
    if (source.isEmpty())
        return false;
    // A name whose case variant exists names that file.
    const QString target = Paths::ResolveFile(CommDlg.filename);
    // Without this test a move onto the same file, for example through a link, could go on to
    // delete the only copy. Returning true just refreshes the list.
    if (sameFile(source, target))
        return true;  // onto itself: the file stays where it is
    // The target is replaced only by a complete copy, and a move deletes its
    // source only after that.
    if (SafeFile::Copy(source, target) != 0) {
        MsgBox((move ? QStringLiteral("ファイルを移動できませんでした。\r") : QStringLiteral("ファイルをコピーできませんでした。\r")) +
                   source + QStringLiteral("\r→ ") + target,
               Vb::Critical, QStringLiteral("ﾌｧｲﾙの保守"));
        return false;
    }
    // If the source cannot be deleted, the finished copy stays and both files exist. The result is
    // still true, so that the list is read again.
    if (move && !QFile::remove(source))
        MsgBox(QStringLiteral("ファイル：") + source + QStringLiteral("\r\rを削除できませんでした。"), Vb::Critical,
               QStringLiteral("ﾌｧｲﾙの保守"));
    return true;
}

void FileMent::CopyCommand_Click()
{
    // The target may lie in the folder shown, so a completed copy needs a new listing. After a
    // cancel or an error the list and its selection stay as they are.
    if (copyTo(false))
        ListRefresh();
}

void FileMent::MoveCommand_Click()
{
    if (copyTo(true))
        ListRefresh();
}

void FileMent::DelCommand_Click()
{
    const QString name = NameLabel->text();
    if (name.isEmpty())
        return;
    // No is the default answer, since the file is removed directly from disk.
    const int answer = MsgBox(QStringLiteral("ファイル：") + name + QStringLiteral("\r\rを削除してもよろしいですか？"),
                              Vb::YesNo | Vb::Critical | Vb::DefaultButton2, QStringLiteral("地点データの削除"));
    if (answer != Vb::Yes)
        return;
    if (!QFile::remove(name))
        MsgBox(QStringLiteral("ファイル：") + name + QStringLiteral("\r\rを削除できませんでした。"), Vb::Critical,
               QStringLiteral("地点データの削除"));
    // The list is read again even after a failed removal, so it shows what is really on disk; the
    // selection returns to the first row.
    ListRefresh();
}

void Dialogs::ShowFileMent(QWidget* parent)
{
    FileMent form(parent);
    // The result of exec is not needed, because each command has already done its work on disk.
    form.exec();
}
