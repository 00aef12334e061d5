// The point editor's menu bar, the tool copy of its pop-up menu, the
// enabling of the map and tool items, the map commands and the reordering
// dialog.
#include "core/General.h"
#include "core/MapPosition.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"
#include "points/forms/DataMove.h"
#include "points/forms/Wendlock.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {


using MenuFactory::AddItem;
using MenuFactory::AddMenu;
using MenuFactory::AddSeparator;

// A shortcut that acts only inside the window (and its children).
void localShortcut(QWidget* window, QAction* a, const QString& keys)
{
    // The shortcut context is judged by the widgets an action belongs to, and an item made for a
    // menu belongs only to that menu. Adding it to the window as well is what lets the keys work
    // while the focus is in the window or one of its children.
    a->setShortcut(QKeySequence(keys));
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(a);
}

}  // namespace

// Builds the menu bar once the editing actions exist: the Edit_ items are only inserted here, not
// created, so whatever makes them has to run first. The map items are kept in members so that
// their clicks can be tied to this window's own handlers.
void Wendlock::buildMenus()
{
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // Guards the callback handed to MenuFactory further down. It becomes null when the window is
    // destroyed, so a call arriving after that does nothing. The connections below need no such
    // guard, because they name the window as receiver or context and end with it.
    QPointer<Wendlock> self(this);

    // File menu. The file commands themselves come with the editor's file
    // handling; the items stand here with their captions and shortcuts.
    File_Menu = AddMenu(MenuBar, QStringLiteral("File_Menu"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    File_New = AddItem(File_Menu, QStringLiteral("File_New"), QStringLiteral("地点登録の新規作成(&N)..."));
    localShortcut(this, File_New, QStringLiteral("Ctrl+N"));
    File_Open = AddItem(File_Menu, QStringLiteral("File_Open"), QStringLiteral("地点登録を開く(&O)..."));
    localShortcut(this, File_Open, QStringLiteral("Ctrl+O"));
    File_Save = AddItem(File_Menu, QStringLiteral("File_Save"), QStringLiteral("地点登録を上書き保存(&S)"));
    localShortcut(this, File_Save, QStringLiteral("Ctrl+S"));
    File_SaveAs =
        AddItem(File_Menu, QStringLiteral("File_SaveAs"), QStringLiteral("地点登録を名前を付けて保存(&A)..."));
    AddSeparator(File_Menu, QStringLiteral("File_Sep0"));
    // AddMenu gives a submenu here, so File_Inport opens its two entries and has no click handler
    // of its own. File_Export is built the same way.
    File_Inport = AddMenu(File_Menu, QStringLiteral("File_Inport"), QStringLiteral("地点登録をｲﾝﾎﾟｰﾄ(&I)"));
    File_Inport_MapFan = AddItem(File_Inport, QStringLiteral("File_Inport_MapFan"),
                                 QStringLiteral("MapFanⅡのﾃｷｽﾄ形式からのｲﾝﾎﾟｰﾄ(&M)..."));
    File_Inport_ProAtras = AddItem(File_Inport, QStringLiteral("File_Inport_ProAtras"),
                                   QStringLiteral("ProAtrasのCSV形式からのｲﾝﾎﾟｰﾄ(&P)..."));
    File_Export = AddMenu(File_Menu, QStringLiteral("File_Export"), QStringLiteral("地点登録をｴｸｽﾎﾟｰﾄ(&E)"));
    File_Export_MapFan = AddItem(File_Export, QStringLiteral("File_Export_MapFan"),
                                 QStringLiteral("ﾀﾌﾞ区切りのﾃｷｽﾄ形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    File_Export_ProAtras =
        AddItem(File_Export, QStringLiteral("File_Export_ProAtras"), QStringLiteral("CSV形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    AddSeparator(File_Menu, QStringLiteral("File_Sep1"));
    File_Prop = AddItem(File_Menu, QStringLiteral("File_Prop"), QStringLiteral("地点登録をﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ(&P)..."));
    AddSeparator(File_Menu, QStringLiteral("File_Sep2"));
    File_End = AddItem(File_Menu, QStringLiteral("File_End"), QStringLiteral("閉じる(&X)"));
    AddSeparator(File_Menu, QStringLiteral("File_Sep3"));
    // The editor's own kind of data is the window itself, and route data
    // is not handled: both items stay disabled.
    mnuFile_Point = AddItem(File_Menu, QStringLiteral("mnuFile_Point"), QStringLiteral("地点登録データ(&P)..."));
    mnuFile_Point->setEnabled(false);
    mnuFile_Kiseki = AddItem(File_Menu, QStringLiteral("mnuFile_Kiseki"), QStringLiteral("走行軌跡データ(&K)..."));
    mnuFile_Rout = AddItem(File_Menu, QStringLiteral("mnuFile_Rout"), QStringLiteral("ルートデータ(&R)..."));
    mnuFile_Rout->setEnabled(false);

    // The file items are connected in one block after all of them exist. The two disabled items,
    // mnuFile_Point and mnuFile_Rout, get no connection here, so enabling one would also require a
    // handler.
    connect(File_New, &QAction::triggered, this, [this] { File_New_Click(); });
    connect(File_Open, &QAction::triggered, this, [this] { DataFileOpen(); });
    connect(File_Save, &QAction::triggered, this, [this] { File_Save_Click(); });
    connect(File_SaveAs, &QAction::triggered, this, [this] { File_SaveAs_Click(); });
    connect(File_Export_MapFan, &QAction::triggered, this, [this] { File_Export_MapFan_Click(); });
    connect(File_Export_ProAtras, &QAction::triggered, this, [this] { File_Export_ProAtras_Click(); });
    connect(File_End, &QAction::triggered, this, [this] { File_End_Click(); });
    connect(File_Prop, &QAction::triggered, this, [this] { File_Prop_Click(); });
    connect(File_Inport_MapFan, &QAction::triggered, this, [this] { File_Inport_MapFan_Click(); });
    connect(File_Inport_ProAtras, &QAction::triggered, this, [this] { File_Inport_ProAtras_Click(); });
    connect(mnuFile_Kiseki, &QAction::triggered, this, &Wendlock::mnuFile_Kiseki_Click);

    // Edit menu: the editing commands' items, grouped as in the pop-up menu.
    Edit_Menu = AddMenu(MenuBar, QStringLiteral("Edit_Menu"), QStringLiteral("編集(&E)"));
    // These are the action objects themselves, not copies: enabling, checking or renaming one
    // shows in every menu that holds it. Their triggered signals are therefore not connected here,
    // since a second connection would run a command twice per click.
    Edit_Menu->addAction(Edit_Add);
    Edit_Menu->addAction(Edit_Insert);
    Edit_Menu->addAction(Edit_Del);
    AddSeparator(Edit_Menu, QStringLiteral("Edit_Sep0"));
    QMenu* typeMenu = AddMenu(Edit_Menu, QStringLiteral("Edit_Type_Menu"), QStringLiteral("種別"));
    for (QAction* a : Edit_Type)
        typeMenu->addAction(a);
    AddSeparator(Edit_Menu, QStringLiteral("Edit_Sep1"));
    Edit_Menu->addAction(Edit_Move);
    QMenu* autoMenu = AddMenu(Edit_Menu, QStringLiteral("Edit_Auto"), QStringLiteral("一括設定"));
    for (QAction* a : Edit_AutoItem)
        autoMenu->addAction(a);
    Edit_Menu->addAction(Edit_FileAdd);
    AddSeparator(Edit_Menu, QStringLiteral("Edit_Sep2"));
    Edit_Menu->addAction(Edit_Prop);

    // The menus every child window repeats, the map items in the submenus.
    const MenuFactory::MapViewItems maps = MenuFactory::AddCommonMenusWithMapView(MenuBar, this, [self] {
        if (self)
            self->Check_Tool();
    });
    // The factory creates the two map items but this window decides what they do, so they are
    // taken from its result and connected here.
    Tool_MapFan_Active = maps.mapFanActive;
    Tool_Atras_Map = maps.atrasMap;
    connect(Tool_MapFan_Active, &QAction::triggered, this, &Wendlock::Tool_MapFan_Active_Click);
    connect(Tool_Atras_Map, &QAction::triggered, this, &Wendlock::Tool_Atras_Map_Click);
}

// Adds the tool submenu to the pop-up. mnuPopup has to exist before this runs.
void Wendlock::buildPopupToolMenu()
{
    QPointer<Wendlock> self(this);
    mnuPopup_Tool_Menu = AddMenu(mnuPopup, QStringLiteral("mnuPopup_Tool_Menu"), QStringLiteral("ﾂｰﾙ(&T)"));
    MenuFactory::ToolOptions tools;
    tools.mapItems = MenuFactory::MapItems::SubmenusWithMapView;
    // The copies carry the menu bar's item names with this in front, so Tool_Atras_Map becomes
    // mnuPopup_Tool_Atras_Map. The lookups below and the ApplyMapTool calls depend on the same
    // prefix; change it in all of these places or in none.
    tools.prefix = QStringLiteral("mnuPopup_");
    tools.checkTool = [self] {
        if (self)
            self->Check_Tool();
    };
    MenuFactory::FillToolMenu(mnuPopup_Tool_Menu, this, tools);
    // The items can be found by name only after FillToolMenu has made them. They lead to the same
    // handlers as the menu bar's items, so both menus behave alike.
    mnuPopup_Tool_MapFan_Active = MenuFactory::Item(mnuPopup_Tool_Menu, QStringLiteral("mnuPopup_Tool_MapFan_Active"));
    mnuPopup_Tool_Atras_Map = MenuFactory::Item(mnuPopup_Tool_Menu, QStringLiteral("mnuPopup_Tool_Atras_Map"));
    connect(mnuPopup_Tool_MapFan_Active, &QAction::triggered, this, &Wendlock::Tool_MapFan_Active_Click);
    connect(mnuPopup_Tool_Atras_Map, &QAction::triggered, this, &Wendlock::Tool_Atras_Map_Click);
}

// --- enabling -------------------------------------------------------------------

void Wendlock::Check_MapTool()
{
    // The state is worked out once, on the menu bar, and the result is then carried to the pop-up
    // and the status bar, which keeps the three in step.
    const MenuFactory::MapToolState maps = MenuFactory::CheckMapTool(MenuBar);
    MenuFactory::ApplyMapTool(mnuPopup, maps, QStringLiteral("mnuPopup_"));
    MenuFactory::ShowMapState(maps, mnuPopup_MapView, StatusBar1);
}

// The callback that both tool menus receive. It differs from Check_MapTool only in asking
// CheckTool for the state.
void Wendlock::Check_Tool()
{
    // The pop-up's copies of the tool items keep their state.
    const MenuFactory::MapToolState maps = MenuFactory::CheckTool(MenuBar);
    MenuFactory::ApplyMapTool(mnuPopup, maps, QStringLiteral("mnuPopup_"));
    MenuFactory::ShowMapState(maps, mnuPopup_MapView, StatusBar1);
}

// --- map commands ---------------------------------------------------------------

bool Wendlock::currentMapPosition(General::MapPosition& pos) const
{
    // The selection is a program-wide index, so it is tested against both coordinate lists before
    // either is read. With three entries in each list, index 2 is the last to pass and 3 is
    // refused. On false, pos is left as it was.
    const int i = General::SelPointIndex;
    if (!validIndex(i) || i >= PointList_.PosiDataNList.size() || i >= PointList_.PosiDataEList.size())
        return false;
    pos = General::MapPositionFromPoint(PointList_.PosiDataNList[i], PointList_.PosiDataEList[i]);
    return true;
}

void Wendlock::Tool_MapFan_Active_Click()
{
    General::MapPosition pos;
    // Without a selected point, or without the map program, the click ends silently. The position
    // is tested first, so availability is not even asked when nothing is selected.
    if (!currentMapPosition(pos) || !General::MapFanAvailable())
        return;
    General::ReportMapView(General::MapFanView(this, pos), General::MapProgram::MapFan);
}

void Wendlock::Tool_Atras_Map_Click()
{
    General::MapPosition pos;
    // Same order of tests as for the other map program.
    if (!currentMapPosition(pos) || !General::AtrasAvailable())
        return;
    General::ReportMapView(General::AtrasView(this, pos), General::MapProgram::Atras);
}

void Wendlock::MapViewClick() { showDefaultMap(); }

bool Wendlock::showDefaultMap()
{
    // The two handlers return nothing, so a true result does not tell whether a point was selected
    // when one of them ran. On false, a default state is shown through the status bar, with null
    // in place of the pop-up's view item.
    if (General::ShowDefaultMap([this] { Tool_MapFan_Active_Click(); }, [this] { Tool_Atras_Map_Click(); }))
        return true;
    MenuFactory::ShowMapState({}, nullptr, StatusBar1);
    return false;
}

// --- the track editor -----------------------------------------------------------

void Wendlock::mnuFile_Kiseki_Click()
{
    Windows::Show(Windows::TraceEditor);
    // Lets the events waiting after Show run before the focus is set. The editor is looked up
    // again afterwards instead of being remembered across this call, and no member of this window
    // is used from here on.
    QCoreApplication::processEvents();
    // The editor may have gone while events ran.
    if (QWidget* editor = Windows::Find(Windows::TraceEditor)) {
        if (auto* list = editor->findChild<QWidget*>(QStringLiteral("ListView1")))
            list->setFocus();
    }
}

// --- reordering -----------------------------------------------------------------

bool Wendlock::ShowDataMoveDialog()
{
    // Made for this use; only its OK writes the Point list.
    DataMove dialog(PointList_, this);
    // Blocks until the dialog closes. Its result is dropped, so the function returns true after a
    // cancel as well, and a caller must not read true as a changed order.
    dialog.exec();
    return true;
}
