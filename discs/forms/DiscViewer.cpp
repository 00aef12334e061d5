/*
 * Runs a window of two stacked lists, all entries and favourites, with its menus, pop-up, status
 * bar and saved placement. The constructor builds the widgets from setup_; the first show places
 * the window and queues the first read, which goes to a command registered for the viewer's name
 * or else to ReadCommand(). Longer work holds a DiscJob, one at a time per viewer, which greys the
 * job items and lets events run in Pump(). A close during a job is refused and repeated once
 * jobEnded() has run. The models read rows_ live, so row changes must be announced to them.
 */
#include "discs/forms/DiscViewer.h"

#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/Fonts.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/ListModel.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "core/forms/ChildPlacement.h"
#include "discs/forms/SpGIF.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The smallest outer size of a viewer, in twips.
constexpr int MinWidth = 6615;
// At 96 dpi a twip is 1/15 pixel, so the minimum is 441 by 165 pixels.
constexpr int MinHeight = 2475;

// One table for the whole process, keyed by the viewer's setup name. Being a local static, it is
// built at the first call, so commands can be registered before any viewer exists.
QHash<QString, DiscViewer::ReadFn>& readOverrides()
{
    static QHash<QString, DiscViewer::ReadFn> h;
    return h;
}

// A settings value read as the window takes it: its leading number.
int leadingNumber(const QString& value) { return static_cast<int>(General::Val(value)); }

// Pixels to whole twips, halves to the even neighbour.
QString twipsText(int pixels) { return QString::number(static_cast<long long>(std::nearbyint(pixels * 1440.0 / Twips::dpi()))); }

}  // namespace

// ============================================================== load

DiscViewer::DiscViewer(DiscViewerSetup setup, QWidget* parent) : QWidget(parent), setup_(std::move(setup))
{
    // Has to come before buildLists(), which takes the headers of both lists from setup_.
    if (setup_.loveColumns.isEmpty())
        setup_.loveColumns = setup_.columns;
    setObjectName(setup_.name);
    setWindowTitle(setup_.caption);
    setFont(Fonts::MsGothic(9));

    // 1. The exports' file dialog, owned by this window.
    CommDlg = std::make_unique<classCommDlg>(this);

    // 2. Both lists in one place.
    buildLists();
    buildStatusBar();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    buildMenus();
    buildPopup();
    buildPointCommands();

    auto* lists = new QWidget(this);
    auto* grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both lists share one grid cell, so whichever is visible fills the whole area and switching
    // is a matter of hiding one.
    grid->addWidget(ListView1[0], 0, 0);
    grid->addWidget(ListView1[1], 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(lists, 1);
    layout->addWidget(StatusBar1);
    StatusBar1->installEventFilter(this);

    // 3, 4. Placement and column widths from the settings.
    loadSettings();
    for (int list = 0; list < 2; ++list)
        for (int c = 0; c < columnTw_[list].size(); ++c)
            ListView1[list]->horizontalHeader()->resizeSection(c, Twips::ToPixels(columnTw_[list][c]));

    // The all list is the one shown; the favourites list is empty.
    ListView1[1]->hide();
    // Each item would lead nowhere yet: all entries are already showing, and there are no
    // favourites to show.
    View_All->setEnabled(false);
    View_Love->setEnabled(false);
    // Set through SetItemEnabled() so that the choice is remembered. A direct setEnabled(false)
    // would be undone when the first job ends, as applyItem() takes an item without a recorded
    // rule as enabled.
    SetItemEnabled(View_Select->objectName(), setup_.loveSelect);

    // The enabling rules run when the window opens, not only after the
    // settings item.
    Check_Tool();
}

// The shared references are dropped only if they still point here; another window may have taken
// them over.
DiscViewer::~DiscViewer()
{
    if (General::MapCallForm == this)
        General::MapCallForm.clear();
    if (General::LoveCallForm == this)
        General::LoveCallForm.clear();
}

// Creates both views and their models. The models hold no rows of their own: their callbacks read
// rows_[i] at each request, which lets a running read fill the rows directly.
void DiscViewer::buildLists()
{
    const QStringList* titles[2] = {&setup_.columns, &setup_.loveColumns};
    for (int i = 0; i < 2; ++i) {
        auto* v = new QTableView(this);
        v->setObjectName(WindowKit::Indexed(QStringLiteral("ListView1"), i));
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::ExtendedSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setShowGrid(false);
        v->setWordWrap(false);
        v->setTabKeyNavigation(false);
        v->setIconSize(QSize(16, 16));
        v->verticalHeader()->hide();
        // At least 18 pixels, so the 16-pixel icons fit even with a small font: a font height of
        // 12 gives 18, one of 20 gives 24.
        v->verticalHeader()->setDefaultSectionSize(std::max(v->fontMetrics().height() + 4, 18));
        QHeaderView* h = v->horizontalHeader();
        h->setHighlightSections(false);
        h->setStretchLastSection(false);
        h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A column may be dragged down to nothing, which hides it.
        h->setMinimumSectionSize(0);

        auto* model = new ListModel(this);
        model->setHeaders(*titles[i]);
        model->setRowCountFn([this, i] { return static_cast<int>(rows_[i].size()); });
        model->setCellFn([this, i](int row, int column, int role) -> QVariant {
            // A request for a row outside the current data gets an empty value instead of reading
            // past the end.
            if (row < 0 || row >= rows_[i].size())
                return {};
            const DiscRow& r = rows_[i][row];
            switch (role) {
            case Qt::DisplayRole: return r.cells.value(column);
            case Qt::DecorationRole:
                // Icons appear in the first column only, and an index outside setup_.images simply
                // shows none.
                if (column == 0 && r.icon >= 0 && r.icon < setup_.images.size())
                    return setup_.images[r.icon];
                return {};
            case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
            default: return {};
            }
        });
        model_[i] = model;
        v->setModel(model);

        // These connections need setModel() to have run, since that creates the selection model.
        // currentChanged covers keyboard moves; pressed below covers a click on the row that is
        // already current. A click on another row can raise both, so the handler must stand being
        // called twice.
        connect(v->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, i] { ListView1_ItemClick(i); });
        connect(v, &QAbstractItemView::pressed, this, [this, i] { ListView1_ItemClick(i); });
        connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, i] { selectionChanged(i); });
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
        ListView1[i] = v;
    }
}

