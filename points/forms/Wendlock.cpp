/*
 * Drives the list window in which registered points are added, changed, deleted and reordered.
 * Commands change PointList_, SetListView turns it into rows_, and the model and its sorting proxy
 * show rows_ in the table. Rows have two numberings: the data index in PointList_
 * (General::SelPointIndex) and the view row after sorting (General::SelItemNo, counted from 1).
 * The proxy converts between them. A selection change sets the current point, and UpDateForm then
 * refreshes the open map and property windows. Busy flags keep the selection signals from
 * re-entering while the code itself moves the selection.
 */
#include "points/forms/Wendlock.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/ListModel.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/SortCycleProxy.h"
#include "core/forms/PositionBoxes.h"
#include "core/forms/SelectionRuns.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "points/PointEdits.h"
#include "points/forms/AutoSetForm.h"
#include "points/forms/PointProp.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Designed and smallest sizes of the window, in twips.
constexpr int DesignWidth = 9630;
// A twip is 1/1440 inch, so 5085 twips are about 3.5 inches, or 339 pixels at 96 dpi. The design
// size is used where the settings hold no size.
constexpr int DesignHeight = 5085;
constexpr int MinWidth = 5085;
constexpr int MinHeight = 2970;

// Serves as caption and as condition: statusPanelClicked reacts only while the panel shows exactly
// this text, so a panel relabelled through SetStatusBar stops opening maps.
const QString MapViewText = QStringLiteral("地図表示");

// The texts of the name, reading, date and telephone columns stand left,
// the others (cells and captions alike) centred.
int columnAlignment(int column)
{
    // Relies on the column order: a new column gets its alignment from being placed before or
    // after ColMark.
    return column < Points::ColMark ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
}

// The list model with the first column editable in place.
class PointListModel : public ListModel {
public:
    using ListModel::ListModel;
    // Receives a finished edit with the source row, which is the index into PointList_. Without a
    // handler setData refuses the edit.
    std::function<void(int row, const QString& text)> onEdit;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return columnAlignment(section);
        return ListModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = ListModel::flags(index);
        if (index.isValid() && index.column() == Points::ColName)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole || index.column() != Points::ColName || !onEdit)
            return false;
        // The handler must store the text before dataChanged goes out, because views answer that
        // signal by reading the cell again.
        onEdit(index.row(), value.toString());
        Q_EMIT dataChanged(index, index);
        return true;
    }
};

// The four row icons: avoid area, refused entry, home, ordinary point.
QIcon rowIcon(int icon)
{
    // Each icon is drawn once, on first use, and then shared by the rows. It cannot be drawn
    // during static initialisation, since QPixmap needs the running GUI application.
    static QIcon icons[5];
    // An unknown number falls back to the ordinary icon, which also keeps the array index in
    // range: 0 and 7 both give IconOrdinary.
    if (icon < 1 || icon > 4)
        icon = Points::IconOrdinary;
    if (icons[icon].isNull()) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        switch (icon) {
        case Points::IconAvoid:
            p.setBrush(QColor(220, 40, 40));
            p.setPen(Qt::NoPen);
            p.drawEllipse(2, 2, 12, 12);
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(5, 8, 11, 8);
            break;
        case Points::IconRefused:
            p.setPen(QPen(QColor(120, 120, 120), 2));
            p.drawLine(3, 3, 13, 13);
            p.drawLine(13, 3, 3, 13);
            break;
        case Points::IconHome: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 200));
            const QPointF roof[3] = {{8, 1}, {15, 8}, {1, 8}};
            p.drawPolygon(roof, 3);
            p.drawRect(3, 8, 10, 7);
            break;
        }
        default:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 150, 60));
            p.drawEllipse(4, 4, 8, 8);
            break;
        }
        // Painting has to end before the pixmap is copied into the icon.
        p.end();
        icons[icon] = QIcon(pm);
    }
    return icons[icon];
}

}  // namespace

