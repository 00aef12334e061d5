// The settings dialog "環境設定": the card folder and map volume, the outside
// tools, the map programs, the overlay disc folders, the document viewer and
// guidance playback, and two file options. It fills every control from the
// settings file when it is made, and OK writes every key in one fixed order.
#pragma once

#include "core/forms/classCommDlg.h"

#include <QDialog>
#include <QString>

class DirListBox;
class DriveListBox;
class FileListBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class ConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit ConfigForm(QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;

    // PCｶｰﾄﾞ
    QLabel* Label3 = nullptr;
    DriveListBox* Drive = nullptr;
    DirListBox* DirList = nullptr;
    FileListBox* File = nullptr;
    QLabel* PathLabel = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* DefVol = nullptr;

    // 外部ﾂｰﾙ (and the path boxes of the map programs)
    QLabel* Label2[4] = {};
    QLineEdit* PathText[5] = {};
    QPushButton* FileSel[5] = {};
    QLabel* Label10 = nullptr;
    QLabel* Label11[4] = {};
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Monitor[2] = {};

    // 地図ｿﾌﾄ
    QGroupBox* Frame5 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* MapFanType[2] = {};
    QGroupBox* Frame3[2] = {};
    QGroupBox* Frame6 = nullptr;
    QRadioButton* AtrasVer[2] = {};
    QRadioButton* AtrasType[4] = {};
    QGroupBox* Frame4 = nullptr;
    QRadioButton* MapView[2] = {};
    QCheckBox* MapAutoView = nullptr;
    QCheckBox* DiskCheck = nullptr;

    // ｵｰﾊﾞｰﾚｲ
    QGroupBox* Frame7[3] = {};
    QLabel* Label7[3] = {};  // (1) and (2)
    QLineEdit* OverDrive[4] = {};
    QPushButton* DriveSel[4] = {};
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;

    // その他
    QGroupBox* Frame8 = nullptr;
    QCheckBox* OthCheck[2] = {};
    QRadioButton* DocOption[2] = {};
    QLineEdit* WWWname = nullptr;
    QPushButton* WWWSelect = nullptr;
    QGroupBox* Frame9 = nullptr;

    QCheckBox* OverWriteCheck = nullptr;
    QCheckBox* FileViewCheck = nullptr;
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

    // The handlers, public so that other code (and tests) act as the user does.
    void FileSel_Click(int index);
    void DriveSel_Click(int index);
    void WWWSelect_Click();
    void DocOption_Click();
    void OKCommand_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void Drive_Change(const QString& root);
    void DirList_Change();
    void enableOK();
    void pickProgram(QLineEdit* box, const QString& title, const QString& filter);

    classCommDlg CommDlg;
    QString storedCardPath_;
    bool cardPathFellBack_ = false;
    bool cardFolderChanged_ = false;
    bool loading_ = false;
    bool enterGuard_ = false;
};