void DiscViewer::buildStatusBar()
{
    StatusBar1 = new KeyedStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->addPanel(QStringLiteral("Message"), QStringLiteral("コピーしたい地点を選択してください。"),
                         QStringLiteral("ガイダンスメッセージを表示します。"), Twips::ToPixels(1440), 1);
    StatusBar1->addPanel(QStringLiteral("SelectNum"), QStringLiteral("選択：xxx件"), QStringLiteral("選択されている地点数を表示します。"),
                         Twips::ToPixels(100));
    StatusBar1->addPanel(QStringLiteral("PointNum"), QStringLiteral("xxx件"), QStringLiteral("地点数を表示します。"),
                         Twips::ToPixels(100));
}

void DiscViewer::buildMenus()
{
    using MenuFactory::AddItem;
    using MenuFactory::AddMenu;
    using MenuFactory::AddSeparator;
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));

    File_Menu = AddMenu(MenuBar, QStringLiteral("File_Menu"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    mnuFile_Read = command(File_Menu, nullptr, QStringLiteral("mnuFile_Read"), QStringLiteral("読み込み(&R)"));
    // Kept as the insertion point for AddFileCommand(): added commands land between the read item
    // and this separator.
    fileSep_ = AddSeparator(File_Menu, QStringLiteral("File_Sep1"));
    File_End = command(File_Menu, nullptr, QStringLiteral("File_End"), QStringLiteral("閉じる(&X)"));
    connect(mnuFile_Read, &QAction::triggered, this, [this] { mnuFile_Read_Click(); });
    connect(File_End, &QAction::triggered, this, [this] { frame()->close(); });

    Edit_Menu = AddMenu(MenuBar, QStringLiteral("Edit_Menu"), QStringLiteral("編集(&E)"));
    // Added edit commands go above this separator, the two selection items below it.
    editSep_ = AddSeparator(Edit_Menu, QStringLiteral("Edit_Sep1"));
    Edit_AllSelect = command(Edit_Menu, nullptr, QStringLiteral("Edit_AllSelect"), QStringLiteral("全て選択(&A)"),
                             QKeySequence(Qt::CTRL | Qt::Key_A));
    Edit_SelectClear = command(Edit_Menu, nullptr, QStringLiteral("Edit_SelectClear"),
                               QStringLiteral("全ての選択解除(&E)"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    connect(Edit_AllSelect, &QAction::triggered, this, [this] { Edit_AllSelect_Click(); });
    connect(Edit_SelectClear, &QAction::triggered, this, [this] { Edit_SelectClear_Click(); });

    View_Menu = AddMenu(MenuBar, QStringLiteral("View_Menu"), QStringLiteral("表示(&V)"));
    View_Select = command(View_Menu, nullptr, QStringLiteral("View_Select"), QStringLiteral("お好みの指定(&S)..."),
                          QKeySequence(Qt::CTRL | Qt::Key_F));
    AddSeparator(View_Menu, QStringLiteral("View_Sep1"));
    View_Love = command(View_Menu, nullptr, QStringLiteral("View_Love"), QStringLiteral("お好みの表示(&L)"));
    View_All = command(View_Menu, nullptr, QStringLiteral("View_All"), QStringLiteral("全て表示(&A)"));
    connect(View_Select, &QAction::triggered, this, [this] {
        if (!JobRunning())
            View_Select_Click();
    });
    connect(View_Love, &QAction::triggered, this, [this] { View_Love_Click(); });
    connect(View_All, &QAction::triggered, this, [this] { View_All_Click(); });

    MenuFactory::AddCommonMenus(MenuBar, this, toolOptions(QString()));
    // These lookups go by object name and must follow AddCommonMenus(), which fills the menu bar.
    // A viewer without map items may get null here, which buildPointCommands() tests for.
    Tool_Menu = MenuBar->findChild<QMenu*>(QStringLiteral("Tool_Menu"));
    if (!setup_.ownOverlayItem.isEmpty())
        if (QAction* own = MenuFactory::Item(MenuBar, setup_.ownOverlayItem))
            own->setEnabled(false);
    Tool_MapFan_Active = MenuFactory::Item(MenuBar, QStringLiteral("Tool_MapFan_Active"));
    Tool_Atras_Map = MenuFactory::Item(MenuBar, QStringLiteral("Tool_Atras_Map"));
}

MenuFactory::ToolOptions DiscViewer::toolOptions(const QString& prefix)
{
    // The point viewers' map submenus; no binary editor anywhere; the
    // maintenance item only in a point viewer's menu bar.
    MenuFactory::ToolOptions tools;
    tools.mapItems = setup_.mapItems ? MenuFactory::MapItems::SubmenusWithMapView : MenuFactory::MapItems::None;
    tools.binEdit = false;
    tools.fileMent = setup_.mapItems && prefix.isEmpty();
    tools.prefix = prefix;
    // The menus hold this callback, so it carries a guarded pointer and does nothing once the
    // viewer has been deleted.
    QPointer<DiscViewer> self(this);
    tools.checkTool = [self] {
        if (self)
            self->Check_Tool();
    };
    return tools;
}

void DiscViewer::buildPopup()
{
    mnuPopup = new QMenu(QStringLiteral("_PopUp"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    // Commands from AddPopupCommand() go above this separator; the map and tool entries stay
    // below.
    popupSep_ = MenuFactory::AddSeparator(mnuPopup, QStringLiteral("mnuPopup_Sep1"));
    if (setup_.mapItems)
        mnuPopup_MapView = MenuFactory::AddItem(mnuPopup, QStringLiteral("mnuPopup_MapView"), QStringLiteral("地図表示(&M)..."));
    mnuPopup_Tool_Menu = MenuFactory::AddMenu(mnuPopup, QStringLiteral("mnuPopup_Tool_Menu"), QStringLiteral("ﾂｰﾙ(&T)"));
    // The prefix gives the pop-up's copies names of their own, so a lookup by name under this
    // window can tell them from the menu bar's items.
    MenuFactory::FillToolMenu(mnuPopup_Tool_Menu, this, toolOptions(QStringLiteral("mnuPopup_")));
    mnuPopup_Tool_MapFan_Active = MenuFactory::Item(mnuPopup, QStringLiteral("mnuPopup_Tool_MapFan_Active"));
    mnuPopup_Tool_Atras_Map = MenuFactory::Item(mnuPopup, QStringLiteral("mnuPopup_Tool_Atras_Map"));
}

QAction* DiscViewer::command(QMenu* menu, QAction* before, const QString& name, const QString& caption,
                             const QKeySequence& key)
{
    QAction* a = WindowKit::MakeAction(menu, name, caption, key);
    // A null before puts the action at the end. With a separator as before, successive calls keep
    // their order: the first command added stays on top.
    menu->insertAction(before, a);
    // The shortcut acts inside this window (its menus sit in the main
    // window's bar while it is active).
    if (!key.isEmpty())
        addAction(a);
    return a;
}

QAction* DiscViewer::AddFileCommand(const QString& name, const QString& caption, const QKeySequence& key)
{
    return command(File_Menu, fileSep_, name, caption, key);
}

QAction* DiscViewer::AddEditCommand(const QString& name, const QString& caption, const QKeySequence& key)
{
    return command(Edit_Menu, editSep_, name, caption, key);
}

void DiscViewer::AddEditSeparator(const QString& name)
{
    // Goes in at the same point as the added edit commands, so it falls between those added before
    // and after this call.
    QAction* sep = Edit_Menu->insertSeparator(editSep_);
    sep->setObjectName(name);
}

QAction* DiscViewer::AddPopupCommand(const QString& name, const QString& caption)
{
    return command(mnuPopup, popupSep_, name, caption);
}

void DiscViewer::loadSettings()
{
    // "NONE" gives the top-left corner and the child area's size (-1).
    leftTw_ = ChildPlacement::SettingTwips(setup_.prefix + QStringLiteral("Left"), 0);
    topTw_ = ChildPlacement::SettingTwips(setup_.prefix + QStringLiteral("Top"), 0);
    widthTw_ = ChildPlacement::SettingTwips(setup_.prefix + QStringLiteral("Width"), -1);
    heightTw_ = ChildPlacement::SettingTwips(setup_.prefix + QStringLiteral("Height"), -1);
    // Only -1 stands for "fill the child area", but applyPlacement() takes any negative size that
    // way. A stored -300 therefore becomes 0 here, and keepMinimumSize() then raises it to the
    // minimum.
    if (widthTw_ < -1)
        widthTw_ = 0;
    if (heightTw_ < -1)
        heightTw_ = 0;
    for (int list = 0; list < 2; ++list) {
        columnTw_[list].clear();
        for (int c = 0; c < setup_.columns.size(); ++c) {
            // The key joins prefix, list number and column number, as in "0ColumnWidth3" for
            // column 3 of the all list; SetFormData() writes the same keys. The setup's width is
            // the default, and a negative value becomes 0, a hidden column.
            const QString key = setup_.prefix + QString::number(list) + QStringLiteral("ColumnWidth") + QString::number(c);
            const QString w = General::GetSetting(key, QString::number(setup_.columnWidths.value(c)));
            columnTw_[list].append(std::max(0, leadingNumber(w)));
        }
    }
}

// Callers compare the result with this: if they are equal the viewer is itself the outer window,
// otherwise a widget around it is moved and sized instead.
QWidget* DiscViewer::frame() const { return ChildPlacement::FrameOf(const_cast<DiscViewer*>(this)); }

// Tries the MDI area first, then the main window's central widget, then the screen, and ends with
// a fixed size so that the caller gets a usable area in any case.
QSize DiscViewer::childArea() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea())
            return area->viewport()->size();
    if (auto* main = qobject_cast<QMainWindow*>(Windows::MainWindow()))
        if (QWidget* c = main->centralWidget())
            return c->size();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().size() : QSize(800, 600);
}

// Waits for the first show rather than running in the constructor, because the viewer may be put
// into its frame only after it has been built.
void DiscViewer::applyPlacement()
{
    QWidget* f = frame();
    const QSize area = childArea();
    const int w = widthTw_ < 0 ? area.width() : Twips::ToPixels(widthTw_);
    const int h = heightTw_ < 0 ? area.height() : Twips::ToPixels(heightTw_);
    if (f != this)
        f->installEventFilter(this);
    f->move(Twips::ToPixels(leftTw_), Twips::ToPixels(topTw_));
    f->resize(w, h);
    keepMinimumSize();
}

// The minimum applies to the outer size, but resize() on a window of its own sets the size without
// the border. The shortfall is therefore added to the inner size: with a minimum of 441, an outer
// width of 400 and an inner one of 384, the new width is 384 + 41 = 425.
void DiscViewer::keepMinimumSize()
{
    QWidget* f = frame();
    // A minimized frame is small on purpose and must not be stretched.
    if (f->windowState() & Qt::WindowMinimized)
        return;
    const int minW = Twips::ToPixels(MinWidth);
    const int minH = Twips::ToPixels(MinHeight);
    const QSize s = f == this ? frameGeometry().size() : f->size();
    const QSize inner = f == this ? size() : s;
    const int w = s.width() < minW ? inner.width() + (minW - s.width()) : inner.width();
    const int h = s.height() < minH ? inner.height() + (minH - s.height()) : inner.height();
    // Resizing only on a real change stops the resize event from leading back here again and
    // again.
    if (w != inner.width() || h != inner.height())
        f->resize(w, h);
}

// The progress bar is in no layout; it lies over the status bar and has to be moved along at each
// resize.
void DiscViewer::layoutProgressBar()
{
    ProgressBar1->setGeometry(StatusBar1->geometry());
    ProgressBar1->raise();
}

void DiscViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later shows, such as after hiding, neither move the window nor read the disc again.
    if (placed_)
        return;
    placed_ = true;
    applyPlacement();
    // 6, 7: drawn first, then the disc is read.
    QTimer::singleShot(0, this, &DiscViewer::runLoadRead);
}

// Starts the first read at once for a caller that can't wait for the queued one, which then finds
// loadReadStarted_ set and does nothing. Before the first show it has no effect, and during a read
// it returns without waiting.
void DiscViewer::EnsureLoaded()
{
    if (!loadReadStarted_ && placed_)
        runLoadRead();
}

void DiscViewer::runLoadRead()
{
    if (loadReadStarted_)
        return;
    loadReadStarted_ = true;
    QPointer<DiscViewer> self(this);
    // Lets the window paint before the read. The events may also close or delete it, hence the
    // test that follows.
    QCoreApplication::processEvents();
    if (!self || unloaded_)
        return;
    mnuFile_Read_Click();
    // The read lets events run too, so the viewer is tested again before its member is written.
    if (self)
        loaded_ = true;
}

void DiscViewer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Inside a frame of another widget the viewer's own size is not the one to limit, so this
    // applies only when it is the outer window.
    if (frame() == this && placed_)
        keepMinimumSize();
    layoutProgressBar();
}

bool DiscViewer::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow*>(parentWidget()))
        Form_Activate();
    return QWidget::event(event);
}

