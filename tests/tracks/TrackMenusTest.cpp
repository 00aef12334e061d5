// The track editor's menus: the menu bar the main window takes over, the
// pop-up, captions and window-local shortcuts, the enabling by selection and
// by the tool settings, and the map commands.
#include "tests/tracks/TrackFixture.h"
#include "tests/support/CommonMenus.h"

#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MenuFactory.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QApplication>

using namespace TrackTest;

namespace {

// Separators have object names too, so the lists compared below fix their places as well.
QStringList names(const QList<QAction*>& actions)
{
    QStringList l;
    for (const QAction* a : actions)
        l.append(a->objectName());
    return l;
}

QStringList namesOf(const QObject* root, const QString& menu)
{
    // findChild searches all levels, so nested menus are found from the window or from the pop-up.
    const QMenu* m = root->findChild<QMenu*>(menu);
    // A missing menu yields a text that matches no expected list, so the test fails with a
    // readable difference and no null pointer is used.
    return m ? names(m->actions()) : QStringList{QStringLiteral("<no menu>")};
}

// Sets every tool path the tests vary. The text ends with a line break inside [Settings], so a
// test can append another key, as MapView=1 is further down.
const char* kAllPaths = "[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\n"
                        "KisekiPath=/opt/k/k\nBinEditPath=/usr/bin/hexedit\nGifEditPath=/usr/bin/gimp\n";

}  // namespace

class TrackMenusTest : public TrackWindowTest {
protected:
    // Looks an item up by its object name, including indexed names such as "Tool_Opening_Edit(3)".
    QAction* item(const char* name) const { return MenuFactory::Item(w, QString::fromLatin1(name)); }
    bool enabled(const char* name) const
    {
        // An unknown name is reported as a failure of its own. Returning false alone would let a
        // misspelt name pass wherever an item is expected to be off.
        QAction* a = item(name);
        EXPECT_NE(a, nullptr) << name;
        return a && a->isEnabled();
    }
    // The map checks look for control files in this folder; taking one away makes its map
    // unavailable.
    void removeSystemFile(const char* name) { QFile::remove(pf.file(QStringLiteral("system/")) + QLatin1String(name)); }
    void restoreSystemFile(const char* name)
    {
        // Only the presence of the file matters to these tests, so any content will do.
        TestSupport::WriteAll(pf.file(QStringLiteral("system/")) + QLatin1String(name), "marker");
    }
};

