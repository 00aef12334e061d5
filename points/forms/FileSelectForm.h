// The open dialog of the point editor, "地点登録ﾌｧｲﾙを開く": lists the point
// files of a folder of the card by the group name stored in each file, shows
// the point names of the file picked, offers to delete files of the wrong
// size, and answers with the chosen path in General::SelectFileName (empty
// for Cancel and for the close box).
#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

class DirListBox;
class DriveListBox;
class FileListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class FileSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit FileSelectForm(QWidget* parent = nullptr);

    // Makes the card's Point folder the current folder and General::CurCardPath;
    // a folder that cannot be entered is offered for creation, and otherwise
    // the program folder is used. The editor's Save As uses the same rule.
    static void EnterPointFolder();

    // The pattern of an entry of FileType.
    static QString Pattern(int kind);

    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    FileListBox* File = nullptr;  // hidden: the file names in their order
    QListWidget* FileList = nullptr;
    QListWidget* InfoList = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* FileType = nullptr;
    QCheckBox* FileViewCheck = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // Lists the folder of Dir again.
    void ListFiles();
    // The full path of the file a FileList row belongs to ("" for none).
    QString RowFile(int row) const;
    void FileList_Click(int row);
    void FileType_Click(int kind);
    void FileViewCheck_Click();
    void OKCommand_Click();
    void CancelCommand_Click();

    // The preview shows at most this many names.
    static constexpr int MaxPreview = 100;

public Q_SLOTS:
    // The close box and Escape act as Cancel.
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    // Asks whether to delete a file of the wrong size; true when it was
    // deleted.
    bool offerDeletion(const QString& path);

    QStringList rowFiles_;        // the file of each FileList row
    QSet<QString> notDeletable_;  // deletions that failed: not offered again
    bool loading_ = false;
};
