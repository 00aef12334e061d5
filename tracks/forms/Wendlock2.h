// Wendlock2, the track editor: a child window listing the positions of one
// driving track, one row per position, never sorted. The data is the Track
// list (Track()); the list view is a model over it and is rebuilt from it
// after every change (SetListView).
//
// The header reads top-down: operations (what other windows use, the list,
// the rows as the property and map windows ask for them, editing, maps, the
// file commands, the driving demonstration), then the controls, then the
// private helpers and the state. The menus and route paste are built in
// Wendlock2Menus.cpp, the file commands in Wendlock2Files.cpp, the
// demonstration in Wendlock2Drive.cpp.
#pragma once

#include "core/TrackList.h"
#include "core/forms/Windows.h"
#include "core/forms/classCommDlg.h"

#include <QPointer>
#include <QWidget>

class KeyedStatusBar;
class ListModel;
class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTableView;
class QTimer;

class Wendlock2 : public QWidget, public IEditorWindow, public IEditorRows, public IMapCaller, public IActivation {
    Q_OBJECT
public:
    explicit Wendlock2(QWidget* parent = nullptr);
    ~Wendlock2() override;

    // --- state other windows use --------------------------------------------
    // The Track list: PointName, PosiDataNList, PosiDataEList and the header
    // texts DataType, GroupName, UpDate.
    General::TrackList& Track() { return track_; }
    const General::TrackList& Track() const { return track_; }
    bool UpDateFlg() const override { return upDateFlg_; }
    // Clears or sets the update flag without touching the caption (the file
    // commands clear it after open, new and save).
    void setUpDateFlg(bool on) { upDateFlg_ = on; }
    // Marks the data changed and says so in the caption.
    void Set_UpDateFlg();
    void SetFirstProc(bool first) override { FirstProc = first; }
    bool FirstProc = true;
    // Activation (every time the window becomes active).
    void Form_Activate() override;

    // --- the list -------------------------------------------------------------
    void SetListView();
    void CheckSelectItemCount();
    void ItemSell();
    int SelectedCount() const { return selectedCount_; }
    bool RowClicked() const { return rowClicked_; }
    // PointName's current index (kept equal to SelTraceIndex).
    int PointNameIndex() const { return pointNameIndex_; }
    void SetPointNameIndex(int index);
    // Makes row index the only selected and the current row without running
    // ItemSell.
    void SelectTraceRow(int index);
    void SetStatusBar(const QString& pName, const QString& cText, const QString& cTip);
    void SetStatusBarEnable(const QString& pName, bool bflg);

    // --- the rows as the property and map windows ask for them (IEditorRows)
    // View rows and data indexes are the same: the list is never sorted.
    int RowCount() const override;
    int DataIndexOfRow(int viewRow) const override;
    int RowOfDataIndex(int dataIndex) const override;
    int CurrentDataIndex() const override;
    // Also keeps SelTraceIndex on the new row (SelectTraceRow).
    int StepRow(int delta) override;

    // --- editing ----------------------------------------------------------------
    void DataAdd();
    void DataIns();
    void DataDell();
    void AddInitialData();
    // Fills the property window from the current row.
    void SetPointProp();
    // Brings the open map windows and the property window to the current row.
    void UpDateForm();
    void Edit_Sort_Click();     // reverses the direction of the track
    void Edit_Prop_Click();     // the property window
    void Edit_FileAdd_Click();  // the point editor's add-from-file command
    // The MapFan III route on the clipboard into the track: Mode true
    // replaces the track, false appends to it.
    void MapFan3_Past(bool Mode);
    // Shows the point editor with the focus in its list.
    void mnuFile_Point_Click();

    // --- maps (IMapCaller): the hidden position boxes the map windows write into
    QLineEdit* PointNameBox() override { return PointNameText; }
    QLineEdit* PosiDataN(int index) override;
    QLineEdit* PosiDataE(int index) override;
    // Takes the position in the hidden boxes (sub-second part in tenths, as
    // the map windows write it) into the current row.
    void SetPosiTable() override;
    void MapViewClick() override;
    void Tool_MapFan_Active_Click();
    void Tool_Atras_Map_Click();
    void Check_MapTool();
    void Check_Tool();
    // The eight texts the map dispatch gets for the current row (sub-second
    // parts in tenths).
    QStringList MapTextsOfCurrentRow() const;

    // --- file commands (Wendlock2Files.cpp) ---------------------------------------
    // The open command.
    void DataFileOpen() override;
    void File_New_Click();
    void File_Save_Click();
    void File_SaveAs_Click();
    void File_Prop_Click();  // also the "Version" and "GroupName" panels' double click
    void File_End_Click();
    // The import through FileInport2 (replaces the track).
    void File_Inport_MapFan_Click();
    // Applies the data type: the "Version" panel and TraceVolFlg.
    void DataTypeChange();
    // The caption for the current file (TraceFilePath) and the data type.
    void SetGetFileInfo();
    // What follows a change of Track().GroupName by other code: the name in
    // full-width characters, the data marked changed, the "GroupName" panel.
    void GroupName_Change();
    // Files dropped on the list; with Shift, Ctrl or Alt held the dropped
    // track is appended.
    void ListView1_DragDrop(const QStringList& files, Qt::KeyboardModifiers keys);
    // The first activation: registers the file types and starts a new track,
    // or reads the track file in CommandFile. Run by Form_Activate.
    void FirstActivate();
    // Makes the list a drop target (run once by the constructor).
    void InitFileCommands();
    // 0 while the data type is exactly "TRAC1.00", else 1.
    int TraceVolFlg = 0;
    // The window's own file dialog (Save As).
    classCommDlg CommDlg{this};
    bool FirstActivateBusy = false;

