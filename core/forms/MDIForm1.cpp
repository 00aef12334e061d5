/*
 * Runs the main frame from start-up to shutdown around one QMdiArea that holds the child windows.
 * The constructor registers the frame with Windows, which then hands new windows to addChild and
 * status texts to SetStatusBar. Each activation of a child passes through childActivated, which
 * puts the child's menus into the frame's single bar and then tells the child. A file from the
 * command line or a drop travels to its editor in General::CommandFile, so that text must be final
 * before the editor is shown. Closing asks the windows first and stores the frame's place only
 * when all of them agreed.
 */
#include "core/forms/MDIForm1.h"

#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/forms/EditorFiles.h"
#include "core/forms/FolderLists.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "core/forms/WidgetServices.h"
#include "core/forms/Windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kEditType = QStringLiteral("EditType");

// Takes enclosing quotes off: when the last character is a double quote, the
// first and the last character go.
QString stripQuotes(const QString& text)
{
    if (text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

// No dot is looked for: "a.pnt" gives "PNT", and a text shorter than three characters comes back
// whole, in capitals.
QString lastThreeUpper(const QString& text) { return text.right(3).toUpper(); }

bool isPointFile(const QString& ext) { return ext == QLatin1String("PNT") || ext == QLatin1String("PNB"); }
bool isTraceFile(const QString& ext) { return ext == QLatin1String("TRC") || ext == QLatin1String("TRB"); }

QString greeting()
{
    return QStringLiteral("初めまして、") + AppTitle + QStringLiteral(" をご利用いただきありがとうございます。") +
           QStringLiteral("\r") + AppTitle + QStringLiteral(" では") + QStringLiteral("\r") +
           QStringLiteral("DVDｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用できるPCｶｰﾄﾞを編集することができます。") +
           QStringLiteral("\r\r") + QStringLiteral("まず始めに、環境設定を行って下さい。") + QStringLiteral("\r") +
           QStringLiteral("メニューバー： [ツール]-[環境設定] ");
}

int twipsValue(const QString& text) { return static_cast<int>(General::Val(text)); }

}  // namespace

QMenuBar* ChildMenuBar(QWidget* child)
{
    if (!child)
        return nullptr;
    QMenuBar* bar = nullptr;
    // menuWidget() is asked because QMainWindow::menuBar() would create an empty bar in a window
    // that has none.
    if (auto* mw = qobject_cast<QMainWindow*>(child))
        bar = qobject_cast<QMenuBar*>(mw->menuWidget());
    if (!bar)
        bar = child->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    // A bar without menus counts as no bar, so the frame goes on showing its own menus for that
    // child.
    if (!bar || bar->actions().isEmpty())
        return nullptr;
    return bar;
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(AppTitle);
    setAcceptDrops(true);

    MDIClient = new QMdiArea(this);
    MDIClient->setObjectName(QStringLiteral("MDIClient"));
    MDIClient->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(MDIClient);
    connect(MDIClient, &QMdiArea::subWindowActivated, this, &MDIForm1::childActivated);

    StatusBar1 = new KeyedStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setMinimumHeight(Twips::ToPixels(315));
    StatusBar1->addPanel(kMessage, QString(), QStringLiteral("ガイダンスメッセージを表示します。"), 0, 1);
    StatusBar1->addPanel(kEditType, QString(), QStringLiteral("現在のデータ種別を表示します。"), Twips::ToPixels(2400));
    setStatusBar(StatusBar1);

    buildMenus();

    move(Twips::ToPixels(DesignedLeft), Twips::ToPixels(DesignedTop));
    resize(Twips::ToPixels(DesignedWidth), Twips::ToPixels(DesignedHeight));

    // The handlers are stored outside the frame and may be called after it has gone, so they hold
    // a guarded pointer and do nothing once it is null.
    QPointer<MDIForm1> self(this);
    Windows::SetMainWindow(this);
    Windows::SetChildHost([self](QWidget* w) {
        if (self)
            self->addChild(w);
    });
    Windows::SetMainStatusHandler([self](const QString& key, const QString& text, const QString& tip) {
        if (self)
            self->SetStatusBar(key, text, tip);
    });
    WidgetServices::SetMessageParent(this);
}

MDIForm1::~MDIForm1()
{
    // The children go first, while the frame is still whole, and without
    // the frame following their activation any more.
    destroying_ = true;
    disconnect(MDIClient, nullptr, this, nullptr);
    // Deleting the area deletes the subwindows and the children in them. The menu bars that go
    // with them still reach the handler connected in addChild, which is why destroying_ is set
    // first.
    delete MDIClient;
    MDIClient = nullptr;
    // The registrations are taken back only while this frame is still the registered one, so a
    // frame that has since taken its place keeps its own.
    if (Windows::MainWindow() == this) {
        Windows::SetMainWindow(nullptr);
        Windows::SetChildHost({});
        Windows::SetMainStatusHandler({});
    }
}

void MDIForm1::buildMenus()
{
    frameBar_ = menuBar();
    frameBar_->setObjectName(QStringLiteral("MenuBar"));

    mnuFile = MenuFactory::AddMenu(frameBar_, QStringLiteral("mnuFile"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    mnuFile_Point = MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Point"),
                                         QStringLiteral("地点登録データを新規作成(&P)..."));
    mnuFile_Kiseki = MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Kiseki"),
                                          QStringLiteral("走行軌跡データを新規作成(&K)..."));
    mnuFile_Rout =
        MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Rout"), QStringLiteral("ルートデータ(を新規作成&R)..."));
    mnuFile_Rout->setEnabled(false);
    MenuFactory::AddSeparator(mnuFile, QStringLiteral("mnuFile_Sep0"));
    mnuFile_Point_Open = MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Point_Open"),
                                              QStringLiteral("地点登録データを開く(&1)..."));
    mnuFile_Kiseki_Open = MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Kiseki_Open"),
                                               QStringLiteral("走行軌跡データを開く(&2)..."));
    mnuFile_Rout_Open = MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Rout_Open"),
                                             QStringLiteral("ルートデータ(を新規作成&R)..."));
    mnuFile_Rout_Open->setEnabled(false);
    MenuFactory::AddSeparator(mnuFile, QStringLiteral("mnuFile_Sep"));
    mnuFile_Exit =
        MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Exit"), QStringLiteral("Wendlockerを終了します。"));

    connect(mnuFile_Point, &QAction::triggered, this, [] { Windows::Show(Windows::PointEditor); });
    connect(mnuFile_Kiseki, &QAction::triggered, this, [] { Windows::Show(Windows::TraceEditor); });
    connect(mnuFile_Point_Open, &QAction::triggered, this, [this] { fileOpen(Windows::PointEditor); });
    connect(mnuFile_Kiseki_Open, &QAction::triggered, this, [this] { fileOpen(Windows::TraceEditor); });
    connect(mnuFile_Exit, &QAction::triggered, this, [this] { close(); });

    MenuFactory::ToolOptions tools;
    tools.mapItems = MenuFactory::MapItems::InToolMenu;
    QPointer<MDIForm1> self(this);
    tools.checkTool = [self] {
        if (self)
            self->Check_Tool();
    };
    MenuFactory::AddCommonMenus(frameBar_, this, tools);
    // Taken after the last menu was added, because showMenusOf refills the bar from this list when
    // no child menus are wanted. A menu added to the bar later would be lost at the first swap.
    frameMenus_ = frameBar_->actions();
}

