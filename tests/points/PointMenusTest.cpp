// The point editor's menus: items, captions and shortcuts, the enabling of
// the map and tool items by settings and selection, the "MapView" panel, and
// the map commands handing the current point to fake map windows.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MapWindow.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"
#include "points/PointEdits.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/CommonMenus.h"
#include "tests/support/Scripted.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

using PointFixtures::Make;
using PointFixtures::Numbered;
using PointFixtures::Row;
using TestSupport::ScriptedMsgBox;

// GoogleTest finds PrintTo by argument-dependent lookup in the namespace of QString, which is the
// global one. Inside the unnamed namespace below it would not be found, and failures would not
// show strings as readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Shared by the fake windows: their constructors add a "load" line and their SetCaption a line
// with the position. SetUp empties it, and tests empty it again before a step whose own entries
// matter.
QStringList g_log;

// Takes the four boxes of one coordinate in the order degrees, minutes, seconds, tenths, as in
// "35", "42", "36", "3".
QStringList texts(QLineEdit* const* boxes)
{
    return {boxes[0]->text(), boxes[1]->text(), boxes[2]->text(), boxes[3]->text()};
}

// The position boxes that both fake map windows share. Each box has the widget as its parent and
// is deleted with it, so pointers to them end with the window.
class Boxes : public QWidget {
public:
    Boxes()
    {
        for (int i = 0; i < 4; ++i) {
            n[i] = new QLineEdit(this);
            e[i] = new QLineEdit(this);
        }
    }
    QLineEdit* n[4];
    QLineEdit* e[4];
};

// Keeps the position texts in memory, so a test can read back exactly what was handed over. It is
// a member of FakeMapFan and lives no longer than that window.
class FakeControl : public IMapFanControl {
public:
    QString lat, lon;
    QString szLatitude() const override { return lat; }
    void setSzLatitude(const QString& t) override { lat = t; }
    QString szLongitude() const override { return lon; }
    void setSzLongitude(const QString& t) override { lon = t; }
    void Refresh() override {}
};

// A widget and a map interface in one object, because the window registry deals in widgets while
// the tests need the interface side. The "load" line written on construction lets a test tell a
// new window from one that was reused.
class FakeMapFan : public Boxes, public IMapFanWindow {
public:
    explicit FakeMapFan(const QString& name)
    {
        setObjectName(name);
        text3 = new QLineEdit(this);
        text4 = new QLineEdit(this);
        g_log << QStringLiteral("load ") + name;
    }
    // Clears the global flag as the window goes, so that a map opened in one test does not count
    // as open in the next.
    ~FakeMapFan() override { General::MapFanViewOpen = false; }
    QLineEdit* PosiDataN(int i) override { return n[i]; }
    QLineEdit* PosiDataE(int i) override { return e[i]; }
    IMapFanControl* Mapocx() override { return &control; }
    QLineEdit* Text3() override { return text3; }
    QLineEdit* Text4() override { return text4; }
    // Logs the position the control holds at this moment. A line with the new coordinates
    // therefore proves that they were set before the caption was refreshed.
    void SetCaption() override { g_log << QStringLiteral("MapFan ") + control.lat + QLatin1Char(' ') + control.lon; }
    FakeControl control;
    QLineEdit* text3;
    QLineEdit* text4;
};

class FakeAtras : public Boxes, public IAtrasMapWindow {
public:
    explicit FakeAtras(const QString& name)
    {
        setObjectName(name);
        g_log << QStringLiteral("load ") + name;
    }
    ~FakeAtras() override { General::AtrasViewOpen = false; }
    QLineEdit* PosiDataN(int i) override { return n[i]; }
    QLineEdit* PosiDataE(int i) override { return e[i]; }
    void SetMapPostion() override {}
    // Logs the two numbers it is passed and leaves them unchanged, although the references would
    // let it alter them.
    void SetCaption(qint32& lat, qint32& lon) override { g_log << QStringLiteral("Atras %1 %2").arg(lat).arg(lon); }
};

// The track editor as far as the point editor reaches it: its list.
class FakeTrackEditor : public QWidget {
public:
    FakeTrackEditor()
    {
        auto* other = new QLineEdit(this);
        other->setObjectName(QStringLiteral("Other"));
        list = new QTableView(this);
        list->setObjectName(QStringLiteral("ListView1"));
        // Puts the focus on the other box first. Were the list to have it from the start, the test
        // could not tell whether the menu command moved it there.
        other->setFocus();
    }
    QTableView* list;
};

const QStringList kMaps{Windows::MapFan, Windows::MapFan2, Windows::AtrasMap, Windows::AtrasMap98};