void DiscViewer::Form_Activate() { Windows::SetMainStatusBar(QStringLiteral("EditType"), setup_.editType, setup_.editTypeTip); }

// ============================================================== unload

void DiscViewer::closeEvent(QCloseEvent* event)
{
    if (job_) {
        // The job ends at its next record; the window closes after it.
        closeRequested_ = true;
        // Once set, the flag stays set: a second close request during the same job can't cancel
        // the shutdown noted by the first.
        shutdownRequested_ = shutdownRequested_ || Windows::ShuttingDown();
        event->ignore();
        return;
    }
    // Settings are written on the first accepted close only, while the lists still exist. From
    // then on unloaded_ also keeps mnuFile_Read_Click() from starting a read.
    if (!unloaded_) {
        CommDlg.reset();
        SetFormData();
        unloaded_ = true;
    }
    event->accept();
}

void DiscViewer::SetFormData()
{
    const QWidget* f = frame();
    const QRect g = f == this ? frameGeometry() : f->geometry();
    ChildPlacement::WriteTwips(setup_.prefix + QStringLiteral("Left"), g.x());
    ChildPlacement::WriteTwips(setup_.prefix + QStringLiteral("Top"), g.y());
    ChildPlacement::WriteTwips(setup_.prefix + QStringLiteral("Width"), g.width());
    ChildPlacement::WriteTwips(setup_.prefix + QStringLiteral("Height"), g.height());
    for (int list = 0; list < 2; ++list) {
        const QHeaderView* h = ListView1[list]->horizontalHeader();
        for (int c = 0; c < setup_.columns.size(); ++c) {
            const QString key = setup_.prefix + QString::number(list) + QStringLiteral("ColumnWidth") + QString::number(c);
            // A hidden column is stored as 0 and comes back with no width. At 96 dpi, 100 pixels
            // are stored as 1500 twips.
            const int px = h->isSectionHidden(c) ? 0 : h->sectionSize(c);
            General::WriteSetting(key, twipsText(px));
        }
    }
}

