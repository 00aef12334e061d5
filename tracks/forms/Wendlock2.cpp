/*
 * Shows a track as a list and carries out the editing commands on it. track_ holds names,
 * latitudes and longitudes in parallel lists, which the model reads directly; a command changes
 * track_, flags it with Set_UpDateFlg and rebuilds with SetListView. General::SelTraceIndex is the
 * current row and is shared with the property window. A row picked by the user goes through
 * onCurrentRowChanged to ItemSell, which refreshes the open map and property windows; rebuilding_
 * and stepping_ block that path while code moves the row. closeEvent unloads dependent windows,
 * saves the layout and resets the shared state.
 */
#include "tracks/forms/Wendlock2.h"

#include "core/forms/MenuFactory.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/ListModel.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/PositionBoxes.h"
#include "core/forms/SelectionRuns.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "tracks/TrackEdit.h"
#include "tracks/forms/PointProp2.h"
#include "tracks/forms/TrackMaps.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("走行軌跡");
const QString kMapViewText = QStringLiteral("地図表示");
const QString kMapViewTip = QStringLiteral("地図を表示します。");

// Designed size and smallest size of the window, in twips.
constexpr int kDesignWidth = 8880;
constexpr int kDesignHeight = 5175;
constexpr int kMinWidth = 5085;
constexpr int kMinHeight = 2970;

// Settings are stored as text; Val reads the number and the cast drops a fraction.
int settingNumber(const QString& key, const QString& def) { return static_cast<int>(General::Val(General::GetSetting(key, def))); }

}  // namespace

