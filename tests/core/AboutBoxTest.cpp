#include "core/Launch.h"
#include "core/MsgBox.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/frmAbout.h"
#include "tests/support/Scripted.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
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

TEST(AboutBox, TheVersionIsTheBuildsProjectVersion)
{
    QFile cmake(QStringLiteral(TRELLIS_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(cmake.open(QIODevice::ReadOnly));
    const QRegularExpression project(QStringLiteral("project\\(Trelliswick VERSION (\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = project.match(QString::fromUtf8(cmake.readAll()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(frmAbout::VersionMajor, m.captured(1).toInt());
    EXPECT_EQ(frmAbout::VersionMinor, m.captured(2).toInt());
    EXPECT_EQ(frmAbout::VersionRevision, m.captured(3).toInt());
    TestSupport::ProgramFolder pf;
    frmAbout box;
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version ") + m.captured(1) + QLatin1Char('.') + m.captured(2) +
                                          QLatin1Char('.') + m.captured(3));
    // This release.
    EXPECT_EQ(box.lblVersion->text(), QStringLiteral("Version 2.0.0"));
}

TEST(AboutBox, DoubleClicksOpenTheirOwnAddressAndEscapeCloses)
{
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    frmAbout box;
    box.show();
    struct Case {
        QLabel* label;
        QString opens;
    };
    const Case cases[] = {
        {box.lblTitle, General::SupportPageUrl},
        {box.HP, General::HomePageUrl},
        {box.MailTo, General::MailToUrl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        rec.urls.clear();
        const QPointF at(c.label->rect().center());
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, c.label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(c.label, &dbl);
        EXPECT_EQ(rec.urls, QStringList{c.opens});
        EXPECT_TRUE(box.isVisible());
    }
    // A double-click elsewhere opens nothing.
    rec.urls.clear();
    const QPointF at(box.lblVersion->rect().center());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, box.lblVersion->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(box.lblVersion, &dbl);
    EXPECT_TRUE(rec.urls.isEmpty());

    // Escape closes the box.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_TRUE(rec.urls.isEmpty());
}
