// FileSelectForm2, "走行軌跡ﾌｧｲﾙを開く": the track editor's open dialog. It
// starts in the card's Trace folder, lists each track file of a folder by the
// track name stored in its header, offers to delete empty files, and answers
// with the chosen path in General::SelectFileName (empty for a cancel, also
// when the window's close box is used).
#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

class DirListBox;
class DriveListBox;
class FileListBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class FileSelectForm2 : public QDialog {
    Q_OBJECT
public:
    explicit FileSelectForm2(QWidget* parent = nullptr);

    // Sets General::CurCardPath to the card's Trace folder (the program
    // folder when no card path is set) and makes it the current folder. A
    // folder that cannot be entered is offered for creation; when it is not
    // created the program folder is used. Save As asks the same way.
    static void EnterTraceFolder();

    // The file-list pattern of a FileType entry.
    static QString Pattern(int kind);

    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    FileListBox* File = nullptr;  // hidden
    QListWidget* FileList = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* FileType = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // Lists the folder of Dir: one row per non-empty file of File, by its
    // track name; empty files are offered for deletion.
    void ListFiles();
    void FileList_Click();
    void OKCommand_Click();
    void CancelCommand_Click();

    // The file of each FileList row (full paths).
    const QStringList& RowFiles() const { return rowFiles_; }

protected:
    // Escape and the close box answer as Cancel does.
    void reject() override;

private:
    void buildControls();
    void Form_Load();

    QStringList rowFiles_;
    // Empty files whose deletion failed: not offered again while open.
    QSet<QString> undeletable_;
    bool loading_ = false;
    bool answered_ = false;
};