Wendlock2::Wendlock2(QWidget* parent) : QWidget(parent)
{
    setObjectName(Windows::TraceEditor);
    General::MapCallForm = this;
    General::TraceEditOpen = true;
    FirstProc = true;
    General::MapTransferring = true;
    // While this is set Set_UpDateFlg returns at once, so setting up the window cannot mark the
    // track as changed.
    General::DataLoading = true;
    rowClicked_ = false;

    setFont(Fonts::MsGothic(9));
    setWindowTitle(kCaption);

    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row order is data order: the row helpers below treat a view row and a track index as the
    // same number, which sorting would break.
    ListView1->setSortingEnabled(false);
    ListView1->setWordWrap(false);
    ListView1->setShowGrid(false);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    ListView1->horizontalHeader()->setStretchLastSection(false);
    ListView1->horizontalHeader()->setSectionsClickable(false);
    ListView1->horizontalHeader()->setHighlightSections(false);

    Model = new ListModel(this);
    Model->setHeaders({QStringLiteral("No."), QStringLiteral("緯度"), QStringLiteral("経度")});
    // The length of PointName decides how many rows exist. The model keeps no copy, so after a
    // change to track_ the view is out of date until SetListView rebuilds it.
    Model->setRowCountFn([this] { return static_cast<int>(track_.PointName.size()); });
    Model->setCellFn([this](int row, int column, int role) -> QVariant {
        if (role != Qt::DisplayRole)
            return {};
        switch (column) {
        case 0:
            return track_.PointName.value(row);
        case 1:
            // value() gives an empty text for a row the list does not have, so a coordinate list
            // shorter than PointName does not read out of range.
            return TrackEdit::LatText(track_.PosiDataNList.value(row));
        case 2:
            return TrackEdit::LonText(track_.PosiDataEList.value(row));
        default:
            return {};
        }
    });
    ListView1->setModel(Model);

    StatusBar1 = new KeyedStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(QStringLiteral("GroupName"), QString(), QStringLiteral("グループ名称を表示します。"), 0, 1);
    StatusBar1->addPanel(QStringLiteral("Version"), QString(), QStringLiteral("地点データのバージョンを表示します。"),
                         Twips::ToPixels(1000));
    StatusBar1->addPanel(QStringLiteral("DataCount"), QStringLiteral("0件"), QStringLiteral("データ件数を表示します。"),
                         Twips::ToPixels(800));
    StatusBar1->addPanel(QStringLiteral("SelCount"), QStringLiteral("0件(選択)"),
                         QStringLiteral("選択されているデータ件数を表示します。"), Twips::ToPixels(1100));
    StatusBar1->addPanel(QStringLiteral("MapView"), kMapViewText, kMapViewTip, Twips::ToPixels(900));
    // The map panel acts as a button: raised, pressed in while it works.
    StatusBar1->panel(QStringLiteral("MapView"))->setFrameShadow(QFrame::Raised);
    // The panel is a label and has no click signal; eventFilter turns a left press on it into
    // mapViewPanelClick.
    StatusBar1->panel(QStringLiteral("MapView"))->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListView1, 1);
    layout->addWidget(StatusBar1);

    // Hidden data frame: the position boxes a map window's transfer fills and
    // the current row's name.
    MainFrame = new QFrame(this);
    MainFrame->setObjectName(QStringLiteral("MainFrame"));
    MainFrame->hide();
    // These boxes are never seen. A map window writes a picked position into them, and
    // SetPosiTable then moves it into the current row.
    PositionBoxes::MakeHidden(MainFrame, posiN_, posiE_);
    PointNameText = new QLineEdit(MainFrame);
    PointNameText->setObjectName(QStringLiteral("PointName"));

    DriveTimer = new QTimer(this);
    DriveTimer->setObjectName(QStringLiteral("DriveTimer"));
    DriveTimer->setProperty("Tag", QStringLiteral("1"));

    Edit_Add = WindowKit::MakeAction(this, QStringLiteral("Edit_Add"), QStringLiteral("追加(&A)"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Edit_Insert = WindowKit::MakeAction(this, QStringLiteral("Edit_Insert"), QStringLiteral("挿入(&I)"),
                             QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    Edit_Del = WindowKit::MakeAction(this, QStringLiteral("Edit_Del"), QStringLiteral("削除(&D)..."), QKeySequence(Qt::Key_Delete));
    Edit_Sort = WindowKit::MakeAction(this, QStringLiteral("Edit_Sort"), QStringLiteral("軌跡方向変換(&M)"));
    Edit_FileAdd = WindowKit::MakeAction(this, QStringLiteral("Edit_FileAdd"), QStringLiteral("ﾌｧｲﾙから追加(&F)..."));
    Edit_Prop = WindowKit::MakeAction(this, QStringLiteral("Edit_Prop"), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."), QKeySequence(Qt::CTRL | Qt::Key_B));
    Tool_MapFan_Active = WindowKit::MakeAction(this, QStringLiteral("Tool_MapFan_Active"), QStringLiteral("MapFanの地図表示(&E)..."));
    Tool_Atras_Map = WindowKit::MakeAction(this, QStringLiteral("Tool_Atras_Map"), QStringLiteral("ProAtrasの地図表示(&P)..."));
    // Added to the window so that the shortcuts work without an open menu. The popup menu has its
    // own actions with no shortcut, because two enabled actions with the same key would be
    // ambiguous to Qt and neither would run.
    for (QAction* a : {Edit_Add, Edit_Insert, Edit_Del, Edit_Sort, Edit_FileAdd, Edit_Prop})
        addAction(a);

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuPopup_Add = WindowKit::MakeAction(this, QStringLiteral("mnuPopup_Add"), QStringLiteral("追加(&A)"));
    mnuPopup_Ins = WindowKit::MakeAction(this, QStringLiteral("mnuPopup_Ins"), QStringLiteral("挿入(&I)"));
    mnuPopup_Del = WindowKit::MakeAction(this, QStringLiteral("mnuPopup_Del"), QStringLiteral("削除(&D)..."));
    mnuPopup_Edit_FileAdd = WindowKit::MakeAction(this, QStringLiteral("mnuPopup_Edit_FileAdd"), QStringLiteral("ﾌｧｲﾙから追加(&F)..."));
    mnuPopup_MapView = WindowKit::MakeAction(this, QStringLiteral("mnuPopup_MapView"), QStringLiteral("地図表示(&M)..."));
    mnuPopup_Tool_MapFan_Active =
        WindowKit::MakeAction(this, QStringLiteral("mnuPopup_Tool_MapFan_Active"), QStringLiteral("MapFanの地図表示(&E)..."));
    mnuPopup_Tool_Atras_Map =
        WindowKit::MakeAction(this, QStringLiteral("mnuPopup_Tool_Atras_Map"), QStringLiteral("ProAtrasの地図表示(&P)..."));
    mnuPopup_Prop = WindowKit::MakeAction(this, QStringLiteral("mnuPopup_Prop"), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."));
    mnuPopup->addAction(mnuPopup_Add);
    mnuPopup->addAction(mnuPopup_Ins);
    mnuPopup->addAction(mnuPopup_Del);
    mnuPopup->addSeparator()->setObjectName(QStringLiteral("mnuPopup_Sep1"));
    mnuPopup->addAction(mnuPopup_Edit_FileAdd);
    mnuPopup->addSeparator()->setObjectName(QStringLiteral("mnuPopup_Sep2"));
    mnuPopup->addAction(mnuPopup_MapView);
    mnuPopup->addSeparator()->setObjectName(QStringLiteral("mnuPopup_Sep3"));
    mnuPopup->addAction(mnuPopup_Prop);
    mnuPopup->setDefaultAction(mnuPopup_Prop);

    connect(Edit_Add, &QAction::triggered, this, [this] { DataAdd(); });
    connect(mnuPopup_Add, &QAction::triggered, this, [this] { DataAdd(); });
    connect(Edit_Insert, &QAction::triggered, this, [this] { DataIns(); });
    connect(mnuPopup_Ins, &QAction::triggered, this, [this] { DataIns(); });
    connect(Edit_Del, &QAction::triggered, this, [this] { DataDell(); });
    connect(mnuPopup_Del, &QAction::triggered, this, [this] { DataDell(); });
    connect(Edit_Sort, &QAction::triggered, this, [this] { Edit_Sort_Click(); });
    connect(Edit_FileAdd, &QAction::triggered, this, [this] { Edit_FileAdd_Click(); });
    connect(mnuPopup_Edit_FileAdd, &QAction::triggered, this, [this] { Edit_FileAdd_Click(); });
    connect(Edit_Prop, &QAction::triggered, this, [this] { Edit_Prop_Click(); });
    connect(mnuPopup_Prop, &QAction::triggered, this, [this] { Edit_Prop_Click(); });
    connect(mnuPopup_MapView, &QAction::triggered, this, [this] { MapViewClick(); });
    connect(Tool_MapFan_Active, &QAction::triggered, this, [this] { Tool_MapFan_Active_Click(); });
    connect(mnuPopup_Tool_MapFan_Active, &QAction::triggered, this, [this] { Tool_MapFan_Active_Click(); });
    connect(Tool_Atras_Map, &QAction::triggered, this, [this] { Tool_Atras_Map_Click(); });
    connect(mnuPopup_Tool_Atras_Map, &QAction::triggered, this, [this] { Tool_Atras_Map_Click(); });

    // The selection model comes into being with setModel, so these connections have to follow it.
    QItemSelectionModel* sel = ListView1->selectionModel();
    connect(sel, &QItemSelectionModel::currentRowChanged, this, [this] { onCurrentRowChanged(); });
    // The count follows every change of the selection (also Ctrl+A), so that
    // Delete always knows how many rows it is about to remove.
    connect(sel, &QItemSelectionModel::selectionChanged, this, [this] {
        // SetListView counts once at its end; counting on the signals in between would use a
        // half-built selection.
        if (!rebuilding_)
            CheckSelectItemCount();
    });
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The request is turned into a right press, so the menu has one entry point,
        // listMousePress. The position given is relative to the viewport, hence the mapping
        // through it.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), ListView1->viewport()->mapToGlobal(QPointF(pos)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        listMousePress(&press);
    });
    // Mouse events arrive at the viewport and key events at the view itself, so both are filtered.
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);

    // Before Check_Tool, so that the menus exist when the map items get their state.
    buildMenus();
    Check_Tool();

    // Placement (applied to the window's frame when it is first shown).
    loadLeft_ = ChildPlacement::SettingTwips(QStringLiteral("TrLeft"), 0);
    loadTop_ = ChildPlacement::SettingTwips(QStringLiteral("TrTop"), 0);
    // The default -1 means no size was saved; placeWindow then leaves that dimension of the frame
    // as it is.
    loadWidth_ = ChildPlacement::SettingTwips(QStringLiteral("TrWidth"), -1);
    loadHeight_ = ChildPlacement::SettingTwips(QStringLiteral("TrHeight"), -1);
    setMinimumSize(Twips::ToPixels(kMinWidth), Twips::ToPixels(kMinHeight));
    resize(Twips::ToPixels(kDesignWidth), Twips::ToPixels(kDesignHeight));

    const char* widthDefaults[] = {"500", "1500", "1500"};
    for (int i = 0; i < 3; ++i) {
        // Widths are stored in twips, under TrColumnWidth0 to TrColumnWidth2, the same keys
        // SaveWindowLayout writes.
        const int tw = settingNumber(QStringLiteral("TrColumnWidth%1").arg(i), QLatin1String(widthDefaults[i]));
        ListView1->setColumnWidth(i, Twips::ToPixels(tw));
    }
    InitFileCommands();
}

Wendlock2::~Wendlock2() = default;

void Wendlock2::SetPointNameIndex(int index)
{
    // The map commands take their position from pointNameIndex_, so it has to follow the current
    // row. An index outside the list leaves the name box empty.
    pointNameIndex_ = index;
    PointNameText->setText(track_.PointName.value(index));
}

QLineEdit* Wendlock2::PosiDataN(int index) { return PositionBoxes::At(posiN_, index); }
QLineEdit* Wendlock2::PosiDataE(int index) { return PositionBoxes::At(posiE_, index); }

// ---------------------------------------------------------------- the list

void Wendlock2::SetListView()
{
    WindowKit::WaitCursor wait(this);
    // Set until the new current row is in place; otherwise setCurrentIndex below would run
    // ItemSell and refresh the maps and the property window on each rebuild. A caller that wants
    // them refreshed does it itself.
    rebuilding_ = true;
    const int n = static_cast<int>(track_.PointName.size());
    // SelTraceIndex and the selection count are left alone on this path, which is why DataDell
    // calls CheckSelectItemCount after the rebuild.
    if (n == 0) {
        Model->rebuild();
        // An empty track counts no rows (the count would otherwise go on
        // showing the rows just deleted).
        StatusBar1->setPanel(QStringLiteral("DataCount"), QStringLiteral("0件"), QString());
        rebuilding_ = false;
        return;
    }
    QStringList names;
    names.reserve(n);
    // The names are made afresh from the row numbers 1 to n, so after an insert or a delete the
    // numbering has no gap or duplicate.
    for (int i = 1; i <= n; ++i)
        names.append(TrackEdit::RowName(i));
    track_.PointName = std::move(names);
    Model->rebuild();

    int row = General::SelTraceIndex;
    // An index past the end falls back to the first row. With 6 rows and index 5, deleting the
    // last row leaves n at 5, so index 5 is out and row 0 becomes current.
    if (row < 0 || row >= n) {
        row = 0;
        General::SelTraceIndex = 0;
    }
    SetPointNameIndex(row);
    const QModelIndex idx = Model->index(row, 0);
    // Exactly one whole row is selected afterwards; a multiple selection does not survive a
    // rebuild.
    ListView1->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    ListView1->scrollTo(idx);
    rebuilding_ = false;

    StatusBar1->setPanel(QStringLiteral("DataCount"), QString::number(n) + QStringLiteral("件"), QString());
    // The selection signals were ignored during the rebuild, so the count and the commands that
    // depend on it are brought up to date here.
    CheckSelectItemCount();
}

void Wendlock2::CheckSelectItemCount()
{
    // The pending count is being done now; the key and mouse release handlers skip theirs until
    // ItemSell sets the flag again.
    rowClicked_ = false;
    selectedCount_ = SelectionRuns::RowCount(ListView1->selectionModel());
    // Properties, insert and the maps work on one row, so they need exactly one selected; delete
    // takes one or more.
    const bool one = selectedCount_ == 1;
    Edit_Prop->setEnabled(one);
    mnuPopup_Prop->setEnabled(one);
    Edit_Insert->setEnabled(one);
    mnuPopup_Ins->setEnabled(one);
    Edit_Del->setEnabled(selectedCount_ >= 1);
    mnuPopup_Del->setEnabled(selectedCount_ >= 1);
    if (one) {
        // With one row the map items depend on which maps can be used, so that is left to
        // Check_MapTool.
        Check_MapTool();
    } else {
        for (QAction* a :
             {Tool_MapFan_Active, Tool_Atras_Map, mnuPopup_Tool_MapFan_Active, mnuPopup_Tool_Atras_Map, mnuPopup_MapView})
            a->setEnabled(false);
        SetStatusBarEnable(QStringLiteral("MapView"), false);
    }
    StatusBar1->setPanel(QStringLiteral("SelCount"), QString::number(selectedCount_) + QStringLiteral("件(選択)"),
                         QString());
}

void Wendlock2::onCurrentRowChanged()
{
    // The row was moved by SetListView or SelectTraceRow, whose callers do the refreshing that is
    // wanted.
    if (rebuilding_ || stepping_)
        return;
    ItemSell();
}

void Wendlock2::ItemSell()
{
    // The map and property windows refreshed below may lead back here; such a nested call is
    // dropped.
    if (itemSellBusy_)
        return;
    itemSellBusy_ = true;
    rowClicked_ = true;
    const QModelIndex cur = ListView1->currentIndex();
    // The shared index and pointNameIndex_ are set before the windows are refreshed, since those
    // read their position through them.
    if (cur.isValid()) {
        SetPointNameIndex(cur.row());
        General::SelTraceIndex = cur.row();
    }
    if (General::MapFanViewOpen)
        Tool_MapFan_Active_Click();
    if (General::AtrasViewOpen)
        Tool_Atras_Map_Click();
    if (General::PointProp2Open) {
        SetPointProp();
        // Focus goes to the latitude degrees, so that after picking a row the user can type the
        // new position directly.
        if (auto* prop = WindowAs<PointProp2>(Windows::PointProp2))
            prop->PosiDataN(0)->setFocus();
    }
    itemSellBusy_ = false;
}

int Wendlock2::RowCount() const { return Model->rowCount(); }

// View rows and track indexes are the same numbers here; the function only checks the range and
// gives -1 outside it, so an empty track gives -1 for 0.
int Wendlock2::DataIndexOfRow(int viewRow) const { return viewRow >= 0 && viewRow < RowCount() ? viewRow : -1; }

int Wendlock2::RowOfDataIndex(int dataIndex) const { return DataIndexOfRow(dataIndex); }

int Wendlock2::CurrentDataIndex() const { return DataIndexOfRow(General::SelTraceIndex); }

int Wendlock2::StepRow(int delta)
{
    // Only the sign of delta counts: 5 moves one row down, like 1. At the first or last row, or
    // for 0, nothing moves and -1 comes back.
    const int to = General::SelTraceIndex + (delta < 0 ? -1 : 1);
    if (delta == 0 || DataIndexOfRow(to) < 0)
        return -1;
    SelectTraceRow(to);
    return to;
}

void Wendlock2::SelectTraceRow(int index)
{
    if (index < 0 || index >= Model->rowCount())
        return;
    // Keeps onCurrentRowChanged from running ItemSell, so the index and the name are set by hand
    // below. PointProp2::step then refreshes the boxes and maps itself, once.
    stepping_ = true;
    const QModelIndex idx = Model->index(index, 0);
    ListView1->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    ListView1->scrollTo(idx);
    General::SelTraceIndex = index;
    SetPointNameIndex(index);
    stepping_ = false;
}

void Wendlock2::SetStatusBar(const QString& pName, const QString& cText, const QString& cTip)
{
    StatusBar1->setPanel(pName, cText, cTip);
}

void Wendlock2::SetStatusBarEnable(const QString& pName, bool bflg) { StatusBar1->setPanelEnabled(pName, bflg); }

void Wendlock2::Set_UpDateFlg()
{
    if (General::DataLoading)
        return;
    // Asked about in closeEvent before the track is dropped. The title carries the mark for the
    // user, with the file path or, for a track without a file, the untitled text.
    upDateFlg_ = true;
    if (!General::TraceFilePath.isEmpty())
        setWindowTitle(AppTitle + QStringLiteral(" - ") + General::TraceFilePath + QStringLiteral(" - *更新*"));
    else
        setWindowTitle(AppTitle + QStringLiteral(" - 無題 - *更新*"));
}

// ------------------------------------------------------- editing commands

void Wendlock2::DataAdd()
{
    // The limit is tested before a row is made, so a full track stays as it is and only the
    // message appears.
    if (track_.PointName.size() >= General::MaxTrackPositions) {
        MsgBox(QStringLiteral("走行軌跡データは既に") + QString::number(General::MaxTrackPositions) +
                   QStringLiteral("件登録されています。"),
               Vb::OKOnly);
        return;
    }
    int r = -1;
    if (!TrackEdit::AddRow(track_, &r))
        return;
    // The new index is set before the rebuild, because SetListView makes the row at SelTraceIndex
    // current; set later, the list would still stand on the old row.
    General::SelTraceIndex = r;
    SetPointNameIndex(r);
    Set_UpDateFlg();
    SetListView();
}

void Wendlock2::AddInitialData() { TrackEdit::AddInitialData(track_, General::SelTraceIndex); }

void Wendlock2::DataIns()
{
    const int n = static_cast<int>(track_.PointName.size());
    const int p = General::SelTraceIndex;
    // Without rows, or without a current row, the new row goes at the end.
    if (n == 0 || p < 0 || p >= n) {
        DataAdd();
        return;
    }
    if (n >= General::MaxTrackPositions) {
        const QString q = QStringLiteral("走行軌跡データは既に") + QString::number(General::MaxTrackPositions) +
                          QStringLiteral("件登録されています。\r最後のデータ：") + track_.PointName.last() +
                          QStringLiteral("\rを削除し、新しいデータを挿入してもよろしいですか？");
        // A full track can take a new row only at the price of its last one, so this is asked
        // first, with No as the default button. An answer other than Yes changes nothing.
        if (MsgBox(q, Vb::YesNo | Vb::Critical | Vb::DefaultButton2, QStringLiteral("地点データの削除")) != Vb::Yes)
            return;
    }
    if (!TrackEdit::InsertRow(track_, p))
        return;
    Set_UpDateFlg();
    // SelTraceIndex is still p, so the rebuild makes the row that now stands at p current.
    SetListView();
}

void Wendlock2::DataDell()
{
    // An empty list or a missing current row leaves nothing to delete; the list and the count are
    // still refreshed after the message.
    if (Model->rowCount() == 0 || !ListView1->currentIndex().isValid()) {
        MsgBox(QStringLiteral("削除するデータを選択してください。"), Vb::Exclamation);
        SetListView();
        CheckSelectItemCount();
        return;
    }
    // Read once, before the question, so the rows counted for it and the rows deleted after it are
    // the same.
    const QList<std::pair<int, int>> runs = SelectionRuns::Runs(ListView1->selectionModel());
    selectedCount_ = SelectionRuns::RowCount(runs);
    // A single row is deleted without a question; from two rows on the user has to confirm, with
    // No as the default button.
    if (selectedCount_ > 1) {
        if (MsgBox(QStringLiteral("選択されている全てのデータを削除しても宜しいですか?"),
                   Vb::YesNo | Vb::Question | Vb::DefaultButton2) != Vb::Yes)
            return;
    }
    int removed = 0;
    {
        WindowKit::WaitCursor wait(this);
        // The selected runs are handed over together. Deleting them one by one from the top would
        // shift the rows below and make the later numbers wrong.
        removed = TrackEdit::DeleteRuns(track_, runs);
    }
    // Only a delete that removed something marks the track as changed.
    if (removed > 0)
        Set_UpDateFlg();
    SetListView();
    CheckSelectItemCount();
}

void Wendlock2::Edit_Sort_Click()
{
    const bool changed = TrackEdit::Reverse(track_);
    // After the reversal the old index would point at another position, so the list starts again
    // at the first row.
    General::SelTraceIndex = 0;
    if (changed)
        Set_UpDateFlg();
    SetListView();
    // The rebuild does not run the row handler, so the maps and the property window would go on
    // showing the position from before the reversal; ItemSell refreshes them.
    ItemSell();
}

void Wendlock2::Edit_Prop_Click()
{
    if (selectedCount_ != 1)
        return;
    // Loaded first and shown last, so that the boxes are filled before the window appears. A
    // failed load ends the command.
    if (!Windows::Load(Windows::PointProp2))
        return;
    SetPointProp();
    Windows::Show(Windows::PointProp2);
}

void Wendlock2::Edit_FileAdd_Click()
{
    // The chosen registered points go to the point editor, which flags,
    // rebuilds and keeps its own limit; the track itself does not change.
    QWidget* editor = Windows::Show(Windows::PointEditor);
    // The cast gives null when no window came back or it does not offer this interface; the
    // command then ends quietly.
    if (auto* adder = dynamic_cast<IPointFileAdd*>(editor))
        adder->RunFileAdd();
}

void Wendlock2::SetPointProp()
{
    auto* prop = WindowAs<PointProp2>(Windows::PointProp2);
    const int r = General::SelTraceIndex;
    // Only a row the track has (after every row is deleted there is none).
    if (!prop || r < 0 || r >= RowCount())
        return;
    // The title counts rows from 1: index 0 is shown as No.1.
    prop->PointFrame->setTitle(QStringLiteral("軌跡地点 No.") + QString::number(r + 1));
    const QStringList n = TrackEdit::BoxTexts(track_.PosiDataNList.value(r), false);
    const QStringList e = TrackEdit::BoxTexts(track_.PosiDataEList.value(r), true);
    for (int i = 0; i < 4; ++i) {
        prop->PosiDataN(i)->setText(n[i]);
        prop->PosiDataE(i)->setText(e[i]);
    }
    // Has to come last: filling the boxes fires textChanged, which enables Apply although the user
    // has typed nothing.
    prop->Command1->setEnabled(false);
}

void Wendlock2::SetPosiTable()
{
    const int r = General::SelTraceIndex;
    // A map can send a position when the track has no such row; both lists are written at r below,
    // so both lengths are tested.
    if (r < 0 || r >= track_.count() || r >= track_.PosiDataEList.size())
        return;
    // The map windows write tenths into the fourth boxes; the track counts
    // eightieths.
    posiN_[3]->setText(TrackEdit::TenthsTextToEightieths(posiN_[3]->text()));
    posiE_[3]->setText(TrackEdit::TenthsTextToEightieths(posiE_[3]->text()));
    const QString lat = General::TrcPosiHex(posiN_[0]->text(), posiN_[1]->text(), posiN_[2]->text(), posiN_[3]->text());
    const QString lon = General::TrcPosiHex(posiE_[0]->text(), posiE_[1]->text(), posiE_[2]->text(), posiE_[3]->text());
    // Compared before the lists are overwritten, so that picking the position the row already has
    // does not mark the track as changed.
    const bool changed = track_.PosiDataNList[r] != lat || track_.PosiDataEList[r] != lon;
    track_.PosiDataNList[r] = lat;
    track_.PosiDataEList[r] = lon;
    if (changed)
        Set_UpDateFlg();
    SetListView();
    // SetListView leaves the other windows alone, so the property window and the open maps get the
    // new position here.
    UpDateForm();
}

void Wendlock2::UpDateForm()
{
    if (General::PointProp2Open)
        SetPointProp();
    if (General::MapFanViewOpen)
        Tool_MapFan_Active_Click();
    if (General::AtrasViewOpen)
        Tool_Atras_Map_Click();
}

// ------------------------------------------------------------ map commands

QStringList Wendlock2::MapTextsOfCurrentRow() const
{
    // Latitude texts first, then longitude, in the order in which the map dispatch indexes them.
    return TrackEdit::MapTexts(track_.PosiDataNList.value(pointNameIndex_), false) +
           TrackEdit::MapTexts(track_.PosiDataEList.value(pointNameIndex_), true);
}

// The map commands, MapViewClick, Check_MapTool and Check_Tool are in
// Wendlock2Menus.cpp.

// ------------------------------------------------------ window and events

void Wendlock2::Form_Activate()
{
    Windows::SetMainStatusBar(QStringLiteral("EditType"), kCaption, QStringLiteral("走行軌跡データを編集します。"));
    // The window activated last receives the position picked on a map; the property window does
    // the same for itself.
    General::MapCallForm = this;
    const QClipboard* cb = QGuiApplication::clipboard();
    const bool text = cb && !cb->text().isEmpty();
    // The paste item is found by name and is enabled only while the clipboard holds text.
    WindowKit::SetEnabledByName(this, QStringLiteral("Edit_Past"), text);
    FirstActivate();
}

void Wendlock2::placeWindow()
{
    QWidget* frame = ChildPlacement::FrameOf(this);
    frame->move(Twips::ToPixels(loadLeft_), Twips::ToPixels(loadTop_));
    // Width and height are independent: a saved width with height -1 sets the width and keeps the
    // frame's present height.
    if (loadWidth_ >= 0 || loadHeight_ >= 0) {
        const int w = loadWidth_ >= 0 ? Twips::ToPixels(loadWidth_) : frame->width();
        const int h = loadHeight_ >= 0 ? Twips::ToPixels(loadHeight_) : frame->height();
        frame->resize(w, h);
    }
}

void Wendlock2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show applies the saved place and size; later ones must not undo what the user
    // has moved or resized.
    if (placed_)
        return;
    placed_ = true;
    placeWindow();
}

