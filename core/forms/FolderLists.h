// The drive, folder and file lists every file selector and import dialog
// builds the same way: the label "Label3" (its buddy the drive list) and the
// lists "Drive", "Dir" and "File", wired so that choosing a drive takes the
// folder list there and a new folder is announced once.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class DirListBox;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QPushButton;
class QVBoxLayout;
class QGridLayout;
class DriveListBox;
class FileListBox;
class QLabel;
class QListWidget;
class QObject;
class QWidget;

namespace FolderLists {

struct Controls {
    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    FileListBox* File = nullptr;
};

// Makes the label with caption and the three lists, children of parent.
Controls Build(QWidget* parent, const QString& caption);

// Build, the four controls also stored in the dialog's own members.
Controls Build(QWidget* parent, const QString& caption, QLabel*& label3, DriveListBox*& drive, DirListBox*& dir,
               FileListBox*& file);

// The lists of a card file dialog: Build with the caption "PCカードデータの
// パス(&P)：", the file list hidden (the dialog lists the files itself).
Controls BuildCardLists(QWidget* parent, QLabel*& label3, DriveListBox*& drive, DirListBox*& dir, FileListBox*& file);

// The label "Label1" ("ﾌｧｲﾙの種類(&T)：") and its buddy, the list "FileType"
// holding kinds with none chosen yet.
void MakeFileType(QWidget* parent, const QStringList& kinds, QLabel*& label1, QComboBox*& fileType);

// A choice in fileType sets file's pattern (pattern(index)); then, unless
// loading says the dialog is still being set up, relist runs.
void ConnectFileType(QObject* owner, QComboBox* fileType, FileListBox* file, std::function<QString(int)> pattern,
                     std::function<bool()> loading, std::function<void()> relist);

// The first steps of a card file dialog's load: its size settled, centred on
// the main window, enterFolder run, the first file type chosen and the lists
// taken to General::CurCardPath.
void LoadAtCard(QWidget* dialog, const std::function<void()>& enterFolder, QComboBox* fileType, DriveListBox* drive,
                DirListBox* dir);

// Makes folder the current one through enter (QDir::setCurrent when none is
// given). A folder that cannot be entered is reported (pathError, "[folder]",
// "パスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。", titled title) and folder becomes
// the program folder, entered the same way. False when it fell back.
bool EnterOrFallBack(QString& folder, const QString& pathError, const QString& title,
                     bool (*enter)(const QString&) = nullptr);

// The check "FileViewCheck" ("ﾌｧｲﾙの内容を表示する。"), ticked.
QCheckBox* MakePreviewCheck(QWidget* parent);

// The buttons "OKCommand" ("OK(&O)") and "CancelCommand" ("ｷｬﾝｾﾙ(&C)");
// neither is the default one.
void MakeOkCancel(QWidget* parent, QPushButton*& ok, QPushButton*& cancel);

// Below the path rows of top: the file list with the preview beside it,
// the name label, then the file type row.
void AddListRows(QVBoxLayout* top, QListWidget* fileList, QListWidget* info, QLabel* name, QLabel* label1,
                 QComboBox* fileType);

// Replaces the rows of list by rows without announcing the change (an
// empty rows clears it).
void SetRowsQuietly(QListWidget* list, const QStringList& rows);

// Reads the card file at path under the wait cursor, list disabled the
// while, then fill runs; list is enabled and focused again afterwards.
void LoadCardFileBusy(QListWidget* list, const QString& path, const std::function<void()>& fill);

// The preview check: info shown or hidden with it, list as wide as
// withPreview or alone (twips), the choice kept in the setting "FileView".
void ApplyPreviewCheck(QCheckBox* check, QListWidget* info, QListWidget* list, int withPreview, int alone);

// Label3 and the drive list on one row, the folder list below them.
QGridLayout* PathRows(const Controls& c);

// Shows path in both lists: its volume in drive, the folder itself in dir.
void GoTo(DriveListBox* drive, DirListBox* dir, const QString& path);

// The sunken, selectable label "NameLabel" that shows the chosen file's path.
QLabel* MakeNameLabel(QWidget* parent);
// The preview list "InfoList": greyed like a button face, never focused.
QListWidget* MakePreviewList(QWidget* parent);

// Takes dir, quietly, to the folder of the drive root chosen.
void FollowDrive(DriveListBox* drive, DirListBox* dir, const QString& root);

// A drive choice moves dir (FollowDrive); then, and on every change of dir,
// folderChanged runs unless loading says the dialog is still being set up
// (an empty loading never holds).
void Connect(QWidget* owner, DriveListBox* drive, DirListBox* dir, std::function<bool()> loading,
             std::function<void()> folderChanged);

// Makes the card's Point folder (in the letter case the card has it) the
// current folder and General::CurCardPath; a folder that cannot be entered
// is reported ("PCｶｰﾄﾞのパスが不正です。") and the program folder is used.
void EnterCardPointFolder();

// Makes the card's folder subfolder (in the letter case the card has it; the
// program folder's when no card path is set) the current folder and
// General::CurCardPath. A folder that cannot be entered is offered for
// creation, the messages naming dataName ("地点登録データ", "走行軌跡データ");
// when it is not created the program folder is used.
void EnterCardFolder(const QString& subfolder, const QString& dataName);

// Asks whether the faulty file at path is to be deleted ("不正なファイルが存在
// します。…") and deletes it on Yes. A file that then cannot be deleted joins
// notDeletable (the caller asks no more about those). True when the user
// said Yes: the folder may have changed and is to be listed again.
bool OfferDeletion(const QString& path, QSet<QString>& notDeletable);

// A double-click on a file of list, or Enter in list, does what ok does
// (while ok is enabled).
void OpenOnActivate(QListWidget* list, QAbstractButton* ok);

}  // namespace FolderLists
