#include "points/forms/FileSelectForm.h"

#include "core/CardFile.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/PointList.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/FolderLists.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace {

// Widths of the file list beside the preview and without it, in twips.
constexpr int ListWidthWithPreview = 2955;
constexpr int ListWidthAlone = 5775;

// Only card point files and their backups are ever offered for deletion.
bool isPointFileName(const QString& name)
{
    return name.endsWith(QLatin1String(".pnt"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".pnb"), Qt::CaseInsensitive);
}

}  // namespace

FileSelectForm::FileSelectForm(QWidget* parent) : QDialog(parent)
{
    WindowKit::SetUpDialog(this, "FileSelectForm", QStringLiteral("地点登録ﾌｧｲﾙを開く"));
    setFont(Fonts::MsGothic(9));
    buildControls();
    Form_Load();
}

void FileSelectForm::buildControls()
{
    using WindowKit::Named;
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    const auto lists3 = FolderLists::BuildCardLists(this, Label3, Drive, Dir, File);
    Dir->setFixedSize(Twips::ToPixels(ListWidthAlone), Twips::ToPixels(1335));
    File->setPattern(QStringLiteral("*.pnt"));
    FileList = Named(new QListWidget(this), "FileList");
    InfoList = FolderLists::MakePreviewList(this);
    InfoList->setFixedWidth(Twips::ToPixels(ListWidthAlone - ListWidthWithPreview));
    FileList->setFixedWidth(Twips::ToPixels(ListWidthWithPreview));
    FileList->setFixedHeight(Twips::ToPixels(1455));
    InfoList->setFixedHeight(Twips::ToPixels(1455));
    NameLabel = FolderLists::MakeNameLabel(this);
    FolderLists::MakeFileType(this,
                              {QStringLiteral("地点ﾌｧｲﾙ(*.pnt)"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.pnb)"),
                               QStringLiteral("すべてのﾌｧｲﾙ(*.*)")},
                              Label1, FileType);
    FileViewCheck = FolderLists::MakePreviewCheck(this);
    FolderLists::MakeOkCancel(this, OKCommand, CancelCommand);

    top->addLayout(FolderLists::PathRows(lists3));
    FolderLists::AddListRows(top, FileList, InfoList, NameLabel, Label1, FileType);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FileViewCheck);
    bottom->addStretch(1);
    bottom->addWidget(OKCommand);
    bottom->addWidget(CancelCommand);
    top->addLayout(bottom);

    connect(FileType, &QComboBox::currentIndexChanged, this, &FileSelectForm::FileType_Click);
    FolderLists::Connect(this, Drive, Dir, [this] { return loading_; }, [this] { ListFiles(); });
    connect(FileList, &QListWidget::currentRowChanged, this, &FileSelectForm::FileList_Click);
    connect(FileViewCheck, &QCheckBox::clicked, this, &FileSelectForm::FileViewCheck_Click);
    connect(OKCommand, &QPushButton::clicked, this, &FileSelectForm::OKCommand_Click);
    FolderLists::OpenOnActivate(FileList, OKCommand);
    connect(CancelCommand, &QPushButton::clicked, this, &FileSelectForm::CancelCommand_Click);
}

QString FileSelectForm::Pattern(int kind)
{
    static const char* patterns[3] = {"*.pnt", "*.pnb", "*.*"};
    return (kind >= 0 && kind < 3) ? QString::fromLatin1(patterns[kind]) : QStringLiteral("*.pnt");
}

void FileSelectForm::EnterPointFolder()
{
    FolderLists::EnterCardFolder(QStringLiteral("Point"), QStringLiteral("地点登録データ"));
}

void FileSelectForm::Form_Load()
{
    loading_ = true;
    // The file type, drive and folder are set first; the folder is listed
    // once they all stand.
    FolderLists::LoadAtCard(this, [] { EnterPointFolder(); }, FileType, Drive, Dir);
    FileViewCheck->setChecked(General::Val(General::GetSetting(QStringLiteral("FileView"), QStringLiteral("1"))) != 0);
    FileViewCheck_Click();
    loading_ = false;
    OKCommand->setEnabled(false);
    ListFiles();
}

QString FileSelectForm::RowFile(int row) const { return rowFiles_.value(row); }

bool FileSelectForm::offerDeletion(const QString& path) { return FolderLists::OfferDeletion(path, notDeletable_); }

void FileSelectForm::ListFiles()
{
    for (;;) {
        OKCommand->setEnabled(false);
        File->setPath(Dir->path());
        FolderLists::SetRowsQuietly(FileList, {});
        InfoList->clear();
        rowFiles_.clear();
        NameLabel->setText(QString());
        if (File->count() == 0)
            return;

        bool restart = false;
        QStringList names;
        for (int i = 0; i < File->count(); ++i) {
            const QString path = File->filePath(i);
            if (QFileInfo(path).size() != General::PointLayout::FileSize) {
                if (isPointFileName(File->fileName(i)) && !notDeletable_.contains(path) && offerDeletion(path)) {
                    restart = true;
                    break;
                }
                continue;  // kept, but not listed
            }
            names.append(General::ReadCardGroupName(path));
            rowFiles_.append(path);
        }
        if (restart)
            continue;  // the folder changed: list it again
        FolderLists::SetRowsQuietly(FileList, names);
        if (!names.isEmpty()) {
            // Selecting the first row runs its click.
            const bool already = FileList->currentRow() == 0;
            FileList->setCurrentRow(0);
            if (already)
                FileList_Click(0);
        }
        FileList->setFocus();
        return;
    }
}

void FileSelectForm::FileList_Click(int row)
{
    if (row < 0 || row >= rowFiles_.size()) {
        OKCommand->setEnabled(false);
        return;
    }
    const QString path = rowFiles_[row];
    NameLabel->setText(path);
    if (FileViewCheck->isChecked()) {
        FolderLists::LoadCardFileBusy(FileList, path, [this] {
            // The file has room for 100 records; a larger count shows no more.
            const QStringList names = General::CardPointNames(MaxPreview);
            InfoList->clear();
            InfoList->addItems(names);
        });
    }
    OKCommand->setEnabled(FileList->currentRow() >= 0);
}

void FileSelectForm::FileType_Click(int kind)
{
    File->setPattern(Pattern(kind));
    if (!loading_)
        ListFiles();
}

void FileSelectForm::FileViewCheck_Click()
{
    FolderLists::ApplyPreviewCheck(FileViewCheck, InfoList, FileList, ListWidthWithPreview, ListWidthAlone);
}

void FileSelectForm::OKCommand_Click()
{
    General::SelectFileName = RowFile(FileList->currentRow());
    accept();
}

void FileSelectForm::CancelCommand_Click() { reject(); }

void FileSelectForm::reject()
{
    General::SelectFileName.clear();
    QDialog::reject();
}