void MDIForm1::fileOpen(const QString& editor)
{
    Windows::Load(editor);
    QCoreApplication::processEvents();
    Windows::Show(editor);
    QCoreApplication::processEvents();
    // The editor is looked up again by name, not kept from Load, since the events processed in
    // between may have closed it.
    if (auto* e = WindowAs<IEditorWindow>(editor))
        e->DataFileOpen();
}

// ---------------------------------------------------------------- children

void MDIForm1::addChild(QWidget* child)
{
    QMdiSubWindow* sub = MDIClient->addSubWindow(child);
    sub->setObjectName(child->objectName() + QStringLiteral("_Frame"));
    sub->installEventFilter(this);
    // A child's own menus appear in the frame's bar while it is active; its
    // own bar stays hidden so that its shortcuts act only then.
    if (QMenuBar* bar = ChildMenuBar(child)) {
        bar->hide();
        // When the child goes, its menus go with it; the active window's
        // menus are shown again once the workspace has settled.
        connect(bar, &QObject::destroyed, this,
                [this] {
                    // The signal comes in the middle of the child's destruction, so the active
                    // window is asked for only on the next turn of the event loop. While the frame
                    // itself is being destroyed nothing is queued.
                    if (!destroying_)
                        QTimer::singleShot(0, this, [this] { childActivated(MDIClient->activeSubWindow()); });
                });
    }
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A child window that is shown becomes the active one.
    if (event->type() == QEvent::Show) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched))
            if (MDIClient->activeSubWindow() != sub)
                MDIClient->setActiveSubWindow(sub);
    }
    // The event is only observed here; the base class result is returned, so the subwindow still
    // handles its own show event.
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::childActivated(QMdiSubWindow* sub)
{
    // A null sub means that no child is active any more. Both child and bar are then null, and the
    // frame's own menus come back.
    QWidget* child = sub ? sub->widget() : nullptr;
    QMenuBar* bar = ChildMenuBar(child);
    // Hidden here as well as in addChild, because a child may have received its menus only after
    // it was added, and addChild passes over an empty bar.
    if (bar)
        bar->hide();
    showMenusOf(bar);
    // The menus are in place before the child is told, so Form_Activate already finds its own
    // menus in the frame's bar.
    if (auto* activation = dynamic_cast<IActivation*>(child))
        activation->Form_Activate();
}

