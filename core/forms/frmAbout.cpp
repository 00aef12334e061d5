#include "core/forms/frmAbout.h"

#include "core/Launch.h"

#include "core/CoreCommands.h"
#include "core/MsgBox.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Dialogs.h"
#include "core/forms/WidgetServices.h"
#include "core/forms/Windows.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The same contact points the help menu opens.
const QString frmAbout::MailAddress = General::MailAddress;
const QString frmAbout::HomePageUrl = General::HomePageUrl;
const QString frmAbout::SupportPageUrl = General::SupportPageUrl;

QString frmAbout::VersionText(int major, int minor, int revision)
{
    return QStringLiteral("Version ") + QString::number(major) + QLatin1Char('.') + QString::number(minor) +
           QLatin1Char('.') + QString::number(revision);
}

namespace {
QLabel* pictureLabel(QWidget* parent, const QIcon& icon, int size, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(icon.pixmap(size, size));
    l->setFixedSize(size, size);
    return l;
}
}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(AppTitle + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));

    // The program icon, as the shipped pictures draw it.
    QIcon appIcon = WidgetServices::ProgramIcon();
    if (appIcon.isNull())
        appIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
    setWindowIcon(appIcon);

    lblTitle = new QLabel(AppTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont tf(QStringLiteral("serif"));
    tf.setPointSize(20);
    tf.setBold(true);
    lblTitle->setFont(tf);
    lblTitle->setStyleSheet(QStringLiteral("color: #000080;"));
    lblTitle->setToolTip(QStringLiteral("ここをﾀﾞﾌﾞﾙｸﾘｯｸすると、このソフトのホームページを見ることができます｡ "));

    lblVersion = new QLabel(VersionText(VersionMajor, VersionMinor, VersionRevision), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    QFont vf(QStringLiteral("serif"));
    vf.setBold(true);
    vf.setUnderline(true);
    lblVersion->setFont(vf);

    picIcon[0] = pictureLabel(this, appIcon, 32, QStringLiteral("picIcon(0)"));
    picIcon[1] = pictureLabel(this, appIcon, 32, QStringLiteral("picIcon(1)"));
    const QIcon small = style()->standardIcon(QStyle::SP_DriveCDIcon);
    Picture1[0] = pictureLabel(this, small, 16, QStringLiteral("Picture1(0)"));
    Picture1[1] = pictureLabel(this, small, 16, QStringLiteral("Picture1(1)"));

    auto* head = new QGridLayout;
    head->addWidget(picIcon[0], 0, 0, Qt::AlignLeft | Qt::AlignTop);
    head->addWidget(lblTitle, 0, 1);
    head->addWidget(picIcon[1], 0, 2, Qt::AlignRight | Qt::AlignTop);
    head->addWidget(Picture1[0], 1, 0, Qt::AlignLeft);
    head->addWidget(lblVersion, 1, 1);
    head->addWidget(Picture1[1], 1, 2, Qt::AlignRight);

    // The contact area and the credits inside one bordered frame (a frame
    // that lays out its contents; a label would keep the size of its own
    // empty text).
    Label1 = new QFrame(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    QFrame* box = Label1;

    Label2[0] = new QLabel(QStringLiteral("この製品へのお問い合わせは、"), box);
    Label2[0]->setObjectName(QStringLiteral("Label2(0)"));
    Label2[1] = new QLabel(QStringLiteral("Kestrane宛  E-Mail："), box);
    Label2[1]->setObjectName(QStringLiteral("Label2(1)"));
    QFont lf = Label2[1]->font();
    lf.setPointSizeF(lf.pointSizeF() * 1.15);
    Label2[1]->setFont(lf);
    MailTo = new QLabel(MailAddress, box);
    MailTo->setObjectName(QStringLiteral("MailTo"));
    MailTo->setToolTip(QStringLiteral("ここをﾀﾞﾌﾞﾙｸﾘｯｸすると、作者に E-Mailを出すことができます。"));
    Label3 = new QLabel(QStringLiteral("Home Page："), box);
    Label3->setObjectName(QStringLiteral("Label3"));
    HP = new QLabel(HomePageUrl, box);
    HP->setObjectName(QStringLiteral("HP"));
    HP->setToolTip(QStringLiteral("ここをﾀﾞﾌﾞﾙｸﾘｯｸすると、作者のホームページを見ることができます｡ "));
    for (QLabel* l : {MailTo, HP}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        l->setPalette(p);
        l->setCursor(Qt::PointingHandCursor);
    }

    auto* group = new QGroupBox(QStringLiteral("開発スタッフ"), box);
    group->setObjectName(QStringLiteral("Frame1"));
    {
        QPalette p = group->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        group->setPalette(p);
    }
    Frame1 = group;
    auto* credits = new QVBoxLayout(group);
    const QString lines[4] = {
        QStringLiteral("プログラム　　：Trelliswick 開発チーム"),
        QStringLiteral("カードデータ解析：Trelliswick 開発チーム"),
        QStringLiteral("地図連携　　　：Trelliswick 開発チーム"),
        QStringLiteral("テスト・ヘルプ：Trelliswick 開発チーム"),
    };
    for (const QString& line : lines) {
        auto* l = new QLabel(line, group);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        l->setPalette(p);
        credits->addWidget(l);
    }

    auto* contact = new QGridLayout(box);
    contact->addWidget(Label2[0], 0, 0, 1, 2);
    contact->addWidget(Label2[1], 1, 0);
    contact->addWidget(MailTo, 1, 1);
    contact->addWidget(Label3, 2, 0, Qt::AlignRight);
    contact->addWidget(HP, 2, 1);
    contact->addWidget(group, 3, 0, 1, 2);

    // An engraved separator: a grey line over a white one.
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* notice = new QLabel(QStringLiteral("このソフトウェアはフリーソフトウェアです。\n"
                                             "無断での転載・販売はご遠慮下さい。"),
                              this);
    notice->setObjectName(QStringLiteral("lblDisclaimer"));

    cmdOK = new QPushButton(QStringLiteral("OK(&O)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    QFont bf = cmdOK->font();
    bf.setPointSizeF(bf.pointSizeF() * 1.15);
    cmdOK->setFont(bf);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes through reject()

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(notice, 1);
    bottom->addWidget(cmdOK, 0, Qt::AlignBottom);

    auto* all = new QVBoxLayout(this);
    all->addLayout(head);
    all->addWidget(box);
    all->addWidget(line);
    all->addLayout(bottom);
    all->setSizeConstraint(QLayout::SetFixedSize);

    for (QLabel* l : {lblTitle, MailTo, HP})
        l->installEventFilter(this);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lblTitle)
            General::OpenSupportPage();
        else if (watched == MailTo)
            General::OpenMailTo();
        else if (watched == HP)
            General::OpenHomePage();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::showEvent(QShowEvent* event)
{
    // Centred on the main window.
    if (QWidget* main = Windows::MainWindow()) {
        adjustSize();
        ChildPlacement::CentreOver(this, main);
    }
    QDialog::showEvent(event);
}

namespace Dialogs {
void ShowAbout(QWidget* parent)
{
    frmAbout box(parent ? parent : Windows::MainWindow());
    box.exec();
}
}  // namespace Dialogs
