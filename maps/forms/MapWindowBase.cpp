/*
 * Builds the parts the map windows share and keeps their placement and layout in order. Stored
 * sizes are in twips and Qt's are in pixels, so values are converted on the way in and out.
 * LoadPlacement only remembers what the settings say; the first showEvent applies it, so it has to
 * be called before the window is shown. Every resize then passes through resizeEvent, which bounds
 * the outer frame and lets layoutChildren place the map, the position panel and the status bar.
 */
#include "maps/forms/MapWindowBase.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "maps/forms/PositionFrame.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

constexpr int MinWidth = 6285;  // twips
constexpr int MinHeight = 5715;
constexpr int StatusHeight = 315;
constexpr int Margin = 30;
// Serves as the default when a key is looked up, so a missing key and a stored "NONE" are treated
// alike.
const QString None = QStringLiteral("NONE");

}  // namespace

MapWindowBase::MapWindowBase(const Design& design, QWidget* parent)
    : QWidget(parent), Settings(design.section), design_(design)
{
    setObjectName(design.name);
    setWindowTitle(QStringLiteral("地図"));
    setFont(Fonts::MsGothic(9));

    Frame = new PositionFrame(design.frameHeight, this);
    // Reads MapBusy at the time of the call, so the panel sees the current state and not the one
    // at construction.
    Frame->busy = [this] { return MapBusy; };

    StatusBar1 = new KeyedStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addPanel(QStringLiteral("PointName"), QString(), QStringLiteral("現在編集中の地点名称を表示します。"), 0, 1);
    StatusBar1->addPanel(QStringLiteral("Latitude"), QString(), QStringLiteral("緯度を表示します。"), 110);
    StatusBar1->addPanel(QStringLiteral("Longitude"), QString(), QStringLiteral("経度を表示します。"), 110);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    resize(Twips::ToPixels(design.width), Twips::ToPixels(design.height));
}

MapWindowBase::~MapWindowBase() = default;

void MapWindowBase::SetMapWidget(QWidget* map)
{
    map_ = map;
    // Beneath the hidden boxes and the menu bar that share its corner.
    map_->lower();
}

QString MapWindowBase::ErrorText(const QString& text, int code)
{
    return text + QStringLiteral("\rエラーコード:") + QString::number(code);
}

// ---------------------------------------------------------------- menus