// ============================================================== items

bool DiscViewer::isJobItem(const QString& name) const
{
    return name == mnuFile_Read->objectName() || name == View_Select->objectName() || setup_.jobItems.contains(name);
}

void DiscViewer::applyItem(const QString& name)
{
    // An item is on only if its rule allows it and no job blocks it. The rule outlives the job: an
    // allowed View_Select goes grey during a read and returns after it, while one switched off by
    // its rule stays grey.
    const bool on = ruleEnabled_.value(name, true) && !(job_ && isJobItem(name));
    WindowKit::SetEnabledByName(this, name, on);
}

// For a job item during a job the new rule is only noted; it shows when jobEnded() applies it.
void DiscViewer::SetItemEnabled(const QString& name, bool on)
{
    ruleEnabled_[name] = on;
    applyItem(name);
}

void DiscViewer::SetStatusBar(const QString& pName, const QString& cText, const QString& cTip)
{
    StatusBar1->setPanel(pName, cText, cTip);
}

void DiscViewer::SetStatusBarEnable(const QString& pName, bool bflg) { StatusBar1->setPanelEnabled(pName, bflg); }

MenuFactory::MapToolState DiscViewer::Check_MapTool()
{
    if (!setup_.mapItems)
        return {};
    // The state is worked out once on the menu bar and then carried over to the pop-up and status
    // bar, so they agree.
    return popupMapTool(MenuFactory::CheckMapTool(MenuBar));
}

