// What the two editors' "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ" dialogs (FileProp, FileProp2) have in
// common: the controls in their order, the rows they stand in, OK turned on
// by a change, and the name box that is selected whole on focus and passes
// Enter on to the next control. Each dialog adds its data type entries, its
// name caption and the hint arrow's look, and writes its own header back.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class HeaderPropDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;
    QComboBox* DataTypeList = nullptr;
    QComboBox* DataTypeVersion = nullptr;  // hidden: the data type of each entry
    QLabel* Label2 = nullptr;
    QLineEdit* GroupName = nullptr;
    QLabel* Label16_2 = nullptr;  // where ten full-width characters end
    QLabel* Label3 = nullptr;
    QLineEdit* UpDate = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* CountText = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* Command1 = nullptr;  // OK, the default button
    QPushButton* Command2 = nullptr;  // Cancel

protected:
    // Names the dialog objectName and gives it its caption, frame and font.
    HeaderPropDialog(QWidget* parent, const QString& objectName);

    struct Texts {
        QStringList entries;   // DataTypeList
        QStringList versions;  // DataTypeVersion, one per entry
        QString nameCaption;   // Label2
        QString markName;      // the objectName of Label16_2
    };
    // Makes the controls, in their tab order.
    void buildControls(const Texts& texts);
    // The rows: data type, (row 1 left to the caller's hint arrow, columns 1
    // to 3), name, update time and count; then the buttons.
    QGridLayout* layOut();
    // The hint arrow Label16_2 (bold, underlined, in the highlight colour)
    // in row 1 of grid, over the tenth full-width character of the name box,
    // which is made wide enough to show ten of them.
    void placeMark(QGridLayout* grid);
    // A name edit turns OK on; so does the data type, on every change of
    // index (anyChange) or only when the user picks an entry.
    void enableOkOnChange(bool anyChange);
    // Loading done: sized, centred on the main window, OK off.
    void finishLoading();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool tabbing_ = false;
};
