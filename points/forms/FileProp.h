// The properties dialog of the point editor's data, "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ": data
// type (map volume), group name, update time and number of points. The
// editor fills it before showing it; OK writes the data type, group name and
// update time back into the editor and marks its data changed.
#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Wendlock;

class FileProp : public QDialog {
    Q_OBJECT
public:
    explicit FileProp(Wendlock* editor, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* DataTypeList = nullptr;
    QComboBox* DataTypeVersion = nullptr;  // hidden: the data type of each entry
    QLabel* Label2 = nullptr;
    QLineEdit* GroupName = nullptr;
    QLabel* Label16_2 = nullptr;  // "Label16(2)": where ten full-width characters end
    QLabel* Label3 = nullptr;
    QLineEdit* UpDate = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* CountText = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* Command1 = nullptr;  // OK, the default button
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<Wendlock> editor_;
    bool enterBusy_ = false;
};