void MDIForm1::showMenusOf(QMenuBar* bar)
{
    const QList<QAction*> wanted = bar ? bar->actions() : frameMenus_;
    shownBar_ = bar;
    // Activating the same child again, or going between two children without menus, leaves the bar
    // untouched.
    if (frameBar_->actions() == wanted)
        return;
    // A shown bar lays itself out again at every menu added or taken away;
    // hidden for the swap, it is laid out once, when it is shown again
    // (before anything is drawn).
    const bool visible = frameBar_->isVisible();
    if (visible)
        frameBar_->setVisible(false);
    // The loop walks a copy of the list, so removing does not disturb it. removeAction only takes
    // an action off this bar and deletes nothing: the child's bar or frameMenus_ still lists it
    // for the next swap.
    for (QAction* a : frameBar_->actions())
        frameBar_->removeAction(a);
    frameBar_->addActions(wanted);
    if (visible)
        frameBar_->setVisible(true);
}

// -------------------------------------------------------------- status bar

void MDIForm1::SetStatusBar(const QString& pName, const QString& cText, const QString& cTip)
{
    StatusBar1->setPanel(pName, cText, cTip);
}

void MDIForm1::SetStatusBarEnable(const QString& pName, bool bflg) { StatusBar1->setPanelEnabled(pName, bflg); }

// ----------------------------------------------------------------- start-up

void MDIForm1::placeFromSettings()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect scr = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // The default "NONE" marks a value that is not stored. A stored 0 is thus still used as a
    // position and not mistaken for a missing one.
    const auto read = [](const char* key) {
        return General::GetIniString(General::SettingsSection, QString::fromLatin1(key), QStringLiteral("NONE"),
                                     General::IniFilePath);
    };
    const QString none = QStringLiteral("NONE");
    // Centring uses the size the frame has now, before a stored size applies.
    QString v = read("MDILeft");
    // Each of the four values falls back by itself. On a screen 1920 wide starting at 0, a frame
    // 700 wide without a stored left goes to 0 + (1920 - 700) / 2 = 610.
    int x = v != none ? Twips::ToPixels(twipsValue(v)) : scr.x() + (scr.width() - width()) / 2;
    v = read("MDITop");
    int y = v != none ? Twips::ToPixels(twipsValue(v)) : scr.y() + (scr.height() - height()) / 2;
    move(x, y);
    v = read("MDIWidth");
    int w = v != none ? Twips::ToPixels(twipsValue(v)) : width();
    v = read("MDIHeight");
    int h = v != none ? Twips::ToPixels(twipsValue(v)) : height();
    resize(w, h);
}

