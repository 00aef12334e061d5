// FileInport2, "MapFanⅡからのインポート <軌跡データ>": replaces a track with
// the positions of a MapFan II track file (.trk), in the file's order or
// reversed. Shown modally by the track editor's import command, created for
// one use:
//     FileInport2 dlg(editor->Track(), editor);
//     dlg.exec();
// The command then marks the track changed and rebuilds the list.
#pragma once

#include "core/TrackList.h"

#include <QDialog>
#include <QString>

class DirListBox;
class DriveListBox;
class FileListBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class FileInport2 : public QDialog {
    Q_OBJECT
public:
    // target: the Track list the import replaces.
    explicit FileInport2(General::TrackList& target, QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    FileListBox* File = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* FileType = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1[2] = {};  // 0 "順方向" (the file's order), 1 "逆方向"
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // The hidden lists: the file's positions as read.
    General::TrackList Lists;

    // The folder the dialog opened in.
    QString StartFolder() const { return startFolder_; }

    void Dir_Change();
    void Drive_Change(const QString& root);
    void FileType_Click(int index);
    void File_Click();
    void OKCommand_Click();
    void CancelCommand_Click();

private:
    void buildControls();
    void Form_Load();

    General::TrackList& target_;
    QString startFolder_;
};
