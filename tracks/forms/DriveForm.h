// DriveForm, the stop window of the driving demonstration: a small window
// kept above all others that shows the row number and the position of each
// step, and "中止" to stop. It belongs to the track editor that started the
// demonstration and is released when it closes.
#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Wendlock2;

class DriveForm : public QDialog {
    Q_OBJECT
public:
    explicit DriveForm(Wendlock2* editor);

    QLineEdit* PosiDataN(int index) const { return index >= 0 && index < 4 ? posiN_[index] : nullptr; }
    QLineEdit* PosiDataE(int index) const { return index >= 0 && index < 4 ? posiE_[index] : nullptr; }

    // "中止": stops the demonstration and closes the window.
    void Command1_Click();

    QLabel* Picture1 = nullptr;
    QGroupBox* PointFrame = nullptr;
    QPushButton* Command1 = nullptr;

public slots:
    // Esc presses "中止".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<Wendlock2> editor_;
    QLineEdit* posiN_[4] = {};
    QLineEdit* posiE_[4] = {};
};