void flush()
{
    // Objects given up with deleteLater go only when their DeferredDelete events are delivered,
    // which processEvents alone does not do outside an event loop. Handling one round can post
    // further events, hence the repeats.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class PointMenusTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    // Stays empty until load() makes the editor. The helpers below that read the panel or the
    // menus go through it, so a test must call load() first.
    std::unique_ptr<Wendlock> w;

    void SetUp() override
    {
        g_log.clear();
        // The factory runs long after this loop has ended, so it holds its own copy of the name. A
        // reference to the loop variable would dangle by then.
        for (const QString& name : {Windows::MapFan, Windows::MapFan2})
            Windows::Register(name, [name] { return new FakeMapFan(name); });
        for (const QString& name : {Windows::AtrasMap, Windows::AtrasMap98})
            Windows::Register(name, [name] { return new FakeAtras(name); });
        QDir().mkpath(pf.path() + QStringLiteral("/MapFan"));
    }
    void TearDown() override
    {
        // The editor goes first, then the map windows are closed and their factories removed. The
        // flush comes last, so that deletions still pending run here and not in the middle of the
        // next test.
        w.reset();
        for (const QString& name : kMaps) {
            Windows::Unload(name);
            Windows::Unregister(name);
        }
        flush();
    }
    QString mapFanExe() const { return pf.path() + QStringLiteral("/MapFan/MapFan.exe"); }
    QString sys(const char* name) const { return pf.path() + QStringLiteral("/system/") + QLatin1String(name); }
    // Each call stands for the complete settings: a key left out is gone, which is how the tests
    // take a program path away again.
    void settings(const QString& body) const { pf.writeIni(QStringLiteral("[Settings]\n") + body); }
    // Both map programs set up, the disc questions answered for this run.
    void bothMaps(const QString& extra = QString()) const
    {
        // The extra lines are added at the end as they are, so each needs its own line break.
        settings(QStringLiteral("DiskCheck=1\nMapFanPath=") + mapFanExe() +
                 QStringLiteral("\nProAtrasPath=/opt/pa/pa.exe\n") + extra);
        General::AtrasDiskChecked = true;
    }
    Wendlock& load(const General::PointList& l, int sel = 0)
    {
        // A second call in the same test keeps the editor and only replaces its list and current
        // point. The two global flags are reset once, after the constructor has run.
        if (!w) {
            w = std::make_unique<Wendlock>();
            General::DataLoading = false;
            General::MapTransferring = false;
        }
        // The list and the current index must both be in place before SetListView, which fills the
        // view from them.
        w->Points() = l;
        General::SelPointIndex = sel;
        w->SetListView();
        return *w;
    }
    QAction* item(const QString& name) const
    {
        // A missing item is recorded as a failure but does not stop the test, so callers still
        // have to allow for null.
        QAction* a = MenuFactory::Item(w.get(), name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    bool on(const QString& name) const
    {
        QAction* a = item(name);
        // A missing item counts as off, after item() has already reported it, instead of crashing
        // the test.
        return a && a->isEnabled();
    }
    QLabel* mapPanel() const { return w->StatusBar1->panel(QStringLiteral("MapView")); }
    QString mapPanelTip() const { return w->StatusBar1->panelTip(QStringLiteral("MapView")); }
    void clickMapPanel() const
    {
        QLabel* p = mapPanel();
        const QPointF at(p->rect().center());
        // Only the release is sent, with no press before it, so the panel has to react to the
        // release. sendEvent delivers it at once, which makes the outcome visible on return and
        // lets the event live on the stack.
        QMouseEvent release(QEvent::MouseButtonRelease, at, p->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(p, &release);
    }
    template <class T>
    static T* map(const QString& name)
    {
        // The interface classes sit beside the widget base, so the cast has to be checked at run
        // time. It gives null when no such window is loaded or when it is of another type.
        return dynamic_cast<T*>(Windows::Find(name));
    }
};

QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions) {
        // Separators are left out, so the expected lists name only commands and submenus, and a
        // moved separator goes unnoticed.
        if (!a->isSeparator())
            out.append(a->objectName());
    }
    return out;
}

}  // namespace