bool Wendlock2::event(QEvent* event)
{
    // Applies to a top-level window; as an MDI child this widget is not a window and the test is
    // false.
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(event);
}

void Wendlock2::SaveWindowLayout()
{
    // The frame is stored, not this widget, because placeWindow applies the values to the frame;
    // mixing the two would change the size by the border at each opening.
    const QWidget* frame = ChildPlacement::FrameOf(this);
    ChildPlacement::WriteTwips(QStringLiteral("TrLeft"), frame->x());
    ChildPlacement::WriteTwips(QStringLiteral("TrTop"), frame->y());
    ChildPlacement::WriteTwips(QStringLiteral("TrWidth"), frame->width());
    ChildPlacement::WriteTwips(QStringLiteral("TrHeight"), frame->height());
    for (int i = 0; i < 3; ++i)
        ChildPlacement::WriteTwips(QStringLiteral("TrColumnWidth%1").arg(i), ListView1->columnWidth(i));
}

void Wendlock2::closeEvent(QCloseEvent* event)
{
    // No step of the driving demonstration runs under the question; when
    // the editor stays open the run goes on.
    const bool stepPending = DriveTimer->isActive();
    DriveTimer->stop();
    if (upDateFlg_) {
        const int a = MsgBox(QStringLiteral("走行軌跡データが変更されています。\r"
                                            "終了すると変更したデータが保存されませんが\rよろしいですか？"),
                             Vb::YesNo | Vb::Question | Vb::DefaultButton2);
        if (a == Vb::No) {
            if (stepPending)
                DriveTimer->start();
            // An ignored close event keeps the window open, and returning here leaves the shared
            // flags, the other windows and the settings untouched.
            event->ignore();
            return;
        }
    }
    // The driving demonstration must not reach a closed editor.
    DriveStop = true;
    if (DriveStopWindow)
        DriveStopWindow->close();

    // The MapFan window stays open while the point editor is active; the Atras window is unloaded
    // in either case.
    if (!General::PointEditActive && General::MapFanViewOpen)
        Windows::Unload(General::ConfiguredMapFanWindow());
    if (General::AtrasViewOpen)
        Windows::Unload(General::ConfiguredAtrasWindow());
    // The property window's closeEvent points MapCallForm at the trace editor, so it has to be
    // unloaded before MapCallForm gets its final value below.
    if (General::PointProp2Open)
        Windows::Unload(Windows::PointProp2);
    {
        // Place, size, columns and the file name: one save of the settings file.
        const General::SettingsBatch batch;
        SaveWindowLayout();
        // A track without a file is stored as the marker text, which keeps it apart from a path.
        General::WriteSetting(QStringLiteral("TrLastName"),
                              General::TraceFilePath.isEmpty() ? QStringLiteral("@NONE@") : General::TraceFilePath);
    }
    General::TraceEditOpen = false;
    // No reference to this window outlives it.
    General::MapCallForm = General::PointEditActive ? Windows::Find(Windows::PointEditor) : nullptr;
    event->accept();
}

