#include "core/forms/HeaderPropDialog.h"

#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/PositionBoxes.h"
#include "core/forms/WindowKit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using WindowKit::Named;

HeaderPropDialog::HeaderPropDialog(QWidget* parent, const QString& objectName) : QDialog(parent)
{
    WindowKit::SetUpDialog(this, objectName, QStringLiteral("ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"));
    setFont(Fonts::MsGothic(9));
}

void HeaderPropDialog::buildControls(const Texts& texts)
{
    Label1 = Named(new QLabel(QStringLiteral("データ種別："), this), "Label1");
    DataTypeList = Named(new QComboBox(this), "DataTypeList");
    DataTypeList->addItems(texts.entries);
    DataTypeVersion = Named(new QComboBox(this), "DataTypeVersion");
    DataTypeVersion->addItems(texts.versions);
    DataTypeVersion->hide();
    Label2 = Named(new QLabel(texts.nameCaption, this), "Label2");
    GroupName = Named(new QLineEdit(this), "GroupName");
    GroupName->setToolTip(QStringLiteral("グループ名称は全角文字で１０字までです。"));
    Label16_2 = new QLabel(QStringLiteral("↓ここまで有効(全角文字で10文字)"), this);
    Label16_2->setObjectName(texts.markName);
    Label3 = Named(new QLabel(QStringLiteral("更新日時："), this), "Label3");
    UpDate = Named(new QLineEdit(this), "UpDate");
    UpDate->setReadOnly(true);
    QPalette up = UpDate->palette();
    up.setColor(QPalette::Base, up.color(QPalette::Button));
    UpDate->setPalette(up);
    Label10 = Named(new QLabel(QStringLiteral("データ件数："), this), "Label10");
    CountText = Named(new QLabel(this), "CountText");
    CountText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CountText->setAlignment(Qt::AlignCenter);
    Label11 = Named(new QLabel(QStringLiteral("件"), this), "Label11");
    Command1 = Named(new QPushButton(QStringLiteral("OK(&O)"), this), "Command1");
    Command1->setDefault(true);
    Command2 = Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "Command2");
    Command2->setAutoDefault(false);
    GroupName->installEventFilter(this);
}

QGridLayout* HeaderPropDialog::layOut()
{
    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DataTypeList, 0, 1, 1, 3);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(GroupName, 2, 1, 1, 3);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(UpDate, 3, 1);
    grid->addWidget(Label10, 3, 2);
    auto* count = new QHBoxLayout;
    count->addWidget(CountText);
    count->addWidget(Label11);
    grid->addLayout(count, 3, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addLayout(grid);
    top->addLayout(buttons);
    return grid;
}

void HeaderPropDialog::placeMark(QGridLayout* grid)
{
    QFont markFont = Label16_2->font();
    markFont.setBold(true);
    markFont.setUnderline(true);
    Label16_2->setFont(markFont);
    QPalette mp = Label16_2->palette();
    mp.setColor(QPalette::WindowText, mp.color(QPalette::Highlight));
    Label16_2->setPalette(mp);

    const int tenWide = GroupName->fontMetrics().horizontalAdvance(QString(10, QChar(0x3042)));
    GroupName->setMinimumWidth(tenWide + GroupName->fontMetrics().averageCharWidth() * 6);
    // The arrow stands above that point of the box (the box's own frame and
    // margins come first).
    const int arrow = Label16_2->fontMetrics().horizontalAdvance(QChar(0x2193));
    auto* mark = new QHBoxLayout;
    mark->addSpacing(std::max(0, tenWide + 4 - arrow / 2));
    mark->addWidget(Label16_2);
    mark->addStretch(1);
    grid->addLayout(mark, 1, 1, 1, 3);
}

void HeaderPropDialog::enableOkOnChange(bool anyChange)
{
    if (anyChange)
        connect(DataTypeList, &QComboBox::currentIndexChanged, this, [this] { Command1->setEnabled(true); });
    else
        connect(DataTypeList, &QComboBox::activated, this, [this] { Command1->setEnabled(true); });
    connect(GroupName, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
}

void HeaderPropDialog::finishLoading()
{
    adjustSize();
    ChildPlacement::CentreOnMainWindow(this);
    Command1->setEnabled(false);
}

bool HeaderPropDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GroupName) {
        if (event->type() == QEvent::FocusIn) {
            PositionBoxes::SelectOnFocus(GroupName);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter moves on to the next control instead of pressing OK.
                if (!tabbing_) {
                    tabbing_ = true;
                    focusNextChild();
                    tabbing_ = false;
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