TEST_F(PointMenusTest, MenuBarItemsCaptionsAndShortcuts)
{
    load(Numbered(2));
    EXPECT_EQ(actionNames(w->MenuBar->actions()),
              (QStringList{"File_Menu", "Edit_Menu", "Tool_Menu", "mnuOver", "mnuWindow", "Help_Menu"}));

    struct Item {
        const char* name;
        QString caption;
        QString shortcut;
    };
    // Captions are compared character by character, including half-width kana and the & that marks
    // the access key. An empty shortcut text becomes an empty key sequence and so demands that the
    // item has no shortcut.
    const Item items[] = {
        {"File_Menu", "ﾌｧｲﾙ(&F)", ""},
        {"File_New", "地点登録の新規作成(&N)...", "Ctrl+N"},
        {"File_Open", "地点登録を開く(&O)...", "Ctrl+O"},
        {"File_Save", "地点登録を上書き保存(&S)", "Ctrl+S"},
        {"File_SaveAs", "地点登録を名前を付けて保存(&A)...", ""},
        {"File_Inport", "地点登録をｲﾝﾎﾟｰﾄ(&I)", ""},
        {"File_Inport_MapFan", "MapFanⅡのﾃｷｽﾄ形式からのｲﾝﾎﾟｰﾄ(&M)...", ""},
        {"File_Inport_ProAtras", "ProAtrasのCSV形式からのｲﾝﾎﾟｰﾄ(&P)...", ""},
        {"File_Export", "地点登録をｴｸｽﾎﾟｰﾄ(&E)", ""},
        {"File_Export_MapFan", "ﾀﾌﾞ区切りのﾃｷｽﾄ形式でｴｸｽﾎﾟｰﾄ(&M)...", ""},
        {"File_Export_ProAtras", "CSV形式でｴｸｽﾎﾟｰﾄ(&M)...", ""},
        {"File_Prop", "地点登録をﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ(&P)...", ""},
        {"File_End", "閉じる(&X)", ""},
        {"mnuFile_Point", "地点登録データ(&P)...", ""},
        {"mnuFile_Kiseki", "走行軌跡データ(&K)...", ""},
        {"mnuFile_Rout", "ルートデータ(&R)...", ""},
        {"Edit_Menu", "編集(&E)", ""},
        {"Edit_Add", "追加(&A)", "Ctrl+Ins"},
        {"Edit_Insert", "挿入(&I)", "Shift+Ins"},
        {"Edit_Del", "削除(&D)", "Del"},
        {"Edit_Type_Menu", "種別", ""},
        {"Edit_Move", "並び替え(&M)...", ""},
        {"Edit_Auto", "一括設定", ""},
        {"Edit_FileAdd", "ﾌｧｲﾙから追加(&F)...", ""},
        {"Edit_Prop", "ﾌﾟﾛﾊﾟﾃｨ(&P)...", "Ctrl+B"},
        {"Tool_Menu", "ﾂｰﾙ(&T)", ""},
        {"Tool_MapFan_Menu", "MapFan", ""},
        {"Tool_MapFan_Active", "MapFanの地図表示(&E)...", ""},
        {"Tool_Atras_Map", "ProAtrasの地図表示(&P)...", ""},
        {"Tool_Atras", "ProAtrasの起動(&A)...", ""},
        {"Tool_Config", "環境設定(&C)...", ""},
        {"mnuOver_04_View", "地点表示(&V)", ""},
        {"mnuWundow_Command(2)", "重ねて表示(&C)", ""},
        {"mnuWundow_Command(3)", "ｱｲｺﾝの整列(&I)", ""},
        {"Help_Index", "目次(&I)...", "F1"},
        {"Help_About", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", ""},
    };
    for (const Item& i : items) {
        QAction* a = MenuFactory::Item(w.get(), QLatin1String(i.name));
        // Stops the test here, since the next two lines use the pointer.
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), i.caption) << i.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(i.shortcut)) << i.name;
    }
    // The edit items are the editor's own actions, their shortcuts local.
    EXPECT_TRUE(w->Edit_Menu->actions().contains(w->Edit_Add));
    EXPECT_TRUE(w->Edit_Menu->actions().contains(w->Edit_Prop));
    for (QAction* a : {w->File_New, w->File_Open, w->File_Save, w->Edit_Add, w->Edit_Del}) {
        // With this context a shortcut works only while the focus is in a widget that owns the
        // action, or in one of its children. The action must therefore also be added to the editor
        // itself, which the next line checks, as being in a menu is not enough for that.
        EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut) << a->objectName().toStdString();
        EXPECT_TRUE(w->actions().contains(a));
    }
    // The file menu's last group: the editor's own kind and route data are off.
    const QStringList file = actionNames(w->File_Menu->actions());
    EXPECT_EQ(file.mid(file.size() - 3), (QStringList{"mnuFile_Point", "mnuFile_Kiseki", "mnuFile_Rout"}));
    EXPECT_FALSE(w->mnuFile_Point->isEnabled());
    EXPECT_FALSE(w->mnuFile_Rout->isEnabled());
    EXPECT_TRUE(w->mnuFile_Kiseki->isEnabled());
    // The lookup by name must lead to the very action the member points to, not to a second one
    // with the same name.
    EXPECT_EQ(MenuFactory::Item(w->MenuBar, QStringLiteral("Tool_MapFan_Active")), w->Tool_MapFan_Active);
}

