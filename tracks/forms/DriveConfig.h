// DriveConfig, the settings dialog of the driving demonstration: the pace
// (seconds per row, section "Drive" key Timer) and whether the demonstration
// starts from the selected row (key Check). Shown modally.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class DriveConfig : public QDialog {
    Q_OBJECT
public:
    // Centred over `editor` (may be null).
    explicit DriveConfig(QWidget* editor = nullptr);

    void Command1_Click();  // OK: writes both settings
    void Command2_Click();  // cancel: writes nothing

    QLabel* Label1 = nullptr;
    QLineEdit* TimerText = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
