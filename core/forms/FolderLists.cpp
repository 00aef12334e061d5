#include "core/forms/FolderLists.h"

#include "core/CardFile.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/WindowKit.h"

#include "core/forms/ChildPlacement.h"
#include "core/forms/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

namespace FolderLists {

using WindowKit::Named;

Controls Build(QWidget* parent, const QString& caption)
{
    Controls c;
    c.Label3 = Named(new QLabel(caption, parent), "Label3");
    c.Drive = Named(new DriveListBox(parent), "Drive");
    c.Label3->setBuddy(c.Drive);
    c.Dir = Named(new DirListBox(parent), "Dir");
    c.File = Named(new FileListBox(parent), "File");
    return c;
}

Controls Build(QWidget* parent, const QString& caption, QLabel*& label3, DriveListBox*& drive, DirListBox*& dir,
               FileListBox*& file)
{
    const Controls c = Build(parent, caption);
    label3 = c.Label3;
    drive = c.Drive;
    dir = c.Dir;
    file = c.File;
    return c;
}

Controls BuildCardLists(QWidget* parent, QLabel*& label3, DriveListBox*& drive, DirListBox*& dir, FileListBox*& file)
{
    const Controls c = Build(parent, QStringLiteral("PCカードデータのパス(&P)："), label3, drive, dir, file);
    c.File->hide();
    return c;
}

void MakeFileType(QWidget* parent, const QStringList& kinds, QLabel*& label1, QComboBox*& fileType)
{
    label1 = Named(new QLabel(QStringLiteral("ﾌｧｲﾙの種類(&T)："), parent), "Label1");
    fileType = Named(new QComboBox(parent), "FileType");
    fileType->addItems(kinds);
    fileType->setCurrentIndex(-1);
    label1->setBuddy(fileType);
}

void ConnectFileType(QObject* owner, QComboBox* fileType, FileListBox* file, std::function<QString(int)> pattern,
                     std::function<bool()> loading, std::function<void()> relist)
{
    QObject::connect(fileType, &QComboBox::currentIndexChanged, owner,
                     [file, pattern = std::move(pattern), loading = std::move(loading), relist = std::move(relist)](int kind) {
                         file->setPattern(pattern(kind));
                         if (!loading())
                             relist();
                     });
}

void LoadAtCard(QWidget* dialog, const std::function<void()>& enterFolder, QComboBox* fileType, DriveListBox* drive,
                DirListBox* dir)
{
    dialog->adjustSize();
    ChildPlacement::CentreOnMainWindow(dialog);
    enterFolder();
    fileType->setCurrentIndex(0);
    GoTo(drive, dir, General::CurCardPath);
}

bool EnterOrFallBack(QString& folder, const QString& pathError, const QString& title, bool (*enter)(const QString&))
{
    if (!enter)
        enter = &QDir::setCurrent;
    if (enter(folder))
        return true;
    MsgBox(pathError + QStringLiteral("\r[") + folder + QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
           Vb::Critical, title);
    folder = Paths::AppPath();
    enter(folder);
    return false;
}

QCheckBox* MakePreviewCheck(QWidget* parent)
{
    auto* check = Named(new QCheckBox(QStringLiteral("ﾌｧｲﾙの内容を表示する。"), parent), "FileViewCheck");
    check->setChecked(true);
    return check;
}

void MakeOkCancel(QWidget* parent, QPushButton*& ok, QPushButton*& cancel)
{
    ok = Named(new QPushButton(QStringLiteral("OK(&O)"), parent), "OKCommand");
    cancel = Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), parent), "CancelCommand");
    for (QPushButton* b : {ok, cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void AddListRows(QVBoxLayout* top, QListWidget* fileList, QListWidget* info, QLabel* name, QLabel* label1,
                 QComboBox* fileType)
{
    auto* lists = new QHBoxLayout;
    lists->addWidget(fileList);
    lists->addWidget(info);
    lists->addStretch(1);
    top->addLayout(lists);
    top->addWidget(name);
    auto* kind = new QHBoxLayout;
    kind->addWidget(label1);
    kind->addWidget(fileType, 1);
    top->addLayout(kind);
}

void SetRowsQuietly(QListWidget* list, const QStringList& rows)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(rows);
}

void LoadCardFileBusy(QListWidget* list, const QString& path, const std::function<void()>& fill)
{
    list->setEnabled(false);
    {
        WindowKit::WaitCursor wait;
        General::LoadCardFile(path);
        fill();
    }
    list->setEnabled(true);
    list->setFocus();
}

void ApplyPreviewCheck(QCheckBox* check, QListWidget* info, QListWidget* list, int withPreview, int alone)
{
    const bool on = check->isChecked();
    info->setVisible(on);
    list->setFixedWidth(Twips::ToPixels(on ? withPreview : alone));
    General::WriteSetting(QStringLiteral("FileView"), on ? QStringLiteral("1") : QStringLiteral("0"));
    list->setFocus();
}

QGridLayout* PathRows(const Controls& c)
{
    auto* head = new QGridLayout;
    head->addWidget(c.Label3, 0, 0);
    head->addWidget(c.Drive, 0, 1);
    head->addWidget(c.Dir, 1, 0, 1, 2);
    return head;
}

void GoTo(DriveListBox* drive, DirListBox* dir, const QString& path)
{
    drive->setDrive(path);
    dir->setPath(path);
}

QLabel* MakeNameLabel(QWidget* parent)
{
    auto* label = Named(new QLabel(parent), "NameLabel");
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QListWidget* MakePreviewList(QWidget* parent)
{
    auto* list = Named(new QListWidget(parent), "InfoList");
    list->setFocusPolicy(Qt::NoFocus);
    QPalette ip = list->palette();
    ip.setColor(QPalette::Base, ip.color(QPalette::Button));
    list->setPalette(ip);
    return list;
}

void FollowDrive(DriveListBox* drive, DirListBox* dir, const QString& root)
{
    const QSignalBlocker block(dir);
    dir->setPath(drive->folderOf(root));
}

void Connect(QWidget* owner, DriveListBox* drive, DirListBox* dir, std::function<bool()> loading,
             std::function<void()> folderChanged)
{
    auto changed = [loading = std::move(loading), folderChanged = std::move(folderChanged)] {
        if (!loading || !loading())
            folderChanged();
    };
    QObject::connect(drive, &DriveListBox::changed, owner, [drive, dir, changed](const QString& root) {
        FollowDrive(drive, dir, root);
        changed();
    });
    QObject::connect(dir, &DirListBox::changed, owner, changed);
}

void EnterCardPointFolder()
{
    QString card = General::GetCardPath();
    if (card.isEmpty())
        card = Paths::AppPath();
    General::CurCardPath = Paths::Resolve(card, QStringLiteral("Point"));
    EnterOrFallBack(General::CurCardPath, QStringLiteral("PCｶｰﾄﾞのパスが不正です。"), QStringLiteral("PCカードのパスエラー"));
}

void EnterCardFolder(const QString& subfolder, const QString& dataName)
{
    using General::CurCardPath;
    QString card = General::GetCardPath();
    if (card.isEmpty())
        card = Paths::AppPath();
    CurCardPath = Paths::Resolve(card, subfolder);
    if (QDir::setCurrent(CurCardPath))
        return;
    const int answer = MsgBox(dataName + QStringLiteral("のパスが不正です。\r[") + CurCardPath +
                                  QStringLiteral("]\r地点登録データのフォルダーを作成しても宜しいですか？"),
                              Vb::YesNo | Vb::Question, QStringLiteral("地点登録フォルダーの確認"));
    if (answer == Vb::Yes) {
        // One folder level, as the card path names its parent.
        if (!QDir().mkdir(CurCardPath)) {
            MsgBox(dataName + QStringLiteral("のパスを作成できませんでした。\r[") + CurCardPath +
                       QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
                   Vb::Critical, QStringLiteral("地点登録データのフォルダーエラー"));
            CurCardPath = Paths::AppPath();
        }
    } else {
        CurCardPath = Paths::AppPath();
    }
    QDir::setCurrent(CurCardPath);
}

bool OfferDeletion(const QString& path, QSet<QString>& notDeletable)
{
    const int answer = MsgBox(QStringLiteral("不正なファイルが存在します。\r"
                                             "このファイルをナビゲーションで利用すると誤動作を引き起こす恐れがあります。\r"
                                             "直ちに削除することを推奨いたします。\r"
                                             "ファイルを削除しますか？\r"
                                             "ファイル名:") +
                                  path,
                              Vb::YesNo | Vb::Exclamation);
    if (answer != Vb::Yes)
        return false;
    if (!QFile::remove(path))
        notDeletable.insert(path);  // a protected card
    return true;
}

namespace {
// Enter on the list presses its dialog's OK; the list would otherwise let
// the key go on to whatever button is the dialog's default.
class EnterPressesOk : public QObject {
public:
    EnterPressesOk(QListWidget* list, QAbstractButton* ok) : QObject(list), ok_(ok) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (ok_ && ok_->isEnabled())
                    ok_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> ok_;
};
}  // namespace

void OpenOnActivate(QListWidget* list, QAbstractButton* ok)
{
    list->installEventFilter(new EnterPressesOk(list, ok));
    QPointer<QAbstractButton> button(ok);
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [button](QListWidgetItem* item) {
        if (item && button && button->isEnabled())
            button->click();
    });
}

}  // namespace FolderLists
