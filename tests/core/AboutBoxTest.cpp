#include "core/MsgBox.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/frmAbout.h"
#include "tests/support/Scripted.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

TEST(AboutBox, CaptionVersionAndContacts)
{
    TestSupport::ProgramFolder pf;
    MDIForm1 frame;
    frame.move(100, 100);
    frame.resize(800, 500);
    frame.show();
    frmAbout box(&frame);
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Trelliswickのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(box.lblTitle->text(), AppTitle);
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version 2.0.0"));
    EXPECT_EQ(frmAbout::VersionText(2, 0, 12), QStringLiteral("Version 2.0.12"));
    EXPECT_EQ(box.Label2[0]->text(), QStringLiteral("この製品へのお問い合わせは、"));
    EXPECT_EQ(box.Label2[1]->text(), QStringLiteral("Kestrane宛  E-Mail："));
    EXPECT_EQ(box.MailTo->text(), frmAbout::MailAddress);
    EXPECT_EQ(box.HP->text(), frmAbout::HomePageUrl);
    EXPECT_EQ(box.cmdOK->text(), QStringLiteral("OK(&O)"));
    EXPECT_TRUE(box.cmdOK->isDefault());
    // The contact points live on domains reserved for examples.
    for (const QString& u : {frmAbout::HomePageUrl, frmAbout::SupportPageUrl,
                             QStringLiteral("mailto:") + frmAbout::MailAddress}) {
        const QString host = QUrl(u).host().isEmpty() ? u.section(QLatin1Char('@'), 1) : QUrl(u).host();
        EXPECT_TRUE(host.endsWith(QStringLiteral("example.com")) || host.endsWith(QStringLiteral("example.org")))
            << u.toStdString();
    }
    // Centred on the main window.
    const QRect m = frame.frameGeometry();
    const QRect b = box.frameGeometry();
    EXPECT_LE(std::abs((m.center() - b.center()).x()), 1);
    EXPECT_LE(std::abs((m.center() - b.center()).y()), 1);
    // OK and Escape close it.
    box.cmdOK->click();
    EXPECT_FALSE(box.isVisible());
}
