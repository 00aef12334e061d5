// FileAdd, "ﾌｧｲﾙから追加": lists the point files of a folder by their group
// names, previews the point names of the chosen file, and appends the ticked
// points, as the point codec reads them, to the end of the editor's Point
// list. Created for one use; the editor flags and rebuilds after it closes.
#pragma once

#include "core/PointList.h"
#include "points/forms/PointImport.h"

#include <QDialog>
#include <QList>

class DirListBox;
class DriveListBox;
class FileListBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class FileAdd : public QDialog {
    Q_OBJECT
public:
    // target: the editor's Point list, to which the add appends.
    explicit FileAdd(General::PointList& target, QWidget* parent = nullptr);

    // The file patterns of the FileType entries.
    static QString Pattern(int kind);

    // The dialog's own Point list, filled by the codec on add.
    const General::PointList& Points() const { return PointList_; }

    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    QLabel* NameLabel = nullptr;
    QListWidget* FileList = nullptr;
    FileListBox* File = nullptr;  // hidden: the file names, in FileList's order
    QListWidget* InfoList = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* FileType = nullptr;
    QPushButton* SelectCommand[2] = {};
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // Lists the files of the folder again (after a change of folder, drive
    // or file type).
    void FolderChange();
    // Shows the point names of the file on line row.
    void FileList_Click(int row);
    void InfoList_Click();
    void SelectCommand_Click(int index);
    void OKCommand_Click();

private:
    void buildControls();
    void Form_Load();

    General::PointList& target_;
    General::PointList PointList_;
    bool loading_ = false;
    bool filling_ = false;
};
