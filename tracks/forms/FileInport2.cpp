/*
 * Lets the user pick a track file and replaces the target track with its positions, in file order
 * or reversed. Construction builds the controls, then loads the start folder; from there each
 * change of folder, drive or file type ends in Dir_Change, which refreshes the file list and
 * disables the import button until a file is clicked. OK reads the file into Lists first and then
 * copies the rows into target_. Until then the target is untouched, so cancelling leaves it as it
 * was.
 */
#include "tracks/forms/FileInport2.h"

#include "core/ExchangeImport.h"
#include "core/FieldCodecs.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/FolderLists.h"
#include "core/forms/WindowKit.h"
#include "tracks/TrackEdit.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString kTrkPattern = QStringLiteral("*.trk");
const QString kAllPattern = QStringLiteral("*.*");

// The folder of the MapFan program: the part of its path before the last
// separator.
QString mapFanFolder()
{
    QString dir = Paths::Normalize(General::GetDirName(General::GetMapFanPath()));
    // A program in the root folder (or no folder at all) starts at the root.
    if (dir.isEmpty())
        dir = QStringLiteral("/");
    return dir;
}

}  // namespace

// target_ is a reference, so the track must outlive the dialog. The controls have to exist before
// Form_Load, which uses them at once.
FileInport2::FileInport2(General::TrackList& target, QWidget* parent) : QDialog(parent), target_(target)
{
    WindowKit::SetUpDialog(this, "FileInport2", QStringLiteral("MapFanⅡからのインポート <軌跡データ>"));
    buildControls();
    Form_Load();
}

void FileInport2::buildControls()
{
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);

    FolderLists::Build(this, QStringLiteral("ｲﾝﾎﾟｰﾄﾌｧｲﾙのパス(&P)："), Label3, Drive, Dir, File);
    File->setPattern(kTrkPattern);
    // The order of the entries matters: FileType_Click takes index 1 as all files and anything
    // else as track files.
    FolderLists::MakeFileType(this, {QStringLiteral("MapFanⅡ軌跡ﾌｧｲﾙ(*.trk)"), QStringLiteral("すべてのﾌｧｲﾙ(*.*)")},
                              Label1, FileType);
    Frame1 = WindowKit::Named(new QGroupBox(QStringLiteral("作成方法："), this), QStringLiteral("Frame1"));
    // Both radio buttons have Frame1 as parent, which makes them exclude each other.
    Option1[0] = WindowKit::Named(new QRadioButton(QStringLiteral("順方向"), Frame1), WindowKit::Indexed("Option1", 0));
    Option1[1] = WindowKit::Named(new QRadioButton(QStringLiteral("逆方向"), Frame1), WindowKit::Indexed("Option1", 1));
    Option1[0]->setChecked(true);
    OKCommand = WindowKit::Named(new QPushButton(QStringLiteral("ｲﾝﾎﾟｰﾄ(&I)"), this), QStringLiteral("OKCommand"));
    CancelCommand = WindowKit::Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), QStringLiteral("CancelCommand"));
    OKCommand->setDefault(true);
    CancelCommand->setAutoDefault(false);

    auto* lists = new QGridLayout;
    lists->addWidget(Label3, 0, 0, 1, 2);
    lists->addWidget(Dir, 1, 0);
    lists->addWidget(File, 1, 1);
    lists->addWidget(Drive, 2, 0);
    lists->addWidget(Label1, 3, 0, 1, 2);
    lists->addWidget(FileType, 4, 0, 1, 2);
    top->addLayout(lists);
    auto* order = new QHBoxLayout(Frame1);
    order->addWidget(Option1[0]);
    order->addWidget(Option1[1]);
    top->addWidget(Frame1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    top->addLayout(buttons);

    FolderLists::Connect(this, Drive, Dir, {}, [this] { Dir_Change(); });
    connect(FileType, &QComboBox::currentIndexChanged, this, [this](int index) { FileType_Click(index); });
    connect(File, &FileListBox::fileClicked, this, [this] { File_Click(); });
    connect(OKCommand, &QPushButton::clicked, this, [this] { OKCommand_Click(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
}

void FileInport2::Form_Load()
{
    startFolder_ = mapFanFolder();
    FolderLists::EnterOrFallBack(startFolder_, QStringLiteral("MapFanのパスが不正です。"), QStringLiteral("MapFanのパスエラー"));
    {
        // Holds back the signals of the folder list and the type box while they are set, so the
        // handlers do not run on a half-prepared dialog. The block ends before the single
        // Dir_Change below brings the file list up to date.
        const QSignalBlocker blockDir(Dir);
        const QSignalBlocker blockType(FileType);
        FolderLists::GoTo(Drive, Dir, startFolder_);
        FileType->setCurrentIndex(0);
    }
    // Set by hand because the blocked type box did not trigger FileType_Click.
    File->setPattern(kTrkPattern);
    OKCommand->setEnabled(false);

    adjustSize();
    ChildPlacement::CentreOnMainWindow(this);
    Dir_Change();
}

void FileInport2::Dir_Change()
{
    // The refreshed list needs a new choice, so the button goes off with every reload.
    File->setPath(Dir->path());
    OKCommand->setEnabled(false);
}

void FileInport2::Drive_Change(const QString& root)
{
    FolderLists::FollowDrive(Drive, Dir, root);
    Dir_Change();
}

void FileInport2::FileType_Click(int index)
{
    File->setPattern(index == 1 ? kAllPattern : kTrkPattern);
    Dir_Change();
}

void FileInport2::File_Click() { OKCommand->setEnabled(File->listIndex() >= 0); }

void FileInport2::OKCommand_Click()
{
    const int row = File->listIndex();
    // The button is off without a selection, but the handler can also be called directly, and a
    // negative row has no file name.
    if (row < 0)
        return;
    WindowKit::WaitCursor wait(this);
    // Keeps the selection and a second import out of the way while the file is read; the list is
    // enabled again before the dialog closes.
    File->setEnabled(false);
    OKCommand->setEnabled(false);
    const QString path = Paths::Join(Dir->path(), File->fileName(row));

    // Lists is a member and may hold rows from an earlier call, so it is emptied before the
    // import.
    Lists.clearRows();
    General::MapFan2TraceImport(Lists, path);

    // The file replaces the track, also when it gave no positions.
    target_.clearRows();
    const bool reverse = Option1[1]->isChecked();
    // Only complete pairs count: with five latitudes and four longitudes, four rows are taken.
    const int n = static_cast<int>(std::min<qsizetype>(Lists.PosiDataNList.size(), Lists.PosiDataEList.size()));
    for (int i = 0; i < n && i < General::MaxTrackPositions; ++i) {
        // For three positions reversed, i = 0, 1, 2 reads 2, 1, 0. When the file has more than
        // MaxTrackPositions, forward order keeps its first positions and reverse order its last
        // ones.
        const int j = reverse ? n - 1 - i : i;
        // The name follows i and not j, so rows are numbered upwards from 0001 in both directions.
        target_.PointName.append(TrackEdit::RowName(i + 1));
        target_.PosiDataNList.append(Lists.PosiDataNList[j]);
        target_.PosiDataEList.append(Lists.PosiDataEList[j]);
    }

    File->setEnabled(true);
    accept();
}

void FileInport2::CancelCommand_Click() { reject(); }