void MDIForm1::StartUp(const QString& commandLine)
{
    using namespace General;
    // A relative file on the command line names a file of the folder the
    // program was started in, not of the card folder entered below.
    const QString launchFolder = QDir::currentPath();
    // 1. The whole command line is the file to open.
    if (!commandLine.isEmpty())
        CommandFile = commandLine;
    // 2.
    PointPropOpen = false;
    // Step 9 reads these two flags. They start as false, and a map window opened while the editors
    // load sets its own to true, so no second map is opened automatically.
    MapFanViewOpen = false;
    AtrasViewOpen = false;
    // 3.
    IniFilePath = Paths::Resolve(Paths::AppPath(), QStringLiteral("Marrowfen.INI"));
    // 4.
    placeFromSettings();
    show();

    // 5. The card folder; the first run greets the user.
    CurCardPath = GetCardPath();
    // An empty card path is taken as the first run. The program's folder then stands in for it, so
    // step 6 has a folder to enter.
    if (CurCardPath.isEmpty()) {
        MsgBox(greeting(), Vb::OKOnly | Vb::Information, AppTitle);
        CurCardPath = Paths::AppPath();
    }

    // 6. Only a failed change into the card folder reports a bad card path.
    FolderLists::EnterOrFallBack(CurCardPath, QStringLiteral("PCｶｰﾄﾞのパスが不正です。"),
                                 QStringLiteral("PCカードのパスエラー"), &Paths::SetCurrent);

    // 7. The command line chooses the editor.
    if (!CommandFile.isEmpty()) {
        // The quotes go before the ending is read: the last three characters of a.PNT" would be
        // NT" and match no editor.
        CommandFile = stripQuotes(CommandFile);
        const QString ext = lastThreeUpper(CommandFile);
        // Step 6 may have changed the current folder, so a relative name is joined to the folder
        // noted at the start: sub/a.pnt launched from /work becomes /work/sub/a.pnt. Names of
        // other types stay as typed and appear that way in the message.
        if ((isPointFile(ext) || isTraceFile(ext)) && QDir::isRelativePath(Paths::Normalize(CommandFile)))
            CommandFile = QDir::cleanPath(Paths::Join(launchFolder, CommandFile));
        if (isPointFile(ext)) {
            Windows::Show(Windows::PointEditor);
        } else if (isTraceFile(ext)) {
            Windows::Show(Windows::TraceEditor);
        } else {
            MsgBox(QStringLiteral("コマンドライン引数が不正です。") + QStringLiteral("\r") + CommandFile,
                   Vb::OKOnly | Vb::Exclamation, AppTitle);
            // Cleared before the editors are shown, so that neither finds the rejected name when
            // it is first activated.
            CommandFile.clear();
            Windows::Show(Windows::TraceEditor);
            Windows::Show(Windows::PointEditor);
        }
    } else {
        // The order matters: eventFilter activates each window as it is shown, so the point
        // editor, shown last, ends up in front.
        Windows::Show(Windows::TraceEditor);
        Windows::Show(Windows::PointEditor);
    }

    // 8. The editors finish loading and activating.
    QCoreApplication::processEvents();

    // 9. Automatic map.
    if (!MapFanViewOpen && !AtrasViewOpen) {
        if (GetSetting(QStringLiteral("MapAutoView"), QStringLiteral("0")) == QLatin1String("1")) {
            // The map is opened from the editor that is active now. This relies on step 8, which
            // lets pending activations run before PointEditActive is read.
            IEditorWindow* editor = PointEditActive ? WindowAs<IEditorWindow>(Windows::PointEditor)
                                                    : WindowAs<IEditorWindow>(Windows::TraceEditor);
            if (editor)
                editor->MapViewClick();
        }
    }
}