TEST_F(PointMenusTest, PopupMenuRepeatsTheEditAndToolItems)
{
    load(Numbered(2));
    EXPECT_EQ(w->mnuPopup->title(), QStringLiteral("_PopUp"));
    // The order counts as well as the names, since the two lists are compared entry by entry.
    EXPECT_EQ(actionNames(w->mnuPopup->actions()),
              (QStringList{"mnuPopup_Add", "mnuPopup_Ins", "mnuPopup_Del", "mnuPopup_Type_Menu", "mnuPopup_Edit_Move",
                           "mnuPopup_Edit_Auto", "mnuPopup_Edit_FileAdd", "mnuPopup_MapView", "mnuPopup_Tool_Menu",
                           "mnuPopup_Prop"}));
    EXPECT_EQ(w->mnuPopup->defaultAction(), w->mnuPopup_Prop);
    // The popup must not turn up as a further menu in the bar, where its title _PopUp would be
    // visible.
    EXPECT_FALSE(w->MenuBar->actions().contains(w->mnuPopup->menuAction()));
    EXPECT_EQ(w->mnuPopup_MapView->text(), QStringLiteral("地図表示(&M)..."));
    EXPECT_EQ(w->mnuPopup_Tool_Menu->title(), QStringLiteral("ﾂｰﾙ(&T)"));

    // The tool copy, item by item with the tool menu's captions.
    const QStringList tool = {"Tool_Opning", "Tool_Opening_Edit(0)", "Tool_Opening_Edit(3)", "Tool_MapFan_Menu",
                              "Tool_MapFan_Active", "Tool_MapFan", "Tool_Atras_Menu", "Tool_Atras_Map", "Tool_Atras",
                              "Tool_Kiseki", "Tool_BinEdit", "Tool_FileMent", "Tool_Config"};
    // Every tool item is looked up twice, once in the menu bar and once in the popup under the
    // same name with mnuPopup_ in front. They must be two separate actions with equal captions;
    // later tests rely on one being off while the other stays on.
    for (const QString& name : tool) {
        QAction* copy = MenuFactory::Item(w->mnuPopup, QStringLiteral("mnuPopup_") + name);
        QAction* orig = MenuFactory::Item(w->MenuBar, name);
        ASSERT_NE(copy, nullptr) << name.toStdString();
        ASSERT_NE(orig, nullptr) << name.toStdString();
        EXPECT_NE(copy, orig);
        EXPECT_EQ(copy->text(), orig->text()) << name.toStdString();
    }
    EXPECT_EQ(MenuFactory::Item(w->mnuPopup, QStringLiteral("mnuPopup_Tool_MapFan_Active")),
              w->mnuPopup_Tool_MapFan_Active);
    EXPECT_EQ(MenuFactory::Item(w->mnuPopup, QStringLiteral("mnuPopup_Tool_Atras_Map")), w->mnuPopup_Tool_Atras_Map);
}

TEST_F(PointMenusTest, MapItemsFollowTheMapSettings)
{
    load(Numbered(2), 0);
    // One row holds the settings, the control files present and the states expected from them.
    // ipcmap and patlsctr say whether the file of that name is put into the system folder.
    struct Case {
        const char* what;
        QString ini;
        bool ipcmap, patlsctr;
        bool mapFanMenu, mapFanActive, atrasMenu, atrasMap, mapView;
        QString tip;
    };
    const QString mf = QStringLiteral("MapFanPath=") + mapFanExe() + QStringLiteral("\n");
    const QString pa = QStringLiteral("ProAtrasPath=/opt/pa/pa.exe\n");
    const QString none = QStringLiteral("地図を表示します。");
    const QString mapFanTip = QStringLiteral("MapFanの地図を表示します。");
    const QString atrasTip = QStringLiteral("ProAtrasの地図を表示します。");
    // A map program counts as available only with both its path and its control file. The map view
    // is on as soon as one of them is available, and the tip names ProAtras whenever that one is,
    // otherwise MapFan. In the last row both paths are set but patlsctr.ocx is absent, so only the
    // MapFan side stays on.
    const Case cases[] = {
        {"no paths", "", true, true, false, false, false, false, false, none},
        {"MapFan only", mf, true, true, true, true, false, false, true, mapFanTip},
        {"MapFan without its controls", mf, false, true, false, false, false, false, false, none},
        {"ProAtlas only", pa, true, true, false, false, true, true, true, atrasTip},
        // Both: the ProAtlas tip stays, whatever the default map.
        {"both", mf + pa + "MapView=0\n", true, true, true, true, true, true, true, atrasTip},
        {"ProAtlas without its control", mf + pa, true, false, true, true, false, false, true, mapFanTip},
    };
    for (const Case& c : cases) {
        settings(c.ini);
        // Both files are removed before each case, since those written for the case before would
        // otherwise still be there. Removing a file that does not exist just returns false.
        QFile::remove(sys("ipcmap32.ocx"));
        QFile::remove(sys("patlsctr.ocx"));
        if (c.ipcmap)
            TestSupport::WriteAll(sys("ipcmap32.ocx"), "x");
        if (c.patlsctr)
            TestSupport::WriteAll(sys("patlsctr.ocx"), "x");
        w->Check_Tool();
        // The same states are expected of the menu bar items and of their popup copies, so the
        // empty prefix and mnuPopup_ go through the same checks.
        for (const QString& p : {QString(), QStringLiteral("mnuPopup_")}) {
            EXPECT_EQ(on(p + "Tool_MapFan_Menu"), c.mapFanMenu) << c.what;
            EXPECT_EQ(on(p + "Tool_Atras_Menu"), c.atrasMenu) << c.what;
            // The inner item is compared only where its submenu is on, because under a disabled
            // submenu it cannot be reached whatever its own state.
            if (c.mapFanMenu) {
                EXPECT_EQ(on(p + "Tool_MapFan_Active"), c.mapFanActive) << c.what;
            }
            if (c.atrasMenu) {
                EXPECT_EQ(on(p + "Tool_Atras_Map"), c.atrasMap) << c.what;
            }
        }
        EXPECT_EQ(w->mnuPopup_MapView->isEnabled(), c.mapView) << c.what;
        EXPECT_EQ(mapPanel()->isEnabled(), c.mapView) << c.what;
        EXPECT_EQ(mapPanel()->text(), QStringLiteral("地図表示"));
        EXPECT_EQ(mapPanelTip(), c.tip) << c.what;
    }

    // The failed ProAtlas check took the launch items off with the map items.
    EXPECT_FALSE(on("Tool_Atras"));
    EXPECT_FALSE(on("mnuPopup_Tool_Atras"));
    EXPECT_FALSE(on("Tool_Atras_Map"));
    // The MapFan launch item itself is never switched here.
    EXPECT_TRUE(w->Tool_MapFan_Active->isEnabled());
    EXPECT_TRUE(on("Tool_MapFan"));
    // Once the control is back, the launch items come back with the rest.
    TestSupport::WriteAll(sys("patlsctr.ocx"), "x");
    // Check_MapTool alone is enough to bring the items back; the full Check_Tool is not needed for
    // the map part.
    w->Check_MapTool();
    for (const char* n : {"Tool_Atras_Menu", "Tool_Atras", "Tool_Atras_Map", "mnuPopup_Tool_Atras_Menu",
                          "mnuPopup_Tool_Atras", "mnuPopup_Tool_Atras_Map"})
        EXPECT_TRUE(on(QLatin1String(n))) << n;
    EXPECT_EQ(mapPanelTip(), atrasTip);
}