TEST_F(TrackMenusTest, MenuBarAndPopupHoldEveryItemInOrder)
{
    // The bar the main window shows while the editor is active.
    EXPECT_EQ(ChildMenuBar(w), w->MenuBar);
    EXPECT_EQ(names(w->MenuBar->actions()),
              (QStringList{"File_Menu", "Edit_Menu", "Drivr_Menu", "Tool_Menu", "mnuOver", "mnuWindow", "Help_Menu"}));
    EXPECT_EQ(namesOf(w, "File_Menu"),
              (QStringList{"File_New", "File_Open", "File_Sep0", "File_Save", "File_SaveAs", "File_Sep1", "File_Inport",
                           "File_Export", "File_Sep2", "File_Prop", "File_Sep3", "mnuFile_Point", "mnuFile_Kiseki",
                           "mnuFile_Rout", "File_Sep4", "File_End"}));
    EXPECT_EQ(namesOf(w, "File_Inport"), QStringList{"File_Inport_MapFan"});
    EXPECT_EQ(namesOf(w, "File_Export"), QStringList{"File_Export_MapFan"});
    EXPECT_EQ(namesOf(w, "Edit_Menu"),
              (QStringList{"Edit_Add", "Edit_Insert", "Edit_Del", "Edit_Sep0", "Edit_Sort", "Edit_Sep1", "Edit_Past",
                           "Edit_PastAdd", "Edit_FileAdd", "Edit_Sep2", "Edit_Prop"}));
    EXPECT_EQ(namesOf(w, "Tool_MapFan_Menu"), (QStringList{"Tool_MapFan_Active", "Tool_MapFan"}));
    EXPECT_EQ(namesOf(w, "Tool_Atras_Menu"), (QStringList{"Tool_Atras_Map", "Tool_Atras"}));
    EXPECT_EQ(names(w->mnuPopup->actions()),
              (QStringList{"mnuPopup_Add", "mnuPopup_Ins", "mnuPopup_Del", "mnuPopup_Sep1", "mnuPopup_Edit_Past",
                           "mnuPopup_Edit_PastAdd", "mnuPopup_Edit_FileAdd", "mnuPopup_Sep2", "mnuPopup_MapView",
                           "mnuPopup_Tool_Menu", "mnuPopup_Sep3", "mnuPopup_Prop"}));
    // Searched from the pop-up, which has its own tool menu with prefixed names beside the one in
    // the bar.
    EXPECT_EQ(namesOf(w->mnuPopup, "mnuPopup_Tool_Menu"),
              (QStringList{"mnuPopup_Tool_Opning", "mnuPopup_Tool_Sep0", "mnuPopup_Tool_MapFan_Menu",
                           "mnuPopup_Tool_Atras_Menu", "mnuPopup_Tool_Sep10", "mnuPopup_Tool_Kiseki",
                           "mnuPopup_Tool_BinEdit", "mnuPopup_Tool_Sep2", "mnuPopup_Tool_FileMent",
                           "mnuPopup_Tool_Sep3", "mnuPopup_Tool_Config"}));
    EXPECT_EQ(namesOf(w->mnuPopup, "mnuPopup_Tool_MapFan_Menu"),
              (QStringList{"mnuPopup_Tool_MapFan_Active", "mnuPopup_Tool_MapFan"}));
    EXPECT_EQ(namesOf(w->mnuPopup, "mnuPopup_Tool_Atras_Menu"),
              (QStringList{"mnuPopup_Tool_Atras_Map", "mnuPopup_Tool_Atras"}));
    EXPECT_EQ(namesOf(w->mnuPopup, "mnuPopup_Tool_Opning").size(), 4);
    EXPECT_EQ(w->mnuPopup->defaultAction(), w->mnuPopup_Prop);
}