bool Wendlock2::eventFilter(QObject* watched, QEvent* event)
{
    // Apart from the map panel's left press, the events go on to the base class after the handler,
    // so the list still does its own selecting and scrolling.
    if (watched == ListView1->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            listMouseRelease();
            break;
        case QEvent::MouseButtonDblClick:
            // Edit_Prop_Click itself requires a single selected row, so a double click with more
            // selected does nothing.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Edit_Prop_Click();
            break;
        default:
            break;
        }
    } else if (watched == ListView1) {
        if (event->type() == QEvent::KeyRelease)
            listKeyRelease(static_cast<QKeyEvent*>(event));
    } else if (watched == StatusBar1->panel(QStringLiteral("MapView"))) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            mapViewPanelClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Wendlock2::listKeyRelease(QKeyEvent* e)
{
    if (keyBusy_)
        return;
    keyBusy_ = true;
    // The mask drops other modifiers such as the keypad flag, so arrows on the numeric keypad
    // count as plain keys.
    const Qt::KeyboardModifiers held = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int key = e->key();
    // Runs for a plain movement key only; with Shift, Ctrl or Alt held the count is left to the
    // selectionChanged handler.
    if (!held && key != Qt::Key_Shift && key != Qt::Key_Control) {
        switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            // rowClicked_ tells that ItemSell has run since the last count, so a key that moved
            // nothing causes no recount.
            if (rowClicked_)
                CheckSelectItemCount();
            break;
        default:
            break;
        }
    }
    keyBusy_ = false;
}