    // --- driving demonstration (Wendlock2Drive.cpp) -------------------------------
    // Fills the stop window from the row SelTraceIndex.
    void SetDrivePoint();
    // Arms the step timer with the pace of the Timer setting.
    void IntervalSet();
    // The pace of the Timer setting in milliseconds (0 gives 100).
    static int DriveInterval();
    // Whether the Check setting starts from the selected row.
    static bool DriveFromSelected();
    // Captions and enabling of the demonstration menu (run as it opens).
    void Drivr_Menu_Open();
    // Starts the demonstration: index 0 forward, 1 backward.
    void Drive_Click(int index);
    void Drive_Config_Click();
    // One step of the demonstration (the tick of DriveTimer).
    void DriveTimer_Timer();
    // True from a start until the demonstration ends or is stopped.
    bool DriveRunning() const { return driving_ && !DriveStop; }
    bool DriveStop = false;
    // The demonstration's step timer and its stop window (the demonstration
    // sets the window); closing the editor stops both first.
    QTimer* DriveTimer = nullptr;
    QPointer<QWidget> DriveStopWindow;

    // --- controls ---------------------------------------------------------------
    QTableView* ListView1 = nullptr;
    KeyedStatusBar* StatusBar1 = nullptr;
    QFrame* MainFrame = nullptr;
    QLineEdit* PointNameText = nullptr;  // hidden: the current row's name
    ListModel* Model = nullptr;

    // The window's menu bar (File_Menu, Edit_Menu, Drivr_Menu, then the shared
    // Tool_Menu, mnuOver, mnuWindow, Help_Menu); the main window shows its
    // menus while this window is active. Items are found by name
    // (MenuFactory::Item); the edit and map items are actions of the window.
    QMenuBar* MenuBar = nullptr;
    QMenu* File_Menu = nullptr;
    QAction* File_New = nullptr;
    QAction* File_Open = nullptr;
    QAction* File_Save = nullptr;
    QAction* File_SaveAs = nullptr;
    QMenu* File_Inport = nullptr;
    QAction* File_Inport_MapFan = nullptr;
    QMenu* File_Export = nullptr;
    QAction* File_Export_MapFan = nullptr;
    QAction* File_Prop = nullptr;
    QAction* File_End = nullptr;
    QAction* mnuFile_Point = nullptr;
    QAction* mnuFile_Kiseki = nullptr;
    QAction* mnuFile_Rout = nullptr;
    QMenu* Edit_Menu = nullptr;
    QAction* Edit_Add = nullptr;
    QAction* Edit_Insert = nullptr;
    QAction* Edit_Del = nullptr;
    QAction* Edit_Sort = nullptr;
    QAction* Edit_Past = nullptr;
    QAction* Edit_PastAdd = nullptr;
    QAction* Edit_FileAdd = nullptr;
    QAction* Edit_Prop = nullptr;
    QMenu* Drivr_Menu = nullptr;
    QAction* Drive[2] = {};  // 0 forward, 1 backward
    QAction* Drive_Sep = nullptr;
    QAction* Drive_Config = nullptr;
    QAction* Tool_MapFan_Active = nullptr;
    QAction* Tool_Atras_Map = nullptr;

    // Pop-up menu of the list and its items.
    QMenu* mnuPopup = nullptr;
    QAction* mnuPopup_Add = nullptr;
    QAction* mnuPopup_Ins = nullptr;
    QAction* mnuPopup_Del = nullptr;
    QAction* mnuPopup_Edit_Past = nullptr;
    QAction* mnuPopup_Edit_PastAdd = nullptr;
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
    void buildMenus();
    void buildDriveMenu();
    // Placement.
    void placeWindow();
    void SaveWindowLayout();
    // The list's own follow-ups.
    void onCurrentRowChanged();
    void listKeyRelease(QKeyEvent* e);
    void listMousePress(QMouseEvent* e);
    void listMouseRelease();
    void mapViewPanelClick();
    // Ends the demonstration: timer, stop window and menu state.
    void endDrive();

    General::TrackList track_;
    QLineEdit* posiN_[4] = {};
    QLineEdit* posiE_[4] = {};
    int pointNameIndex_ = -1;
    bool upDateFlg_ = false;
    bool rowClicked_ = false;
    int selectedCount_ = 0;
    bool rebuilding_ = false;
    bool stepping_ = false;
    bool itemSellBusy_ = false;
    bool keyBusy_ = false;
    bool pressBusy_ = false;
    bool releaseBusy_ = false;
    bool placed_ = false;
    bool driving_ = false;
    int loadLeft_ = 0;  // twips
    int loadTop_ = 0;
    int loadWidth_ = -1;  // -1 keeps the designed size
    int loadHeight_ = -1;
};