MenuFactory::MapToolState DiscViewer::popupMapTool(const MenuFactory::MapToolState& maps)
{
    MenuFactory::ApplyMapTool(mnuPopup, maps, QStringLiteral("mnuPopup_"));
    MenuFactory::ShowMapState(maps, mnuPopup_MapView, StatusBar1);
    return maps;
}

void DiscViewer::Check_Tool()
{
    // The menu bar's items only: the pop-up's copies of the track-conversion
    // and opening-picture items keep their state.
    const MenuFactory::MapToolState maps = MenuFactory::CheckTool(MenuBar);
    if (setup_.mapItems)
        popupMapTool(maps);
}

// ============================================================== read and jobs

void DiscViewer::ReplaceReadCommand(const QString& viewer, ReadFn command)
{
    // An empty function takes the replacement away again. The table is consulted at each read, so
    // viewers already open follow the change at their next one.
    if (command)
        readOverrides().insert(viewer, std::move(command));
    else
        readOverrides().remove(viewer);
}

void DiscViewer::mnuFile_Read_Click()
{
    // Reads don't nest: a request during a job is dropped, not queued.
    if (job_ || unloaded_)
        return;
    const auto it = readOverrides().constFind(setup_.name);
    if (it != readOverrides().constEnd())
        (*it)(*this);
    else
        ReadCommand();
}