Wendlock::Wendlock(QWidget* parent) : QWidget(parent)
{
    setObjectName(Windows::PointEditor);
    setFont(Fonts::MsGothic(9));

    // Load, step by step.
    General::PointEditActive = true;
    upDateFlg_ = false;
    FirstProc = true;
    General::MapTransferring = true;
    // While this is set, Set_UpDateFlg returns at once, so filling the window during load does not
    // mark the data as changed.
    General::DataLoading = true;

    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A click on an already selected row or the edit key starts renaming. Double click is left out
    // because it opens the property window.
    ListView1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    ListView1->setShowGrid(false);
    ListView1->setWordWrap(false);
    // Sorting goes through ColumnClick and the proxy, so the view's own sorting stays off. The
    // header must still be clickable to send sectionClicked.
    ListView1->setSortingEnabled(false);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
    ListView1->horizontalHeader()->setSectionsClickable(true);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->horizontalHeader()->setStretchLastSection(false);
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* model = new PointListModel(this);
    model->onEdit = [this](int row, const QString& text) { labelEdited(row, text); };
    model_ = model;
    model_->setHeaders(Points::ColumnCaptions());
    // Row count and cells are read from rows_ on demand, so rows_ has to be replaced before
    // model_->rebuild() is called and must keep its length between rebuilds.
    model_->setRowCountFn([this] { return static_cast<int>(rows_.size()); });
    model_->setCellFn([this](int row, int column, int role) -> QVariant {
        if (row < 0 || row >= rows_.size())
            return {};
        const Points::ListRow& r = rows_[row];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return r.cells.value(column);
        case Qt::DecorationRole:
            return column == Points::ColName ? QVariant(rowIcon(r.icon)) : QVariant();
        case Qt::TextAlignmentRole:
            return columnAlignment(column);
        case Qt::UserRole:
            return r.icon;
        default:
            return {};
        }
    });
    proxy_ = new SortCycleProxy(this);
    proxy_->setSourceModel(model_);
    ListView1->setModel(proxy_);

    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this, &Wendlock::ColumnClick);
    // setModel gives the view a new selection model, so the selection connections have to be made
    // after it. Setting another model later would leave them on the old one.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { currentRowChanged(); });
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { listSelectionChanged(); });
    connect(ListView1, &QTableView::doubleClicked, this, [this] { Edit_Prop_Click(); });
    connect(ListView1, &QTableView::customContextMenuRequested, this, &Wendlock::showPopup);

    StatusBar1 = new KeyedStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(QStringLiteral("GroupName"), QString(), QStringLiteral("グループ名称を表示します。"), 0, 1);
    StatusBar1->addPanel(QStringLiteral("Version"), QString(), QStringLiteral("地点データのバージョンを表示します。"), 70);
    StatusBar1->addPanel(QStringLiteral("DataCount"), QStringLiteral("0件"), QStringLiteral("データ件数を表示します。"), 50);
    StatusBar1->addPanel(QStringLiteral("SelCount"), QStringLiteral("0件(選択)"),
                         QStringLiteral("選択されているデータ件数を表示します。"), 80);
    StatusBar1->addPanel(QStringLiteral("ResCount"), QStringLiteral("0件(回避地)"),
                         QStringLiteral("回避地の設定件数を表示します。"), 90);
    QLabel* mapPanel = StatusBar1->addPanel(QStringLiteral("MapView"), MapViewText, QStringLiteral("地図を表示します。"), 60);
    mapPanel->setFrameShadow(QFrame::Raised);
    mapPanel->setAlignment(Qt::AlignCenter);
    // QLabel has no click signal, so eventFilter watches these three panels and tells them apart
    // by object name.
    for (const char* key : {"GroupName", "Version", "MapView"})
        StatusBar1->panel(QLatin1String(key))->installEventFilter(this);

    // The hidden frame with the position boxes a map window fills.
    MainFrame = new QFrame(this);
    MainFrame->setObjectName(QStringLiteral("MainFrame"));
    // A map window reaches these boxes through PosiDataN and PosiDataE and then calls
    // SetPosiTable, which reads them back into the current point.
    PositionBoxes::MakeHidden(MainFrame, posiDataN_, posiDataE_);
    MainFrame->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ListView1, 1);
    layout->addWidget(StatusBar1);

    // buildActions has to run first, because buildPopup copies the texts of the Edit_Type actions.
    buildActions();
    buildPopup();
    buildMenus();
    layout->setMenuBar(MenuBar);
    setupFileCommands();

    setWindowTitle(QStringLiteral("地点登録データ"));
    Check_Tool();
    // The stored sizes must be loaded before the resize and the column loop below, which read
    // them. The position is applied later, at the first show.
    loadSettings();
    setMinimumSize(Twips::ToPixels(MinWidth), Twips::ToPixels(MinHeight));
    resize(Twips::ToPixels(widthTw_ >= 0 ? widthTw_ : DesignWidth),
           Twips::ToPixels(heightTw_ >= 0 ? heightTw_ : DesignHeight));
    for (int i = 0; i < Points::ColumnCount; ++i)
        ListView1->horizontalHeader()->resizeSection(i, Twips::ToPixels(columnTw_.value(i)));
}

// Closing already moves the map target elsewhere. This covers destruction without a close event,
// so that the map target does not name a deleted window.
Wendlock::~Wendlock()
{
    if (General::MapCallForm == this)
        General::MapCallForm.clear();
}

