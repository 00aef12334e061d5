// The frame under the four overlay disc viewers: the all list ListView1(0)
// and the favourites list ListView1(1) in one place, the status bar with its
// three panels, the progress bar kept over it, the window's file dialog, the
// menus every child window repeats, placement and column widths in the
// settings, the selection status and the list-switching commands. A viewer
// is a DiscViewer made with its own set-up values; it adds its commands to
// the menus and brings its read command.
//
// Long jobs (reads, exports, copies) pump the event loop per record. They
// run under a DiscJob: while one runs the viewer's read, export, copy and
// filter commands are disabled and a second job cannot start; a close of the
// window meanwhile ends the job at its next record and the window closes
// once the job has returned; a shutdown that met the window is repeated then.
#pragma once

#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"
#include "core/forms/classCommDlg.h"

#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class DiscJob;
class KeyedStatusBar;
class ListModel;
class QAction;
class QMenu;
class QMenuBar;
class QProgressBar;
class QTableView;

// One entry of a list: its column texts and its small icon (an index into
// the viewer's ImageList1, -1 for none).
struct DiscRow {
    QStringList cells;
    int icon = -1;
};

// What a point viewer copies into the point editor and shows on the map:
// the columns of the entry's name, latitude (ddﾟmm'ss"t) and longitude
// (dddﾟmm'ss"t), and the mark and sound the copied points get.
struct DiscPointCopy {
    int nameColumn = -1;  // -1: the viewer copies nothing
    int latColumn = -1;
    int lonColumn = -1;
    QString mark;
    QString sound;
};

// The set-up values of one viewer.
struct DiscViewerSetup {
    QString name;          // the window's name (Windows::OvisRom, ...)
    QString caption;       // window caption at load
    QString prefix;        // settings-key prefix: Hen, Ovis, HoliW, HoliE
    QString editType;      // text and tip of the main window's EditType panel
    QString editTypeTip;
    QStringList columns;      // column titles of the all list
    QStringList loveColumns;  // of the favourites list (empty: as the all list)
    QVector<int> columnWidths;  // default widths in twips, both lists
    QVector<QIcon> images;      // ImageList1 (16 x 16); empty: no icons
    // Items enabled while at least one entry is selected, and while exactly
    // one is (by name; menu-bar items and their pop-up copies alike).
    QStringList firstRowItems;
    QStringList secondRowItems;
    // The point viewers: map submenus with their map items and the pop-up's
    // map item, maintenance item in the tool menu.
    bool mapItems = false;
    // The viewer has a favourites filter (お好みの指定 enabled).
    bool loveSelect = true;
    // The overlay item that shows this viewer, disabled here for good.
    QString ownOverlayItem;
    // Items that start a job (besides the read command and the filter):
    // exports and copies, disabled while a job runs.
    QStringList jobItems;
    // The point viewers' copy (Edit_Copy and its pop-up copy) and map items.
    DiscPointCopy pointCopy;
};

class DiscViewer : public QWidget, public IActivation {
    Q_OBJECT
public:
    explicit DiscViewer(DiscViewerSetup setup, QWidget* parent = nullptr);
    ~DiscViewer() override;

    const DiscViewerSetup& Setup() const { return setup_; }

    // --- the lists ------------------------------------------------------------
    // The entries of list 0 (all) or 1 (favourites).
    const QVector<DiscRow>& Rows(int list) const { return rows_[list & 1]; }
    // Appends an entry; the list shows it at the next RefreshList or at the
    // running job's next record.
    void AppendRow(int list, DiscRow row);
    // Replaces every entry of a list and shows them.
    void SetRows(int list, QVector<DiscRow> rows);
    void ClearList(int list);
    // Shows the appended entries.
    void RefreshList(int list);
    // The visible list: 0 while the all list is shown, else 1.
    int VisibleList() const;
    // The list's selected entries, ascending, and its current entry: the
    // entry it reports as selected (-1: none).
    QList<int> SelectedRows(int list) const;
    int CurrentRow(int list) const;
    // Selects exactly these entries of a list (the first becomes current).
    void SelectRows(int list, const QList<int>& rows);
    QString CellText(int list, int row, int column) const;