void DiscViewer::ReadCommand() { View_All_Click(); }

void DiscViewer::CopySelectedAsText(int columns, bool needCurrent)
{
    const int list = VisibleList();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared before the check, so a refused copy leaves the clipboard empty rather than with its
    // former content.
    clipboard->clear();
    if (Rows(list).isEmpty() || (needCurrent && CurrentRow(list) < 0)) {
        MsgBox(QStringLiteral("コピーするデータを選択してください。"), Vb::Exclamation);
        return;
    }
    WindowKit::WaitCursor wait(this);
    QString text;
    // With columns at 2, a row A, B, C gives "A,B" and a line end; a shorter row gives the cells
    // it has.
    for (int row : SelectedRows(list))
        text += Rows(list)[row].cells.mid(0, columns).join(QLatin1Char(',')) + QStringLiteral("\r\n");
    clipboard->setText(text);
}

void DiscViewer::View_Select_Click()
{
    if (!JobRunning() && setup_.loveSelect)
        ShowLoveFilter();
}

// Runs reader as a job behind a splash picture. Busy and NoPicture both mean that reader was not
// called, so the caller can choose another way to read.
DiscViewer::SplashRead DiscViewer::ReadWithSplash(const QString& picturePath,
                                                  const std::function<void(DiscJob&)>& reader)
{
    DiscJob job(*this);
    if (!job.Started())
        return SplashRead::Busy;
    // Events run during the read, so the window is disabled to keep clicks and keys from reaching
    // it.
    setEnabled(false);
    auto splash = std::make_unique<SpGIF>();
    ChildPlacement::CentreOnMainWindow(splash.get());
    if (!splash->LoadPicture(picturePath)) {
        splash.reset();
        setEnabled(true);
        return SplashRead::NoPicture;
    }
    splash->show();
    QCoreApplication::processEvents();
    // The close may have arrived with the events just handled; reader is then skipped, though the
    // result is still Read.
    if (!closeRequested_)
        reader(job);
    splash.reset();
    setEnabled(true);
    ProgressBar1->hide();
    // The job ends as this method returns, so jobEnded() refreshes the lists after the splash has
    // gone and the window is enabled.
    return SplashRead::Read;
}