void Wendlock::buildActions()
{
    Edit_Add = WindowKit::MakeAction(this, QStringLiteral("Edit_Add"), QStringLiteral("追加(&A)"));
    Edit_Add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Edit_Insert = WindowKit::MakeAction(this, QStringLiteral("Edit_Insert"), QStringLiteral("挿入(&I)"));
    Edit_Insert->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    Edit_Del = WindowKit::MakeAction(this, QStringLiteral("Edit_Del"), QStringLiteral("削除(&D)"));
    Edit_Del->setShortcut(QKeySequence(Qt::Key_Delete));
    const QString typeCaptions[3] = {QStringLiteral("「自宅」にする(&H)"), QStringLiteral("「回避地」にする(&K)"),
                                     QStringLiteral("「普通の地点」にする(&N)")};
    // The index is the kind handed to Points::SetKind: 0 home, 1 avoid area, 2 ordinary point. The
    // captions must stay in that order.
    for (int i = 0; i < 3; ++i) {
        Edit_Type[i] = WindowKit::MakeAction(this, WindowKit::Indexed("Edit_Type", i), typeCaptions[i]);
        connect(Edit_Type[i], &QAction::triggered, this, [this, i] { Edit_Type_Click(i); });
    }
    Edit_Move = WindowKit::MakeAction(this, QStringLiteral("Edit_Move"), QStringLiteral("並び替え(&M)..."));
    const QString autoCaptions[3] = {QStringLiteral("マーク(&M)..."), QStringLiteral("立体マーク'(&S)..."),
                                     QStringLiteral("効果音(&W)...")};
    for (int i = 0; i < 3; ++i) {
        Edit_AutoItem[i] = WindowKit::MakeAction(this, WindowKit::Indexed("Edit_AutoItem", i), autoCaptions[i]);
        connect(Edit_AutoItem[i], &QAction::triggered, this, [this, i] { Edit_AutoItem_Click(i); });
    }
    Edit_FileAdd = WindowKit::MakeAction(this, QStringLiteral("Edit_FileAdd"), QStringLiteral("ﾌｧｲﾙから追加(&F)..."));
    Edit_Prop = WindowKit::MakeAction(this, QStringLiteral("Edit_Prop"), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."));
    Edit_Prop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));

    connect(Edit_Add, &QAction::triggered, this, &Wendlock::DataAdd);
    connect(Edit_Insert, &QAction::triggered, this, &Wendlock::DataIns);
    connect(Edit_Del, &QAction::triggered, this, &Wendlock::DataDell);
    connect(Edit_Move, &QAction::triggered, this, &Wendlock::Edit_Move_Click);
    connect(Edit_FileAdd, &QAction::triggered, this, &Wendlock::Edit_FileAdd_Click);
    connect(Edit_Prop, &QAction::triggered, this, &Wendlock::Edit_Prop_Click);

    // The shortcuts work inside this window while no menu bar holds them.
    for (QAction* a : {Edit_Add, Edit_Insert, Edit_Del, Edit_Prop}) {
        // With the default window-wide context, Delete or Ctrl+B could also fire from another
        // child window of the same main window. The narrower context works only for a widget that
        // owns the action, hence addAction.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
}

