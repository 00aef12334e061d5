// The drive, folder and file lists every file selector and import dialog
// builds the same way: the label "Label3" (its buddy the drive list) and the
// lists "Drive", "Dir" and "File", wired so that choosing a drive takes the
// folder list there and a new folder is announced once.
#pragma once

#include <QSet>
#include <QString>

#include <functional>

class DirListBox;
class QAbstractButton;
class QGridLayout;
class DriveListBox;
class FileListBox;
class QLabel;
class QListWidget;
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
