#include "tracks/forms/FileSelectForm2.h"

#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/Settings.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The track name field of a track file's header.
constexpr int TrackNamePos = 72;
constexpr int TrackNameSize = 20;

QString emptyFileQuestion(const QString& path)
{
    return QStringLiteral("不正なファイルが存在します。\r"
                          "このファイルをナビゲーションで利用すると誤動作を引き起こす恐れがあります。\r"
                          "直ちに削除することを推奨いたします。\r"
                          "ファイルを削除しますか？\r"
                          "ファイル名:") +
           path;
}

}  // namespace

void FileSelectForm2::EnterTraceFolder()
{
    QString card = General::GetCardPath();
    if (card.isEmpty())
        card = Paths::AppPath();
    // The card's track folder, in whatever letter case the card has it.
    General::CurCardPath = Paths::Resolve(card, QStringLiteral("Trace"));
    if (QDir::setCurrent(General::CurCardPath))
        return;
    const int answer =
        MsgBox(QStringLiteral("走行軌跡データのパスが不正です。\r[") + General::CurCardPath +
                   QStringLiteral("]\r地点登録データのフォルダーを作成しても宜しいですか？"),
               Vb::YesNo | Vb::Question, QStringLiteral("地点登録フォルダーの確認"));
    if (answer == Vb::Yes) {
        if (!QDir().mkdir(General::CurCardPath)) {
            MsgBox(QStringLiteral("走行軌跡データのパスを作成できませんでした。\r[") + General::CurCardPath +
                       QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
                   Vb::Critical, QStringLiteral("地点登録データのフォルダーエラー"));
            General::CurCardPath = Paths::AppPath();
        }
    } else {
        General::CurCardPath = Paths::AppPath();
    }
    QDir::setCurrent(General::CurCardPath);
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
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    Label3 = named(new QLabel(QStringLiteral("PCカードデータのパス(&P)："), this), "Label3");
    Drive = named(new DriveListBox(this), "Drive");
    Label3->setBuddy(Drive);
    Dir = named(new DirListBox(this), "Dir");
    File = named(new FileListBox(this), "File");
    File->hide();
    FileList = named(new QListWidget(this), "FileList");
    FileList->setFixedWidth(Twips::ToPixels(5775));
    NameLabel = named(new QLabel(this), "NameLabel");
    NameLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    NameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NameLabel->setFixedWidth(Twips::ToPixels(5775));
    Label1 = named(new QLabel(QStringLiteral("ﾌｧｲﾙの種類(&T)："), this), "Label1");
    FileType = named(new QComboBox(this), "FileType");
    FileType->addItems({QStringLiteral("軌跡ﾌｧｲﾙ(*.trc)"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ(*.trb)"),
                        QStringLiteral("すべてのﾌｧｲﾙ(*.*)")});
    FileType->setCurrentIndex(-1);
    Label1->setBuddy(FileType);
    OKCommand = named(new QPushButton(QStringLiteral("OK(&O)"), this), "OKCommand");
    CancelCommand = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "CancelCommand");
    // Neither button answers Enter by itself.
    for (QPushButton* b : {OKCommand, CancelCommand}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* head = new QGridLayout;
    head->addWidget(Label3, 0, 0);
    head->addWidget(Drive, 0, 1);
    head->addWidget(Dir, 1, 0, 1, 2);
    top->addLayout(head);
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
    connect(Drive, &DriveListBox::changed, this, [this](const QString& root) {
        {
            const QSignalBlocker block(Dir);
            Dir->setPath(Drive->folderOf(root));
        }
        if (!loading_)
            ListFiles();
    });
    connect(Dir, &DirListBox::changed, this, [this] {
        if (!loading_)
            ListFiles();
    });
    connect(FileList, &QListWidget::currentRowChanged, this, [this] { FileList_Click(); });
    connect(FileList, &QListWidget::itemClicked, this, [this] { FileList_Click(); });
    connect(OKCommand, &QPushButton::clicked, this, &FileSelectForm2::OKCommand_Click);
    connect(CancelCommand, &QPushButton::clicked, this, &FileSelectForm2::CancelCommand_Click);
}

void FileSelectForm2::Form_Load()
{
    loading_ = true;
    adjustSize();
    if (QWidget* main = Windows::MainWindow() ? Windows::MainWindow() : parentWidget()) {
        const QRect m = main->frameGeometry();
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    }
    EnterTraceFolder();
    // The controls are set up first and the folder listed once, so that an
    // empty file is asked about once as the dialog opens.
    FileType->setCurrentIndex(0);
    Drive->setDrive(General::CurCardPath);
    Dir->setPath(General::CurCardPath);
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
                if (undeletable_.contains(path))
                    continue;
                const int a = MsgBox(emptyFileQuestion(path), Vb::YesNo | Vb::Exclamation | Vb::DefaultButton1);
                if (a != Vb::Yes)
                    continue;
                if (!QFile::remove(path))
                    undeletable_.insert(path);
                again = true;
                break;
            }
            // A fresh buffer for every file; an unreadable file shows an
            // empty name.
            General::ReadCardFile(path);
            names.append(General::BufToSjisStr(TrackNamePos, TrackNameSize));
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