void MapWindowBase::BuildFileMenu(const std::function<void()>& before)
{
    File_Menu = MenuFactory::AddMenu(MenuBar, QStringLiteral("File_Menu"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    // File_Menu exists by now, so the callback can add to it, and its items come above the close
    // item.
    if (before)
        before();
    File_Exit = MenuFactory::AddItem(File_Menu, QStringLiteral("File_Exit"), design_.exitCaption);
    // The window is unloaded by its object name, which the constructor took from the design;
    // changing the name later would break this item.
    connect(File_Exit, &QAction::triggered, this, [this] { Windows::Unload(objectName()); });
    // View_Menu is null until this point, so view items can be added only after BuildFileMenu.
    View_Menu = MenuFactory::AddMenu(MenuBar, QStringLiteral("View_Menu"), QStringLiteral("表示(&V)"));
}

void MapWindowBase::BuildCommonMenus(const QString& ocxAboutCaption, const QString& addOcxAboutCaption,
                                     std::function<void()> addOcxAbout)
{
    MenuFactory::ToolOptions tools;
    tools.mapItems = MenuFactory::MapItems::None;
    tools.checkTool = [this] { Check_Tool(); };
    MenuFactory::AddToolMenu(MenuBar, this, tools);
    MenuFactory::AddOverMenu(MenuBar);
    MenuFactory::AddWindowMenu(MenuBar);
    MenuFactory::MapHelpItems help;
    help.ocxAboutCaption = ocxAboutCaption;
    // Calls the virtual method at click time, so the derived window's version box is the one that
    // opens.
    help.ocxAbout = [this] { ControlAbout(); };
    help.addOcxAboutCaption = addOcxAboutCaption;
    help.addOcxAbout = std::move(addOcxAbout);
    MenuFactory::AddHelpMenu(MenuBar, this, help);
}

void MapWindowBase::Check_Tool() { MenuFactory::CheckTool(this); }

void MapWindowBase::SetStatusBar(const QString& pName, const QString& cText, const QString& cTip)
{
    StatusBar1->setPanel(pName, cText, cTip);
}

void MapWindowBase::ShowActive()
{
    Windows::SetMainStatusBar(QStringLiteral("EditType"), design_.editType, design_.editTypeTip);
}

void MapWindowBase::ShowPointName()
{
    // A cast from the calling form to the interface; it gives null when there is no form or it
    // does not implement IMapCaller, and the panel keeps its text.
    if (auto* asker = dynamic_cast<IMapCaller*>(General::MapCallForm.data()))
        if (const std::optional<QString> name = asker->PointNameText())
            SetStatusBar(QStringLiteral("PointName"), *name, QString());
}

// ------------------------------------------------------------- placement

void MapWindowBase::LoadPlacement()
{
    // Gives no value for "NONE"; otherwise the number is cut to an integer, so 150.7 becomes 150.
    auto read = [this](const QString& key, const QString& def) -> std::optional<int> {
        const QString v = Settings.Text(key, def);
        if (v == None)
            return std::nullopt;
        return static_cast<int>(General::Val(v));
    };
    loadTop_ = read(QStringLiteral("Top"), None);
    // Without a top the designed placement stays, whatever else is stored.
    if (loadTop_) {
        // With a top stored, a missing left, width or height counts as 0 and not as the designed
        // value. A size of 0 is then left for the minimum check in resizeEvent to raise.
        loadLeft_ = read(QStringLiteral("Left"), QStringLiteral("0"));
        loadWidth_ = read(QStringLiteral("Width"), QStringLiteral("0"));
        loadHeight_ = read(QStringLiteral("Height"), QStringLiteral("0"));
    }
    const QString state = Settings.Text(QStringLiteral("Windowstate"), None);
    if (state != None) {
        loadState_ = static_cast<int>(General::RoundHalfEven(General::Val(state)));
        if (*loadState_ == 1)
            loadState_ = 0;  // a window never opens minimised
    }
}

void MapWindowBase::applyPlacement()
{
    // The values go to the frame that FrameOf finds for this window, the same one WritePlacement
    // measures, so that stored and applied places agree.
    QWidget* frame = ChildPlacement::FrameOf(this);
    frame->move(Twips::ToPixels(loadLeft_.value_or(design_.left)), Twips::ToPixels(loadTop_.value_or(design_.top)));
    frame->resize(Twips::ToPixels(loadWidth_.value_or(design_.width)),
                  Twips::ToPixels(loadHeight_.value_or(design_.height)));
    // An empty loadState_ compares unequal to 2. Maximising comes after the move and resize, so
    // restoring the window returns it to the stored place.
    if (loadState_ == 2)
        frame->showMaximized();
}

void MapWindowBase::WritePlacement() const
{
    const QWidget* frame = ChildPlacement::FrameOf(const_cast<MapWindowBase*>(this));
    const bool minimised = frame->isMinimized();
    const bool maximised = frame->isMaximized();
    // A minimised or maximised frame does not have its normal geometry, so the places stored
    // earlier are left untouched and just the state is written.
    if (!minimised && !maximised) {
        Settings.WriteNumber(QStringLiteral("Top"), Twips::FromPixels(frame->y()));
        Settings.WriteNumber(QStringLiteral("Left"), Twips::FromPixels(frame->x()));
        Settings.WriteNumber(QStringLiteral("Width"), Twips::FromPixels(frame->width()));
        Settings.WriteNumber(QStringLiteral("Height"), Twips::FromPixels(frame->height()));
    }
    Settings.WriteNumber(QStringLiteral("Windowstate"), minimised ? 1 : maximised ? 2 : 0);
}

void MapWindowBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    // Set before applyPlacement, since showMaximized may bring another show event. Later shows
    // leave the window where the user put it.
    placed_ = true;
    applyPlacement();
}

bool MapWindowBase::event(QEvent* event)
{
    // On its own (outside the main window) activation comes from the
    // window system.
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(event);
}

// ----------------------------------------------------------------- layout

void MapWindowBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The frame changes below can resize this window and re-enter here. The nested call returns at
    // once, and layoutChildren runs at the end of the outer one.
    if (InResize)
        return;
    InResize = true;
    QWidget* frame = ChildPlacement::FrameOf(this);
    if (!frame->isMinimized()) {
        const int w = Twips::FromPixels(frame->width());
        const int h = Twips::FromPixels(frame->height());
        // Width and height are raised separately: 6000 by 6000 twips becomes 6285 by 6000.
        if (w < MinWidth || h < MinHeight)
            frame->resize(Twips::ToPixels(std::max(w, MinWidth)), Twips::ToPixels(std::max(h, MinHeight)));
        if (!frame->isMaximized()) {
            const QScreen* s = screen();
            const QSize screenSize = s ? s->size() : QSize(1024, 768);
            QPoint at = frame->pos();
            // An axis beyond the screen goes back to 0 on its own: on a 1920 by 1080 screen,
            // (2000, 50) becomes (0, 50).
            if (at.y() > screenSize.height())
                at.setY(0);
            if (at.x() > screenSize.width())
                at.setX(0);
            if (at != frame->pos())
                frame->move(at);
            const QSize size(std::min(frame->width(), screenSize.width()), std::min(frame->height(), screenSize.height()));
            if (size != frame->size())
                frame->resize(size);
        }
        layoutChildren();
    }
    InResize = false;
}

void MapWindowBase::layoutChildren()
{
    // On its own the window shows its menu bar at the top; inside the main
    // window the bar is hidden and its menus stand in the frame's bar.
    int top = 0;
    // isHidden() is false for a bar that merely waits for its window to be shown, so the first
    // layout already leaves room for it; isVisible() would not.
    if (!MenuBar->isHidden()) {
        MenuBar->setGeometry(0, 0, width(), MenuBar->sizeHint().height());
        top = MenuBar->height();
    }
    const int innerW = width();
    const int innerH = height() - top;
    const int status = Twips::ToPixels(StatusHeight);
    const int margin = Twips::ToPixels(Margin);
    // With a height of 400, a menu bar of 20, margins of 2, a panel of 80 and a status bar of 21,
    // the map gets 380 - 4 - 80 - 21 = 275. The panel then starts at 297 and ends at 377, one
    // margin above the status bar at 379. A negative result is held at 0.
    const int mapH = std::max(0, innerH - 2 * margin - Frame->height() - status);
    if (map_)
        map_->setGeometry(margin, top, std::max(0, innerW - 2 * margin), mapH);
    Frame->move(margin, top + mapH + margin);
    StatusBar1->setGeometry(0, height() - status, innerW, status);
}