void DiscViewer::jobStarted(DiscJob* job)
{
    // Must be set before the items are applied, because applyItem() looks at job_ to decide
    // whether to grey them.
    job_ = job;
    for (const QString& name : {mnuFile_Read->objectName(), View_Select->objectName()})
        applyItem(name);
    for (const QString& name : setup_.jobItems)
        applyItem(name);
}

void DiscViewer::jobEnded()
{
    // Cleared first, so that applyItem() below gives the items back the state their rules ask for.
    job_ = nullptr;
    RefreshList(0);
    RefreshList(1);
    for (const QString& name : {mnuFile_Read->objectName(), View_Select->objectName()})
        applyItem(name);
    for (const QString& name : setup_.jobItems)
        applyItem(name);
    if (!closeRequested_)
        return;
    // The close that came during the job, once the job's caller has returned;
    // then the shutdown it interrupted.
    QPointer<DiscViewer> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // Copied before the close, which may delete the viewer. The main window is closed last,
        // when this viewer no longer has a job to refuse with.
        const bool shutdown = self->shutdownRequested_;
        QPointer<QWidget> main = Windows::MainWindow();
        self->frame()->close();
        if (shutdown && main)
            main->close();
    });
}

// A job made while another runs stays unstarted, and callers must test Started() before working.
// Its destructor then leaves the running job alone.
DiscJob::DiscJob(DiscViewer& viewer) : viewer_(viewer)
{
    if (viewer.job_)
        return;
    started_ = true;
    viewer.jobStarted(this);
}

// Ending in the destructor means that an early return or break in the caller also brings the items
// back and refreshes the lists.
DiscJob::~DiscJob()
{
    if (started_)
        viewer_.jobEnded();
}

// The models are told of new rows first, so the events handled next can already paint them. After
// false the caller has to stop, as a close is waiting for the job to end.
bool DiscJob::Pump()
{
    viewer_.model_[0]->rowsAppended();
    viewer_.model_[1]->rowsAppended();
    QCoreApplication::processEvents();
    return !viewer_.closeRequested_;
}
