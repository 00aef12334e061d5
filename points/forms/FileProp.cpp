#include "points/forms/FileProp.h"

#include "core/forms/Fonts.h"
#include "core/forms/Windows.h"
#include "points/forms/Wendlock.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

FileProp::FileProp(Wendlock* editor, QWidget* parent) : QDialog(parent), editor_(editor)
{
    setObjectName(QStringLiteral("FileProp"));
    setWindowTitle(QStringLiteral("ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::MsGothic(9));

    auto named = [](auto* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    Label1 = named(new QLabel(QStringLiteral("データ種別："), this), QStringLiteral("Label1"));
    DataTypeList = named(new QComboBox(this), QStringLiteral("DataTypeList"));
    DataTypeList->addItems({QStringLiteral("DVD Navigation MAP Vol.１ 地点登録データ <PONT1.01>"),
                            QStringLiteral("DVD Navigation MAP Vol.２ 地点登録データ <PONT1.02>")});
    DataTypeList->setCurrentIndex(-1);
    DataTypeVersion = named(new QComboBox(this), QStringLiteral("DataTypeVersion"));
    DataTypeVersion->addItems({QStringLiteral("PONT1.01"), QStringLiteral("PONT1.02")});
    DataTypeVersion->hide();
    Label2 = named(new QLabel(QStringLiteral("グループ名："), this), QStringLiteral("Label2"));
    GroupName = named(new QLineEdit(this), QStringLiteral("GroupName"));
    GroupName->setToolTip(QStringLiteral("グループ名称は全角文字で１０字までです。"));
    Label16_2 = named(new QLabel(QStringLiteral("↓ここまで有効(全角文字で10文字)"), this), QStringLiteral("Label16(2)"));
    QFont markFont = font();
    markFont.setBold(true);
    markFont.setUnderline(true);
    Label16_2->setFont(markFont);
    QPalette mp = Label16_2->palette();
    mp.setColor(QPalette::WindowText, mp.color(QPalette::Highlight));
    Label16_2->setPalette(mp);
    Label3 = named(new QLabel(QStringLiteral("更新日時："), this), QStringLiteral("Label3"));
    UpDate = named(new QLineEdit(this), QStringLiteral("UpDate"));
    UpDate->setReadOnly(true);
    QPalette up = UpDate->palette();
    up.setColor(QPalette::Base, up.color(QPalette::Button));
    UpDate->setPalette(up);
    Label10 = named(new QLabel(QStringLiteral("データ件数："), this), QStringLiteral("Label10"));
    CountText = named(new QLabel(this), QStringLiteral("CountText"));
    CountText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CountText->setAlignment(Qt::AlignCenter);
    CountText->setMinimumWidth(CountText->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    Label11 = named(new QLabel(QStringLiteral("件"), this), QStringLiteral("Label11"));
    Command1 = named(new QPushButton(QStringLiteral("OK(&O)"), this), QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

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

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DataTypeList, 0, 1, 1, 3);
    grid->addLayout(mark, 1, 1, 1, 3);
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

    connect(DataTypeList, &QComboBox::currentIndexChanged, this, [this] { Command1->setEnabled(true); });
    connect(GroupName, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
    connect(Command1, &QPushButton::clicked, this, &FileProp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FileProp::Command2_Click);
    GroupName->installEventFilter(this);

    // Loading: centred on the main window, OK off until something changes.
    adjustSize();
    if (QWidget* main = Windows::MainWindow() ? Windows::MainWindow() : parentWidget()) {
        const QRect m = main->frameGeometry();
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    }
    Command1->setEnabled(false);
}

bool FileProp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GroupName) {
        if (event->type() == QEvent::FocusIn) {
            // After the box has placed its cursor.
            QTimer::singleShot(0, GroupName, [box = GroupName] { box->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter moves on to the next control instead of confirming.
                if (!enterBusy_) {
                    enterBusy_ = true;
                    focusNextChild();
                    enterBusy_ = false;
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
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
