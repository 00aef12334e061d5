// The menus that the main window and every child window carry alike: the
// tool, overlay, window and help menus. Each item is a QAction whose
// objectName is the item's name (indexed items as "Name(i)"), with its
// caption and shortcut, wired to the shared commands (names and actions
// through WindowKit). A submenu's QMenu and
// its menu action both carry the submenu's name.
//
// Check_Tool and Check_MapTool of every window apply the same rules to that
// window's own items: CheckTool / CheckMapTool below look the items up by
// name under the object that holds the window's menus.
#pragma once

#include <QAction>
#include <QString>
#include <functional>

class KeyedStatusBar;
class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace MenuFactory {

// Where the map programs' launch items stand in the tool menu.
enum class MapItems {
    InToolMenu,           // the main window: Tool_MapFan and Tool_Atras directly in the tool menu
    Submenus,             // "MapFan" / "ProAtras" submenus holding the launch items
    SubmenusWithMapView,  // the same, each with its map-display item first
    None,                 // the map windows: no launch items at all
};

struct ToolOptions {
    MapItems mapItems = MapItems::Submenus;
    bool binEdit = true;         // some viewers have no binary-editor item
    bool fileMent = true;        // the voice viewer and the viewers' pop-up copies have no maintenance item
    bool fileMentAction = true;  // some viewers leave the maintenance item without an action
    // Run after the settings dialog closes: the window's own Check_Tool.
    std::function<void()> checkTool;
    // Prefix of every name ("mnuPopup_" for a pop-up copy of the tool menu).
    QString prefix;
};

// Fills menu with the tool menu's items. owner is the dialogs' parent.
// The map-display items (Tool_MapFan_Active, Tool_Atras_Map) are created
// without an action: the window connects them to its own map commands.
void FillToolMenu(QMenu* menu, QWidget* owner, const ToolOptions& options);
void FillOverMenu(QMenu* menu);
void FillWindowMenu(QMenu* menu);
void FillHelpMenu(QMenu* menu, QWidget* owner);

// The help menu of a map window: "目次(&I)" and "KestraneのWebﾍﾟｰｼﾞ(&H)",
// then after the mail item its control's version items (Help_OcxAbout and,
// where given, Help_AddOcxAbout), each running its action.
struct MapHelpItems {
    QString ocxAboutCaption;
    std::function<void()> ocxAbout;
    QString addOcxAboutCaption;  // empty: no such item
    std::function<void()> addOcxAbout;
};
void FillHelpMenu(QMenu* menu, QWidget* owner, const MapHelpItems& map);
QMenu* AddHelpMenu(QMenuBar* bar, QWidget* owner, const MapHelpItems& map);

// Adds "ﾂｰﾙ(&T)" (Tool_Menu), "ｵｰﾊﾞｰﾚｲ(&O)" (mnuOver), "ｳｨﾝﾄﾞｳ(&W)" (mnuWindow)
// and "ﾍﾙﾌﾟ(&H)" (Help_Menu) to bar, in that order.
QMenu* AddToolMenu(QMenuBar* bar, QWidget* owner, const ToolOptions& options);
QMenu* AddOverMenu(QMenuBar* bar);
QMenu* AddWindowMenu(QMenuBar* bar);
QMenu* AddHelpMenu(QMenuBar* bar, QWidget* owner);
void AddCommonMenus(QMenuBar* bar, QWidget* owner, const ToolOptions& options);

// The common menus of a child window with its map-display items in the map
// submenus; checkTool is the window's own Check_Tool. The two map-display
// items are returned for the window to connect to its map commands.
struct MapViewItems {
    QAction* mapFanActive = nullptr;  // Tool_MapFan_Active
    QAction* atrasMap = nullptr;      // Tool_Atras_Map
};
MapViewItems AddCommonMenusWithMapView(QMenuBar* bar, QWidget* owner, std::function<void()> checkTool);

// A submenu under bar (or any menu): objectName on the menu and its action.
QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption);
QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption);
// An item: objectName name, caption, optional shortcut.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = QString());
QAction* AddSeparator(QMenu* menu, const QString& name);