    // --- selection status and list commands -----------------------------------
    // Counts the selected entries of list index and enables the commands.
    void UpdateSelectStatus(int index);
    int SelectCount() const { return SelectCount_; }
    bool RowClicked() const { return RowClicked_; }
    // お好みの表示(&L): shows the favourites list (the filters call it).
    void View_Love_Click();
    // 全て表示(&A): shows the all list.
    void View_All_Click();
    // 全て選択(&A), 全ての選択解除(&E) on the visible list.
    void Edit_AllSelect_Click();
    void Edit_SelectClear_Click();
    // お好みの指定(&S)...: the viewer's favourites filter (by default
    // ShowLoveFilter), not while a job runs.
    virtual void View_Select_Click();

    // --- the read command -------------------------------------------------------
    // 読み込み(&R): the viewer's read command, also run at the end of loading.
    void mnuFile_Read_Click();
    using ReadFn = std::function<void(DiscViewer&)>;
    // Replaces the read command of the viewer named viewer (tests); an empty
    // function restores the viewer's own.
    static void ReplaceReadCommand(const QString& viewer, ReadFn command);
    // True once loading has run its read command.
    bool Loaded() const { return loaded_; }

    // The read command's steps around its reader: the window disabled, the
    // loading splash with the picture over the main window, the reader (under
    // a DiscJob), the splash unloaded, the window enabled and the progress
    // bar hidden. NoPicture: the picture could not be read and nothing was
    // read (the caller reports the disc as not set); Busy: a job was running
    // and nothing was done.
    enum class SplashRead { Read, NoPicture, Busy };
    SplashRead ReadWithSplash(const QString& picturePath, const std::function<void(DiscJob&)>& reader);

    // ｸﾘｯﾌﾟﾎﾞｰﾄﾞにﾃｷｽﾄ形式でｺﾋﾟｰ: empties the clipboard, then puts on it the
    // selected entries of the visible list in list order, columns 0 to
    // columns - 1 joined by "," and each ended by CR LF. An empty visible
    // list (with needCurrent, also one without a current entry) gets the
    // warning "コピーするデータを選択してください。" instead.
    void CopySelectedAsText(int columns, bool needCurrent);

    // --- busy guard -------------------------------------------------------------
    bool JobRunning() const { return job_ != nullptr; }
    // Runs the read of loading now when it has not run yet (a window that
    // works on this viewer right after showing it).
    void EnsureLoaded();
    // A close (or a shutdown) asked for while a job ran.
    bool CloseRequested() const { return closeRequested_; }

    // --- the point viewers' copy and map display -------------------------------
    // 地点ﾃﾞｰﾀへｺﾋﾟｰ(&P): the selected entries of the visible list appended
    // to the point editor (under a DiscJob).
    void Edit_Copy_Click();
    // The current entry of the visible list on the MapFan or ProAtlas map.
    void Tool_MapFan_Active_Click();
    void Tool_Atras_Map_Click();
    // 地図表示(&M)...: the map the MapView setting chooses.
    void ShowPointOnMap();

    // --- status bar and tool menus ----------------------------------------------
    void SetStatusBar(const QString& pName, const QString& cText, const QString& cTip);
    void SetStatusBarEnable(const QString& pName, bool bflg);
    void Check_Tool();
    // The map-program rules (point viewers; nothing in the voice viewer).
    MenuFactory::MapToolState Check_MapTool();

    void Form_Activate() override;

    // Stores the window's place and the column widths.
    void SetFormData();

    // --- controls ---------------------------------------------------------------
    QTableView* ListView1[2] = {};
    KeyedStatusBar* StatusBar1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // The exports' file dialog (created at load, released at unload).
    std::unique_ptr<classCommDlg> CommDlg;

    QMenuBar* MenuBar = nullptr;
    QMenu* File_Menu = nullptr;
    QMenu* Edit_Menu = nullptr;
    QMenu* View_Menu = nullptr;
    QMenu* Tool_Menu = nullptr;
    QAction* mnuFile_Read = nullptr;
    QAction* File_End = nullptr;
    QAction* Edit_AllSelect = nullptr;
    QAction* Edit_SelectClear = nullptr;
    QAction* View_Select = nullptr;
    QAction* View_Love = nullptr;
    QAction* View_All = nullptr;
    QMenu* mnuPopup = nullptr;
    QMenu* mnuPopup_Tool_Menu = nullptr;
    QAction* mnuPopup_MapView = nullptr;  // point viewers only
    QAction* Edit_Copy = nullptr;           // point viewers only
    QAction* mnuPopup_Edit_Copy = nullptr;
    // The map items of the point viewers (no action of the frame's own).
    QAction* Tool_MapFan_Active = nullptr;
    QAction* Tool_Atras_Map = nullptr;
    QAction* mnuPopup_Tool_MapFan_Active = nullptr;
    QAction* mnuPopup_Tool_Atras_Map = nullptr;

protected:
    // The viewer's own read command; the frame's reads nothing and shows the
    // all list.
    virtual void ReadCommand();
    // Shows the viewer's favourites filter.
    virtual void ShowLoveFilter() {}

