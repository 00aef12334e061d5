/*
 * Checks the about box's texts, version, addresses and layout, and with them the fixed borders of
 * the core dialogs and the program icon. The tests build the real widgets, mostly inside a
 * ProgramFolder made first, and read their public members. Mouse and key events are sent straight
 * to the widgets, and a ServiceRecorder collects the addresses that get opened.
 */
#include "core/Launch.h"
#include "core/MsgBox.h"
#include "core/forms/ConfigForm.h"
#include "core/forms/FileMent.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/WidgetServices.h"
#include "core/forms/frmAbout.h"
#include "tests/support/DialogBorder.h"
#include "tests/support/Scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

// The frame gets a known place and size before the box is shown, because the box is expected to
// centre itself on it.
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
    // The two-digit revision shows that the numbers are joined as they are, without padding or
    // cutting.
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
        // QUrl finds no host in a mailto address, so the part after the @ is taken instead.
        const QString host = QUrl(u).host().isEmpty() ? u.section(QLatin1Char('@'), 1) : QUrl(u).host();
        EXPECT_TRUE(host.endsWith(QStringLiteral("example.com")) || host.endsWith(QStringLiteral("example.org")))
            << u.toStdString();
    }
    // Centred on the main window.
    const QRect m = frame.frameGeometry();
    const QRect b = box.frameGeometry();
    // QRect::center rounds to whole pixels: 800 pixels starting at 0 have their centre at 399. A
    // difference of one pixel therefore passes.
    EXPECT_LE(std::abs((m.center() - b.center()).x()), 1);
    EXPECT_LE(std::abs((m.center() - b.center()).y()), 1);
    // OK and Escape close it.
    box.cmdOK->click();
    EXPECT_FALSE(box.isVisible());
}

// Compares the version constants with the project line in CMakeLists.txt, so a version raised in
// only one of the two places fails here. The last check spells the number out and has to be
// changed with each release, like the one in the test above.
TEST(AboutBox, TheVersionIsTheBuildsProjectVersion)
{
    QFile cmake(QStringLiteral(TRELLIS_SOURCE_DIR "/CMakeLists.txt"));
    ASSERT_TRUE(cmake.open(QIODevice::ReadOnly));
    const QRegularExpression project(QStringLiteral("project\\(Trelliswick VERSION (\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = project.match(QString::fromUtf8(cmake.readAll()));
    // Stops the test here if the project line is not found, since the captured numbers would be
    // empty and convert to 0.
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

// Each of the three labels must open its own address and leave the box open, while the version
// label opens nothing. The events go directly to the label, so the real pointer plays no part.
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
        // Emptied for each label, so that the comparison sees only what this double-click opened.
        rec.urls.clear();
        const QPointF at(c.label->rect().center());
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, c.label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(c.label, &dbl);
        // Comparing the whole list also catches an address that is opened twice.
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
    // sendEvent delivers the key before it returns, so the checks can follow without running the
    // event loop.
    QApplication::sendEvent(&box, &escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_TRUE(rec.urls.isEmpty());
}

// Each dialog lives in a block of its own and is destroyed before the next one is made; the frame,
// their parent, outlives them.
TEST(DialogBorders, TheCoreDialogsHaveTheirFixedBorder)
{
    TestSupport::ProgramFolder pf;
    QDir(pf.path()).mkpath(QStringLiteral("Point"));
    MDIForm1 frame;
    frame.show();
    {
        frmAbout about(&frame);
        TestSupport::ExpectFixedDialogBorder(&about);
    }
    {
        ConfigForm config(&frame);
        TestSupport::ExpectFixedDialogBorder(&config);
        // No control box at all.
        EXPECT_FALSE(config.windowFlags() & Qt::WindowCloseButtonHint);
    }
    {
        FileMent ment(&frame);
        TestSupport::ExpectFixedDialogBorder(&ment);
    }
}

TEST(ProgramIcon, EveryWindowShowsTheShippedIcon)
{
    TestSupport::ProgramFolder pf;
    const QIcon icon = WidgetServices::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    // The sizes windows draw; the larger pictures go to the icon theme only.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    // The application icon is shared by the whole process, so the old one is kept here and put
    // back at the end for the tests that follow.
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(icon);
    MDIForm1 frame;
    QWidget child;  // an editor or any child window without an icon of its own
    // A window without an icon of its own falls back to the application's. Equal cache keys show
    // that it is the same icon and not just one that looks alike.
    EXPECT_EQ(frame.windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(child.windowIcon().cacheKey(), icon.cacheKey());
    frmAbout box(&frame);
    EXPECT_EQ(box.windowIcon().availableSizes(), icon.availableSizes());
    // Compared as images, because QImage compares by pixel content and QPixmap offers no such
    // comparison.
    EXPECT_EQ(box.picIcon[0]->pixmap().toImage(), icon.pixmap(32, 32).toImage());
    QApplication::setWindowIcon(before);
}

// Each contact widget must be a child of Label1, lie within it and be no lower than its minimum
// size hint, so that its text is not cut off. geometry() is relative to the parent, so the parent
// check comes first: without it the positions could not be compared.
TEST(AboutBox, TheContactAreaHoldsItsTable)
{
    TestSupport::ProgramFolder pf;
    frmAbout box;
    box.show();
    QWidget* const inside[] = {box.Label2[0], box.Label2[1], box.MailTo, box.Label3, box.HP, box.Frame1};
    for (QWidget* w : inside) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->parentWidget(), box.Label1);
        EXPECT_TRUE(box.Label1->rect().contains(w->geometry()));
        EXPECT_GE(w->height(), w->minimumSizeHint().height());
        EXPECT_TRUE(w->isVisible());
    }
    // The mail line: the label, then the address on its right.
    EXPECT_LT(box.Label2[1]->geometry().right(), box.MailTo->geometry().left());
    // From here on the order is from top to bottom. QRect::bottom is the last row inside, so a
    // widget at 10 with height 20 ends at 29 and the next may start at 30 at the earliest.
    EXPECT_LT(box.MailTo->geometry().bottom(), box.HP->geometry().top());
    EXPECT_LT(box.HP->geometry().bottom(), box.Frame1->geometry().top());
    // findChildren searches all levels below Frame1, so a label nested deeper would count as well.
    EXPECT_EQ(box.Frame1->findChildren<QLabel*>().size(), 4);
}
