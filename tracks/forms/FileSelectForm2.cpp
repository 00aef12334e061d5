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
    setObjectName(QStringLiteral("FileSelectForm2"));
    setWindowTitle(QStringLiteral("走行軌跡ﾌｧｲﾙを開く"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::MsGothic(9));
    buildControls();
    Form_Load();
}

void FileSelectForm2::buildControls()
{
    using WindowKit::Named;
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    const auto lists3 = FolderLists::Build(this, QStringLiteral("PCカードデータのパス(&P)："));
    Label3 = lists3.Label3;
    Drive = lists3.Drive;
    Dir = lists3.Dir;
    File = lists3.File;
    File->hide();
    FileList = Named(new QListWidget(this), "FileList");
    FileList->setFixedWidth(Twips::ToPixels(5775));
    NameLabel = FolderLists::MakeNameLabel(this);
    NameLabel->setFixedWidth(Twips::ToPixels(5775));
    Label1 = Named(new QLabel(QStringLiteral("ﾌｧｲﾙの種類(&T)："), this), "Label1");
    FileType = Named(new QComboBox(this), "FileType");
    FileType->addItems({QStringLiteral("軌跡ﾌｧｲﾙ(*.trc)"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.trb)"),
                        QStringLiteral("すべてのﾌｧｲﾙ(*.*)")});
    FileType->setCurrentIndex(-1);
    Label1->setBuddy(FileType);
    OKCommand = Named(new QPushButton(QStringLiteral("OK(&O)"), this), "OKCommand");
    CancelCommand = Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "CancelCommand");
    // Neither button answers Enter by itself.
    for (QPushButton* b : {OKCommand, CancelCommand}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    top->addLayout(FolderLists::PathRows(lists3));
    top->addWidget(FileList);
    top->addWidget(NameLabel);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addWidget(FileType, 1);
    bottom->addWidget(OKCommand);
    bottom->addWidget(CancelCommand);
    top->addLayout(bottom);

    connect(FileType, &QComboBox::currentIndexChanged, this, [this](int kind) {
        File->setPattern(Pattern(kind));
        if (!loading_)
            ListFiles();
    });
    FolderLists::Connect(this, Drive, Dir, [this] { return loading_; }, [this] { ListFiles(); });
    connect(FileList, &QListWidget::currentRowChanged, this, [this] { FileList_Click(); });
    connect(FileList, &QListWidget::itemClicked, this, [this] { FileList_Click(); });
    connect(OKCommand, &QPushButton::clicked, this, &FileSelectForm2::OKCommand_Click);
    FolderLists::OpenOnActivate(FileList, OKCommand);
    connect(CancelCommand, &QPushButton::clicked, this, &FileSelectForm2::CancelCommand_Click);
}

void FileSelectForm2::Form_Load()
{
    loading_ = true;
    adjustSize();
    ChildPlacement::CentreOnMainWindow(this);
    EnterTraceFolder();
    // The controls are set up first and the folder listed once, so that an
    // empty file is asked about once as the dialog opens.
    FileType->setCurrentIndex(0);
    FolderLists::GoTo(Drive, Dir, General::CurCardPath);
    loading_ = false;
    OKCommand->setEnabled(false);
    ListFiles();
}

void FileSelectForm2::ListFiles()
{
    for (;;) {
        OKCommand->setEnabled(false);
        File->setPath(Dir->path());
        {
            const QSignalBlocker block(FileList);
            FileList->clear();
        }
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
            if (info.size() == 0) {
                // Empty: never a track; offered for deletion (a file that
                // could not be deleted is not offered again).
                if (undeletable_.contains(path) || !FolderLists::OfferDeletion(path, undeletable_))
                    continue;
                again = true;
                break;
            }
            // A fresh buffer for every file; an unreadable file shows an
            // empty name.
            General::LoadCardFile(path);
            names.append(General::CardTrackName());
            rowFiles_.append(path);
        }
        if (again)
            continue;
        {
            const QSignalBlocker block(FileList);
            FileList->addItems(names);
        }
        if (FileList->count() > 0) {
            FileList->setCurrentRow(0);
            FileList_Click();
        }
        FileList->setFocus();
        return;
    }
}

void FileSelectForm2::FileList_Click()
{
    const int row = FileList->currentRow();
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
    if (!answered_)
        General::SelectFileName.clear();
    answered_ = true;
    QDialog::reject();
}