TEST_F(TrackMenusTest, CaptionsAndWindowLocalShortcuts)
{
    // An empty key stands for an item without a shortcut, since an empty QKeySequence equals the
    // one of an action that has none.
    struct Item {
        const char* name;
        const char* caption;
        const char* key;
    };
    const Item items[] = {
        {"File_Menu", "ﾌｧｲﾙ(&F)", ""},
        {"File_New", "走行軌跡の新規作成(&N)...", "Ctrl+N"},
        {"File_Open", "走行軌跡を開く(&O)...", "Ctrl+O"},
        {"File_Save", "走行軌跡を上書き保存(&S)", "Ctrl+S"},
        {"File_SaveAs", "走行軌跡を名前を付けて保存(&A)...", ""},
        {"File_Inport", "走行軌跡をｲﾝﾎﾟｰﾄ(&I)", ""},
        {"File_Inport_MapFan", "MapFanⅡのﾃｷｽﾄ形式からのｲﾝﾎﾟｰﾄ(&M)...", ""},
        {"File_Export", "走行軌跡をｴｸｽﾎﾟｰﾄ(&E)", ""},
        {"File_Export_MapFan", "MapFanⅡのﾃｷｽﾄ形式でｴｸｽﾎﾟｰﾄ(&M)...", ""},
        {"File_Prop", "走行軌跡ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ(&P)...", ""},
        {"mnuFile_Point", "地点登録データ(&P)...", ""},
        {"File_End", "走行軌跡を閉じる(&X)", ""},
        {"Edit_Menu", "編集(&E)", ""},
        {"Edit_Add", "追加(&A)", "Ctrl+Ins"},
        {"Edit_Insert", "挿入(&I)", "Shift+Ins"},
        {"Edit_Del", "削除(&D)...", "Del"},
        {"Edit_Sort", "軌跡方向変換(&M)", ""},
        {"Edit_Past", "張り付け(&P)", "Ctrl+V"},
        {"Edit_PastAdd", "追加張り付け", ""},
        {"Edit_FileAdd", "ﾌｧｲﾙから追加(&F)...", ""},
        {"Edit_Prop", "ﾌﾟﾛﾊﾟﾃｨ(&P)...", "Ctrl+B"},
        {"Tool_Menu", "ﾂｰﾙ(&T)", ""},
        {"Tool_Opning", "ｵｰﾌﾟﾆﾝｸﾞ画面の編集", ""},
        {"Tool_Opening_Edit(3)", "深夜のｵｰﾌﾟﾆﾝｸﾞ...", ""},
        {"Tool_MapFan_Menu", "MapFan", ""},
        {"Tool_MapFan_Active", "MapFanの地図表示(&E)...", ""},
        {"Tool_MapFan", "MapFanの起動(&M)", ""},
        {"Tool_Atras_Menu", "ProAtras", ""},
        {"Tool_Atras_Map", "ProAtrasの地図表示(&P)...", ""},
        {"Tool_Atras", "ProAtrasの起動(&A)...", ""},
        {"Tool_Kiseki", "軌跡変換 by Ardley氏(&K)...", ""},
        {"Tool_BinEdit", "ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀを起動(&B)...", ""},
        {"Tool_FileMent", "地点登録ﾌｧｲﾙの保守(&F)...", ""},
        {"Tool_Config", "環境設定(&C)...", ""},
        {"mnuOver", "ｵｰﾊﾞｰﾚｲ(&O)", ""},
        {"mnuOver_04_View", "地点表示(&V)", ""},
        {"mnuWindow", "ｳｨﾝﾄﾞｳ(&W)", ""},
        {"mnuWundow_Command(2)", "重ねて表示(&C)", ""},
        {"Help_Menu", "ﾍﾙﾌﾟ(&H)", ""},
        {"Help_Index", "目次(&I)...", "F1"},
        {"Help_About", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", ""},
        {"mnuPopup_Add", "追加(&A)", ""},
        {"mnuPopup_Ins", "挿入(&I)", ""},
        {"mnuPopup_Del", "削除(&D)...", ""},
        {"mnuPopup_Edit_Past", "張り付け(&P)", ""},
        {"mnuPopup_Edit_PastAdd", "追加張り付け", ""},
        {"mnuPopup_Edit_FileAdd", "ﾌｧｲﾙから追加(&F)...", ""},
        {"mnuPopup_MapView", "地図表示(&M)...", ""},
        {"mnuPopup_Tool_Menu", "ﾂｰﾙ(&T)", ""},
        {"mnuPopup_Tool_MapFan_Active", "MapFanの地図表示(&E)...", ""},
        {"mnuPopup_Tool_Atras_Map", "ProAtrasの地図表示(&P)...", ""},
        {"mnuPopup_Tool_Config", "環境設定(&C)...", ""},
        {"mnuPopup_Prop", "ﾌﾟﾛﾊﾟﾃｨ(&P)...", ""},
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.name);
        QAction* a = item(it.name);
        ASSERT_NE(a, nullptr);
        // The captions are Japanese and need UTF-8; names and keys are plain Latin-1.
        EXPECT_EQ(a->text(), QString::fromUtf8(it.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(it.key)));
    }
    // Every shortcut is the window's own: it acts while the focus is in it.
    int withKeys = 0;
    // Takes in the actions of the whole window, so that a shortcut on an item outside the table
    // above is found too.
    QList<QAction*> all = w->findChildren<QAction*>();
    for (QAction* a : all) {
        if (a->shortcut().isEmpty())
            continue;
        ++withKeys;
        SCOPED_TRACE(a->objectName().toStdString());
        // With this context a shortcut works only while the focus is in the widget that holds the
        // action or in one of its children.
        EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        // The action must therefore be added to the window itself; being in a menu is not enough
        // for that context.
        EXPECT_TRUE(w->actions().contains(a));
    }
    // Equals the number of non-empty keys in the table. A tenth, for example on a pop-up item,
    // would repeat a key or be missing from the table.
    EXPECT_EQ(withKeys, 9);
}