// -------------------------------------------------------------------- drops

void MDIForm1::dragEnterEvent(QDragEnterEvent* event)
{
    // Without acceptance here Qt sends no drop, so drags that carry no URLs, such as plain text,
    // are turned away at the frame's edge.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MDIForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MDIForm1::dropEvent(QDropEvent* event)
{
    // The paths are copied out of the event first, since DropFiles may open message boxes and
    // editors before it returns.
    const QStringList paths = EditorFiles::DroppedPaths(event->mimeData());
    event->acceptProposedAction();
    DropFiles(paths);
}

void MDIForm1::dropOn(const QString& editor)
{
    // The editor's own close handling may ask about unsaved data and keep
    // the window open.
    Windows::Unload(editor);
    // If the editor closed, this gives a fresh window without changes; if it refused, the one
    // still open with its unsaved data. UpDateFlg tells the two apart.
    QWidget* w = Windows::Load(editor);
    auto* e = dynamic_cast<IEditorWindow*>(w);
    if (e && !e->UpDateFlg()) {
        // Set before Show, because showing activates the window and the flag has to be in place by
        // then.
        e->SetFirstProc(true);
        Windows::Show(editor);
    } else {
        // Kept open with its changes: the dropped file is not opened, and
        // no later first activation may pick it up.
        General::CommandFile.clear();
    }
}

void MDIForm1::DropFiles(const QStringList& paths)
{
    using namespace General;
    // A drop without any path gets the same message as a drop of several.
    if (paths.size() != 1) {
        MsgBox(QStringLiteral("ドラック＆ドロップで利用できるファイルは１つです。"), Vb::OKOnly | Vb::Exclamation, AppTitle);
        return;
    }
    CommandFile = paths.front();
    if (CommandFile.isEmpty())
        return;
    CommandFile = stripQuotes(CommandFile);
    const QString ext = lastThreeUpper(CommandFile);
    if (isPointFile(ext))
        dropOn(Windows::PointEditor);
    else if (isTraceFile(ext))
        dropOn(Windows::TraceEditor);
    else
        CommandFile.clear();  // handed to no editor
}

// ------------------------------------------------------------ tool enabling

void MDIForm1::Check_Tool() { MenuFactory::CheckTool(frameBar_); }

// The bar passed on holds the active child's menus while one with menus is active, otherwise the
// frame's own, so the check acts on whatever is shown.
void MDIForm1::Check_MapTool() { MenuFactory::CheckMapTool(frameBar_); }

// ------------------------------------------------------------ arrangements

namespace {
QList<QMdiSubWindow*> shownWindows(QMdiArea* area, bool minimised)
{
    QList<QMdiSubWindow*> list;
    // Stacking order puts the topmost window last, so tile gives it the last strip. Hidden windows
    // are passed over and take no space.
    for (QMdiSubWindow* s : area->subWindowList(QMdiArea::StackingOrder))
        if (s->isVisible() && s->isMinimized() == minimised)
            list.append(s);
    return list;
}

void tile(QMdiArea* area, bool horizontally)
{
    const QList<QMdiSubWindow*> list = shownWindows(area, false);
    if (list.isEmpty())
        return;
    QRect room = area->viewport()->rect();
    // Minimised windows keep a row along the bottom.
    if (!shownWindows(area, true).isEmpty())
        room.setBottom(room.bottom() - shownWindows(area, true).front()->height());
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* s = list[i];
        // A maximised window is brought back to normal first, so that the rectangle below is
        // applied to an ordinary window.
        if (s->isMaximized())
            s->showNormal();
        QRect r;
        if (horizontally) {
            // Both edges are computed from the whole height, so rounding leaves no gap. With a
            // height of 100 and three windows the edges are 0, 33, 66 and 100: strips of 33, 33
            // and 34 that fill the room exactly.
            const int top = room.top() + room.height() * i / n;
            const int bottom = room.top() + room.height() * (i + 1) / n;
            r = QRect(room.left(), top, room.width(), bottom - top);
        } else {
            const int left = room.left() + room.width() * i / n;
            const int right = room.left() + room.width() * (i + 1) / n;
            r = QRect(left, room.top(), right - left, room.height());
        }
        s->setGeometry(r);
    }
}
}  // namespace