TEST_F(PointMenusTest, ToolItemsFollowTheToolPathsButNotTheirPopupCopies)
{
    load(Numbered(2), 0);
    settings(QStringLiteral("KisekiPath=/opt/k.exe\nBinEditPath=/opt/b.exe\nGifEditPath=/opt/g.exe\n"));
    w->Check_Tool();
    for (const char* n : {"Tool_Kiseki", "Tool_BinEdit", "Tool_Opning"})
        EXPECT_TRUE(on(QLatin1String(n))) << n;

    // As after the settings dialog closed with the binary editor's path emptied.
    settings(QStringLiteral("KisekiPath=/opt/k.exe\nGifEditPath=/opt/g.exe\n"));
    w->Check_Tool();
    EXPECT_FALSE(on("Tool_BinEdit"));
    // The popup copies are not switched along with the originals: they stay on here, and also
    // below when no path is left at all.
    EXPECT_TRUE(on("mnuPopup_Tool_BinEdit"));
    EXPECT_TRUE(on("Tool_Kiseki"));

    settings(QString());
    w->Check_Tool();
    for (const char* n : {"Tool_Kiseki", "Tool_BinEdit", "Tool_Opning"})
        EXPECT_FALSE(on(QLatin1String(n))) << n;
    for (const char* n : {"mnuPopup_Tool_Kiseki", "mnuPopup_Tool_BinEdit", "mnuPopup_Tool_Opning"})
        EXPECT_TRUE(on(QLatin1String(n))) << n;
}

TEST_F(PointMenusTest, MapItemsFollowTheSelectionAndTheSettingsCheck)
{
    bothMaps();
    load(Numbered(4), 0);
    // Reads all six states afresh on each call and always in the same order, so one comparison
    // covers both menus, the popup's map item and the status bar panel.
    const auto mapItems = [this] {
        return QList<bool>{w->Tool_MapFan_Active->isEnabled(), w->Tool_Atras_Map->isEnabled(),
                           w->mnuPopup_Tool_MapFan_Active->isEnabled(), w->mnuPopup_Tool_Atras_Map->isEnabled(),
                           w->mnuPopup_MapView->isEnabled(), mapPanel()->isEnabled()};
    };
    const QList<bool> allOn(6, true), allOff(6, false);
    struct Case {
        QList<int> rows;
        QList<bool> expected;
    };
    // The expected state flips with every step: none selected is off, one row on, three rows off,
    // one row on. A state merely left over from the step before would therefore fail.
    const Case cases[] = {{{}, allOff}, {{2}, allOn}, {{0, 1, 3}, allOff}, {{1}, allOn}};
    for (const Case& c : cases) {
        if (c.rows.isEmpty())
            w->ListView1->selectionModel()->clearSelection();
        else
            w->SelectDataIndexes(c.rows);
        EXPECT_EQ(w->SelectedCount(), c.rows.size());
        EXPECT_EQ(mapItems(), c.expected) << c.rows.size() << " rows";
    }
    // The settings check runs whatever the selection.
    w->SelectDataIndexes({0, 2});
    // Two selected rows have switched everything off first, so the change after Check_Tool can
    // only come from the check itself.
    EXPECT_EQ(mapItems(), allOff);
    w->Check_Tool();
    EXPECT_EQ(mapItems(), allOn);
    EXPECT_EQ(mapPanelTip(), QStringLiteral("ProAtrasの地図を表示します。"));
}

