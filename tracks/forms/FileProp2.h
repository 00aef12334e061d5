// FileProp2, "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ": the header of the track in the track editor
// (data type entry, track name, update time, number of positions). The
// editor fills it before showing it; OK writes the header back into the
// editor and marks its data changed.
#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Wendlock2;

class FileProp2 : public QDialog {
    Q_OBJECT
public:
    explicit FileProp2(Wendlock2* editor, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* DataTypeList = nullptr;
    QComboBox* DataTypeVersion = nullptr;  // hidden: the data type of each entry
    QLabel* Label2 = nullptr;
    QLineEdit* GroupName = nullptr;
    QLabel* Label16_2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* UpDate = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* CountText = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();

    QPointer<Wendlock2> editor_;
    bool tabbing_ = false;
};