TEST_F(TrackMenusTest, EnablingFollowsTheSelectedRows)
{
    pf.writeIni(kAllPaths);
    // The items follow the settings only when they are checked again, so this call must come after
    // the ini is written.
    w->Check_Tool();
    fill(5);
    // No row, one row and three rows: "one" means exactly one is selected, "any" means at least
    // one.
    struct Case {
        QList<int> rows;
        bool one, any;
    } cases[] = {{{}, false, false}, {{2}, true, true}, {{0, 2, 4}, false, true}};
    // These work on a single position, so three selected rows switch them off just as none does.
    const char* oneOnly[] = {"Edit_Prop",          "mnuPopup_Prop",
                             "Edit_Insert",        "mnuPopup_Ins",
                             "Tool_MapFan_Active", "Tool_Atras_Map",
                             "mnuPopup_Tool_MapFan_Active", "mnuPopup_Tool_Atras_Map",
                             "mnuPopup_MapView"};
    // Deletion takes several rows at once, so it needs only a non-empty selection.
    const char* anyRows[] = {"Edit_Del", "mnuPopup_Del"};
    // Independent of the selection. The tool items among them also need the paths in kAllPaths,
    // without which some would be off.
    const char* always[] = {"Edit_Add",       "mnuPopup_Add",      "Edit_Sort",       "Edit_FileAdd",
                            "mnuPopup_Edit_FileAdd", "Edit_PastAdd", "mnuPopup_Edit_Past",
                            "mnuPopup_Edit_PastAdd", "File_New",    "File_Open",       "File_Save",
                            "File_SaveAs",    "File_Inport",       "File_Prop",       "mnuFile_Point",
                            "File_End",       "Tool_MapFan_Menu",  "Tool_Atras_Menu", "Tool_MapFan",
                            "Tool_Atras",     "Tool_Kiseki",       "Tool_BinEdit",    "Tool_Opning",
                            "mnuPopup_Tool_MapFan_Menu", "mnuPopup_Tool_Atras_Menu"};
    // Off in each case, whatever is selected.
    const char* never[] = {"mnuFile_Kiseki", "mnuFile_Rout", "File_Export"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        selectRows(c.rows);
        EXPECT_EQ(w->SelectedCount(), c.rows.size());
        for (const char* n : oneOnly)
            EXPECT_EQ(enabled(n), c.one) << n;
        for (const char* n : anyRows)
            EXPECT_EQ(enabled(n), c.any) << n;
        for (const char* n : always)
            EXPECT_TRUE(enabled(n)) << n;
        for (const char* n : never)
            EXPECT_FALSE(enabled(n)) << n;
        // The status bar panel follows the same rule as the map items.
        EXPECT_EQ(w->StatusBar1->panel("MapView")->isEnabled(), c.one);
    }
}

TEST_F(TrackMenusTest, CheckToolFollowsTheToolPathsButNotInThePopup)
{
    pf.writeIni(kAllPaths);
    w->Check_Tool();
    for (const char* n : {"Tool_Kiseki", "Tool_BinEdit", "Tool_Opning"})
        EXPECT_TRUE(enabled(n)) << n;
    // Keeps the two map paths and drops the other three, which belong to the three items checked
    // here.
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\n");
    w->Check_Tool();
    for (const char* n : {"Tool_Kiseki", "Tool_BinEdit", "Tool_Opning"})
        EXPECT_FALSE(enabled(n)) << n;
    // The pop-up twins of the same items stay on; a change that treats both menus alike would
    // break this.
    for (const char* n : {"mnuPopup_Tool_Kiseki", "mnuPopup_Tool_BinEdit", "mnuPopup_Tool_Opning"})
        EXPECT_TRUE(enabled(n)) << n;
}

