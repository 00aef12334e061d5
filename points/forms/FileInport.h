// The point import dialogs: FileInport ("MapFanからのインポート") reads MapFan
// text exports, AtrasInport ("ProAtrasからのインポート") ProAtlas CSV files.
// Twins of one design: pick a file, tick points of its list, and the import
// appends the ticked rows of the dialog's own Point list to the editor's.
// Created for one use; the editor flags and rebuilds after it closes.
#pragma once

#include "core/PointList.h"

#include <QDialog>
#include <QStringList>

class DirListBox;
class DriveListBox;
class FileListBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class PointInportDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog's own Point list, replaced on every file choice.
    const General::PointList& Points() const { return PointList_; }

    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* Dir = nullptr;
    FileListBox* File = nullptr;
    QListWidget* InfoList = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* FileType = nullptr;
    QPushButton* SelectCommand[2] = {};
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // The folder the dialog started in.
    QString StartFolder() const { return startFolder_; }

    void FolderChange();
    // Reads the file on row of File into the lists.
    void File_Click(int row);
    void InfoList_Click();
    void SelectCommand_Click(int index);
    void OKCommand_Click();

protected:
    struct Kind {
        const char* objectName;
        QString caption;
        QStringList typeNames;
        QStringList patterns;
        QString programPath;  // the map program's path from the settings
        QString pathError;
        QString pathErrorTitle;
        bool pumpAtLoad;      // let pending window events run first
        bool escCancels;      // CancelCommand is the Esc button
        bool focusAfterSelect;
    };
    PointInportDialog(General::PointList& target, Kind kind, QWidget* parent);
    // Runs the kind's import procedure on path, appending to points and info.
    virtual void RunImport(General::PointList& points, const QString& path, QStringList& info) = 0;
    // Called by the twins' constructors, once the object is complete.
    void Form_Load();

    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();

    General::PointList& target_;
    General::PointList PointList_;
    Kind kind_;
    QString startFolder_;
    bool loading_ = false;
    bool filling_ = false;
};

class FileInport : public PointInportDialog {
    Q_OBJECT
public:
    explicit FileInport(General::PointList& target, QWidget* parent = nullptr);

protected:
    void RunImport(General::PointList& points, const QString& path, QStringList& info) override;
};

class AtrasInport : public PointInportDialog {
    Q_OBJECT
public:
    explicit AtrasInport(General::PointList& target, QWidget* parent = nullptr);

protected:
    void RunImport(General::PointList& points, const QString& path, QStringList& info) override;
};