void MDIForm1::TileHorizontally() { tile(MDIClient, true); }

void MDIForm1::TileVertically() { tile(MDIClient, false); }

void MDIForm1::Cascade() { MDIClient->cascadeSubWindows(); }

void MDIForm1::ArrangeIcons()
{
    const QList<QMdiSubWindow*> list = shownWindows(MDIClient, true);
    const QRect room = MDIClient->viewport()->rect();
    int x = 0;
    // QRect::bottom() is the last row inside the rectangle. For a height of 400 it is 399, and
    // adding 1 gives 400, the lower edge on which the icons stand.
    int y = room.bottom() + 1;
    for (QMdiSubWindow* s : list) {
        // In a room 500 wide with icons of 200, the third would reach 600 and starts a new row
        // above. The test for x > 0 keeps an icon wider than the room from leaving an empty row.
        if (x > 0 && x + s->width() > room.width()) {
            x = 0;
            y -= s->height();
        }
        s->move(x, y - s->height());
        x += s->width();
    }
}

// ----------------------------------------------------------------- shutdown

QRect MDIForm1::RestoredTwips() const
{
    QRect r;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The restored placement: normalGeometry is the client area, so the
        // frame's offset is taken off as it stands now.
        const QRect n = normalGeometry();
        // geometry() starts at the client area and pos() at the outer frame. With a normal client
        // corner of (108, 131) and an offset of (8, 31) the stored corner is (100, 100).
        const QPoint offset = geometry().topLeft() - pos();
        r = QRect(n.topLeft() - offset, n.size());
    } else {
        // pos() counts the window frame and size() does not, which is just what move() and
        // resize() in placeFromSettings expect when the values are read back.
        r = QRect(pos(), size());
    }
    return QRect(Twips::FromPixels(r.x()), Twips::FromPixels(r.y()), Twips::FromPixels(r.width()),
                 Twips::FromPixels(r.height()));
}

// The first refusal ends the run with false. Windows closed before it stay closed.
bool MDIForm1::closeChildren()
{
    // The known windows in their order; each may ask and refuse.
    for (const QString& name : Windows::ShutdownOrder())
        if (!Windows::Unload(name))
            return false;
    // Any other child window still open.
    for (QMdiSubWindow* s : MDIClient->subWindowList())
        if (s->isVisible() && !s->close())
            return false;
    // And any other top-level window of the program, so that it ends.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || !w->isWindow())
            continue;
        // Popups, tool tips and splash screens are passing surfaces with nothing to save, so they
        // are not asked and cannot hold up the end.
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
            continue;
        if (!w->close())
            return false;
    }
    return true;
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // What the closing windows store is written in one save.
    const General::SettingsBatch batch;
    Windows::SetShuttingDown(true);
    const bool closed = closeChildren();
    // Reset whether or not the windows agreed, because after a refusal the program goes on and
    // later closings are ordinary ones.
    Windows::SetShuttingDown(false);
    if (!closed) {
        // A window kept its unsaved data: the program goes on, nothing written.
        event->ignore();
        return;
    }
    // The restored place is used, so a frame closed while maximised or minimised does not store
    // that state's size. The values are twips, which placeFromSettings turns back into pixels.
    const QRect r = RestoredTwips();
    General::WriteSetting(QStringLiteral("MDILeft"), QString::number(r.x()));
    General::WriteSetting(QStringLiteral("MDITop"), QString::number(r.y()));
    General::WriteSetting(QStringLiteral("MDIWidth"), QString::number(r.width()));
    General::WriteSetting(QStringLiteral("MDIHeight"), QString::number(r.height()));
    event->accept();
}
