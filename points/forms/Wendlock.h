// Wendlock, the point editor: a child window of the main window that shows
// the registered points of one point file as a report list and keeps them in
// its (hidden) Point list. The list holds no data of its own: every change
// ends in SetListView, and each row is tied to its data index through the
// sort proxy, so sorting never reorders the data.
//
// The header reads top-down: operations (what other windows use, the list,
// the rows as the property and map windows ask for them, the file commands),
// then the commands wired to the menus, then the controls, then the private
// helpers and the state. The menus are built in WendlockMenus.cpp, the file
// commands in WendlockFiles.cpp, the imports in WendlockImports.cpp.
#pragma once

#include "core/PointList.h"
#include "core/forms/Windows.h"
#include "core/forms/classCommDlg.h"
#include "points/PointListRules.h"

#include <QAction>
#include <QPointer>
#include <QVector>
#include <QWidget>

class KeyedStatusBar;
class ListModel;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTableView;
class SortCycleProxy;
namespace General {
struct MapPosition;
}

class Wendlock : public QWidget,
                 public IPointEditor,
                 public IEditorRows,
                 public IMapCaller,
                 public IPointFileAdd,
                 public IActivation {
    Q_OBJECT
public:
    explicit Wendlock(QWidget* parent = nullptr);
    ~Wendlock() override;

    // --- state other windows use --------------------------------------------
    // True while the data has unsaved changes.
    bool UpDateFlg() const override { return upDateFlg_; }
    // The file commands clear the flag after open, new and save.
    void SetUpDateFlg(bool value) { upDateFlg_ = value; }
    // Marks the data changed (nothing while a file is being loaded).
    void Set_UpDateFlg();
    void SetFirstProc(bool first) override { FirstProc = first; }
    // True until the first activation has opened a file or started new data.
    bool FirstProc = true;
    // The point file the editor shows and saves (empty for new data).
    QString PointEditFile;
    General::PointList& Points() override { return PointList_; }
    const General::PointList& Points() const { return PointList_; }
    // The name of the current point (SelPointIndex), for the map windows.
    std::optional<QString> PointNameText() override;
    // Main window status and the window that asks for maps; run on every
    // activation.
    void Form_Activate() override;

    // --- the list -------------------------------------------------------------
    // Rebuilds the list from the Point list with the home and avoid-area rules.
    void SetListView();
    // Counts the selected rows and enables the editing items by the count.
    void CheckSelectItemCount();
    int SelectedCount() const { return selectedCount_; }
    int AvoidAreaCount() const { return avoidAreaCount_; }
    // The data indexes of the selected rows, ascending.
    QList<int> SelectedDataIndexes() const;
    // Selects the rows of these data indexes (the first becomes current).
    void SelectDataIndexes(const QList<int>& indexes);
    // The icon (Points::RowIcon) shown on the row of a data index.
    int RowIconOf(int dataIndex) const;
    // The text shown in a view row and column.
    QString ViewText(int viewRow, int column) const;
    SortCycleProxy* SortProxy() const { return proxy_; }
    // A click on a column header (the sort cycle).
    void ColumnClick(int column);
    void SetStatusBar(const QString& pName, const QString& cText, const QString& cTip);
    void SetStatusBarEnable(const QString& pName, bool bflg);

    // --- the rows as the property and map windows ask for them (IEditorRows)
    int RowCount() const override;
    int DataIndexOfRow(int viewRow) const override;
    int RowOfDataIndex(int dataIndex) const override;
    int CurrentDataIndex() const override;
    // Also keeps SelItemNo and SelPointIndex on the new row.
    int StepRow(int delta) override;

    // --- editing ----------------------------------------------------------------
    // Brings the open map window and the open property window to the
    // current point.
    void UpDateForm();
    // Fills the property window from the current row.
    void SetPointProp();
    // To be called once after rows were appended to all nine lists.
    void AddDataUpDate() override;
    // Appends the add defaults to the eight lists other than PointName.
    void AddInitialData();

    // --- maps (IMapCaller) --------------------------------------------------------
    // The position boxes a map window fills before calling SetPosiTable.
    QLineEdit* PosiDataN(int index) override;
    QLineEdit* PosiDataE(int index) override;
    // Takes the position of the boxes into the current point.
    void SetPosiTable() override;
    // Shows the current point on the default map (setting MapView), or says
    // why it cannot.
    void MapViewClick() override;
    // The map items, the pop-up's map item and the "MapView" panel from the
    // map settings.
    void Check_MapTool();
    // Check_MapTool, then the tool items from the tool paths.
    void Check_Tool();

    // --- file commands (WendlockFiles.cpp) ----------------------------------------
    // Applies the data type: the "Version" panel, DataVolFlg and the items
    // for 3-D marks.
    void DataTypeChange();
    // The open command: asks before discarding changes, shows FileSelectForm
    // and reads the chosen file.
    void DataFileOpen() override;
    // The caption for the current file and data type ("*NG*" for a file of
    // another type).
    void SetGetFileInfo();
    // The group name was set by other code: full-width form, changed flag,
    // "GroupName" panel.
    void GroupName_Change();
    // Files dropped on the list: one point file replaces the data, or with
    // Shift, Ctrl or Alt held is appended to it.
    void ListView1_Drop(const QStringList& paths, Qt::KeyboardModifiers modifiers);
    // The first activation: registers the file types and starts new data,
    // or reads the file named on the command line or dropped on the main
    // window. Does nothing once FirstProc is cleared.
    void FirstActivation();
    // The window's own file dialog (Save As and the exports).
    classCommDlg CommDlg{this};

public Q_SLOTS:
    // Edit commands.
    void DataAdd();
    void DataIns();
    void DataDell();
    void Edit_Type_Click(int index);
    void Edit_AutoItem_Click(int index);
    void Edit_Move_Click();
    void Edit_FileAdd_Click();
    void Edit_Prop_Click();
    // Map commands: the current point on the MapFan or the ProAtlas map.
    // Nothing happens without a current point or while that map cannot be
    // shown.
    void Tool_MapFan_Active_Click();
    void Tool_Atras_Map_Click();
    // Shows the track editor with the focus in its list.
    void mnuFile_Kiseki_Click();
    // File menu commands (WendlockFiles.cpp).
    void File_New_Click();
    void File_Save_Click();
    void File_SaveAs_Click();
    void File_Export_MapFan_Click();
    void File_Export_ProAtras_Click();
    void File_Prop_Click();
    void File_End_Click();
    // Adding points from other files (WendlockImports.cpp): the imports of
    // the file menu, and the add-from-file command as the track editor runs it.
    void File_Inport_MapFan_Click();
    void File_Inport_ProAtras_Click();
    void RunFileAdd() override;

public:
    // --- controls ---------------------------------------------------------------
    QTableView* ListView1 = nullptr;
    KeyedStatusBar* StatusBar1 = nullptr;
    QFrame* MainFrame = nullptr;  // hidden: the position boxes

    // The menu bar; its menus move into the main window's bar while this
    // window is active. Edit items are actions of the window, placed by the
    // menu bar and the pop-up menu (their shortcuts work here).
    QMenuBar* MenuBar = nullptr;
    QMenu* File_Menu = nullptr;
    QAction* File_New = nullptr;
    QAction* File_Open = nullptr;
    QAction* File_Save = nullptr;
    QAction* File_SaveAs = nullptr;
    QMenu* File_Inport = nullptr;
    QAction* File_Inport_MapFan = nullptr;
    QAction* File_Inport_ProAtras = nullptr;
    QMenu* File_Export = nullptr;
    QAction* File_Export_MapFan = nullptr;
    QAction* File_Export_ProAtras = nullptr;
    QAction* File_Prop = nullptr;
    QAction* File_End = nullptr;
    QAction* mnuFile_Point = nullptr;
    QAction* mnuFile_Kiseki = nullptr;
    QAction* mnuFile_Rout = nullptr;
    QMenu* Edit_Menu = nullptr;
    QAction* Edit_Add = nullptr;
    QAction* Edit_Insert = nullptr;
    QAction* Edit_Del = nullptr;
    QAction* Edit_Type[3] = {};
    QAction* Edit_Move = nullptr;
    QAction* Edit_AutoItem[3] = {};
    QAction* Edit_FileAdd = nullptr;
    QAction* Edit_Prop = nullptr;
    // The map items of the tool menu (the selection count switches them).
    QAction* Tool_MapFan_Active = nullptr;
    QAction* Tool_Atras_Map = nullptr;

    // Pop-up menu of the list and its items.
    QMenu* mnuPopup = nullptr;
    QAction* mnuPopup_Add = nullptr;
    QAction* mnuPopup_Ins = nullptr;
    QAction* mnuPopup_Del = nullptr;
    QAction* mnuPopup_Type[3] = {};
    QAction* mnuPopup_Edit_Move = nullptr;
    QAction* mnuPopup_Edit_AutoItem[3] = {};
    QAction* mnuPopup_Edit_FileAdd = nullptr;
    QAction* mnuPopup_MapView = nullptr;
    QMenu* mnuPopup_Tool_Menu = nullptr;
    QAction* mnuPopup_Tool_MapFan_Active = nullptr;
    QAction* mnuPopup_Tool_Atras_Map = nullptr;
    QAction* mnuPopup_Prop = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Builders, one per group of controls.
    void buildActions();
    void buildPopup();
    void buildMenus();
    void buildPopupToolMenu();
    void setupFileCommands();
    // Placement and settings.
    QWidget* frame() const;
    void loadSettings();
    void SaveWindowSettings();
    void applyPlacement();
    // The list's own follow-ups.
    void currentRowChanged();
    void listSelectionChanged();
    void showPopup(const QPoint& pos);
    void labelEdited(int dataIndex, const QString& text);
    void statusPanelClicked(const QString& key);
    void statusPanelDoubleClicked(const QString& key);
    // Moves the selection from one view row to another without the list's
    // follow-ups (StepRow).
    void StepSelection(int fromViewRow, int toViewRow);
    bool validIndex(int index) const { return index >= 0 && index < PointList_.count(); }
    // MapViewClick; false when the default map cannot be shown.
    bool showDefaultMap();
    // The current point's position as the map dispatch takes it.
    bool currentMapPosition(General::MapPosition& pos) const;
    // The dialogs of the editing commands; each returns whether it ran.
    bool ShowDataMoveDialog();
    bool ShowFileAddDialog();
    // Reads path into the lists (replacing or appending); the current file,
    // data type, caption and list follow. True when the file was read.
    bool readPointFile(const QString& path, bool append);
    // Writes the data to path; true when the file was written. The unsaved
    // flag is cleared only then.
    bool writePointFile(const QString& path);
    // The tab-separated (false) or ProAtlas CSV (true) export.
    void exportPoints(bool atras);

    General::PointList PointList_;
    QVector<Points::ListRow> rows_;  // what the rows show, made by the last rebuild
    ListModel* model_ = nullptr;
    SortCycleProxy* proxy_ = nullptr;
    QLineEdit* posiDataN_[4] = {};
    QLineEdit* posiDataE_[4] = {};
    // A file refused for its data type names itself in the "*NG*" caption;
    // it is not the current file.
    QString refusedFile_;

    bool upDateFlg_ = false;
    int selectedCount_ = 0;
    int avoidAreaCount_ = 0;
    bool rebuilding_ = false;
    bool rowClickBusy_ = false;
    bool countBusy_ = false;
    bool unloaded_ = false;
    bool placed_ = false;

    // Placement read at load, in twips (negative: keep the designed value).
    int leftTw_ = 0, topTw_ = 0, widthTw_ = -1, heightTw_ = -1;
    QVector<int> columnTw_;
};
