#include "tracks/forms/FileProp2.h"

#include "core/forms/Fonts.h"
#include "core/forms/Windows.h"
#include "tracks/forms/Wendlock2.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

FileProp2::FileProp2(Wendlock2* editor, QWidget* parent) : QDialog(parent), editor_(editor)
{
    setObjectName(QStringLiteral("FileProp2"));
    setWindowTitle(QStringLiteral("ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::MsGothic(9));
    buildControls();
    adjustSize();
    if (QWidget* main = Windows::MainWindow() ? Windows::MainWindow() : parentWidget()) {
        const QRect m = main->frameGeometry();
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    }
    Command1->setEnabled(false);
}

void FileProp2::buildControls()
{
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    Label1 = named(new QLabel(QStringLiteral("データ種別："), this), "Label1");
    DataTypeList = named(new QComboBox(this), "DataTypeList");
    DataTypeList->addItems({QStringLiteral("DVD Navigation MAP Vol.１ 走行軌跡データ <TRAC1.00>"),
                            QStringLiteral("DVD Navigation MAP Vol.２ 走行軌跡データ <TRAC1.00>")});
    DataTypeVersion = named(new QComboBox(this), "DataTypeVersion");
    DataTypeVersion->addItems({QStringLiteral("TRAC1.00"), QStringLiteral("TRAC1.00")});
    DataTypeVersion->hide();
    Label2 = named(new QLabel(QStringLiteral("走行軌跡名："), this), "Label2");
    GroupName = named(new QLineEdit(this), "GroupName");
    GroupName->setToolTip(QStringLiteral("グループ名称は全角文字で１０字までです。"));
    Label16_2 = named(new QLabel(QStringLiteral("↓ここまで有効(全角文字で10文字)"), this), "Label16_2");
    QFont bold = Label16_2->font();
    bold.setBold(true);
    bold.setUnderline(true);
    Label16_2->setFont(bold);
    Label16_2->setForegroundRole(QPalette::Highlight);
    Label3 = named(new QLabel(QStringLiteral("更新日時："), this), "Label3");
    UpDate = named(new QLineEdit(this), "UpDate");
    UpDate->setReadOnly(true);
    QPalette p = UpDate->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    UpDate->setPalette(p);
    Label10 = named(new QLabel(QStringLiteral("データ件数："), this), "Label10");
    CountText = named(new QLabel(this), "CountText");
    CountText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CountText->setAlignment(Qt::AlignCenter);
    CountText->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    Label11 = named(new QLabel(QStringLiteral("件"), this), "Label11");
    Command1 = named(new QPushButton(QStringLiteral("OK(&O)"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this), "Command2");
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    // The arrow of the hint ends where ten full-width characters end.
    GroupName->setMinimumWidth(fontMetrics().horizontalAdvance(QString(10, QChar(0x3042))) + 12);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DataTypeList, 0, 1, 1, 3);
    grid->addWidget(Label16_2, 1, 1, 1, 3);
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

    connect(DataTypeList, &QComboBox::activated, this, [this] { Command1->setEnabled(true); });
    connect(GroupName, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
    connect(Command1, &QPushButton::clicked, this, &FileProp2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FileProp2::Command2_Click);
    GroupName->installEventFilter(this);
}

bool FileProp2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GroupName) {
        if (event->type() == QEvent::FocusIn) {
            // Selected whole once the focus has settled (a mouse click would
            // otherwise place the cursor over the selection).
            QTimer::singleShot(0, GroupName, [this] { GroupName->selectAll(); });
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

void FileProp2::Command1_Click()
{
    if (editor_) {
        General::TrackList& t = editor_->Track();
        t.DataType = DataTypeVersion->itemText(DataTypeList->currentIndex() < 0 ? 0 : DataTypeList->currentIndex());
        const QString name = GroupName->text();
        if (t.GroupName != name) {
            t.GroupName = name;
            editor_->GroupName_Change();
        }
        t.UpDate = UpDate->text();
        editor_->Set_UpDateFlg();
    }
    accept();
}

void FileProp2::Command2_Click() { reject(); }