    // A viewer's own items: in the file menu before the close item, in the
    // edit menu before the selection items, in the pop-up menu before its
    // tool items. Shortcuts act inside the window.
    QAction* AddFileCommand(const QString& name, const QString& caption, const QKeySequence& key = {});
    QAction* AddEditCommand(const QString& name, const QString& caption, const QKeySequence& key = {});
    QAction* AddPopupCommand(const QString& name, const QString& caption);
    void AddEditSeparator(const QString& name);
    // Enables the commands by the last count (SelectCount), without
    // recounting or writing the panels; a viewer runs it once its items exist.
    void ApplySelectionRules();

    // Enables an item by its rule; while a job runs a job item stays
    // disabled and takes the state when the job ends.
    void SetItemEnabled(const QString& name, bool on);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DiscJob;

    void buildLists();
    void buildStatusBar();
    void buildMenus();
    void buildPopup();
    void buildPointCommands();
    // The current entry's position texts as the map dispatch takes them;
    // false without a current entry.
    bool currentPosition(QString n[4], QString e[4]) const;
    MenuFactory::ToolOptions toolOptions(const QString& prefix);
    // A command of the window in menu (before the item before, or at the
    // end); its shortcut acts inside the window.
    QAction* command(QMenu* menu, QAction* before, const QString& name, const QString& caption,
                     const QKeySequence& key = {});
    MenuFactory::MapToolState popupMapTool(const MenuFactory::MapToolState& maps);
    void loadSettings();
    void applyPlacement();
    void runLoadRead();
    QWidget* frame() const;
    QSize childArea() const;
    void keepMinimumSize();
    void layoutProgressBar();
    void showPopupAt(int index, const QPoint& globalPos);

    // The list events, each with its busy flag.
    void ListView1_ItemClick(int index);
    void ListView1_KeyUp(int index, int key, Qt::KeyboardModifiers shift);
    void ListView1_MouseDown(int index, Qt::MouseButtons buttons, const QPoint& globalPos);
    void ListView1_MouseUp(int index);
    void selectionChanged(int index);

    void jobStarted(DiscJob* job);
    void jobEnded();
    void applyItem(const QString& name);
    bool isJobItem(const QString& name) const;

    DiscViewerSetup setup_;
    QVector<DiscRow> rows_[2];
    ListModel* model_[2] = {};
    QHash<QString, bool> ruleEnabled_;

    int SelectCount_ = 0;
    bool RowClicked_ = false;
    bool itemClickBusy_ = false;
    bool keyUpBusy_ = false;
    bool mouseDownBusy_ = false;
    bool mouseUpBusy_ = false;
    bool filling_ = false;

    QAction* fileSep_ = nullptr;
    QAction* editSep_ = nullptr;
    QAction* popupSep_ = nullptr;

    // Placement read at load, in twips; a "NONE" size is the child area's.
    int leftTw_ = 0, topTw_ = 0, widthTw_ = -1, heightTw_ = -1;
    QVector<int> columnTw_[2];
    bool placed_ = false;
    bool loaded_ = false;
    bool loadReadStarted_ = false;
    bool unloaded_ = false;

    DiscJob* job_ = nullptr;
    bool closeRequested_ = false;
    bool shutdownRequested_ = false;
};

// A long job of a viewer: begins in the constructor (Started() is false
// when another job runs), ends in the destructor.
class DiscJob {
public:
    explicit DiscJob(DiscViewer& viewer);
    ~DiscJob();
    DiscJob(const DiscJob&) = delete;
    DiscJob& operator=(const DiscJob&) = delete;

    bool Started() const { return started_; }
    // Shows the rows appended so far and lets pending events run once.
    // False once the job has to end (the window is closing).
    bool Pump();
    DiscViewer& Viewer() const { return viewer_; }

private:
    DiscViewer& viewer_;
    bool started_ = false;
};
