#include "core/forms/MenuFactory.h"

#include "core/CoreCommands.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/forms/Dialogs.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Windows.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace MenuFactory {

using WindowKit::Indexed;

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    return a;
}

QAction* AddSeparator(QMenu* menu, const QString& name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

namespace {

// The dialogs' parent, when the owner still exists.
QWidget* parentOf(const QPointer<QWidget>& owner) { return owner ? owner.data() : Windows::MainWindow(); }

// The main window's arrangements, when there is a main window.
IChildArrangement* frame() { return dynamic_cast<IChildArrangement*>(Windows::MainWindow()); }

void connect(QAction* a, std::function<void()> f)
{
    QObject::connect(a, &QAction::triggered, a, [f = std::move(f)] { f(); });
}

}  // namespace

void FillToolMenu(QMenu* menu, QWidget* owner, const ToolOptions& o)
{
    const QString& p = o.prefix;
    QPointer<QWidget> own(owner);

    QMenu* opening = AddMenu(menu, p + QStringLiteral("Tool_Opning"), QStringLiteral("ｵｰﾌﾟﾆﾝｸﾞ画面の編集"));
    const QString openings[4] = {QStringLiteral("朝のｵｰﾌﾟﾆﾝｸﾞ..."), QStringLiteral("昼のｵｰﾌﾟﾆﾝｸﾞ..."),
                                 QStringLiteral("夜のｵｰﾌﾟﾆﾝｸﾞ..."), QStringLiteral("深夜のｵｰﾌﾟﾆﾝｸﾞ...")};
    for (int i = 0; i < 4; ++i)
        connect(AddItem(opening, Indexed(p + QStringLiteral("Tool_Opening_Edit"), i), openings[i]),
                [i] { General::OpeningEdit(i); });

    if (o.mapItems != MapItems::None) {
        AddSeparator(menu, p + QStringLiteral("Tool_Sep0"));
        QMenu* mapFanIn = menu;
        QMenu* atrasIn = menu;
        if (o.mapItems != MapItems::InToolMenu) {
            mapFanIn = AddMenu(menu, p + QStringLiteral("Tool_MapFan_Menu"), QStringLiteral("MapFan"));
            if (o.mapItems == MapItems::SubmenusWithMapView)
                AddItem(mapFanIn, p + QStringLiteral("Tool_MapFan_Active"), QStringLiteral("MapFanの地図表示(&E)..."));
            connect(AddItem(mapFanIn, p + QStringLiteral("Tool_MapFan"), QStringLiteral("MapFanの起動(&M)")),
                    [] { General::MapFanStart(); });
            atrasIn = AddMenu(menu, p + QStringLiteral("Tool_Atras_Menu"), QStringLiteral("ProAtras"));
            if (o.mapItems == MapItems::SubmenusWithMapView)
                AddItem(atrasIn, p + QStringLiteral("Tool_Atras_Map"), QStringLiteral("ProAtrasの地図表示(&P)..."));
            connect(AddItem(atrasIn, p + QStringLiteral("Tool_Atras"), QStringLiteral("ProAtrasの起動(&A)...")),
                    [] { General::AtrasStart(); });
        } else {
            connect(AddItem(menu, p + QStringLiteral("Tool_MapFan"), QStringLiteral("MapFanの起動(&M)")),
                    [] { General::MapFanStart(); });
            connect(AddItem(menu, p + QStringLiteral("Tool_Atras"), QStringLiteral("ProAtrasの起動(&A)...")),
                    [] { General::AtrasStart(); });
        }
    }

    AddSeparator(menu, p + QStringLiteral("Tool_Sep10"));
    connect(AddItem(menu, p + QStringLiteral("Tool_Kiseki"), QStringLiteral("軌跡変換 by Ardley氏(&K)...")),
            [] { General::KisekiStart(); });
    if (o.binEdit)
        connect(AddItem(menu, p + QStringLiteral("Tool_BinEdit"), QStringLiteral("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀを起動(&B)...")),
                [] { General::BinEditStart(); });
    if (o.fileMent) {
        AddSeparator(menu, p + QStringLiteral("Tool_Sep2"));
        QAction* fileMent =
            AddItem(menu, p + QStringLiteral("Tool_FileMent"), QStringLiteral("地点登録ﾌｧｲﾙの保守(&F)..."));
        if (o.fileMentAction)
            connect(fileMent, [own] { Dialogs::ShowFileMent(parentOf(own)); });
    }
    AddSeparator(menu, p + QStringLiteral("Tool_Sep3"));
    connect(AddItem(menu, p + QStringLiteral("Tool_Config"), QStringLiteral("環境設定(&C)...")),
            [own, check = o.checkTool] {
                Dialogs::ShowConfigForm(parentOf(own));
                if (check)
                    check();
            });
}

void FillOverMenu(QMenu* menu)
{
    struct Disc {
        const char* name;
        QString caption;
        const char* viewItem;
        QString viewCaption;
        QString viewer;
    };
    const Disc discs[4] = {
        {"mnuOver_01", QStringLiteral("変身具's BOX(&1)"), "mnuOver_01_Wave", QStringLiteral("音声確認(&V)"),
         Windows::HenshinWave},
        {"mnuOver_02", QStringLiteral("Holiday Drive Partner(東)(&2)"), "mnuOver_02_View",
         QStringLiteral("地点表示(&V)"), Windows::HolidayE},
        {"mnuOver_03", QStringLiteral("Holiday Drive Partner(西)(&3)"), "mnuOver_03_View",
         QStringLiteral("地点表示(&V)"), Windows::HolidayW},
        {"mnuOver_04", QStringLiteral("OptionオービスROM(&4)"), "mnuOver_04_View", QStringLiteral("地点表示(&V)"),
         Windows::OvisRom},
    };
    for (int i = 0; i < 4; ++i) {
        const Disc& d = discs[i];
        const QString name = QString::fromLatin1(d.name);
        QMenu* sub = AddMenu(menu, name, d.caption);
        connect(AddItem(sub, name + QStringLiteral("_Menu"), QStringLiteral("ﾒﾆｭｰ表示(&M)")),
                [i] { General::OverMenuView(i); });
        const QString viewer = d.viewer;
        connect(AddItem(sub, QString::fromLatin1(d.viewItem), d.viewCaption), [viewer] { Windows::Show(viewer); });
    }
}

void FillWindowMenu(QMenu* menu)
{
    // Each arrangement has its own routine; the item's index is never
    // passed on as an arrangement code.
    const QString name = QStringLiteral("mnuWundow_Command");
    connect(AddItem(menu, Indexed(name, 0), QStringLiteral("上下に並べて表示(&H)")), [] {
        if (IChildArrangement* f = frame())
            f->TileHorizontally();
    });
    connect(AddItem(menu, Indexed(name, 1), QStringLiteral("左右に並べて表示(&V)")), [] {
        if (IChildArrangement* f = frame())
            f->TileVertically();
    });
    connect(AddItem(menu, Indexed(name, 2), QStringLiteral("重ねて表示(&C)")), [] {
        if (IChildArrangement* f = frame())
            f->Cascade();
    });
    connect(AddItem(menu, Indexed(name, 3), QStringLiteral("ｱｲｺﾝの整列(&I)")), [] {
        if (IChildArrangement* f = frame())
            f->ArrangeIcons();
    });
}

namespace {

void fillHelp(QMenu* menu, QWidget* owner, const MapHelpItems* map)
{
    QPointer<QWidget> own(owner);
    connect(AddItem(menu, QStringLiteral("Help_Index"), map ? QStringLiteral("目次(&I)") : QStringLiteral("目次(&I)..."),
                    QStringLiteral("F1")),
            [] { ShowHelpIndex(); });
    AddSeparator(menu, QStringLiteral("Help_Sep1"));
    connect(AddItem(menu, QStringLiteral("Help_HP"),
                    map ? QStringLiteral("KestraneのWebﾍﾟｰｼﾞ(&H)") : QStringLiteral("Kestrane Webﾍﾟｰｼﾞ(&H)...")),
            [] { General::OpenHomePage(); });
    connect(AddItem(menu, QStringLiteral("Help_QA"), QStringLiteral("このｿﾌﾄのWebﾍﾟｰｼﾞ(&Q)")),
            [] { General::OpenSupportPage(); });
    AddSeparator(menu, QStringLiteral("Help_Sep10"));
    connect(AddItem(menu, QStringLiteral("Help_Mail"), QStringLiteral("Kestraneに問い合わせ(&M)...")),
            [] { General::OpenMailTo(); });
    AddSeparator(menu, QStringLiteral("Help_Sep2"));
    if (map) {
        connect(AddItem(menu, QStringLiteral("Help_OcxAbout"), map->ocxAboutCaption), map->ocxAbout);
        if (!map->addOcxAboutCaption.isEmpty())
            connect(AddItem(menu, QStringLiteral("Help_AddOcxAbout"), map->addOcxAboutCaption), map->addOcxAbout);
        AddSeparator(menu, QStringLiteral("Help_Sep3"));
    }
    connect(AddItem(menu, QStringLiteral("Help_About"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)...")),
            [own] { Dialogs::ShowAbout(parentOf(own)); });
}

}  // namespace

void FillHelpMenu(QMenu* menu, QWidget* owner) { fillHelp(menu, owner, nullptr); }

void FillHelpMenu(QMenu* menu, QWidget* owner, const MapHelpItems& map) { fillHelp(menu, owner, &map); }

QMenu* AddHelpMenu(QMenuBar* bar, QWidget* owner, const MapHelpItems& map)
{
    QMenu* m = AddMenu(bar, QStringLiteral("Help_Menu"), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    FillHelpMenu(m, owner, map);
    return m;
}

QMenu* AddToolMenu(QMenuBar* bar, QWidget* owner, const ToolOptions& options)
{
    QMenu* m = AddMenu(bar, options.prefix + QStringLiteral("Tool_Menu"), QStringLiteral("ﾂｰﾙ(&T)"));
    FillToolMenu(m, owner, options);
    return m;
}

QMenu* AddOverMenu(QMenuBar* bar)
{
    QMenu* m = AddMenu(bar, QStringLiteral("mnuOver"), QStringLiteral("ｵｰﾊﾞｰﾚｲ(&O)"));
    FillOverMenu(m);
    return m;
}

QMenu* AddWindowMenu(QMenuBar* bar)
{
    QMenu* m = AddMenu(bar, QStringLiteral("mnuWindow"), QStringLiteral("ｳｨﾝﾄﾞｳ(&W)"));
    FillWindowMenu(m);
    return m;
}

QMenu* AddHelpMenu(QMenuBar* bar, QWidget* owner)
{
    QMenu* m = AddMenu(bar, QStringLiteral("Help_Menu"), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    FillHelpMenu(m, owner);
    return m;
}

void AddCommonMenus(QMenuBar* bar, QWidget* owner, const ToolOptions& options)
{
    AddToolMenu(bar, owner, options);
    AddOverMenu(bar);
    AddWindowMenu(bar);
    AddHelpMenu(bar, owner);
}

MapViewItems AddCommonMenusWithMapView(QMenuBar* bar, QWidget* owner, std::function<void()> checkTool)
{
    ToolOptions tools;
    tools.mapItems = MapItems::SubmenusWithMapView;
    tools.checkTool = std::move(checkTool);
    AddCommonMenus(bar, owner, tools);
    return {Item(bar, QStringLiteral("Tool_MapFan_Active")), Item(bar, QStringLiteral("Tool_Atras_Map"))};
}

void AddPropertyMenus(QWidget* window, PropertyMenus& m, std::function<void()> checkTool)
{
    m.MenuBar = new QMenuBar(window);
    m.MenuBar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* file = AddMenu(m.MenuBar, QStringLiteral("File_Menu"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    m.File_End = AddItem(file, QStringLiteral("File_End"), QStringLiteral("閉じる(&X)"));
    QMenu* edit = AddMenu(m.MenuBar, QStringLiteral("Edit_Menu"), QStringLiteral("編集(&E)"));
    m.Edit_Add = AddItem(edit, QStringLiteral("Edit_Add"), QStringLiteral("追加(&A)"), QStringLiteral("Ctrl+Ins"));
    m.Edit_Ins = AddItem(edit, QStringLiteral("Edit_Ins"), QStringLiteral("挿入(&I)"), QStringLiteral("Shift+Ins"));
    m.Edit_Dell = AddItem(edit, QStringLiteral("Edit_Dell"), QStringLiteral("削除(&D)"), QStringLiteral("Shift+Del"));
    AddSeparator(edit, QStringLiteral("Edit_Sep1"));
    m.Edit_Next = AddItem(edit, QStringLiteral("Edit_Next"), QStringLiteral("次のデータへ(&N)"), QStringLiteral("Ctrl+F"));
    m.Edit_Back = AddItem(edit, QStringLiteral("Edit_Back"), QStringLiteral("前のデータへ(&B)"), QStringLiteral("Ctrl+B"));
    // The shortcuts act inside the window only (its menus sit in the main
    // window's bar while it is active).
    for (QAction* a : {m.Edit_Add, m.Edit_Ins, m.Edit_Dell, m.Edit_Next, m.Edit_Back}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        window->addAction(a);
    }

    const MapViewItems maps = AddCommonMenusWithMapView(m.MenuBar, window, std::move(checkTool));
    m.Tool_MapFan_Active = maps.mapFanActive;
    m.Tool_Atras_Map = maps.atrasMap;
}

QAction* Item(const QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    // A submenu is found through its menu so that its own action is used.
    if (auto* m = root->findChild<QMenu*>(name))
        return m->menuAction();
    return root->findChild<QAction*>(name);
}

namespace {
void setEnabled(const QObject* root, const QString& name, bool enabled)
{
    if (QAction* a = Item(root, name))
        a->setEnabled(enabled);
}
}  // namespace

MapToolState FindMapTool()
{
    MapToolState state;
    state.mapFan = General::MapFanAvailable();
    state.atras = General::AtrasAvailable();
    state.mapFanPath = !General::GetMapFanPath().isEmpty();
    state.atrasPath = !General::GetAtrasPath().isEmpty();
    return state;
}

void ApplyMapTool(const QObject* root, const MapToolState& state, const QString& prefix)
{
    const auto name = [&prefix](const char* n) { return prefix + QString::fromLatin1(n); };
    const bool inSubmenus = Item(root, name("Tool_MapFan_Menu")) || Item(root, name("Tool_Atras_Menu"));

    if (!inSubmenus) {
        if (state.mapFanPath)
            setEnabled(root, name("Tool_MapFan"), state.mapFan);
        if (state.atrasPath)
            setEnabled(root, name("Tool_Atras"), state.atras);
        return;
    }

    if (!state.mapFanPath) {
        setEnabled(root, name("Tool_MapFan_Menu"), false);
    } else {
        setEnabled(root, name("Tool_MapFan_Menu"), true);
        if (state.mapFan) {
            setEnabled(root, name("Tool_MapFan_Active"), true);
        } else {
            setEnabled(root, name("Tool_MapFan_Active"), false);
            setEnabled(root, name("Tool_MapFan_Menu"), false);
        }
    }
    if (!state.atrasPath) {
        setEnabled(root, name("Tool_Atras_Menu"), false);
    } else {
        setEnabled(root, name("Tool_Atras_Menu"), true);
        if (state.atras) {
            // A launch item switched off by an earlier failed check comes
            // back once the check passes.
            setEnabled(root, name("Tool_Atras"), true);
            setEnabled(root, name("Tool_Atras_Map"), true);
        } else {
            setEnabled(root, name("Tool_Atras_Menu"), false);
            setEnabled(root, name("Tool_Atras"), false);
            setEnabled(root, name("Tool_Atras_Map"), false);
        }
    }
}

MapToolState CheckMapTool(const QObject* root, const QString& prefix)
{
    const MapToolState state = FindMapTool();
    ApplyMapTool(root, state, prefix);
    return state;
}

MapToolState CheckTool(const QObject* root, const QString& prefix)
{
    const MapToolState state = CheckMapTool(root, prefix);
    setEnabled(root, prefix + QStringLiteral("Tool_Kiseki"), !General::GetKisekiPath().isEmpty());
    setEnabled(root, prefix + QStringLiteral("Tool_BinEdit"), !General::GetBinEditPath().isEmpty());
    setEnabled(root, prefix + QStringLiteral("Tool_Opning"), !General::GetGifEditPath().isEmpty());
    return state;
}

void ShowMapState(const MapToolState& state, QAction* popupMapView, KeyedStatusBar* bar)
{
    const bool any = state.mapFan || state.atras;
    if (popupMapView)
        popupMapView->setEnabled(any);
    const QString key = QStringLiteral("MapView");
    const QString tip = state.atras    ? QStringLiteral("ProAtrasの地図を表示します。")
                        : state.mapFan ? QStringLiteral("MapFanの地図を表示します。")
                                       : QStringLiteral("地図を表示します。");
    bar->setPanel(key, QStringLiteral("地図表示"), tip);
    bar->setPanelEnabled(key, any);
}

void ShowHelpIndex()
{
    const QString page = Paths::Resolve(Paths::AppPath(), QStringLiteral("Wendlock.html"));
    // A missing page is not reported; a desktop that cannot show it is, with
    // the page's path so that the user can open it by other means.
    if (QFileInfo(page).isFile() && !Services::OpenUrl(page))
        MsgBox(QStringLiteral("ﾍﾙﾌﾟを表示できませんでした。\rWWWﾌﾞﾗｳｻﾞで次のﾌｧｲﾙを開いて下さい。\r") + page,
               Vb::Exclamation);
}

}  // namespace MenuFactory