TEST_F(PointMenusTest, MapCommandsHandOverTheCurrentPoint)
{
    // With MapFanType=1 the window asked for is Windows::MapFan, and with AtrasVer=1 it is
    // Windows::AtrasMap98. Without these keys MapFan2 and AtrasMap are used, as other tests here
    // show.
    bothMaps(QStringLiteral("MapFanType=1\nAtrasVer=1\n"));
    // Both rows lie away from the positions that DataAdd and DataIns give a new point, so a match
    // below cannot come from the old rows.
    const QString elsewhereN = QStringLiteral("01E00000"), elsewhereE = QStringLiteral("07800000");
    load(Make({Row("first", "0", "255", "", "0", elsewhereN, elsewhereE),
               Row("second", "0", "255", "", "0", elsewhereN, elsewhereE)}),
         0);

    // The Add default becomes the current point.
    w->DataAdd();
    // Two rows were there, so the added one has index 2, and the handover below must use it
    // without any further selection.
    ASSERT_EQ(General::SelPointIndex, 2);
    // Triggering a disabled action does nothing, so this has to hold before the command is tried.
    ASSERT_TRUE(w->Tool_MapFan_Active->isEnabled());
    w->Tool_MapFan_Active->trigger();
    auto* mf = map<FakeMapFan>(Windows::MapFan);
    ASSERT_NE(mf, nullptr);
    EXPECT_EQ(mf->control.lat, QStringLiteral("N35.42.36.3"));
    EXPECT_EQ(mf->control.lon, QStringLiteral("E139.46.47.6"));
    EXPECT_EQ(texts(mf->n), (QStringList{"35", "42", "36", "3"}));
    EXPECT_EQ(texts(mf->e), (QStringList{"139", "46", "47", "6"}));
    EXPECT_EQ(General::MapCallForm.data(), w.get());
    EXPECT_TRUE(General::MapFanViewOpen);

    w->mnuPopup_Tool_Atras_Map->trigger();
    auto* pa = map<FakeAtras>(Windows::AtrasMap98);
    ASSERT_NE(pa, nullptr);
    // Milliseconds of arc: 35 * 3600000 + 42 * 60000 + 36 * 1000 + 300 = 128556300, and likewise
    // 139, 46, 47 and 6 give 503207600.
    EXPECT_EQ(General::AtrasLatMs, 128556300);
    EXPECT_EQ(General::AtrasLonMs, 503207600);
    EXPECT_EQ(texts(pa->n), (QStringList{"35", "42", "36", "3"}));
    EXPECT_EQ(texts(pa->e), (QStringList{"139", "46", "47", "6"}));
    EXPECT_TRUE(General::AtrasViewOpen);

    // Insert at the first row: both open maps follow the new current point.
    General::SelPointIndex = 0;
    w->SetListView();
    // Makes sure the control does not already show the position expected after the insert, which
    // would make the checks below pass for nothing.
    ASSERT_NE(mf->control.lat, QStringLiteral("N35.51.03.6"));
    // Emptied after both windows were opened, so a "load" line found later would mean that a
    // window had been created again.
    g_log.clear();
    w->DataIns();
    ASSERT_EQ(General::SelPointIndex, 0);
    ASSERT_EQ(w->Points().PosiDataNList[0], Points::InsertLatitude);
    EXPECT_EQ(mf->control.lat, QStringLiteral("N35.51.03.6"));
    EXPECT_EQ(mf->control.lon, QStringLiteral("E139.47.04.4"));
    // Seconds below ten keep their leading zero, as "03", while tenths are a single digit.
    EXPECT_EQ(texts(mf->n), (QStringList{"35", "51", "03", "6"}));
    EXPECT_EQ(texts(mf->e), (QStringList{"139", "47", "04", "4"}));
    EXPECT_EQ(texts(pa->n), (QStringList{"35", "51", "03", "6"}));
    EXPECT_EQ(texts(pa->e), (QStringList{"139", "47", "04", "4"}));
    EXPECT_EQ(General::AtrasLatMs, 35 * 3600000 + 51 * 60000 + 3 * 1000 + 600);
    EXPECT_EQ(General::AtrasLonMs, 139 * 3600000 + 47 * 60000 + 4 * 1000 + 400);
    EXPECT_TRUE(g_log.contains(QStringLiteral("MapFan N35.51.03.6 E139.47.04.4")));
    // Neither window was loaded again.
    EXPECT_FALSE(g_log.filter(QStringLiteral("load")).size() > 0);
}

