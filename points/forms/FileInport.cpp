#include "points/forms/FileInport.h"

#include "core/ExchangeImport.h"
#include "core/FieldCodecs.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/Settings.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "points/forms/FileAdd.h"

#include <QApplication>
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

namespace {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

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
    Label3 = named(new QLabel(QStringLiteral("ｲﾝﾎﾟｰﾄﾌｧｲﾙのパス(&P)："), this), "Label3");
    Drive = named(new DriveListBox(this), "Drive");
    Label3->setBuddy(Drive);
    Dir = named(new DirListBox(this), "Dir");
    File = named(new FileListBox(this), "File");
    File->setPattern(kind_.patterns.value(0));
    InfoList = named(new QListWidget(this), "InfoList");
    Dir->setFixedWidth(Twips::ToPixels(2955));
    File->setFixedWidth(Twips::ToPixels(2955));
    InfoList->setFixedWidth(Twips::ToPixels(2955));
    Label1 = named(new QLabel(QStringLiteral("ﾌｧｲﾙの種類(&T)："), this), "Label1");
    FileType = named(new QComboBox(this), "FileType");
    FileType->addItems(kind_.typeNames);
    FileType->setCurrentIndex(-1);
    Label1->setBuddy(FileType);
    SelectCommand[0] = named(new QPushButton(QStringLiteral("全て選択"), this), "SelectCommand(0)");
    SelectCommand[1] = named(new QPushButton(QStringLiteral("全て解除"), this), "SelectCommand(1)");
    OKCommand = named(new QPushButton(QStringLiteral("ｲﾝﾎﾟｰﾄ(&I)"), this), "OKCommand");
    CancelCommand = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "CancelCommand");
    for (QPushButton* b : {SelectCommand[0], SelectCommand[1], CancelCommand})
        b->setAutoDefault(false);
    OKCommand->setDefault(true);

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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SelectCommand[0]);
    buttons->addWidget(SelectCommand[1]);
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    top->addLayout(buttons);

    connect(FileType, &QComboBox::currentIndexChanged, this, [this](int k) {
        File->setPattern(kind_.patterns.value(k, QStringLiteral("*.*")));
        if (!loading_)
            FolderChange();
    });
    connect(Drive, &DriveListBox::changed, this, [this](const QString& root) {
        {
            const QSignalBlocker block(Dir);
            Dir->setPath(Drive->folderOf(root));
        }
        FolderChange();
    });
    connect(Dir, &DirListBox::changed, this, [this] {
        if (!loading_)
            FolderChange();
    });
    connect(File, &FileListBox::fileClicked, this, &PointInportDialog::File_Click);
    connect(InfoList, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            InfoList_Click();
    });
    connect(InfoList, &QListWidget::itemClicked, this, &PointInportDialog::InfoList_Click);
    connect(SelectCommand[0], &QPushButton::clicked, this, [this] { SelectCommand_Click(0); });
    connect(SelectCommand[1], &QPushButton::clicked, this, [this] { SelectCommand_Click(1); });
    connect(OKCommand, &QPushButton::clicked, this, &PointInportDialog::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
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
    if (!QDir::setCurrent(startFolder_)) {
        MsgBox(kind_.pathError + QStringLiteral("\r[") + startFolder_ +
                   QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
               Vb::Critical, kind_.pathErrorTitle);
        startFolder_ = Paths::AppPath();
        QDir::setCurrent(startFolder_);
    }

    Drive->setDrive(startFolder_);
    Dir->setPath(startFolder_);
    FileType->setCurrentIndex(0);
    OKCommand->setEnabled(false);
    adjustSize();
    PointImport::CentreOnMainWindow(this);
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
        WaitCursor wait;
        InfoList->clear();
        General::ClearPointLists(PointList_);
        QStringList info;
        RunImport(PointList_, path, info);
        filling_ = true;
        PointImport::FillCheckList(InfoList, info);
        filling_ = false;
    }
    if (InfoList->count() > 0)
        SelectCommand[0]->setEnabled(true);
    File->setEnabled(true);
    File->setFocus();
}

void PointInportDialog::InfoList_Click()
{
    SelectCommand[1]->setEnabled(true);
    OKCommand->setEnabled(true);
}

void PointInportDialog::SelectCommand_Click(int index)
{
    const bool all = index == 0;
    filling_ = true;
    PointImport::SetAllChecked(InfoList, all);
    filling_ = false;
    SelectCommand[0]->setEnabled(!all);
    SelectCommand[1]->setEnabled(all);
    OKCommand->setEnabled(all);
    if (kind_.focusAfterSelect)
        InfoList->setFocus();
}

void PointInportDialog::OKCommand_Click()
{
    if (InfoList->count() == 0) {
        accept();
        return;
    }
    const QList<int> ticked = PointImport::CheckedLines(InfoList);
    {
        WaitCursor wait;
        PointImport::AppendRows(PointList_, ticked, target_);
    }
    if (ticked.isEmpty()) {
        MsgBox(QStringLiteral("インポートするデータは選択されていません。"), Vb::Exclamation);
        OKCommand->setEnabled(false);
        return;
    }
    accept();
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
