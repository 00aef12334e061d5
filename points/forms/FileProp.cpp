#include "points/forms/FileProp.h"

#include "points/forms/Wendlock.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

FileProp::FileProp(Wendlock* editor, QWidget* parent)
    : HeaderPropDialog(parent, QStringLiteral("FileProp")), editor_(editor)
{
    buildControls({{QStringLiteral("DVD Navigation MAP Vol.１ 地点登録データ <PONT1.01>"),
                    QStringLiteral("DVD Navigation MAP Vol.２ 地点登録データ <PONT1.02>")},
                   {QStringLiteral("PONT1.01"), QStringLiteral("PONT1.02")},
                   QStringLiteral("グループ名："),
                   QStringLiteral("Label16(2)")});
    DataTypeList->setCurrentIndex(-1);
    QFont markFont = font();
    markFont.setBold(true);
    markFont.setUnderline(true);
    Label16_2->setFont(markFont);
    QPalette mp = Label16_2->palette();
    mp.setColor(QPalette::WindowText, mp.color(QPalette::Highlight));
    Label16_2->setPalette(mp);
    CountText->setMinimumWidth(CountText->fontMetrics().horizontalAdvance(QStringLiteral("00000")));

    // The width of ten full-width characters marks where the group name ends.
    const int tenWide = GroupName->fontMetrics().horizontalAdvance(QString(10, QChar(0x3042)));
    GroupName->setMinimumWidth(tenWide + GroupName->fontMetrics().averageCharWidth() * 6);
    // Its arrow stands above that point of the box (the box's own frame and
    // margins come first).
    const int arrow = Label16_2->fontMetrics().horizontalAdvance(QChar(0x2193));
    auto* mark = new QHBoxLayout;
    mark->addSpacing(std::max(0, tenWide + 4 - arrow / 2));
    mark->addWidget(Label16_2);
    mark->addStretch(1);
    layOut()->addLayout(mark, 1, 1, 1, 3);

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
