#include "points/forms/FileAdd.h"

#include "core/CardFile.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/FolderLists.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// --- FileAdd -------------------------------------------------------------------

FileAdd::FileAdd(General::PointList& target, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      target_(target)
{
    setObjectName(QStringLiteral("FileAdd"));
    setFont(Fonts::MsGothic(9));
    setModal(true);
    setWindowTitle(QStringLiteral("ﾌｧｲﾙから追加"));
    buildControls();
    Form_Load();
}

QString FileAdd::Pattern(int kind)
{
    static const char* patterns[3] = {"*.pnt", "*.pnb", "*.*"};
    return (kind >= 0 && kind < 3) ? QString::fromLatin1(patterns[kind]) : QStringLiteral("*.pnt");
}

void FileAdd::buildControls()
{
    using WindowKit::Named;
    const auto lists3 = FolderLists::BuildCardLists(this, Label3, Drive, Dir, File);
    NameLabel = FolderLists::MakeNameLabel(this);
    FileList = Named(new QListWidget(this), "FileList");
    File->setPattern(Pattern(0));
    InfoList = Named(new QListWidget(this), "InfoList");
    FileList->setFixedWidth(Twips::ToPixels(2955));
    InfoList->setFixedWidth(Twips::ToPixels(2955));
    FolderLists::MakeFileType(this,
                              {QStringLiteral("地点ﾌｧｲﾙ(*.pnt)"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.pnb)"),
                               QStringLiteral("すべてのﾌｧｲﾙ(*.*)")},
                              Label1, FileType);
    PointImport::MakeButtons(this, QStringLiteral("追加(&I)"), SelectCommand, OKCommand, CancelCommand);

    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addLayout(FolderLists::PathRows(lists3));
    top->addWidget(NameLabel);
    auto* lists = new QHBoxLayout;
    lists->addWidget(FileList);
    lists->addWidget(InfoList);
    top->addLayout(lists);
    auto* kind = new QHBoxLayout;
    kind->addWidget(Label1);
    kind->addWidget(FileType, 1);
    top->addLayout(kind);
    top->addLayout(PointImport::ButtonRow(SelectCommand, OKCommand, CancelCommand));

    FolderLists::ConnectFileType(this, FileType, File, &FileAdd::Pattern, [this] { return loading_; },
                                 [this] { FolderChange(); });
    FolderLists::Connect(this, Drive, Dir, [this] { return loading_; }, [this] { FolderChange(); });
    connect(FileList, &QListWidget::currentRowChanged, this, &FileAdd::FileList_Click);
    PointImport::Connect(
        this, InfoList, filling_, SelectCommand, OKCommand, CancelCommand, [this] { InfoList_Click(); },
        [this](int index) { SelectCommand_Click(index); }, [this] { OKCommand_Click(); });
}

void FileAdd::Form_Load()
{
    loading_ = true;
    FolderLists::LoadAtCard(this, &FolderLists::EnterCardPointFolder, FileType, Drive, Dir);
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);
    loading_ = false;
    FolderChange();
    OKCommand->setEnabled(true);
}

void FileAdd::FolderChange()
{
    File->setPath(Dir->path());
    FolderLists::SetRowsQuietly(FileList, {});
    InfoList->clear();
    NameLabel->setText(QString());
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);

    // One line per file, so that line i always names file i; a file that
    // cannot be read shows an empty line.
    QStringList names;
    for (int i = 0; i < File->count(); ++i)
        names.append(General::ReadCardGroupName(File->filePath(i)));
    FolderLists::SetRowsQuietly(FileList, names);
    if (FileList->count() > 0) {
        FileList->setCurrentRow(0);
        FileList->setFocus();
    }
}

void FileAdd::FileList_Click(int row)
{
    if (row < 0 || row >= File->count())
        return;
    NameLabel->setText(File->filePath(row));
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);
    // A file that cannot be read leaves the fresh buffer empty: no names.
    FolderLists::LoadCardFileBusy(FileList, File->filePath(row), [this] {
        PointImport::Refill(InfoList, filling_, General::CardPointNames(General::MaxPoints));
        if (InfoList->count() > 0)
            SelectCommand[0]->setEnabled(true);
    });
}

void FileAdd::InfoList_Click() { PointImport::Ticked(SelectCommand, OKCommand); }

void FileAdd::SelectCommand_Click(int index)
{
    PointImport::SelectAll(InfoList, filling_, SelectCommand, OKCommand, index);
}

void FileAdd::OKCommand_Click()
{
    PointImport::TakeTicked(this, InfoList, OKCommand, [this](const QList<int>& ticked) {
        General::ClearPointLists(PointList_);
        // The editor's last file read or written stays what it was.
        const QString keep = General::PointFilePath;
        General::PointDataRead(PointList_, NameLabel->text());
        General::PointFilePath = keep;
        // Lines the codec gave no row for (a refused file, records past the
        // limit) append nothing; the codec has told the user why.
        PointImport::AppendRows(PointList_, ticked, target_);
    });
}