void Wendlock2::listMousePress(QMouseEvent* e)
{
    if (pressBusy_)
        return;
    pressBusy_ = true;
    // The commands of the popup work on selected rows, so without a selection it does not open.
    if (e->button() == Qt::RightButton && ListView1->selectionModel()->hasSelection())
        mnuPopup->popup(e->globalPosition().toPoint());
    pressBusy_ = false;
}

void Wendlock2::listMouseRelease()
{
    if (releaseBusy_)
        return;
    releaseBusy_ = true;
    if (rowClicked_)
        CheckSelectItemCount();
    releaseBusy_ = false;
}

void Wendlock2::mapViewPanelClick()
{
    QLabel* panel = StatusBar1->panel(QStringLiteral("MapView"));
    // Works as a button only while it shows its normal caption and is enabled.
    if (!panel || panel->text() != kMapViewText || !panel->isEnabled())
        return;
    panel->setFrameShadow(QFrame::Sunken);
    // Disabled while the map is being opened, so a second press fails the isEnabled test above.
    panel->setEnabled(false);
    MapViewClick();
    // A refused map leaves the panel disabled; otherwise it comes back up.
    if (General::DefaultMapAvailable())
        panel->setEnabled(true);
    panel->setFrameShadow(QFrame::Raised);
}