// The popup has its own actions beside those of the Edit menu, connected to the same slots.
// Enabling is therefore done in pairs, as in SetListView and CheckSelectItemCount; changing only
// one of a pair lets menu and popup disagree.
void Wendlock::buildPopup()
{
    mnuPopup = new QMenu(QStringLiteral("_PopUp"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    auto item = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    mnuPopup_Add = item(mnuPopup, QStringLiteral("mnuPopup_Add"), QStringLiteral("追加(&A)"));
    mnuPopup_Ins = item(mnuPopup, QStringLiteral("mnuPopup_Ins"), QStringLiteral("挿入(&I)"));
    mnuPopup_Del = item(mnuPopup, QStringLiteral("mnuPopup_Del"), QStringLiteral("削除(&D)"));
    mnuPopup->addSeparator();
    QMenu* typeMenu = mnuPopup->addMenu(QStringLiteral("種別"));
    typeMenu->setObjectName(QStringLiteral("mnuPopup_Type_Menu"));
    // A submenu's entry in its parent is a separate QAction, so it is given the same name to be
    // found by.
    typeMenu->menuAction()->setObjectName(typeMenu->objectName());
    for (int i = 0; i < 3; ++i) {
        mnuPopup_Type[i] = item(typeMenu, WindowKit::Indexed("mnuPopup_Type", i), Edit_Type[i]->text());
        connect(mnuPopup_Type[i], &QAction::triggered, this, [this, i] { Edit_Type_Click(i); });
    }
    mnuPopup->addSeparator();
    mnuPopup_Edit_Move = item(mnuPopup, QStringLiteral("mnuPopup_Edit_Move"), QStringLiteral("並び替え(&M)..."));
    QMenu* autoMenu = mnuPopup->addMenu(QStringLiteral("一括設定"));
    autoMenu->setObjectName(QStringLiteral("mnuPopup_Edit_Auto"));
    autoMenu->menuAction()->setObjectName(autoMenu->objectName());
    const QString autoCaptions[3] = {QStringLiteral("マーク(&M)..."), QStringLiteral("立体マーク(&S)..."),
                                     QStringLiteral("効果音(&W)...")};
    for (int i = 0; i < 3; ++i) {
        mnuPopup_Edit_AutoItem[i] = item(autoMenu, WindowKit::Indexed("mnuPopup_Edit_AutoItem", i), autoCaptions[i]);
        connect(mnuPopup_Edit_AutoItem[i], &QAction::triggered, this, [this, i] { Edit_AutoItem_Click(i); });
    }
    mnuPopup_Edit_FileAdd = item(mnuPopup, QStringLiteral("mnuPopup_Edit_FileAdd"), QStringLiteral("ﾌｧｲﾙから追加(&F)..."));
    mnuPopup->addSeparator();
    mnuPopup_MapView = item(mnuPopup, QStringLiteral("mnuPopup_MapView"), QStringLiteral("地図表示(&M)..."));
    buildPopupToolMenu();
    mnuPopup->addSeparator();
    mnuPopup_Prop = item(mnuPopup, QStringLiteral("mnuPopup_Prop"), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."));
    mnuPopup->setDefaultAction(mnuPopup_Prop);

    connect(mnuPopup_Add, &QAction::triggered, this, &Wendlock::DataAdd);
    connect(mnuPopup_Ins, &QAction::triggered, this, &Wendlock::DataIns);
    connect(mnuPopup_Del, &QAction::triggered, this, &Wendlock::DataDell);
    connect(mnuPopup_Edit_Move, &QAction::triggered, this, &Wendlock::Edit_Move_Click);
    connect(mnuPopup_Edit_FileAdd, &QAction::triggered, this, &Wendlock::Edit_FileAdd_Click);
    connect(mnuPopup_MapView, &QAction::triggered, this, &Wendlock::MapViewClick);
    connect(mnuPopup_Prop, &QAction::triggered, this, &Wendlock::Edit_Prop_Click);
}

// --- placement and settings ----------------------------------------------------

QWidget* Wendlock::frame() const { return ChildPlacement::FrameOf(const_cast<Wendlock*>(this)); }

void Wendlock::loadSettings()
{
    leftTw_ = ChildPlacement::SettingTwips(QStringLiteral("Left"), 0);
    topTw_ = ChildPlacement::SettingTwips(QStringLiteral("Top"), 0);
    // A negative size means that none is stored, and the design size is used instead. Left and Top
    // need no such mark, as their default is simply 0.
    widthTw_ = ChildPlacement::SettingTwips(QStringLiteral("Width"), -1);
    heightTw_ = ChildPlacement::SettingTwips(QStringLiteral("Height"), -1);
    columnTw_.clear();
    const QVector<int>& defaults = Points::DefaultColumnWidths();
    for (int i = 0; i < Points::ColumnCount; ++i) {
        const QString v = General::GetSetting(QStringLiteral("ColumnWidth%1").arg(i), QString::number(defaults[i]));
        // A header section cannot have a negative width, so a stored -300 becomes 0.
        columnTw_.append(std::max(0, static_cast<int>(General::Val(v))));
    }
}

// Works on frame(), the same widget that SaveWindowSettings measures, so the stored numbers are
// applied to what they were taken from.
void Wendlock::applyPlacement()
{
    QWidget* f = frame();
    const int minW = Twips::ToPixels(MinWidth), minH = Twips::ToPixels(MinHeight);
    f->setMinimumSize(std::max(f->minimumWidth(), minW), std::max(f->minimumHeight(), minH));
    const int w = Twips::ToPixels(widthTw_ >= 0 ? widthTw_ : DesignWidth);
    const int h = Twips::ToPixels(heightTw_ >= 0 ? heightTw_ : DesignHeight);
    f->move(Twips::ToPixels(leftTw_), Twips::ToPixels(topTw_));
    // A stored width of 3000 twips is below MinWidth, so the frame opens at the pixel width of
    // 5085 twips.
    f->resize(std::max(w, minW), std::max(h, minH));
}

void Wendlock::SaveWindowSettings()
{
    const QWidget* f = frame();
    // For a top-level window move() places the outer border, while geometry() excludes that
    // border. Storing geometry() there would make the window drift by the border's width at each
    // opening.
    const QRect g = f->isWindow() ? f->frameGeometry() : f->geometry();
    ChildPlacement::WriteTwips(QStringLiteral("Left"), g.x());
    ChildPlacement::WriteTwips(QStringLiteral("Top"), g.y());
    ChildPlacement::WriteTwips(QStringLiteral("Width"), f->width());
    ChildPlacement::WriteTwips(QStringLiteral("Height"), f->height());
    for (int i = 0; i < Points::ColumnCount; ++i)
        ChildPlacement::WriteTwips(QStringLiteral("ColumnWidth%1").arg(i), ListView1->horizontalHeader()->sectionSize(i));
}

void Wendlock::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show places the frame; a later one must not undo the user's own moving and
    // resizing. The constructor would be too early, because the registered factory creates the
    // window without a parent.
    if (placed_)
        return;
    placed_ = true;
    applyPlacement();
}

bool Wendlock::event(QEvent* event)
{
    // A top-level window learns of its activation here. Inside an MDI subwindow the event is not
    // used, since Qt also passes it to child widgets when the main window as a whole becomes
    // active.
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow*>(parentWidget()))
        Form_Activate();
    return QWidget::event(event);
}

void Wendlock::Form_Activate()
{
    Windows::SetMainStatusBar(QStringLiteral("EditType"), QStringLiteral("地点登録"),
                              QStringLiteral("地点登録データを編集します。"));
    // Taken again at each activation, because the property window or the other editor may have
    // become the map target in between.
    General::MapCallForm = this;
    FirstActivation();
}

void Wendlock::closeEvent(QCloseEvent* event)
{
    // A close event that follows an accepted close passes without asking or saving a second time.
    if (unloaded_) {
        event->accept();
        return;
    }
    if (upDateFlg_) {
        // No is the default button, so Enter keeps the window open. Refusing leaves everything as
        // it was, because the question comes before the first unload.
        const int answer = MsgBox(QStringLiteral("地点登録データが変更されています。\r"
                                                 "終了すると変更したデータが保存されませんが\r"
                                                 "よろしいですか？"),
                                  Vb::YesNo | Vb::Question | Vb::DefaultButton2);
        if (answer != Vb::Yes) {
            event->ignore();
            return;
        }
    }
    // The map windows are shared with the trace editor, so they are unloaded only while that
    // editor is not open.
    if (!General::TraceEditOpen) {
        if (General::MapFanViewOpen)
            Windows::Unload(General::ConfiguredMapFanWindow());
        if (General::AtrasViewOpen)
            Windows::Unload(General::ConfiguredAtrasWindow());
    }
    // The property window writes into this editor's point list, so it must not outlive the editor.
    if (General::PointPropOpen)
        Windows::Unload(Windows::PointProp);
    {
        // Place, size, columns and the file name: one save of the settings file.
        const General::SettingsBatch batch;
        SaveWindowSettings();
        General::WriteSetting(QStringLiteral("LastName"),
                              PointEditFile.isEmpty() ? QStringLiteral("@NONE@") : PointEditFile);
    }
    General::PointEditActive = false;
    // Maps picked from now on go to the other editor while it is open.
    General::MapCallForm = General::TraceEditOpen ? Windows::Find(Windows::TraceEditor) : nullptr;
    unloaded_ = true;
    event->accept();
}

// --- the list ---------------------------------------------------------------------

void Wendlock::SetListView()
{
    WindowKit::WaitCursor wait(this);
    // Rebuilding moves the selection and so fires the selection signals. With this flag set their
    // handlers return at once and do not take half-built rows for the user's choice.
    rebuilding_ = true;
    avoidAreaCount_ = 0;
    const int n = PointList_.count();
    QStringList messages;
    if (n == 0) {
        // An empty list has no current point; the counts and items follow it.
        rows_.clear();
        model_->rebuild();
        General::SelPointIndex = -1;
    } else {
        for (int i = 0; i < 3; ++i) {
            Edit_Type[i]->setEnabled(true);
            mnuPopup_Type[i]->setEnabled(true);
        }
        Points::RebuildResult r = Points::RebuildRows(PointList_);
        // The new rows stand in PointList_ order, so rows_[i] belongs to point i whatever the sort
        // shows.
        rows_ = std::move(r.rows);
        avoidAreaCount_ = r.avoidAreaCount;
        messages = r.messages;
        if (r.homeCount > 0) {
            Edit_Type[0]->setEnabled(false);
            mnuPopup_Type[0]->setEnabled(false);
        }
        model_->rebuild();

        // The current row.
        int current = General::SelPointIndex;
        if (current >= n) {
            // The current point is gone: the first point in data order
            // becomes current (its row, wherever the sort shows it).
            current = 0;
            General::SelPointIndex = 0;
        }
        // SelPointIndex keeps its meaning when the sort changes, but SelItemNo does not, so it is
        // worked out again from the row the proxy now gives the point.
        const int viewRow = proxy_->viewRowOf(current);
        if (viewRow >= 0) {
            General::SelItemNo = viewRow + 1;
            const QModelIndex idx = proxy_->index(viewRow, 0);
            ListView1->selectionModel()->setCurrentIndex(
                idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            ListView1->scrollTo(idx);
        } else {
            // The current point has no row in the view, so nothing may stay selected.
            // CheckSelectItemCount then counts 0 and disables the commands that need a row.
            ListView1->selectionModel()->clear();
        }
    }
    const bool room = n < General::MaxPoints;
    Edit_Add->setEnabled(room);
    Edit_Insert->setEnabled(room);
    mnuPopup_Add->setEnabled(room);
    mnuPopup_Ins->setEnabled(room);
    if (avoidAreaCount_ > 4) {
        Edit_Type[1]->setEnabled(false);
        mnuPopup_Type[1]->setEnabled(false);
    }
    StatusBar1->setPanel(QStringLiteral("DataCount"), QStringLiteral("%1件").arg(n), QString());
    StatusBar1->setPanel(QStringLiteral("ResCount"), QStringLiteral("%1件(回避地)").arg(avoidAreaCount_), QString());
    rebuilding_ = false;

    // Shown only when the list is complete and the flag is cleared, because a modal message box
    // runs its own event loop and events can reach this window meanwhile.
    for (const QString& m : messages)
        MsgBox(m, Vb::Exclamation);

    // The selection signals were ignored during the rebuild, so the count has to be taken here.
    CheckSelectItemCount();
    if (n > 0) {
        if (General::PointPropOpen)
            SetPointProp();
        if (General::MapFanViewOpen)
            Tool_MapFan_Active_Click();
        if (General::AtrasViewOpen)
            Tool_Atras_Map_Click();
    }
}

void Wendlock::CheckSelectItemCount()
{
    WindowKit::WaitCursor wait(this);
    int viewRow = -1;
    selectedCount_ = SelectionRuns::RowCount(ListView1->selectionModel(), &viewRow);
    const bool one = selectedCount_ == 1;
    if (one && !rebuilding_) {
        // With one row selected, that row is the current point.
        const int data = DataIndexOfRow(viewRow);
        // The selected row can differ from the current one: with rows 2 and 5 selected, Ctrl+click
        // on 5 leaves 2 selected but 5 current, and row 2 is taken here. If currentRowChanged has
        // already stored the row, the indexes are equal and the followers are not refreshed again.
        if (data != General::SelPointIndex && validIndex(data)) {
            General::SelPointIndex = data;
            General::SelItemNo = viewRow + 1;
            UpDateForm();
        }
    }
    const int cur = General::SelPointIndex;
    const bool avoid = Points::IsAvoidPoint(PointList_, cur);
    const bool home = Points::IsHomePoint(PointList_, cur);

    // Properties and Insert need one definite point, so no selection or several rows disable them.
    // Delete accepts any number from 1.
    Edit_Prop->setEnabled(one);
    mnuPopup_Prop->setEnabled(one);
    Edit_Insert->setEnabled(one);
    mnuPopup_Ins->setEnabled(one);
    Edit_Del->setEnabled(selectedCount_ >= 1);
    mnuPopup_Del->setEnabled(selectedCount_ >= 1);
    if (!one) {
        Edit_Type[0]->setEnabled(false);
        mnuPopup_Type[0]->setEnabled(false);
    }
    Edit_Type[1]->setEnabled(one && !avoid);
    mnuPopup_Type[1]->setEnabled(one && !avoid);
    // An ordinary point has nothing to turn back, so this item needs a home or avoid point.
    Edit_Type[2]->setEnabled(one && (home || avoid));
    mnuPopup_Type[2]->setEnabled(one && (home || avoid));
    if (one) {
        Check_MapTool();
    } else {
        for (QAction* a : {Tool_MapFan_Active, Tool_Atras_Map, mnuPopup_Tool_MapFan_Active, mnuPopup_Tool_Atras_Map,
                           mnuPopup_MapView})
            a->setEnabled(false);
        StatusBar1->setPanelEnabled(QStringLiteral("MapView"), false);
    }
    StatusBar1->setPanel(QStringLiteral("SelCount"), QStringLiteral("%1件(選択)").arg(selectedCount_), QString());
}

void Wendlock::currentRowChanged()
{
    // rebuilding_ keeps out the moves made by SetListView and StepSelection, whose callers look
    // after the current point themselves. rowClickBusy_ keeps out a change raised while UpDateForm
    // is refreshing the followers.
    if (rebuilding_ || rowClickBusy_)
        return;
    rowClickBusy_ = true;
    const QModelIndex cur = ListView1->selectionModel()->currentIndex();
    if (cur.isValid()) {
        General::SelItemNo = cur.row() + 1;
        // The proxy's source row is the data index: a click on view row 2 that shows point 7 gives
        // SelItemNo 3 and SelPointIndex 7.
        General::SelPointIndex = proxy_->mapToSource(cur).row();
        UpDateForm();
    }
    rowClickBusy_ = false;
}

void Wendlock::listSelectionChanged()
{
    // Every change of the selection, by mouse or keyboard, is counted at once.
    if (rebuilding_ || countBusy_)
        return;
    // A selection change raised from within the count is ignored instead of starting another
    // count.
    countBusy_ = true;
    CheckSelectItemCount();
    countBusy_ = false;
}

void Wendlock::ColumnClick(int column)
{
    if (column < 0 || column >= Points::ColumnCount)
        return;
    // The current point is kept by data index, so it stays current in whatever row the new order
    // gives it.
    if (proxy_->columnClicked(column))
        SetListView();
}

void Wendlock::showPopup(const QPoint& pos)
{
    if (!ListView1->selectionModel()->hasSelection())
        return;
    // The position is relative to the viewport, which starts below the header. Mapping it from the
    // table itself would put the menu too high by the header's height.
    mnuPopup->popup(ListView1->viewport()->mapToGlobal(pos));
}

// The model passes a source row, so no conversion from the view is needed. The name goes into
// PointList_ and into the row already built, which spares a full SetListView.
void Wendlock::labelEdited(int dataIndex, const QString& text)
{
    if (!validIndex(dataIndex) || dataIndex >= rows_.size())
        return;
    const bool changed = PointList_.PointName[dataIndex] != text;
    PointList_.PointName[dataIndex] = text;
    rows_[dataIndex].cells[Points::ColName] = text;
    UpDateForm();
    // An edit finished with the same text still refreshes the followers but does not mark the data
    // as changed.
    if (changed)
        Set_UpDateFlg();
}

QList<int> Wendlock::SelectedDataIndexes() const
{
    QList<int> out;
    for (int viewRow : SelectionRuns::Rows(SelectionRuns::Runs(ListView1->selectionModel())))
        out.append(DataIndexOfRow(viewRow));
    // The view order depends on the sort, so the result is put into data order: view rows showing
    // points 7, 2 and 5 give 2, 5, 7.
    std::sort(out.begin(), out.end());
    return out;
}

void Wendlock::SelectDataIndexes(const QList<int>& indexes)
{
    QItemSelectionModel* sm = ListView1->selectionModel();
    QItemSelection selection;
    for (int i : indexes) {
        const int v = proxy_->viewRowOf(i);
        if (v >= 0)
            selection.select(proxy_->index(v, 0), proxy_->index(v, Points::ColumnCount - 1));
    }
    // NoUpdate moves only the current row, which makes the first given point current through
    // currentRowChanged. The selection is then replaced in one call, so the old and new rows are
    // never counted together.
    if (!indexes.isEmpty() && proxy_->viewRowOf(indexes.first()) >= 0)
        sm->setCurrentIndex(proxy_->index(proxy_->viewRowOf(indexes.first()), 0), QItemSelectionModel::NoUpdate);
    sm->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Wendlock::RowIconOf(int dataIndex) const
{
    // 0 lies outside the icon numbers 1 to 4 and means that there is no such row.
    return dataIndex >= 0 && dataIndex < rows_.size() ? rows_[dataIndex].icon : 0;
}

QString Wendlock::ViewText(int viewRow, int column) const
{
    return proxy_->index(viewRow, column).data().toString();
}

// --- status bar -------------------------------------------------------------------

void Wendlock::SetStatusBar(const QString& pName, const QString& cText, const QString& cTip)
{
    StatusBar1->setPanel(pName, cText, cTip);
}

void Wendlock::SetStatusBarEnable(const QString& pName, bool bflg) { StatusBar1->setPanelEnabled(pName, bflg); }

bool Wendlock::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        // As with a button, the release counts only inside the label, so dragging off it before
        // letting go cancels the click.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            statusPanelClicked(label->objectName());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            statusPanelDoubleClicked(label->objectName());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Wendlock::statusPanelClicked(const QString& key)
{
    QLabel* p = StatusBar1->panel(key);
    if (key != QLatin1String("MapView") || !p || p->text() != MapViewText || !p->isEnabled())
        return;
    p->setFrameShadow(QFrame::Sunken);
    p->setEnabled(false);
    // A refused map leaves the panel disabled until the next Check_MapTool.
    const bool shown = showDefaultMap();
    // The panel is looked up again after the map call and is touched only if the status bar still
    // holds the same label.
    if (StatusBar1->panel(key) == p) {
        p->setEnabled(shown);
        p->setFrameShadow(QFrame::Raised);
    }
}

void Wendlock::statusPanelDoubleClicked(const QString& key)
{
    if (key == QLatin1String("Version") || key == QLatin1String("GroupName"))
        File_Prop_Click();
}

// --- update flag and followers ----------------------------------------------------

void Wendlock::Set_UpDateFlg()
{
    if (General::DataLoading)
        return;
    // The title is built afresh from PointEditFile each time, so repeated calls do not pile up
    // change marks.
    upDateFlg_ = true;
    if (!PointEditFile.isEmpty())
        setWindowTitle(AppTitle + QStringLiteral(" - ") + PointEditFile + QStringLiteral(" - *更新*"));
    else
        setWindowTitle(AppTitle + QStringLiteral(" - 無題 - *更新*"));
}

void Wendlock::UpDateForm()
{
    // The followers show the current point, so SelPointIndex has to be set before this method is
    // called.
    if (General::MapFanViewOpen)
        Tool_MapFan_Active_Click();
    if (General::AtrasViewOpen)
        Tool_Atras_Map_Click();
    if (General::PointPropOpen) {
        SetPointProp();
        if (QWidget* prop = Windows::Find(Windows::PointProp)) {
            // While the property window is open, each refresh moves the focus to its name box, so
            // typing goes there and not into the list.
            if (auto* box = prop->findChild<QWidget*>(QStringLiteral("PointName")))
                box->setFocus();
        }
    }
}

// --- editing commands ---------------------------------------------------------------

void Wendlock::AddInitialData() { Points::AppendAddDefaults(PointList_, General::NowDateText()); }

void Wendlock::DataAdd()
{
    if (Points::AddPoint(PointList_, General::NowDateText())) {
        AddDataUpDate();
    } else {
        MsgBox(QStringLiteral("地点登録データは既に") + QString::number(General::MaxPoints) +
                   QStringLiteral("件登録されています。"),
               Vb::Exclamation);
    }
}

void Wendlock::AddDataUpDate()
{
    const int n = PointList_.count();
    // The new point is the last one: with 12 points now, SelPointIndex is 11 and SelItemNo 12. If
    // a sort shows it in another row, SetListView corrects SelItemNo.
    General::SelPointIndex = n - 1;
    General::SelItemNo = n;
    Set_UpDateFlg();
    SetListView();
}

void Wendlock::DataIns()
{
    const int n = PointList_.count();
    // Without rows, or without a current one, Insert adds at the end.
    if (n == 0 || !validIndex(General::SelPointIndex)) {
        DataAdd();
        return;
    }
    // At the limit an insertion costs the last point, so the user is asked first and shown that
    // point's name. No is the default.
    if (n >= General::MaxPoints) {
        const QString text = QStringLiteral("地点データは既に") + QString::number(General::MaxPoints) +
                             QStringLiteral("件登録されています。\r最後のデータ：") + PointList_.PointName[n - 1] +
                             QStringLiteral("\rを削除し、新しいデータを挿入してもよろしいですか？");
        if (MsgBox(text, Vb::YesNo | Vb::Critical | Vb::DefaultButton2, QStringLiteral("地点データの削除")) != Vb::Yes)
            return;
    }
    Points::InsertPoint(PointList_, General::SelPointIndex, General::NowDateText());
    Set_UpDateFlg();
    SetListView();
}

void Wendlock::DataDell()
{
    const QList<int> selected = SelectedDataIndexes();
    if (model_->rowCount() == 0 || selected.isEmpty()) {
        MsgBox(QStringLiteral("削除するデータを選択してください。"), Vb::Exclamation);
        SetListView();
        CheckSelectItemCount();
        return;
    }
    if (selected.size() > 1 &&
        MsgBox(QStringLiteral("選択されている全てのデータを削除しても宜しいですか?"),
               Vb::YesNo | Vb::Question | Vb::DefaultButton2) != Vb::Yes)
        return;
    int removed = 0;
    {
        WindowKit::WaitCursor wait;
        removed = Points::RemoveRows(PointList_, selected);
    }
    if (removed > 0)
        Set_UpDateFlg();
    // This also settles the current point: with 10 points, index 9 current and 3 points deleted, 9
    // is no longer below the count of 7 and index 0 becomes current.
    SetListView();
    CheckSelectItemCount();
}

void Wendlock::Edit_Type_Click(int index)
{
    if (index >= 0 && index <= 2 && validIndex(General::SelPointIndex)) {
        // Only a reported change marks the data. The list is rebuilt in either case, so that icons
        // and menu items match the points.
        if (Points::SetKind(PointList_, General::SelPointIndex, index))
            Set_UpDateFlg();
    }
    SetListView();
}

void Wendlock::Edit_AutoItem_Click(int index)
{
    if (PointList_.count() == 0 || index < 0 || index > 2)
        return;
    {
        // The dialog is given PointList_ and not rows_, so what it changes there appears only
        // after SetListView.
        AutoSetForm dialog(PointList_, index, this);
        QCoreApplication::processEvents();
        dialog.exec();
    }
    Set_UpDateFlg();
    SetListView();
}

void Wendlock::SetPosiTable()
{
    if (validIndex(General::SelPointIndex)) {
        // Each direction has four boxes whose texts are combined into one value, so the map window
        // must have written them before this call.
        const QString n = General::PntPosiHex(posiDataN_[0]->text(), posiDataN_[1]->text(), posiDataN_[2]->text(),
                                              posiDataN_[3]->text());
        const QString e = General::PntPosiHex(posiDataE_[0]->text(), posiDataE_[1]->text(), posiDataE_[2]->text(),
                                              posiDataE_[3]->text());
        if (Points::SetPosition(PointList_, General::SelPointIndex, n, e))
            Set_UpDateFlg();
    }
    SetListView();
    UpDateForm();
}

std::optional<QString> Wendlock::PointNameText()
{
    // The name list's text: the selected point's name, empty without one.
    return PointList_.PointName.value(General::SelPointIndex);
}

QLineEdit* Wendlock::PosiDataN(int index) { return PositionBoxes::At(posiDataN_, index); }
QLineEdit* Wendlock::PosiDataE(int index) { return PositionBoxes::At(posiDataE_, index); }

void Wendlock::Edit_Move_Click()
{
    if (!ShowDataMoveDialog())
        return;
    // If the list is empty after the dialog, one point is added so that the index 0 set next names
    // a point.
    if (PointList_.count() == 0)
        DataAdd();
    // After reordering, the old index may name a different point, so the first point becomes
    // current.
    General::SelPointIndex = 0;
    Set_UpDateFlg();
    SetListView();
}

void Wendlock::Edit_FileAdd_Click()
{
    if (!ShowFileAddDialog())
        return;
    Set_UpDateFlg();
    SetListView();
}

// --- the property window -------------------------------------------------------------

// The property window for the one selected row.
void Wendlock::Edit_Prop_Click()
{
    // A double click calls this slot directly, without passing through the disabled menu action,
    // so the count is checked here too.
    if (selectedCount_ != 1)
        return;
    // The order matters: the window must be loaded before SetPointProp can find it, and filled
    // before it is shown.
    Windows::Load(Windows::PointProp);
    SetPointProp();
    Windows::Show(Windows::PointProp);
}

// Fills the property window from the current row.
void Wendlock::SetPointProp()
{
    if (auto* prop = WindowAs<PointProp>(Windows::PointProp))
        prop->ShowPoint(PointList_, General::SelPointIndex);
}

// --- the rows as other windows ask for them ------------------------------------------

int Wendlock::RowCount() const { return proxy_->rowCount(); }

// Counterpart of RowOfDataIndex. A row out of range gives -1, so callers that use the result as an
// index test it first.
int Wendlock::DataIndexOfRow(int viewRow) const
{
    if (viewRow < 0 || viewRow >= proxy_->rowCount())
        return -1;
    return proxy_->mapToSource(proxy_->index(viewRow, 0)).row();
}

int Wendlock::RowOfDataIndex(int dataIndex) const { return validIndex(dataIndex) ? proxy_->viewRowOf(dataIndex) : -1; }

// Hides an index that no longer fits the list: 9 with only 7 points comes back as -1.
int Wendlock::CurrentDataIndex() const { return validIndex(General::SelPointIndex) ? General::SelPointIndex : -1; }

int Wendlock::StepRow(int delta)
{
    const int from = General::SelItemNo - 1;
    // Only the sign of delta counts: with SelItemNo 3, a delta of 5 gives from 2 and to 3, and
    // SelItemNo becomes 4. Steps follow the view order, so in a sorted list the next point need
    // not be the next one in PointList_.
    const int to = from + (delta < 0 ? -1 : 1);
    // At either end of the list -1 comes back before anything has been changed.
    if (delta == 0 || to < 0 || to >= RowCount())
        return -1;
    General::SelItemNo = to + 1;
    const int data = DataIndexOfRow(to);
    if (validIndex(data))
        General::SelPointIndex = data;
    // The current point is stored before the selection moves, so CheckSelectItemCount finds the
    // selected row already current and does not refresh the followers itself.
    StepSelection(from, to);
    return General::SelPointIndex;
}

void Wendlock::StepSelection(int fromViewRow, int toViewRow)
{
    QItemSelectionModel* sm = ListView1->selectionModel();
    // The list's own follow-ups stay out while the selection moves: the
    // property window runs them itself.
    rebuilding_ = true;
    // Only the row being left is deselected; other rows the user selected stay selected and are
    // still counted.
    if (fromViewRow >= 0 && fromViewRow < proxy_->rowCount())
        sm->select(proxy_->index(fromViewRow, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    const QModelIndex to = proxy_->index(toViewRow, 0);
    if (to.isValid()) {
        sm->setCurrentIndex(to, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ListView1->scrollTo(to);
    }
    rebuilding_ = false;
    // The handlers were kept out above, so the count, the menu items and the status bar are
    // brought up to date by this call.
    CheckSelectItemCount();
}
