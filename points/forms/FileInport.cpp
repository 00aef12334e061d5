#include "points/forms/FileInport.h"

#include "core/ExchangeImport.h"
#include "core/FieldCodecs.h"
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
#include "points/forms/FileAdd.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

PointInportDialog::PointInportDialog(General::PointList& target, Kind kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      target_(target),
      kind_(std::move(kind))
{
    setObjectName(QString::fromLatin1(kind_.objectName));
    setFont(Fonts::MsGothic(9));
    setModal(true);
    setWindowTitle(kind_.caption);
    buildControls();
}

void PointInportDialog::buildControls()
{
    using WindowKit::Named;
    FolderLists::Build(this, QStringLiteral("ｲﾝﾎﾟｰﾄﾌｧｲﾙのパス(&P)："), Label3, Drive, Dir, File);
    File->setPattern(kind_.patterns.value(0));
    InfoList = Named(new QListWidget(this), "InfoList");
    Dir->setFixedWidth(Twips::ToPixels(2955));
    File->setFixedWidth(Twips::ToPixels(2955));
    InfoList->setFixedWidth(Twips::ToPixels(2955));
    FolderLists::MakeFileType(this, kind_.typeNames, Label1, FileType);
    PointImport::MakeButtons(this, QStringLiteral("ｲﾝﾎﾟｰﾄ(&I)"), SelectCommand, OKCommand, CancelCommand);

    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* head = new QHBoxLayout;
    head->addWidget(Label3);
    head->addWidget(Drive, 1);
    top->addLayout(head);
    auto* lists = new QGridLayout;
    lists->addWidget(Dir, 0, 0);
    lists->addWidget(File, 1, 0);
    lists->addWidget(InfoList, 0, 1, 2, 1);
    top->addLayout(lists);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(Label1);
    kindRow->addWidget(FileType, 1);
    top->addLayout(kindRow);
    top->addLayout(PointImport::ButtonRow(SelectCommand, OKCommand, CancelCommand));

    FolderLists::ConnectFileType(
        this, FileType, File, [this](int k) { return kind_.patterns.value(k, QStringLiteral("*.*")); },
        [this] { return loading_; }, [this] { FolderChange(); });
    FolderLists::Connect(this, Drive, Dir, [this] { return loading_; }, [this] { FolderChange(); });
    connect(File, &FileListBox::fileClicked, this, &PointInportDialog::File_Click);
    PointImport::Connect(
        this, InfoList, filling_, SelectCommand, OKCommand, CancelCommand, [this] { InfoList_Click(); },
        [this](int index) { SelectCommand_Click(index); }, [this] { OKCommand_Click(); });
}

void PointInportDialog::Form_Load()
{
    if (kind_.pumpAtLoad)
        QCoreApplication::processEvents();
    loading_ = true;

    // The map program's folder; a path without a folder part names the root.
    startFolder_ = QDir::cleanPath(Paths::Normalize(General::GetDirName(kind_.programPath)));
    if (startFolder_.isEmpty() || startFolder_ == QLatin1String("."))
        startFolder_ = QStringLiteral("/");
    FolderLists::EnterOrFallBack(startFolder_, kind_.pathError, kind_.pathErrorTitle);

    FolderLists::GoTo(Drive, Dir, startFolder_);
    FileType->setCurrentIndex(0);
    OKCommand->setEnabled(false);
    adjustSize();
    ChildPlacement::CentreOnMainWindow(this);
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);
    loading_ = false;
    FolderChange();
}

void PointInportDialog::FolderChange()
{
    File->setPath(Dir->path());
    OKCommand->setEnabled(false);
    InfoList->clear();
    if (File->count() > 0)
        File->setFocus();
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);
}

void PointInportDialog::File_Click(int row)
{
    const QString path = File->filePath(row);
    if (path.isEmpty())
        return;
    File->setEnabled(false);
    SelectCommand[0]->setEnabled(false);
    SelectCommand[1]->setEnabled(false);
    OKCommand->setEnabled(false);
    {
        WindowKit::WaitCursor wait;
        InfoList->clear();
        General::ClearPointLists(PointList_);
        QStringList info;
        RunImport(PointList_, path, info);
        PointImport::Refill(InfoList, filling_, info);
    }
    if (InfoList->count() > 0)
        SelectCommand[0]->setEnabled(true);
    File->setEnabled(true);
    File->setFocus();
}

void PointInportDialog::InfoList_Click() { PointImport::Ticked(SelectCommand, OKCommand); }

void PointInportDialog::SelectCommand_Click(int index)
{
    PointImport::SelectAll(InfoList, filling_, SelectCommand, OKCommand, index);
    if (kind_.focusAfterSelect)
        InfoList->setFocus();
}

void PointInportDialog::OKCommand_Click()
{
    PointImport::TakeTicked(this, InfoList, OKCommand,
                            [this](const QList<int>& ticked) { PointImport::AppendRows(PointList_, ticked, target_); });
}

void PointInportDialog::keyPressEvent(QKeyEvent* event)
{
    // Only a dialog with a cancel button closes on Esc.
    if (event->key() == Qt::Key_Escape && !kind_.escCancels) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- the twins -------------------------------------------------------------------

FileInport::FileInport(General::PointList& target, QWidget* parent)
    : PointInportDialog(target,
                        Kind{"FileInport",
                             QStringLiteral("MapFanからのインポート"),
                             {QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)"), QStringLiteral("すべてのﾌｧｲﾙ(*.*)")},
                             {QStringLiteral("*.txt"), QStringLiteral("*.*")},
                             General::GetMapFanPath(),
                             QStringLiteral("MapFanのパスが不正です。"),
                             QStringLiteral("MapFanのパスエラー"),
                             true,
                             false,
                             true},
                        parent)
{
    Form_Load();
}

void FileInport::RunImport(General::PointList& points, const QString& path, QStringList& info)
{
    General::MapFanTextImport(points, info, path);
}

AtrasInport::AtrasInport(General::PointList& target, QWidget* parent)
    : PointInportDialog(target,
                        Kind{"AtrasInport",
                             QStringLiteral("ProAtrasからのインポート"),
                             {QStringLiteral("CSVﾌｧｲﾙ(*.csv)"), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)"),
                              QStringLiteral("すべてのﾌｧｲﾙ(*.*)")},
                             {QStringLiteral("*.csv"), QStringLiteral("*.txt"), QStringLiteral("*.*")},
                             General::GetAtrasPath(),
                             QStringLiteral("ProAtrasのパスが不正です。"),
                             QStringLiteral("ProAtrasのパスエラー"),
                             false,
                             true,
                             false},
                        parent)
{
    Form_Load();
}

void AtrasInport::RunImport(General::PointList& points, const QString& path, QStringList& info)
{
    General::AtrasCsvImport(points, info, path);
}
