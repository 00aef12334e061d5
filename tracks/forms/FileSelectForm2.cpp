/*
 * Lets the user choose a track file by the name stored in it. Drive, Dir and FileType decide what
 * the hidden File list holds; ListFiles turns that into the visible rows and fills rowFiles_ in
 * step, and FileList_Click and OKCommand_Click go from a row back to its path. While loading_ is
 * set the folder controls can change without a listing, so Form_Load ends with a single ListFiles.
 * The answer travels in General::SelectFileName, and answered_ records that it has been given.
 */
#include "tracks/forms/FileSelectForm2.h"

#include "core/CardFile.h"
#include "core/General.h"
#include "core/Paths.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/DirListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/FolderLists.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

void FileSelectForm2::EnterTraceFolder()
{
    FolderLists::EnterCardFolder(QStringLiteral("Trace"), QStringLiteral("走行軌跡データ"));
}

QString FileSelectForm2::Pattern(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("*.trc");
    case 1:
        return QStringLiteral("*.trb");
    default:
        return QStringLiteral("*.*");
    }
}

FileSelectForm2::FileSelectForm2(QWidget* parent) : QDialog(parent)
{
    WindowKit::SetUpDialog(this, "FileSelectForm2", QStringLiteral("走行軌跡ﾌｧｲﾙを開く"));
    setFont(Fonts::MsGothic(9));
    buildControls();
    Form_Load();
}

void FileSelectForm2::buildControls()
{
    using WindowKit::Named;
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    const auto lists3 = FolderLists::BuildCardLists(this, Label3, Drive, Dir, File);
    FileList = Named(new QListWidget(this), "FileList");
    FileList->setFixedWidth(Twips::ToPixels(5775));
    NameLabel = FolderLists::MakeNameLabel(this);
    NameLabel->setFixedWidth(Twips::ToPixels(5775));
    FolderLists::MakeFileType(this,
                              {QStringLiteral("軌跡ﾌｧｲﾙ(*.trc)"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.trb)"),
                               QStringLiteral("すべてのﾌｧｲﾙ(*.*)")},
                              Label1, FileType);
    // Neither button answers Enter by itself.
    FolderLists::MakeOkCancel(this, OKCommand, CancelCommand);

    top->addLayout(FolderLists::PathRows(lists3));
    top->addWidget(FileList);
    top->addWidget(NameLabel);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addWidget(FileType, 1);
    bottom->addWidget(OKCommand);
    bottom->addWidget(CancelCommand);
    top->addLayout(bottom);

    FolderLists::ConnectFileType(this, FileType, File, &FileSelectForm2::Pattern, [this] { return loading_; },
                                 [this] { ListFiles(); });
    FolderLists::Connect(this, Drive, Dir, [this] { return loading_; }, [this] { ListFiles(); });
    // Two signals lead to the same handler: currentRowChanged covers the keyboard, itemClicked
    // covers a click on the row that is already current, which changes no row.
    connect(FileList, &QListWidget::currentRowChanged, this, [this] { FileList_Click(); });
    connect(FileList, &QListWidget::itemClicked, this, [this] { FileList_Click(); });
    connect(OKCommand, &QPushButton::clicked, this, &FileSelectForm2::OKCommand_Click);
    FolderLists::OpenOnActivate(FileList, OKCommand);
    connect(CancelCommand, &QPushButton::clicked, this, &FileSelectForm2::CancelCommand_Click);
}

void FileSelectForm2::Form_Load()
{
    loading_ = true;
    // The controls are set up first and the folder listed once, so that an
    // empty file is asked about once as the dialog opens.
    FolderLists::LoadAtCard(this, [] { EnterTraceFolder(); }, FileType, Drive, Dir);
    loading_ = false;
    OKCommand->setEnabled(false);
    ListFiles();
}

void FileSelectForm2::ListFiles()
{
    for (;;) {
        OKCommand->setEnabled(false);
        File->setPath(Dir->path());
        FolderLists::SetRowsQuietly(FileList, {});
        rowFiles_.clear();
        NameLabel->clear();
        if (File->count() == 0)
            return;

        const QString folder = Dir->path();
        QStringList names;
        bool again = false;
        for (const QString& name : File->fileNames()) {
            const QString path = Paths::Join(folder, name);
            const QFileInfo info(path);
            // QFileInfo reports size 0 for a missing file too, so a file removed since the listing
            // also takes this branch.
            if (info.size() == 0) {
                // Empty: never a track; offered for deletion (a file that
                // could not be deleted is not offered again).
                if (undeletable_.contains(path) || !FolderLists::OfferDeletion(path, undeletable_))
                    continue;
                // The names being walked were listed before the deletion, so the pass stops here
                // and the outer loop starts over with cleared rows.
                again = true;
                break;
            }
            // A fresh buffer for every file; an unreadable file shows an
            // empty name.
            General::LoadCardFile(path);
            names.append(General::CardTrackName());
            // Appended together with names, so FileList row i is rowFiles_[i]. With a.trc, an
            // empty b.trc that is skipped and c.trc, row 1 is c.trc.
            rowFiles_.append(path);
        }
        if (again)
            continue;
        FolderLists::SetRowsQuietly(FileList, names);
        if (FileList->count() > 0) {
            FileList->setCurrentRow(0);
            // Called directly as well, because setCurrentRow sends no signal when row 0 is already
            // current and the path label and OK would stay unset.
            FileList_Click();
        }
        FileList->setFocus();
        return;
    }
}

void FileSelectForm2::FileList_Click()
{
    const int row = FileList->currentRow();
    // Row -1 (nothing current) turns OK off.
    if (row >= 0 && row < rowFiles_.size()) {
        NameLabel->setText(rowFiles_[row]);
        OKCommand->setEnabled(true);
    } else {
        OKCommand->setEnabled(false);
    }
}

void FileSelectForm2::OKCommand_Click()
{
    const int row = FileList->currentRow();
    General::SelectFileName = (row >= 0 && row < rowFiles_.size()) ? rowFiles_[row] : QString();
    answered_ = true;
    done(QDialog::Accepted);
}

void FileSelectForm2::CancelCommand_Click()
{
    General::SelectFileName.clear();
    answered_ = true;
    done(QDialog::Rejected);
}

void FileSelectForm2::reject()
{
    // OK stores its path and sets answered_ before done(); a reject that follows must not wipe
    // that path, so only an unanswered dialog clears it.
    if (!answered_)
        General::SelectFileName.clear();
    answered_ = true;
    QDialog::reject();
}
