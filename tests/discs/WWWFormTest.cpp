/*
 * Runs the page window WWWForm through the same window registry the program uses, with a fake
 * browser in place of the plugin. SetUp installs the browser factory, registers the viewer and
 * counts calls to the child host, and TearDown undoes all that. showPage loads the window, hands
 * it a path and shows it; the browser then writes a "show" line into the fixture's log. The tests
 * compare that log, the window's geometry and the stored settings, so they see what reached the
 * browser without rendering a page.
 */
#include "core/Settings.h"
#include "core/forms/PageViewer.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"
#include "discs/forms/PluginInterfaces.h"
#include "discs/forms/WWWForm.h"
#include "tests/support/Scripted.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// A browser that keeps a history of the pages it was told to show.
class FakeBrowser : public IPageBrowser {
public:
    // The widget gets the Qt parent, which deletes it with itself. The log belongs to the fixture
    // and has to outlive the browser.
    explicit FakeBrowser(QWidget* parent, QStringList* log) : widget_(new QWidget(parent)), log_(log) {}
    QWidget* widget() override { return widget_; }
    void navigate(const QString& path) override
    {
        history_.append(path);
        log_->append(QStringLiteral("show ") + path);
    }
    // The last entry is the current page, so going back needs two. With one and two in the
    // history, two is dropped and "show one" is logged; with a single page neither list changes.
    void goBack() override
    {
        if (history_.size() < 2)
            return;
        history_.removeLast();
        log_->append(QStringLiteral("show ") + history_.last());
    }

private:
    QWidget* widget_;
    QStringList* log_;
    QStringList history_;
};

class WWWFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WWWForm::SetBrowserFactory([this](QWidget* parent) { return new FakeBrowser(parent, &log); });
        RegisterPageViewer();
        Windows::SetChildHost([this](QWidget*) { ++hosted; });
    }
    void TearDown() override
    {
        // The window goes first, while its registration still stands. The host and the factory are
        // then replaced because their lambdas hold this fixture's address.
        Windows::Unload(Windows::WWWForm);
        Windows::SetChildHost({});
        Windows::Unregister(Windows::WWWForm);
        WWWForm::SetBrowserFactory({});
    }
    // What the overlay menu does to show a page.
    WWWForm* showPage(const QString& page)
    {
        auto* viewer = dynamic_cast<IPageViewer*>(Windows::Load(Windows::WWWForm));
        viewer->Navigate(page);
        Windows::Show(Windows::WWWForm);
        return dynamic_cast<WWWForm*>(viewer);
    }

    TestSupport::ProgramFolder program;
    QStringList log;
    int hosted = 0;
};

TEST_F(WWWFormTest, FirstUseOpensAtTheTopLeftWithItsFixedSizeAndMenus)
{
    WWWForm* w = showPage(QStringLiteral("/disc/sam2.htm"));
    ASSERT_TRUE(w);
    EXPECT_EQ(hosted, 0);  // a window of its own, outside the workspace
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("HTMLﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰ"));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(Twips::ToPixels(5700), Twips::ToPixels(4680)));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->centralWidget(), w->WebBrowser1);
    EXPECT_EQ(log, QStringList{QStringLiteral("show /disc/sam2.htm")});
    EXPECT_EQ(w->mnuFile->title(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(w->mnuFile_Back->text(), QStringLiteral("前に戻る(&B)"));
    EXPECT_EQ(w->mnuFile_Back->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    EXPECT_EQ(w->mnuFile_Exit->text(), QStringLiteral("閉じる"));
    // Three entries in the bar, with the back command between the two menus as a plain action that
    // fires without opening a list.
    EXPECT_EQ(w->menuBar()->actions().size(), 3);
    EXPECT_EQ(w->menuBar()->actions()[1], w->mnuBack);
    EXPECT_EQ(w->mnuBack->text(), QStringLiteral("前に戻る(&B)"));
    EXPECT_EQ(w->Help_Menu->title(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    int items = 0;
    for (QAction* a : w->Help_Menu->actions()) {
        if (a->isSeparator())
            continue;
        ++items;
        // The help items do nothing here (no dialog, no message, no launch).
        a->trigger();
    }
    EXPECT_EQ(items, 5);
}

TEST_F(WWWFormTest, ASecondPageThenBack)
{
    WWWForm* w = showPage(QStringLiteral("/disc/one.htm"));
    // Back on the first page: nothing happens.
    w->mnuBack->trigger();
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(showPage(QStringLiteral("/disc/two.htm")), w);  // the same window
    w->mnuFile_Back->trigger();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(log, (QStringList{QStringLiteral("show /disc/one.htm"), QStringLiteral("show /disc/two.htm"),
                                QStringLiteral("show /disc/one.htm")}));
}

TEST_F(WWWFormTest, ItsPlaceIsKeptAcrossClosing)
{
    WWWForm* w = showPage(QStringLiteral("/disc/one.htm"));
    w->move(Twips::ToPixels(-60), Twips::ToPixels(300));
    w->mnuFile_Exit->trigger();
    // Lets the events posted by closing run, so that Find sees the finished state. The old pointer
    // is not used again before showPage replaces it.
    QApplication::processEvents();
    EXPECT_FALSE(Windows::Find(Windows::WWWForm));
    // The place is stored in twips, not pixels, and a negative one is kept as it is.
    EXPECT_EQ(General::GetSetting(QStringLiteral("WWWLeft"), QString()), QStringLiteral("-60"));
    EXPECT_EQ(General::GetSetting(QStringLiteral("WWWTop"), QString()), QStringLiteral("300"));
    w = showPage(QStringLiteral("/disc/two.htm"));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(Twips::ToPixels(-60), Twips::ToPixels(300)));
    // A fresh history: back does nothing.
    w->mnuBack->trigger();
    EXPECT_EQ(log.last(), QStringLiteral("show /disc/two.htm"));
}

TEST_F(WWWFormTest, StoredPlacesThatAreNoNumbersGiveZero)
{
    // Leading digits count and the rest is dropped: "15x" gives 15 twips, "abc" has none and gives
    // 0.
    program.writeIni(QStringLiteral("[Settings]\nWWWLeft=abc\nWWWTop=15x\n"));
    WWWForm* w = showPage(QStringLiteral("/disc/one.htm"));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, Twips::ToPixels(15)));
}

TEST_F(WWWFormTest, WithoutTheBrowserPluginTheWindowStillOpens)
{
    // A factory that returns null stands for a missing plugin. WebBrowser1 must still be set, and
    // the back command must cope with having no browser.
    WWWForm::SetBrowserFactory([](QWidget*) { return nullptr; });
    WWWForm* w = showPage(QStringLiteral("/disc/one.htm"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->WebBrowser1);
    w->mnuBack->trigger();
}

}  // namespace