// The menus of the property windows (of a point and of a track position):
// "ﾌｧｲﾙ(&F)" (File_Menu) with File_End "閉じる(&X)"; "編集(&E)" (Edit_Menu)
// with Edit_Add "追加(&A)" (Ctrl+Ins), Edit_Ins "挿入(&I)" (Shift+Ins),
// Edit_Dell "削除(&D)" (Shift+Del), Edit_Next "次のデータへ(&N)" (Ctrl+F) and
// Edit_Back "前のデータへ(&B)" (Ctrl+B), their shortcuts acting inside window
// only; then the common menus with the map items in the "MapFan" and
// "ProAtras" submenus. The windows inherit the items as their members; the
// bar is a child of window; checkTool runs after the settings dialog.
struct PropertyMenus {
    QMenuBar* MenuBar = nullptr;
    QAction* File_End = nullptr;
    QAction* Edit_Add = nullptr;
    QAction* Edit_Ins = nullptr;
    QAction* Edit_Dell = nullptr;
    QAction* Edit_Next = nullptr;
    QAction* Edit_Back = nullptr;
    QAction* Tool_MapFan_Active = nullptr;
    QAction* Tool_Atras_Map = nullptr;
};
void AddPropertyMenus(QWidget* window, PropertyMenus& into, std::function<void()> checkTool);

// Wires the items to the window's commands of the same names (File_End to
// Command2_Click, which closes the window).
template <class Window>
void ConnectPropertyMenus(Window* w)
{
    const auto on = [w](QAction* a, void (Window::*command)()) {
        QObject::connect(a, &QAction::triggered, w, [w, command] { (w->*command)(); });
    };
    on(w->File_End, &Window::Command2_Click);
    on(w->Edit_Add, &Window::Edit_Add_Click);
    on(w->Edit_Ins, &Window::Edit_Ins_Click);
    on(w->Edit_Dell, &Window::Edit_Dell_Click);
    on(w->Edit_Next, &Window::Edit_Next_Click);
    on(w->Edit_Back, &Window::Edit_Back_Click);
    on(w->Tool_MapFan_Active, &Window::Tool_MapFan_Active_Click);
    on(w->Tool_Atras_Map, &Window::Tool_Atras_Map_Click);
}

// The item (action, or the menu action of a submenu) named name under root.
QAction* Item(const QObject* root, const QString& name);

// What CheckMapTool found, for a window's own extras (a map button, a
// status panel).
struct MapToolState {
    bool mapFan = false;      // General::MapFanAvailable()
    bool atras = false;       // General::AtrasAvailable()
    bool mapFanPath = false;  // MapFanPath is set
    bool atrasPath = false;   // ProAtrasPath is set
};

// Reads the settings and checks the map controls once, for ApplyMapTool
// on every set of items that shows them.
MapToolState FindMapTool();

// The map-item rules with state on the items under root (names with prefix):
// - the launch items directly in the tool menu (no Tool_MapFan_Menu): with
//   MapFanPath empty Tool_MapFan keeps its state, otherwise it is enabled
//   exactly when General::MapFanAvailable(); Tool_Atras likewise with
//   ProAtrasPath and General::AtrasAvailable();
// - the launch items in submenus: with MapFanPath empty Tool_MapFan_Menu is
//   disabled; otherwise it is enabled, and Tool_MapFan_Active is enabled
//   when a MapFan check passes, else Tool_MapFan_Active and the submenu are
//   disabled. The same for ProAtras, where a failed check also disables
//   Tool_Atras.
// Items a window lacks are skipped.
void ApplyMapTool(const QObject* root, const MapToolState& state, const QString& prefix = QString());

// FindMapTool, then ApplyMapTool on root.
MapToolState CheckMapTool(const QObject* root, const QString& prefix = QString());

// CheckMapTool, then Tool_Kiseki, Tool_BinEdit and the submenu Tool_Opning
// enabled exactly when KisekiPath, BinEditPath and GifEditPath are set.
MapToolState CheckTool(const QObject* root, const QString& prefix = QString());

// What an editor adds to the map rules: its pop-up's map item (when given)
// and the "MapView" panel of its status bar ("地図表示") are enabled when a
// map can be shown, the panel's tip naming that map ("ProAtrasの地図を表示
// します。" before "MapFanの地図を表示します。"; else "地図を表示します。").
// A default state disables both.
void ShowMapState(const MapToolState& state, QAction* popupMapView, KeyedStatusBar* bar);

// Help_Index: opens Wendlock.html of the program folder in the browser.
void ShowHelpIndex();

}  // namespace MenuFactory