TEST_F(PointMenusTest, MapViewClickShowsTheDefaultMapOrSaysWhy)
{
    // An answer has to be queued before the step that brings up the box. The count runs on through
    // the whole test, which is why it is 1, still 1 and then 2.
    ScriptedMsgBox msg;
    // MapView 1 (ProAtlas), but only MapFan is there.
    settings(QStringLiteral("DiskCheck=1\nMapView=1\nMapFanPath=") + mapFanExe() + QStringLiteral("\n"));
    load(Numbered(3), 1);
    // The panel is on because some map is available, although the default one is not. Its tip
    // names MapFan, yet the click asks for ProAtras and is refused instead of falling back.
    ASSERT_TRUE(mapPanel()->isEnabled());
    EXPECT_EQ(mapPanelTip(), QStringLiteral("MapFanの地図を表示します。"));
    msg.answer(Vb::OK);
    clickMapPanel();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ProAtrasの地図表示は利用できる環境ではありません。\r"
                                              "環境設定及び動作環境を確認してください。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly);
    EXPECT_EQ(msg.last().title, AppTitle);
    EXPECT_TRUE(g_log.isEmpty());
    // The panel stays off until the next check.
    EXPECT_FALSE(mapPanel()->isEnabled());
    EXPECT_EQ(mapPanelTip(), QStringLiteral("地図を表示します。"));
    w->Check_MapTool();
    EXPECT_TRUE(mapPanel()->isEnabled());

    // MapView 0: the panel shows the MapFan map and stays enabled.
    settings(QStringLiteral("DiskCheck=1\nMapView=0\nMapFanPath=") + mapFanExe() + QStringLiteral("\n"));
    clickMapPanel();
    EXPECT_EQ(msg.count(), 1);
    auto* mf = map<FakeMapFan>(Windows::MapFan2);
    ASSERT_NE(mf, nullptr);
    EXPECT_EQ(mf->control.lat, QStringLiteral("N35.51.03.6"));
    EXPECT_TRUE(mapPanel()->isEnabled());

    // The pop-up item does the same; with no map at all it says so for MapFan.
    settings(QStringLiteral("MapView=0\n"));
    msg.answer(Vb::OK);
    w->mnuPopup_MapView->trigger();
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text, QStringLiteral("MapFanの地図表示は利用できる環境ではありません。\r"
                                              "環境設定及び動作環境を確認してください。"));
    EXPECT_FALSE(mapPanel()->isEnabled());
}

TEST_F(PointMenusTest, MapsAreShownByWhetherTheyAreAvailableNotByItemState)
{
    ScriptedMsgBox msg;
    bothMaps(QStringLiteral("MapView=1\n"));
    load(Numbered(3), 0);
    // Several rows selected: the items are off, yet the default map (as the
    // start-up's automatic map asks for it) is shown for the current point.
    w->SelectDataIndexes({1, 2});
    ASSERT_FALSE(w->Tool_Atras_Map->isEnabled());
    // Of several selected rows the first one, index 1, is the current point.
    ASSERT_EQ(General::SelPointIndex, 1);
    w->MapViewClick();
    EXPECT_EQ(msg.count(), 0);
    EXPECT_NE(map<FakeAtras>(Windows::AtrasMap), nullptr);
    // Closes the map and lets pending deletions run, so that the second half starts with no map
    // window open.
    Windows::Unload(Windows::AtrasMap);
    flush();

    // The items still on, but the map program's path has gone meanwhile:
    // the commands do nothing and the default map is refused.
    w->SelectDataIndexes({0});
    // A disabled item would ignore trigger(), and the empty log below would then prove nothing
    // about the command.
    ASSERT_TRUE(w->Tool_MapFan_Active->isEnabled());
    // The paths are removed without running a check, so the items keep their old state and the
    // commands have to find out for themselves.
    settings(QStringLiteral("DiskCheck=1\nMapView=1\n"));
    g_log.clear();
    w->Tool_MapFan_Active->trigger();
    w->Tool_Atras_Map->trigger();
    // The two menu commands give up silently, whereas MapViewClick below tells the user why. That
    // is why the answer is queued only after them.
    EXPECT_TRUE(g_log.isEmpty());
    EXPECT_EQ(msg.count(), 0);
    msg.answer(Vb::OK);
    w->MapViewClick();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_TRUE(msg.last().text.startsWith(QStringLiteral("ProAtrasの地図表示は")));
    EXPECT_TRUE(g_log.isEmpty());
}

TEST_F(PointMenusTest, NoCurrentPointNoMap)
{
    ScriptedMsgBox msg;
    bothMaps(QStringLiteral("MapView=0\n"));
    // An empty list goes with the index -1, which stands for no current point.
    load(General::PointList{}, -1);
    ASSERT_EQ(General::SelPointIndex, -1);
    // The check looks at the settings and not at the selection, so it switches the items on even
    // with an empty list. Only then do the triggers below reach the commands.
    w->Check_Tool();
    ASSERT_TRUE(w->Tool_MapFan_Active->isEnabled());
    w->Tool_MapFan_Active->trigger();
    w->Tool_Atras_Map->trigger();
    w->MapViewClick();
    EXPECT_TRUE(g_log.isEmpty());
    // With no point to show there is no map and no message either, although both programs are set
    // up.
    EXPECT_EQ(msg.count(), 0);
    EXPECT_FALSE(General::MapFanViewOpen);
    EXPECT_EQ(General::MapCallForm.data(), nullptr);
}