TEST_F(TrackMenusTest, MapSubmenusFollowThePathsAndTheControlFiles)
{
    // No selectRows call follows. The map items need exactly one selected row, so the expectations
    // rely on SetListView leaving the current row selected.
    fill(1);
    struct Case {
        const char* what;
        const char* ini;
        const char* missing;  // a control file taken away
        // The launch item differs from the rest of its menu: without a ProAtras path the menu and
        // map item go off while the launch item stays on, and only the missing control file
        // switches it off.
        bool fanMenu, fanItem, atrasMenu, atrasItem, atrasLaunch;
        // The ProAtras text is expected in each case where that map is available, also when both
        // are; the MapFan text appears only when ProAtras is not.
        const char* tip;
    } cases[] = {
        {"both maps", kAllPaths, nullptr, true, true, true, true, true, "ProAtrasの地図を表示します。"},
        {"no MapFan path", "[Settings]\nProAtrasPath=/opt/pa/pa.exe\n", nullptr, false, false, true, true, true,
         "ProAtrasの地図を表示します。"},
        {"no ProAtras path", "[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\n", nullptr, true, true, false, false,
         true, "MapFanの地図を表示します。"},
        {"no MapFan control", kAllPaths, "ipcmap32.ocx", false, false, true, true, true,
         "ProAtrasの地図を表示します。"},
        {"no ProAtlas control", kAllPaths, "patlsctr.ocx", true, true, false, false, false,
         "MapFanの地図を表示します。"},
        // The check passes again: the launch items are back.
        {"both maps again", kAllPaths, nullptr, true, true, true, true, true, "ProAtrasの地図を表示します。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf.writeIni(QString::fromLatin1(c.ini));
        // The file is away only during Check_Tool. The result stays in the items, so it can be put
        // back before the expectations, and the next case starts with both control files present.
        if (c.missing)
            removeSystemFile(c.missing);
        w->Check_Tool();
        if (c.missing)
            restoreSystemFile(c.missing);
        // The empty prefix gives the menu bar's items and the other the pop-up's. For the maps
        // both menus must agree, unlike for the other tools.
        for (const QString& p : {QString(), QStringLiteral("mnuPopup_")}) {
            SCOPED_TRACE(p.toStdString());
            // The temporary byte array lives until the whole expression ends, so the pointer stays
            // valid during the call to enabled.
            const auto on = [this, &p](const char* n) { return enabled((p + QLatin1String(n)).toLatin1().constData()); };
            EXPECT_EQ(on("Tool_MapFan_Menu"), c.fanMenu);
            EXPECT_EQ(on("Tool_MapFan_Active"), c.fanItem);
            EXPECT_EQ(on("Tool_Atras_Menu"), c.atrasMenu);
            EXPECT_EQ(on("Tool_Atras_Map"), c.atrasItem);
            EXPECT_EQ(on("Tool_Atras"), c.atrasLaunch);
        }
        // Each case leaves at least one map available, so the general map item and the panel stay
        // on throughout.
        EXPECT_TRUE(enabled("mnuPopup_MapView"));
        EXPECT_TRUE(w->StatusBar1->panel("MapView")->isEnabled());
        EXPECT_EQ(w->StatusBar1->panelTip("MapView"), QString::fromUtf8(c.tip));
        EXPECT_EQ(w->StatusBar1->panelText("MapView"), QStringLiteral("地図表示"));
    }
}

TEST_F(TrackMenusTest, MapCommandsHandTheCurrentRowInTenths)
{
    pf.writeIni(kAllPaths);
    fill(3, 0);
    selectRows({0});
    // trigger() does nothing on a disabled action, so a recorded call also shows that the item was
    // on.
    w->Tool_Atras_Map->trigger();
    w->mnuPopup_Tool_MapFan_Active->trigger();
    ASSERT_EQ(maps.size(), 2u);
    // Row 0 is 0FACBE33 hex: 262979123 / 2048 = 128407.775 seconds, that is 35 degrees 40 minutes
    // 7.8 seconds. Minutes and seconds are padded to two digits and the tenth is a text of its
    // own. The longitude gives 503122.1 seconds, or 139 degrees 45 minutes 22.1.
    const QStringList texts = {"35", "40", "07", "8", "139", "45", "22", "1"};
    EXPECT_EQ(maps[0].kind, TrackMaps::Kind::Atras);
    EXPECT_EQ(maps[1].kind, TrackMaps::Kind::MapFan);
    for (const MapCall& m : maps) {
        EXPECT_EQ(m.caller, w);
        EXPECT_EQ(m.texts, texts);
    }
    // Both maps installed: the default map (MapFan) is the one the panel shows.
    maps.clear();
    // The panel is a plain label, so the click is sent as a mouse event. sendEvent returns after
    // it has been handled, and the calls can be checked at once.
    QLabel* panel = w->StatusBar1->panel("MapView");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].kind, TrackMaps::Kind::MapFan);
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(TrackMenusTest, MapViewTestsTheMapNotTheMenuItem)
{
    // MapView=1 makes ProAtras the map to show; without the key the test above expects MapFan.
    pf.writeIni(QString::fromLatin1(kAllPaths) + QStringLiteral("MapView=1\n"));
    fill(2, 1);
    selectRows({1});
    // Items switched off elsewhere do not hide an installed map.
    w->Tool_Atras_Map->setEnabled(false);
    w->mnuPopup_MapView->trigger();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].kind, TrackMaps::Kind::Atras);
    EXPECT_EQ(msg.count(), 0);

    // No ProAtlas control file and no MapFan: the pop-up item is off, a
    // click on the panel explains and leaves the panel off.
    maps.clear();
    // ProAtras has its path but loses its control file, and MapFan has no path, so neither map is
    // left.
    pf.writeIni("[Settings]\nProAtrasPath=/opt/pa/pa.exe\nMapView=1\n");
    removeSystemFile("patlsctr.ocx");
    // Needed after the file is removed, since the items keep their state until the next check.
    w->Check_MapTool();
    EXPECT_FALSE(w->mnuPopup_MapView->isEnabled());
    // A disabled widget discards mouse events, so the click below reaches the handler only after
    // the panel is enabled again.
    QLabel* panel = w->StatusBar1->panel("MapView");
    EXPECT_FALSE(panel->isEnabled());
    // The panel is also reached when enabled by hand (a stale state).
    panel->setEnabled(true);
    msg.answer(Vb::OK);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ProAtrasの地図表示は利用できる環境ではありません。\r"
                                              "環境設定及び動作環境を確認してください。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly);
    EXPECT_EQ(msg.last().title, AppTitle);
    EXPECT_TRUE(maps.empty());
    // The click checks the map again and corrects the state that was set by hand.
    EXPECT_FALSE(panel->isEnabled());
    // With no map available the tip names neither program.
    EXPECT_EQ(w->StatusBar1->panelTip("MapView"), QStringLiteral("地図を表示します。"));
    restoreSystemFile("patlsctr.ocx");
}

