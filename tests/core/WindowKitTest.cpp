/*
 * Checks the window helpers on real widgets: control naming, the nesting wait cursor, switching by
 * object name, the shared Gothic font and centring. The font tests depend on what is installed:
 * without a Gothic family they skip or check less. The override cursor and the application font
 * belong to the whole process, not to one test's widgets.
 */
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowKit, IndexedControlsAreNamedWithParentheses)
{
    QWidget w;
    EXPECT_EQ(WindowKit::Indexed("Option1", 1), QStringLiteral("Option1(1)"));
    // The parent owns the child and deletes it with w; being its child is also what lets findChild
    // reach it.
    auto* child = WindowKit::Named(new QWidget(&w), "PosiDataE", 3);
    EXPECT_EQ(child->objectName(), QStringLiteral("PosiDataE(3)"));
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("PosiDataE(3)")), child);
}

TEST(WindowKit, WindowWaitCursorNestsAndGivesBackTheWindowsOwn)
{
    QWidget w;
    {
        WindowKit::WaitCursor outer(&w);
        {
            WindowKit::WaitCursor inner(&w);
            EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);  // the outer scope still runs
    }
    // A window that never had a cursor set reports the arrow, so this shows the wait cursor was
    // taken off again.
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    // A cursor set by the window itself must come back, not just be cleared to the arrow.
    w.setCursor(Qt::CrossCursor);
    { WindowKit::WaitCursor wait(&w); }
    EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);

    {
        // Without a window the scope works on the application's override stack, which must be
        // empty once it ends.
        WindowKit::WaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WindowKit, ActionsAndSubmenusAreSwitchedByName)
{
    QWidget w;
    QAction* a = WindowKit::MakeAction(&w, QStringLiteral("Edit_Add"), QStringLiteral("追加(&A)"),
                                       QKeySequence(Qt::CTRL | Qt::Key_Insert));
    // With this context the key works only while focus is in w or its children, so other windows
    // can use the same key.
    EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    auto* menu = new QMenu(&w);
    menu->setObjectName(QStringLiteral("Tool_MapFan_Menu"));
    WindowKit::SetEnabledByName(&w, QStringLiteral("Edit_Add"), false);
    // The name sits on the QMenu, but its entry in a parent menu is the menuAction, so that is
    // what gets checked.
    WindowKit::SetEnabledByName(&w, QStringLiteral("Tool_MapFan_Menu"), false);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(menu->menuAction()->isEnabled());
}

TEST(WindowKit, OneInstalledGothicFamilyForEveryWindow)
{
    // Looked up once: every call answers with the same text.
    const QString& family = Fonts::GothicFamily();
    // Comparing addresses shows that both calls hand out the same string object, not just equal
    // text.
    EXPECT_EQ(&Fonts::GothicFamily(), &family);
    if (!family.isEmpty()) {
        EXPECT_TRUE(QFontDatabase::hasFamily(family));
        EXPECT_EQ(Fonts::MsGothic(9).family(), family);
    }
    EXPECT_EQ(Fonts::MsGothic(12).pointSize(), 12);
}

TEST(WindowKit, TheWindowFontDrawsTheSameWithoutShaping)
{
    if (Fonts::GothicFamily().isEmpty())
        GTEST_SKIP() << "no Japanese Gothic family installed";
    // The window font skips text shaping; for the texts the windows show it
    // must draw exactly what shaped text draws.
    const auto draw = [](const QFont& font, const QString& text) {
        QImage image(QSize(400, 24), QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels; without the fill two equal drawings could
        // compare as different.
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
        return image;
    };
    QFont shaped = Fonts::MsGothic(9);
    // This replaces the whole style strategy, so only the strategy differs between the two fonts
    // compared.
    shaped.setStyleStrategy(QFont::PreferDefault);
    for (const QString& text : {QStringLiteral("地点登録データ - 無題 -"), QStringLiteral("ﾌｧｲﾙ(&F) ｵｰﾊﾞｰﾚｲ(&O)"),
                                QStringLiteral("2026/12/31 08:04:55  PONT1.01"), QStringLiteral("ふりがな　立体マーク")}) {
        EXPECT_EQ(draw(Fonts::MsGothic(9), text), draw(shaped, text)) << text.toStdString();
        QFont bold = Fonts::MsGothic(9);
        bold.setBold(true);
        shaped.setBold(true);
        EXPECT_EQ(QFontMetrics(bold).horizontalAdvance(text), QFontMetrics(shaped).horizontalAdvance(text));
        // The next text reuses this font and compares it with the regular weight first.
        shaped.setBold(false);
    }
}

TEST(WindowKit, TheFrameAndQtsOwnWidgetsDrawWithTheWindowFont)
{
    {
        // What the program does before its first window.
        Fonts::StartUpWarmUp warmUp;
        warmUp.AfterApplication();
        warmUp.Finish();
    }
    const QString& family = Fonts::GothicFamily();
    if (family.isEmpty())
        GTEST_SKIP() << "no Japanese Gothic family installed";
    // Read before the application font is replaced, as the new font has to keep this size.
    const int size = QApplication::font().pointSize();
    Fonts::UseForApplication();
    // The same definition as the windows' own font, at the platform's size:
    // one face and one font engine draw the frame and the editors.
    EXPECT_EQ(QApplication::font(), Fonts::MsGothic(size));
    QMenuBar bar;
    EXPECT_EQ(QFontInfo(bar.font()).family(), family);
    EXPECT_EQ(bar.font().pointSize(), size);
}

TEST(WindowKit, CentresOverTheWindowGiven)
{
    QWidget over;
    over.setGeometry(100, 200, 400, 300);
    QWidget dialog;
    dialog.resize(100, 50);
    ChildPlacement::CentreOver(&dialog, &over);
    const QRect o = over.frameGeometry();
    // If the frames add nothing, x is 100 + (400 - 100) / 2 = 250 and y is 200 + (300 - 50) / 2 =
    // 325.
    EXPECT_EQ(dialog.x(), o.left() + (o.width() - dialog.frameGeometry().width()) / 2);
    EXPECT_EQ(dialog.y(), o.top() + (o.height() - dialog.frameGeometry().height()) / 2);
}
