/*
 * Checks the windows of the two disc viewers around their data: titles and columns, icons, stored
 * placement, menus and the rules that enable tool items. Rows come from fakeRead, so no disc is
 * needed. Placement and column widths make a round trip: closing a viewer writes them to the
 * settings file in twips, and the next opening reads them back. Tests therefore write the settings
 * before opening a viewer and look at stored values only after unloading and flushing. Menu items
 * are found by object name, and both viewers are compared because their menus only partly agree.
 */
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/Twips.h"
#include "discs/forms/HenshinWave.h"
#include "discs/forms/OvisRom.h"
#include "tests/discs/DiscViewerFixture.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QProgressBar>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>

using DiscTest::Flush;
using DiscTest::MakeRows;

namespace {

class DiscViewerTest : public DiscTest::ViewerTest {};

// Expected sizes pass through the program's own conversion, so they share its rounding to whole
// pixels.
int px(int twips) { return Twips::ToPixels(twips); }

}  // namespace

// --------------------------------------------------------------- set-up table

TEST_F(DiscViewerTest, SetUpValuesOfBothViewers)
{
    fakeRead(Windows::HenshinWave, 0);
    fakeRead(Windows::OvisRom, 0);
    // The expected set-up of one viewer. The widths are in twips and apply to both lists, while
    // the titles are given for each list.
    struct Case {
        QString name, caption, editType, tip;
        QStringList all, love;
        QVector<int> widths;
    };
    const QStringList voice = {"音声種別", "ｱｸｼｮﾝ", "ｻｲｽﾞ", "ｱﾄﾞﾚｽ", "ﾃﾞｰﾀ名", "WAVEﾌｧｲﾙ"};
    QStringList voiceLove = voice;
    // The favourites list of the voice viewer spells this one title in full-width kana, where the
    // all list uses half-width.
    voiceLove[1] = QStringLiteral("アクション");
    const QStringList ovis = {"道路種別", "都道府県", "市町村", "道路名称", "緯度", "経度"};
    const Case cases[] = {
        {Windows::HenshinWave, "変身具's BOX  <ガイダンス>", "変身具's BOX", "変身具's BOXのｶﾞｲﾀﾞﾝｽ情報", voice, voiceLove,
         {2880, 4035, 795, 840, 930, 1155}},
        {Windows::OvisRom, "OptionオービスROM  <オービス地点データ>", "OptionオービスROM", "OptionオービスROMの地点情報",
         ovis, ovis, {2000, 1000, 1700, 2300, 1100, 1100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        DiscViewer* v = open(c.name);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->windowTitle(), c.caption);
        for (int list = 0; list < 2; ++list) {
            const QStringList& titles = list == 0 ? c.all : c.love;
            // Stops the test on a mismatch, because the loop below indexes the titles and widths
            // by the same column number.
            ASSERT_EQ(v->ListView1[list]->model()->columnCount(), titles.size());
            for (int col = 0; col < titles.size(); ++col) {
                EXPECT_EQ(v->ListView1[list]->model()->headerData(col, Qt::Horizontal).toString(), titles[col]);
                EXPECT_EQ(v->ListView1[list]->horizontalHeader()->sectionSize(col), px(c.widths[col]));
            }
            EXPECT_EQ(v->ListView1[list]->selectionBehavior(), QAbstractItemView::SelectRows);
            EXPECT_EQ(v->ListView1[list]->selectionMode(), QAbstractItemView::ExtendedSelection);
        }
        // The status bar's three panels, the progress bar hidden over it.
        EXPECT_EQ(v->StatusBar1->panelTip("Message"), "ガイダンスメッセージを表示します。");
        EXPECT_EQ(v->StatusBar1->panelText("Message"), "コピーしたい地点を選択してください。");
        EXPECT_EQ(v->StatusBar1->panelTip("SelectNum"), "選択されている地点数を表示します。");
        EXPECT_EQ(v->StatusBar1->panelTip("PointNum"), "地点数を表示します。");
        EXPECT_EQ(v->StatusBar1->panelText("PointNum"), "0件");
        EXPECT_EQ(v->StatusBar1->panelText("SelectNum"), "0件(選択)");
        EXPECT_TRUE(v->ProgressBar1->isHidden());
        // The progress bar covers exactly the status bar's area, so it can take its place when
        // shown.
        EXPECT_EQ(v->ProgressBar1->geometry(), v->StatusBar1->geometry());
        // Activation names the viewer in the main window.
        frame->MDIClient->setActiveSubWindow(nullptr);
        // The viewer just opened may already be the active one. Clearing the active window first
        // makes this a real change, so the main window's panel is filled again.
        frame->MDIClient->setActiveSubWindow(sub(v));
        Flush(1);
        EXPECT_EQ(frame->StatusBar1->panelText("EditType"), c.editType);
        EXPECT_EQ(frame->StatusBar1->panelTip("EditType"), c.tip);
        // The file dialog belongs to the window.
        ASSERT_TRUE(v->CommDlg);
        // The dialog is tied to this viewer and not to the main window.
        EXPECT_EQ(v->CommDlg->OwnerhWnd, v);
    }
}

TEST_F(DiscViewerTest, OvisRowsShowTheirSmallIcons)
{
    fakeRead(Windows::OvisRom, 2);
    auto* v = open(Windows::OvisRom);
    // MakeRows gives rows 0 and 1 the icon numbers 0 and 1, so their pictures must differ.
    const QVariant icon0 = v->ListView1[0]->model()->index(0, 0).data(Qt::DecorationRole);
    const QVariant icon1 = v->ListView1[0]->model()->index(1, 0).data(Qt::DecorationRole);
    ASSERT_TRUE(icon0.canConvert<QIcon>());
    EXPECT_FALSE(icon0.value<QIcon>().isNull());
    EXPECT_NE(icon0.value<QIcon>().cacheKey(), icon1.value<QIcon>().cacheKey());
    // The icon belongs to the first column; the others must return no decoration at all.
    EXPECT_FALSE(v->ListView1[0]->model()->index(0, 1).data(Qt::DecorationRole).isValid());
    fakeRead(Windows::HenshinWave, 2);
    auto* h = open(Windows::HenshinWave);
    // The rows given to the voice viewer carry icon numbers too, but that viewer shows none.
    EXPECT_FALSE(h->ListView1[0]->model()->index(0, 0).data(Qt::DecorationRole).isValid());
}

// --------------------------------------------------------------- placement

TEST_F(DiscViewerTest, PlacementFromMissingNoneEmptyAndNonNumericKeys)
{
    fakeRead(Windows::OvisRom, 0);
    makeFrame();
    const QSize area = frame->MDIClient->viewport()->size();
    // If the child area were not larger than the minimum window size, a window filling the area
    // could not be told from one raised to the minimum.
    ASSERT_GT(area.width(), px(6615));
    ASSERT_GT(area.height(), px(2475));
    // Positions and sizes are in twips. A width or height of -1 stands for the child area's size
    // in pixels, which is known only at run time.
    struct Case {
        const char* ini;
        QRect expected;  // -1 size: the child area's
        int column0;     // twips
    };
    // Absent, NONE and empty values all give the defaults. Numbers are read from the start of the
    // text: " 1500x" gives 1500, as the blank is skipped and reading stops at the x, while "abc"
    // gives 0.
    const Case cases[] = {
        {"[Settings]\n", {0, 0, -1, -1}, 2000},
        {"[Settings]\nOvisLeft=NONE\nOvisTop=NONE\nOvisWidth=NONE\nOvisHeight=NONE\n", {0, 0, -1, -1}, 2000},
        {"[Settings]\nOvisLeft=\nOvisTop=\nOvisWidth=\nOvisHeight=\nOvis0ColumnWidth0=\n", {0, 0, -1, -1}, 2000},
        {"[Settings]\nOvisLeft=300\nOvisTop=150\nOvisWidth=7000\nOvisHeight=3000\nOvis0ColumnWidth0= 1500x\n",
         {300, 150, 7000, 3000}, 1500},
        // Not a number: 0, so the window is raised to its smallest size and
        // the column is hidden.
        {"[Settings]\nOvisLeft=abc\nOvisTop=abc\nOvisWidth=abc\nOvisHeight=abc\nOvis0ColumnWidth0=abc\n",
         {0, 0, 6615, 2475}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        // Written after the previous case's viewer has been unloaded, because closing stores that
        // viewer's own placement and widths in the same settings.
        pf.writeIni(QString::fromUtf8(c.ini));
        auto* v = open(Windows::OvisRom);
        ASSERT_TRUE(v);
        const QRect g = sub(v)->geometry();
        EXPECT_EQ(g.x(), px(c.expected.x()));
        EXPECT_EQ(g.y(), px(c.expected.y()));
        EXPECT_EQ(g.width(), c.expected.width() < 0 ? area.width() : px(c.expected.width()));
        EXPECT_EQ(g.height(), c.expected.height() < 0 ? area.height() : px(c.expected.height()));
        EXPECT_EQ(v->ListView1[0]->horizontalHeader()->sectionSize(0), px(c.column0));
        // List 1 has keys of its own, which none of the cases set, so its first column keeps the
        // default of 2000 whatever happens to list 0.
        EXPECT_EQ(v->ListView1[1]->horizontalHeader()->sectionSize(0), px(2000));
        Windows::Unload(Windows::OvisRom);
        Flush();
    }
}

TEST_F(DiscViewerTest, ClosedMaximisedAndMinimisedStoreTheirStateSize)
{
    fakeRead(Windows::OvisRom, 0);
    makeFrame();
    const QSize area = frame->MDIClient->viewport()->size();

    auto* v = open(Windows::OvisRom);
    sub(v)->showMaximized();
    Flush();
    // Taken before the unload, since the window is gone when the stored values are compared with
    // it.
    const QRect maxed = sub(v)->geometry();
    Windows::Unload(Windows::OvisRom);
    Flush();
    EXPECT_EQ(setting("OvisWidth"), QString::number(Twips::FromPixels(maxed.width())));
    EXPECT_EQ(setting("OvisHeight"), QString::number(Twips::FromPixels(maxed.height())));
    EXPECT_EQ(maxed.size(), area);
    // Opens as a normal window with the maximised place and size.
    v = open(Windows::OvisRom);
    // Only place and size are stored, not the state, so a maximised window comes back as a normal
    // one of the same size.
    EXPECT_FALSE(sub(v)->isMaximized());
    EXPECT_EQ(sub(v)->geometry().size(), maxed.size());

    // Minimised: the stored size is below the minimum, which applies at the
    // next opening; the place is kept.
    sub(v)->move(px(600), px(300));
    sub(v)->showMinimized();
    Flush();
    const QRect mini = sub(v)->geometry();
    Windows::Unload(Windows::OvisRom);
    Flush();
    EXPECT_EQ(setting("OvisLeft"), QString::number(Twips::FromPixels(mini.x())));
    EXPECT_EQ(setting("OvisWidth"), QString::number(Twips::FromPixels(mini.width())));
    // The rest shows something only if the minimised window is lower than the minimum height.
    ASSERT_LT(mini.height(), px(2475));
    v = open(Windows::OvisRom);
    // The position went from pixels to twips and back, so the expected value takes the same way
    // and loses the same fractions.
    EXPECT_EQ(sub(v)->geometry().topLeft(), QPoint(px(Twips::FromPixels(mini.x())), px(Twips::FromPixels(mini.y()))));
    EXPECT_EQ(sub(v)->height(), px(2475));
    // The minimised width may lie on either side of the minimum, so only a lower bound is certain.
    // The height is known to be too small and must be exactly the minimum.
    EXPECT_GE(sub(v)->width(), px(6615));
}

TEST_F(DiscViewerTest, DraggedSmallerComesBackToTheMinimumUnlessMinimised)
{
    fakeRead(Windows::OvisRom, 0);
    auto* v = open(Windows::OvisRom);
    // Both sides are below the minimum, so both are raised. The next resize has a width of 8000,
    // which must be kept while its height alone is corrected.
    sub(v)->resize(px(3000), px(1000));
    // The correction arrives through the event loop, so the size is checked after a round of
    // events.
    Flush(1);
    EXPECT_EQ(sub(v)->size(), QSize(px(6615), px(2475)));
    sub(v)->resize(px(8000), px(1000));
    Flush(1);
    EXPECT_EQ(sub(v)->size(), QSize(px(8000), px(2475)));
    // The lists fill the client area above the status bar.
    EXPECT_EQ(v->ListView1[0]->geometry().bottom() + 1, v->StatusBar1->geometry().top());
    EXPECT_EQ(v->ListView1[0]->width(), v->width());
    sub(v)->showMinimized();
    Flush();
    // The minimum must not be forced on a minimised window, or it would spring back to 2475 twips
    // in height.
    EXPECT_LT(sub(v)->height(), px(2475));
}

TEST_F(DiscViewerTest, ColumnDraggedToNothingStaysHidden)
{
    fakeRead(Windows::OvisRom, 0);
    auto* v = open(Windows::OvisRom);
    // Different columns are changed in the two lists, so a mix-up of list or column number in the
    // stored keys would show.
    v->ListView1[0]->horizontalHeader()->resizeSection(2, 0);
    v->ListView1[1]->horizontalHeader()->resizeSection(5, px(1234));
    Windows::Unload(Windows::OvisRom);
    Flush();
    EXPECT_EQ(setting("Ovis0ColumnWidth2"), "0");
    // Keys have the form Ovis, list number, ColumnWidth, column number. The stored value is made
    // from whole pixels: at 15 twips a pixel, 1234 becomes 82 pixels and is stored as 1230.
    EXPECT_EQ(setting("Ovis1ColumnWidth5"), QString::number(Twips::FromPixels(px(1234))));
    EXPECT_EQ(setting("Ovis0ColumnWidth0"), QString::number(Twips::FromPixels(px(2000))));
    v = open(Windows::OvisRom);
    // A stored 0 is a real width and must not be taken for a missing value, which would bring back
    // the default of 1700.
    EXPECT_EQ(v->ListView1[0]->horizontalHeader()->sectionSize(2), 0);
    EXPECT_EQ(v->ListView1[1]->horizontalHeader()->sectionSize(2), px(1700));
}

TEST_F(DiscViewerTest, ReadsAtEachLoadAndShutdownStoresOnlyOpenViewers)
{
    fakeRead(Windows::OvisRom, 4);
    fakeRead(Windows::HenshinWave, 0);
    auto* v = open(Windows::OvisRom);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(v->StatusBar1->panelText("PointNum"), "4件");
    // Shown again from the overlay menu: brought to the front, not read.
    Windows::Show(Windows::OvisRom);
    Flush();
    // Showing an open viewer again must not load it a second time, so the counter stays at 1 until
    // the viewer is unloaded and opened anew.
    EXPECT_EQ(reads, 1);
    Windows::Unload(Windows::OvisRom);
    Flush();
    open(Windows::OvisRom);
    EXPECT_EQ(reads, 2);

    // Removes what the earlier unload stored, so the keys found below must have been written while
    // the main window closed.
    pf.writeIni(QStringLiteral("[Settings]\n"));
    frame->close();
    Flush();
    EXPECT_NE(setting("OvisLeft"), "<missing>");
    EXPECT_NE(setting("Ovis1ColumnWidth5"), "<missing>");
    // The voice viewer is registered and has a read command but was never opened, so closing the
    // main window must write nothing for it.
    EXPECT_EQ(setting("HenLeft"), "<missing>");
    EXPECT_EQ(setting("Hen0ColumnWidth0"), "<missing>");
}

// --------------------------------------------------------------- menus

TEST_F(DiscViewerTest, MenusOfTheVoiceAndThePointViewer)
{
    fakeRead(Windows::HenshinWave, 0);
    fakeRead(Windows::OvisRom, 0);
    auto* h = open(Windows::HenshinWave);
    auto* o = open(Windows::OvisRom);
    // Actions both viewers must have. A number in brackets is part of the object name, as in
    // "Tool_Opening_Edit(3)", and has to match exactly.
    const char* both[] = {"mnuFile_Read", "File_End", "File_Export", "Edit_AllSelect", "Edit_SelectClear",
                          "View_Select", "View_Love", "View_All", "Tool_Opning", "Tool_Opening_Edit(3)",
                          "Tool_Kiseki", "Tool_Config", "mnuOver_01_Wave", "mnuWundow_Command(2)", "Help_About",
                          "mnuPopup_Tool_Opning", "mnuPopup_Tool_Opening_Edit(0)", "mnuPopup_Tool_Kiseki",
                          "mnuPopup_Tool_Config", "mnuPopup_Clip_Copy"};
    for (const char* n : both) {
        EXPECT_TRUE(item(h, n)) << n;
        EXPECT_TRUE(item(o, n)) << n;
    }
    const char* pointOnly[] = {"Tool_MapFan_Menu", "Tool_MapFan_Active", "Tool_MapFan", "Tool_Atras_Menu",
                               "Tool_Atras_Map", "Tool_Atras", "Tool_FileMent", "mnuPopup_MapView",
                               "mnuPopup_Tool_MapFan_Menu", "mnuPopup_Tool_MapFan_Active", "mnuPopup_Tool_Atras_Map",
                               "mnuPopup_Tool_Atras", "Edit_Copy", "mnuPopup_Edit_Copy"};
    for (const char* n : pointOnly) {
        EXPECT_TRUE(item(o, n)) << n;
        // Uses item() because the action is expected to be absent; enabled() would record a
        // failure for a null action.
        EXPECT_FALSE(item(h, n)) << n;
    }
    // Absent from both viewers. The maintenance command exists in the point viewer's menu bar, but
    // has no copy in its popup.
    for (const char* n : {"Tool_BinEdit", "mnuPopup_Tool_BinEdit", "mnuPopup_Tool_FileMent"}) {
        EXPECT_FALSE(item(h, n)) << n;
        EXPECT_FALSE(item(o, n)) << n;
    }
    EXPECT_TRUE(item(h, "Edit_Wave") && item(h, "mnuPopup_Edit_Wave_File"));
    EXPECT_EQ(item(o, "File_End")->text(), "閉じる(&X)");
    EXPECT_EQ(item(o, "mnuPopup_Edit_Copy")->text(), "地点ﾃﾞｰﾀにｺﾋﾟｰ(&P)");
    // The texts of the two copies differ on purpose of this check by one character, に in the popup
    // and へ in the menu bar, so they cannot share one expected string.
    EXPECT_EQ(item(o, "Edit_Copy")->text(), "地点ﾃﾞｰﾀへｺﾋﾟｰ(&P)");
    EXPECT_EQ(item(o, "Edit_AllSelect")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(item(o, "Edit_SelectClear")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    EXPECT_EQ(item(o, "View_Select")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(item(o, "Edit_ClipCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(item(o, "Help_Index")->text(), "目次(&I)...");
    // Each viewer's own overlay item stays disabled; the others are enabled.
    EXPECT_FALSE(enabled(h, "mnuOver_01_Wave"));
    EXPECT_TRUE(enabled(h, "mnuOver_04_View"));
    EXPECT_FALSE(enabled(o, "mnuOver_04_View"));
    EXPECT_TRUE(enabled(o, "mnuOver_01_Wave"));
    // The voice viewer has no favourites filter.
    EXPECT_FALSE(enabled(h, "View_Select"));
    EXPECT_TRUE(enabled(o, "View_Select"));
    // The pop-up menu is not in the menu bar.
    for (QAction* a : o->MenuBar->actions())
        EXPECT_NE(a->objectName(), "mnuPopup");
}

TEST_F(DiscViewerTest, ToolRulesRunWhenTheViewerOpensAndLeaveThePopupCopies)
{
    // Both paths are empty before the viewers open, so the rules that run at opening must switch
    // the two tool items off.
    pf.writeIni(QStringLiteral("[Settings]\nKisekiPath=\nGifEditPath=\n"));
    fakeRead(Windows::OvisRom, 0);
    fakeRead(Windows::HenshinWave, 0);
    for (const QString& name : {Windows::OvisRom, Windows::HenshinWave}) {
        SCOPED_TRACE(name.toStdString());
        auto* v = open(name);
        EXPECT_FALSE(enabled(v, "Tool_Kiseki"));
        EXPECT_FALSE(enabled(v, "Tool_Opning"));
        // The rules act on the menu bar's items. The popup copies stay enabled even though the
        // same paths are empty.
        EXPECT_TRUE(enabled(v, "mnuPopup_Tool_Kiseki"));
        EXPECT_TRUE(enabled(v, "mnuPopup_Tool_Opning"));
        // The paths change while the viewer is open, which by itself updates nothing; the settings
        // item below makes the rules run again.
        pf.writeIni(QStringLiteral("[Settings]\nKisekiPath=/bin/true\nGifEditPath=/bin/true\n"));
        // The settings item runs the rules once its dialog has closed.
        TestSupport::WhenShown<QDialog>([](QDialog* d) { d->reject(); });
        item(v, "mnuPopup_Tool_Config")->trigger();
        EXPECT_TRUE(enabled(v, "Tool_Kiseki"));
        EXPECT_TRUE(enabled(v, "Tool_Opning"));
        // Puts the empty paths back, as the next viewer in the loop checks them when it opens.
        pf.writeIni(QStringLiteral("[Settings]\nKisekiPath=\nGifEditPath=\n"));
    }
}

TEST_F(DiscViewerTest, PointViewerMaintenanceItemOpensTheDialog)
{
    QDir(pf.path()).mkpath(QStringLiteral("card/Point"));
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + pf.file(QStringLiteral("card")) + QStringLiteral("\n"));
    fakeRead(Windows::OvisRom, 0);
    auto* v = open(Windows::OvisRom);
    // Becomes true only for a dialog with the expected object name or title. Any other dialog is
    // rejected too, so the trigger can return and the check then fails.
    bool shown = false;
    TestSupport::WhenShown<QDialog>([&shown](QDialog* d) {
        shown = d->objectName() == QLatin1String("FileMent") || d->windowTitle() == QStringLiteral("ﾌｧｲﾙの保守");
        d->reject();
    });
    item(v, "Tool_FileMent")->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(DiscViewerTest, CloseItemUnloadsAndStores)
{
    fakeRead(Windows::HenshinWave, 0);
    auto* v = open(Windows::HenshinWave);
    // Closing through the menu must take the same way out as an unload: the window leaves the
    // registry, and its size and column widths are stored.
    v->File_End->trigger();
    // The window is destroyed by deferred deletion, so Find is asked only after a flush.
    Flush();
    EXPECT_EQ(Windows::Find(Windows::HenshinWave), nullptr);
    EXPECT_NE(setting("HenWidth"), "<missing>");
    EXPECT_NE(setting("Hen1ColumnWidth5"), "<missing>");
}
