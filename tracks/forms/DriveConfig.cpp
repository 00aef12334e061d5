/*
 * Builds the settings dialog in code, loads the stored values into its controls and writes them
 * back only on OK. OK starts disabled and is enabled by the first edit, so the change handlers are
 * connected after loading. Both buttons end the dialog through accept or reject, which gives a
 * modal caller its result.
 */
#include "tracks/forms/DriveConfig.h"

#include "core/General.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "tracks/forms/DriveForm.h"
#include "tracks/forms/Wendlock2.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Reading and writing share this section name, so a stored value is found again at the next
// opening.
const QString kSection = QStringLiteral("Drive");
}

DriveConfig::DriveConfig(QWidget* editor) : QDialog(editor)
{
    setObjectName(QStringLiteral("DriveConfig"));
    setWindowTitle(QStringLiteral("走行ﾃﾞﾓの設定"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::MsGothic(9));

    Label1 = new QLabel(QStringLiteral("速度："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    TimerText = new QLineEdit(this);
    TimerText->setObjectName(QStringLiteral("TimerText"));
    TimerText->setFixedWidth(TimerText->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    Label2 = new QLabel(QStringLiteral("秒に１地点進む。(0で最速)"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Check1 = new QCheckBox(QStringLiteral("選択した地点からドライブする。"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("OK(&O)"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Enter presses OK from the text box. Cancel gives up its auto-default below, otherwise it
    // would take over Enter whenever it has the focus.
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

    auto* speed = new QHBoxLayout;
    speed->addWidget(Label1);
    speed->addWidget(TimerText);
    speed->addWidget(Label2);
    speed->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(speed);
    layout->addWidget(Check1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Style, layout and size must be settled before centring, because the centred position depends
    // on the final size.
    ensurePolished();
    layout->activate();
    adjustSize();
    ChildPlacement::CentreOver(this, editor);

    // Load: the settings into the controls, then OK waits for a change.
    TimerText->setText(General::GetIniString(kSection, QStringLiteral("Timer"), QStringLiteral("0"), General::IniFilePath));
    Check1->setChecked(Wendlock2::DriveFromSelected());
    // textChanged also fires for setText, so OK is disabled after the controls are filled and
    // before the connections are made.
    Command1->setEnabled(false);

    connect(TimerText, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
    // clicked comes from the user's action and not from setChecked, unlike textChanged on the box
    // above.
    connect(Check1, &QCheckBox::clicked, this, [this] { Command1->setEnabled(true); });
    TimerText->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void DriveConfig::Command1_Click()
{
    // Both keys are written before accept(), so a caller that reads the settings once the dialog
    // returns gets the new values.
    General::WriteIniString(kSection, QStringLiteral("Timer"), TimerText->text(), General::IniFilePath);
    General::WriteIniString(kSection, QStringLiteral("Check"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                            General::IniFilePath);
    accept();
}

void DriveConfig::Command2_Click() { reject(); }

bool DriveConfig::eventFilter(QObject* watched, QEvent* event)
{
    // The whole text is selected when the box gains the focus (after the
    // click that gave it, which would otherwise place the cursor).
    if (watched == TimerText && event->type() == QEvent::FocusIn) {
        TimerText->selectAll();
        // The zero timer runs after the events already waiting. TimerText is its context object,
        // so the call is dropped if the box is destroyed first.
        QTimer::singleShot(0, TimerText, &QLineEdit::selectAll);
    }
    // The event is passed on in each case; swallowing FocusIn would keep the box from handling its
    // own focus.
    return QDialog::eventFilter(watched, event);
}