TEST_F(PointMenusTest, TrackEditorItemShowsItWithTheFocusInItsList)
{
    // This window is not among those TearDown removes, so the test has to unload and unregister it
    // at its end.
    Windows::Register(Windows::TraceEditor, [] { return new FakeTrackEditor; });
    load(Numbered(1));
    w->mnuFile_Kiseki->trigger();
    auto* t = dynamic_cast<FakeTrackEditor*>(Windows::Find(Windows::TraceEditor));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    // focusWidget() gives the child that last asked for the focus in this window, so the check
    // does not depend on the window being the active one.
    EXPECT_EQ(t->focusWidget(), t->list);
    Windows::Unload(Windows::TraceEditor);
    Windows::Unregister(Windows::TraceEditor);
    flush();
}

TEST_F(PointMenusTest, FrameShowsTheEditorsMenusWhileItIsActive)
{
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\n"));
    // The editor is made through the registry here and not by load(), so w stays empty and the
    // fixture's helpers that use it must not be called.
    Windows::Register(Windows::PointEditor, [] { return new Wendlock; });
    {
        // The inner block destroys the frame before the editor's factory is removed below.
        MDIForm1 frame;
        frame.show();
        auto* editor = dynamic_cast<Wendlock*>(Windows::Show(Windows::PointEditor));
        ASSERT_NE(editor, nullptr);
        // Lets the posted events run, so that the frame has taken over the menus before they are
        // compared.
        flush();
        EXPECT_EQ(actionNames(frame.FrameMenuBar()->actions()),
                  (QStringList{"File_Menu", "Edit_Menu", "Tool_Menu", "mnuOver", "mnuWindow", "Help_Menu"}));
        // The frame must show the editor's own menu action and not a copy, so that state changes
        // made by the editor appear in the frame.
        EXPECT_EQ(frame.FrameMenuBar()->actions().front(), editor->File_Menu->menuAction());
        EXPECT_FALSE(editor->MenuBar->isVisible());
        // From here on the editor pointer must not be used. The frame has to return to its own
        // menus, which begin with mnuFile.
        Windows::Unload(Windows::PointEditor);
        flush();
        EXPECT_EQ(actionNames(frame.FrameMenuBar()->actions()).front(), QStringLiteral("mnuFile"));
    }
    Windows::Unregister(Windows::PointEditor);
    flush();
}

TEST_F(PointMenusTest, AFailedMapRequestIsToldOnceAndChangesNothing)
{
    // No map window can be loaded.
    for (const QString& name : kMaps)
        Windows::Unregister(name);
    ScriptedMsgBox msg;
    struct Case {
        QString extra;
        const char* item;
        QString message;
    };
    const QString tail = QStringLiteral("の地図ウィンドウを開くことができませんでした。\r環境設定及び動作環境を確認してください。");
    // The window name in the message follows the type settings: MapFanⅡ without MapFanType and
    // MapFanⅢ with 1, ProAtras97 without AtrasVer and ProAtras98 with 1. One of the four requests
    // comes from the popup copy.
    const Case cases[] = {
        {"", "Tool_MapFan_Active", "MapFanⅡ" + tail},
        {"MapFanType=1\n", "mnuPopup_Tool_MapFan_Active", "MapFanⅢ" + tail},
        {"", "Tool_Atras_Map", "ProAtras97" + tail},
        {"AtrasVer=1\n", "Tool_Atras_Map", "ProAtras98" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        bothMaps(c.extra);
        // The settings are written first, then the same editor gets a fresh list with index 1 as
        // its current point, so every case starts alike.
        load(Numbered(3), 1);
        // Emptying the record makes the count of 1 below apply to this case alone.
        msg.clear();
        msg.answer(Vb::OK);
        item(QLatin1String(c.item))->trigger();
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.message);
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        EXPECT_EQ(msg.last().title, AppTitle);
        // The pointer is the default again and the editor is as it was.
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(General::SelPointIndex, 1);
        // A failed request must not mark the list as changed, and neither open flag may stay set
        // without a window behind it.
        EXPECT_FALSE(w->UpDateFlg());
        EXPECT_FALSE(General::MapFanViewOpen);
        EXPECT_FALSE(General::AtrasViewOpen);
    }
    msg.expectAllUsed();
}

TEST_F(PointMenusTest, CommonMenuItemsDoWhatTheirTableSays)
{
    load(Numbered(2), 0);
    TestSupport::CheckCommonMenuItems(pf, w.get());
    // The second pass repeats the shared checks on the popup copies, which carry the mnuPopup_
    // prefix.
    TestSupport::CheckCommonMenuItems(pf, w.get(), {QStringLiteral("mnuPopup_"), true});
}
