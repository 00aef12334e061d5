// The card file maintenance dialog "ﾌｧｲﾙの保守": lists the card files of one
// kind in the card's point folder by the name stored in each file, previews
// the point names of the chosen file, and copies, moves or deletes it.
#pragma once

#include "core/forms/classCommDlg.h"

#include <QDialog>
#include <QString>

class DirListBox;
class DriveListBox;
class FileListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class FileMent : public QDialog {
    Q_OBJECT
public:
    explicit FileMent(QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    FileListBox* File = nullptr;
    QListWidget* FileList = nullptr;
    QListWidget* InfoList = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* FileType = nullptr;
    QCheckBox* FileViewCheck = nullptr;
    QPushButton* CopyCommand = nullptr;
    QPushButton* MoveCommand = nullptr;
    QPushButton* DelCommand = nullptr;
    QPushButton* OKCommand = nullptr;

    // The pattern of a file kind of FileType.
    static QString Pattern(int kind);
    // The name shown for a file whose image is in FileBuf: the track name
    // for track files (.trc, .trb), else the point file's group name.
    static QString StoredName(const QString& fileName);

    void ListRefresh();
    void FileList_Click(int row);
    void FileViewCheck_Click();
    void CopyCommand_Click();
    void MoveCommand_Click();
    void DelCommand_Click();

private:
    void buildControls();
    void Form_Load();
    bool copyTo(bool move);

    classCommDlg CommDlg;
    bool loading_ = false;
};