TEST_F(TrackMenusTest, WithoutACurrentRowTheMapCommandsDoNothing)
{
    // Both maps are installed, so the missing row is the only thing that can stop the commands.
    pf.writeIni(kAllPaths);
    fill(2);
    selectRows({0});
    // Emptying the track through the editor's own deletion brings it to the state a user would
    // reach, with no row current. The message count at the end covers these deletions too.
    w->DataDell();  // one row left
    selectRows({0});
    w->DataDell();  // none
    ASSERT_EQ(w->Track().count(), 0);
    // Called directly: with no row selected the menu items are off, and trigger() would never
    // reach these methods.
    w->Tool_MapFan_Active_Click();
    w->Tool_Atras_Map_Click();
    w->MapViewClick();
    // With this flag set, UpDateForm must still hand nothing to the map. The flag is global, so it
    // is reset at once and does not reach later tests.
    General::MapFanViewOpen = true;
    w->UpDateForm();
    General::MapFanViewOpen = false;
    EXPECT_TRUE(maps.empty());
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(TrackMenusTest, PointEditorItemShowsThePointEditor)
{
    QWidget* editor = nullptr;
    // The factory runs only when the window is asked for. A non-null editor after the trigger
    // therefore shows that the menu item led to it.
    Windows::Register(Windows::PointEditor, [&editor] {
        editor = new QWidget;
        auto* list = new QTableView(editor);
        list->setObjectName(QStringLiteral("ListView1"));
        return editor;
    });
    w->mnuFile_Point->trigger();
    ASSERT_NE(editor, nullptr);
    // The window is also entered under its name, so it can be found again.
    EXPECT_EQ(Windows::Find(Windows::PointEditor), editor);
    EXPECT_TRUE(editor->isVisible());
    // The disabled items do nothing.
    w->mnuFile_Kiseki->trigger();
    w->mnuFile_Rout->trigger();
    EXPECT_EQ(msg.count(), 0);
    // The fixture does not know this window, so the test removes it itself in the same order:
    // unload, deliver the deletion, unregister. The factory refers to a local variable and must
    // not outlive the test.
    Windows::Unload(Windows::PointEditor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Windows::Unregister(Windows::PointEditor);
}

TEST_F(TrackMenusTest, CloseItemClosesTheWindowAfterItsQuestion)
{
    fill(1);
    // Adding a row sets the change mark, which SetUp made possible by switching DataLoading off.
    // Without the mark there would be no question.
    w->DataAdd();
    ASSERT_TRUE(w->UpDateFlg());
    msg.answer(Vb::No);
    w->File_End->trigger();
    // Delivered before the check, so that a deletion wrongly scheduled after the answer No would
    // show up here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(Windows::Find(Windows::TraceEditor), w);

    // A QPointer becomes null when its object is destroyed, while w would keep the old address.
    QPointer<Wendlock2> gone(w);
    msg.answer(Vb::Yes);
    w->File_End->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(General::TraceEditOpen);
    // The object is gone. TearDown works by window name, so it does not need this pointer.
    w = nullptr;
}

TEST_F(TrackMenusTest, PopupEditItemsRunTheEditorsCommands)
{
    fill(3, 1);
    // Insertion and deletion depend on the selection, so a row is chosen anew before each command
    // and does not rely on what the previous one left. The count goes from 3 to 4, 5 and back to
    // 4.
    selectRows({1});
    w->mnuPopup_Add->trigger();
    EXPECT_EQ(w->Track().count(), 4);
    selectRows({0});
    w->mnuPopup_Ins->trigger();
    EXPECT_EQ(w->Track().count(), 5);
    selectRows({4});
    w->mnuPopup_Del->trigger();
    EXPECT_EQ(w->Track().count(), 4);
    // Deleting a single row asks nothing.
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(TrackMenusTest, CommonMenuItemsDoWhatTheirTableSays)
{
    fill(2, 1);
    // The shared check runs twice: first on the menu bar's plain names, then on the pop-up's
    // items, which carry the same names behind a prefix.
    TestSupport::CheckCommonMenuItems(pf, w);
    TestSupport::CheckCommonMenuItems(pf, w, {QStringLiteral("mnuPopup_"), true});
}
