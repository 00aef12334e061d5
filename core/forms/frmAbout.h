// The about box: the program's title and version, its maker's contact
// points, the credits and a notice on copying.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // This release's version numbers: the build's project version.
    static constexpr int VersionMajor = TRELLIS_VERSION_MAJOR;
    static constexpr int VersionMinor = TRELLIS_VERSION_MINOR;
    static constexpr int VersionRevision = TRELLIS_VERSION_PATCH;
    // "Version " major "." minor "." revision, each in plain decimal.
    static QString VersionText(int major, int minor, int revision);

    // The maker's contact points, shown here and opened by the help menu.
    static const QString MailAddress;
    static const QString HomePageUrl;
    static const QString SupportPageUrl;

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* picIcon[2] = {nullptr, nullptr};
    QLabel* Picture1[2] = {nullptr, nullptr};
    QFrame* Label1 = nullptr;  // the bordered area of the contacts and the credits
    QLabel* Label2[2] = {nullptr, nullptr};
    QLabel* MailTo = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* HP = nullptr;
    QWidget* Frame1 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
