// The track editor's menus: its menu bar (file and edit menus of its own,
// then the tool, overlay, window and help menus every child window carries),
// the pop-up menu's remaining items with its copy of the tool menu, the
// enabling of the tool and map items, the map commands and the route paste.
#include "tracks/forms/Wendlock2.h"

#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/MenuFactory.h"
#include "tracks/RoutePaste.h"
#include "tracks/TrackEdit.h"
#include "tracks/forms/FileInport2.h"
#include "tracks/forms/TrackMaps.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

namespace {

const QString kPopup = QStringLiteral("mnuPopup_");

bool clipboardHoldsText()
{
    const QClipboard* cb = QGuiApplication::clipboard();
    const QMimeData* data = cb ? cb->mimeData() : nullptr;
    return data && data->hasText();
}

// The separator of a menu by name (nullptr when it has none).
QAction* namedAction(const QMenu* menu, const QString& name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

}  // namespace

void Wendlock2::buildMenus()
{
    using namespace MenuFactory;

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // On its own (outside the workspace) the window shows its bar itself;
    // inside it the main window hides the bar and shows its menus.
    if (layout())
        layout()->setMenuBar(MenuBar);

    // ---- File
    File_Menu = AddMenu(MenuBar, QStringLiteral("File_Menu"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    File_New = AddItem(File_Menu, QStringLiteral("File_New"), QStringLiteral("走行軌跡の新規作成(&N)..."),
                       QStringLiteral("Ctrl+N"));
    File_Open = AddItem(File_Menu, QStringLiteral("File_Open"), QStringLiteral("走行軌跡を開く(&O)..."),
                        QStringLiteral("Ctrl+O"));
    AddSeparator(File_Menu, QStringLiteral("File_Sep0"));
    File_Save = AddItem(File_Menu, QStringLiteral("File_Save"), QStringLiteral("走行軌跡を上書き保存(&S)"),
                        QStringLiteral("Ctrl+S"));
    File_SaveAs = AddItem(File_Menu, QStringLiteral("File_SaveAs"), QStringLiteral("走行軌跡を名前を付けて保存(&A)..."));
    AddSeparator(File_Menu, QStringLiteral("File_Sep1"));
    File_Inport = AddMenu(File_Menu, QStringLiteral("File_Inport"), QStringLiteral("走行軌跡をｲﾝﾎﾟｰﾄ(&I)"));
    File_Inport_MapFan = AddItem(File_Inport, QStringLiteral("File_Inport_MapFan"),
                                 QStringLiteral("MapFanⅡのﾃｷｽﾄ形式からのｲﾝﾎﾟｰﾄ(&M)..."));
    File_Export = AddMenu(File_Menu, QStringLiteral("File_Export"), QStringLiteral("走行軌跡をｴｸｽﾎﾟｰﾄ(&E)"));
    File_Export_MapFan = AddItem(File_Export, QStringLiteral("File_Export_MapFan"),
                                 QStringLiteral("MapFanⅡのﾃｷｽﾄ形式でｴｸｽﾎﾟｰﾄ(&M)..."));
    // There is no track export: the submenu stays disabled.
    File_Export->menuAction()->setEnabled(false);
    AddSeparator(File_Menu, QStringLiteral("File_Sep2"));
    File_Prop = AddItem(File_Menu, QStringLiteral("File_Prop"), QStringLiteral("走行軌跡ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ(&P)..."));
    AddSeparator(File_Menu, QStringLiteral("File_Sep3"));
    mnuFile_Point = AddItem(File_Menu, QStringLiteral("mnuFile_Point"), QStringLiteral("地点登録データ(&P)..."));
    // The editor's own kind and routes: listed, disabled, without an action.
    mnuFile_Kiseki = AddItem(File_Menu, QStringLiteral("mnuFile_Kiseki"), QStringLiteral("走行軌跡データ(&K)..."));
    mnuFile_Kiseki->setEnabled(false);
    mnuFile_Rout = AddItem(File_Menu, QStringLiteral("mnuFile_Rout"), QStringLiteral("ルートデータ(&R)..."));
    mnuFile_Rout->setEnabled(false);
    AddSeparator(File_Menu, QStringLiteral("File_Sep4"));
    File_End = AddItem(File_Menu, QStringLiteral("File_End"), QStringLiteral("走行軌跡を閉じる(&X)"));

    connect(File_Open, &QAction::triggered, this, [this] { DataFileOpen(); });
    connect(mnuFile_Point, &QAction::triggered, this, [this] { mnuFile_Point_Click(); });
    connect(File_New, &QAction::triggered, this, [this] { File_New_Click(); });
    connect(File_Save, &QAction::triggered, this, [this] { File_Save_Click(); });
    connect(File_SaveAs, &QAction::triggered, this, [this] { File_SaveAs_Click(); });
    connect(File_Inport_MapFan, &QAction::triggered, this, [this] { File_Inport_MapFan_Click(); });
    connect(File_Prop, &QAction::triggered, this, [this] { File_Prop_Click(); });
    connect(File_End, &QAction::triggered, this, [this] { File_End_Click(); });

    // ---- Edit
    Edit_Menu = AddMenu(MenuBar, QStringLiteral("Edit_Menu"), QStringLiteral("編集(&E)"));
    Edit_Menu->addAction(Edit_Add);
    Edit_Menu->addAction(Edit_Insert);
    Edit_Menu->addAction(Edit_Del);
    AddSeparator(Edit_Menu, QStringLiteral("Edit_Sep0"));
    Edit_Menu->addAction(Edit_Sort);
    AddSeparator(Edit_Menu, QStringLiteral("Edit_Sep1"));
    Edit_Past = AddItem(Edit_Menu, QStringLiteral("Edit_Past"), QStringLiteral("張り付け(&P)"), QStringLiteral("Ctrl+V"));
    Edit_PastAdd = AddItem(Edit_Menu, QStringLiteral("Edit_PastAdd"), QStringLiteral("追加張り付け"));
    Edit_Menu->addAction(Edit_FileAdd);
    AddSeparator(Edit_Menu, QStringLiteral("Edit_Sep2"));
    Edit_Menu->addAction(Edit_Prop);
    // Opening the menu follows the clipboard; the other paste items are
    // always there.
    connect(Edit_Menu, &QMenu::aboutToShow, this, [this] { Edit_Past->setEnabled(clipboardHoldsText()); });
    connect(Edit_Past, &QAction::triggered, this, [this] { MapFan3_Past(true); });
    connect(Edit_PastAdd, &QAction::triggered, this, [this] { MapFan3_Past(false); });

    // ---- the driving demonstration (Wendlock2Drive.cpp)
    buildDriveMenu();

    // ---- the shared menus
    ToolOptions tools;
    tools.mapItems = MapItems::Submenus;
    tools.checkTool = [this] { Check_Tool(); };
    AddToolMenu(MenuBar, this, tools);
    // The map-display items of the editor head their submenus.
    if (QMenu* m = MenuBar->findChild<QMenu*>(QStringLiteral("Tool_MapFan_Menu")))
        m->insertAction(m->actions().value(0), Tool_MapFan_Active);
    if (QMenu* m = MenuBar->findChild<QMenu*>(QStringLiteral("Tool_Atras_Menu")))
        m->insertAction(m->actions().value(0), Tool_Atras_Map);
    AddOverMenu(MenuBar);
    AddWindowMenu(MenuBar);
    AddHelpMenu(MenuBar, this);

    // ---- the pop-up's paste items and its copy of the tool menu
    mnuPopup_Edit_Past = new QAction(QStringLiteral("張り付け(&P)"), this);
    mnuPopup_Edit_Past->setObjectName(QStringLiteral("mnuPopup_Edit_Past"));
    mnuPopup_Edit_PastAdd = new QAction(QStringLiteral("追加張り付け"), this);
    mnuPopup_Edit_PastAdd->setObjectName(QStringLiteral("mnuPopup_Edit_PastAdd"));
    mnuPopup->insertAction(mnuPopup_Edit_FileAdd, mnuPopup_Edit_Past);
    mnuPopup->insertAction(mnuPopup_Edit_FileAdd, mnuPopup_Edit_PastAdd);
    connect(mnuPopup_Edit_Past, &QAction::triggered, this, [this] { MapFan3_Past(true); });
    connect(mnuPopup_Edit_PastAdd, &QAction::triggered, this, [this] { MapFan3_Past(false); });

    mnuPopup_Tool_Menu = new QMenu(QStringLiteral("ﾂｰﾙ(&T)"), mnuPopup);
    mnuPopup_Tool_Menu->setObjectName(kPopup + QStringLiteral("Tool_Menu"));
    mnuPopup_Tool_Menu->menuAction()->setObjectName(kPopup + QStringLiteral("Tool_Menu"));
    ToolOptions popupTools = tools;
    popupTools.prefix = kPopup;
    FillToolMenu(mnuPopup_Tool_Menu, this, popupTools);
    if (QMenu* m = mnuPopup_Tool_Menu->findChild<QMenu*>(QStringLiteral("mnuPopup_Tool_MapFan_Menu")))
        m->insertAction(m->actions().value(0), mnuPopup_Tool_MapFan_Active);
    if (QMenu* m = mnuPopup_Tool_Menu->findChild<QMenu*>(QStringLiteral("mnuPopup_Tool_Atras_Menu")))
        m->insertAction(m->actions().value(0), mnuPopup_Tool_Atras_Map);
    mnuPopup->insertMenu(namedAction(mnuPopup, QStringLiteral("mnuPopup_Sep3")), mnuPopup_Tool_Menu);

    // Every shortcut acts only while the focus is in this window.
    for (QAction* a : MenuBar->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty())
            continue;
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (!actions().contains(a))
            addAction(a);
    }
}

// ------------------------------------------------------------ route paste

void Wendlock2::MapFan3_Past(bool Mode)
{
    if (!clipboardHoldsText()) {
        MsgBox(RoutePaste::NoTextMessage(), Vb::OKOnly | Vb::Exclamation);
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    const RoutePaste::Outcome o = RoutePaste::Paste(track_, text, Mode);
    if (!o.message.isEmpty())
        MsgBox(o.message, Vb::OKOnly | Vb::Exclamation);
    if (o.added > 0 || o.cleared)
        Set_UpDateFlg();
    // The list follows the rows read, also after a refused record.
    SetListView();
    UpDateForm();
}

// ------------------------------------------------------------ file items

void Wendlock2::mnuFile_Point_Click()
{
    QWidget* editor = Windows::Show(Windows::PointEditor);
    if (!editor)
        return;
    QCoreApplication::processEvents();
    if (auto* list = editor->findChild<QAbstractItemView*>(QStringLiteral("ListView1")))
        list->setFocus();
}

// ------------------------------------------------------------ map commands

void Wendlock2::Tool_MapFan_Active_Click()
{
    // Without a current row there is nothing to show.
    if (pointNameIndex_ < 0 || pointNameIndex_ >= track_.count())
        return;
    TrackMaps::ShowOnMap(TrackMaps::Kind::MapFan, this, MapTextsOfCurrentRow());
}

void Wendlock2::Tool_Atras_Map_Click()
{
    if (pointNameIndex_ < 0 || pointNameIndex_ >= track_.count())
        return;
    TrackMaps::ShowOnMap(TrackMaps::Kind::Atras, this, MapTextsOfCurrentRow());
}

void Wendlock2::MapViewClick()
{
    if (General::ShowDefaultMap([this] { Tool_MapFan_Active_Click(); }, [this] { Tool_Atras_Map_Click(); }))
        return;
    MenuFactory::ShowMapState({}, nullptr, StatusBar1);
}

namespace {

// What the editor adds to the shared map rules: the pop-up copies, the
// pop-up's map item and the "MapView" panel.
void applyMapTool(Wendlock2& w, const MenuFactory::MapToolState& state)
{
    MenuFactory::ApplyMapTool(&w, state, kPopup);
    // A map item stands for its map; in a disabled submenu it counts as
    // unavailable too.
    for (QAction* a : {w.Tool_MapFan_Active, w.mnuPopup_Tool_MapFan_Active})
        a->setEnabled(state.mapFan);
    for (QAction* a : {w.Tool_Atras_Map, w.mnuPopup_Tool_Atras_Map})
        a->setEnabled(state.atras);
    MenuFactory::ShowMapState(state, w.mnuPopup_MapView, w.StatusBar1);
}

}  // namespace

void Wendlock2::Check_MapTool() { applyMapTool(*this, MenuFactory::CheckMapTool(this)); }

void Wendlock2::Check_Tool()
{
    // The tool items of the pop-up copy keep their state.
    applyMapTool(*this, MenuFactory::CheckTool(this));
}

// The import of a MapFan II track file: it replaces the track; the current
// file stays, so a later Save writes the imported track over it.
void Wendlock2::File_Inport_MapFan_Click()
{
    if (UpDateFlg()) {
        const int answer = MsgBox(QStringLiteral("データが変更されています。\rファイルを読み込むと変更したデータが破棄されますが\rよろしいですか？"),
                                  Vb::YesNo | Vb::Question | Vb::DefaultButton2);
        if (answer == Vb::No)
            return;
    }
    {
        FileInport2 dialog(Track(), this);
        dialog.exec();
    }
    if (Track().count() > 0)
        General::SelTraceIndex = Track().count() - 1;
    Set_UpDateFlg();
    SetListView();
}
