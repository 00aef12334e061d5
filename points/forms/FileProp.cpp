#include "points/forms/FileProp.h"

#include "points/forms/Wendlock.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


FileProp::FileProp(Wendlock* editor, QWidget* parent)
    : HeaderPropDialog(parent, QStringLiteral("FileProp")), editor_(editor)
{
    buildControls({{QStringLiteral("DVD Navigation MAP Vol.１ 地点登録データ <PONT1.01>"),
                    QStringLiteral("DVD Navigation MAP Vol.２ 地点登録データ <PONT1.02>")},
                   {QStringLiteral("PONT1.01"), QStringLiteral("PONT1.02")},
                   QStringLiteral("グループ名："),
                   QStringLiteral("Label16(2)")});
    DataTypeList->setCurrentIndex(-1);
    CountText->setMinimumWidth(CountText->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    placeMark(layOut());

    enableOkOnChange(true);
    connect(Command1, &QPushButton::clicked, this, &FileProp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FileProp::Command2_Click);

    // Loading: centred on the main window, OK off until something changes.
    finishLoading();
}

void FileProp::Command1_Click()
{
    if (Wendlock* e = editor_.data()) {
        General::PointList& points = e->Points();
        points.DataType = DataTypeVersion->itemText(std::max(0, DataTypeList->currentIndex()));
        if (points.GroupName != GroupName->text()) {
            points.GroupName = GroupName->text();
            e->GroupName_Change();
        }
        points.UpDate = UpDate->text();
        e->Set_UpDateFlg();
    }
    accept();
}

void FileProp::Command2_Click() { reject(); }
