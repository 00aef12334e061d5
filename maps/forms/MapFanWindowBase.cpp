#include "maps/forms/MapFanWindowBase.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "maps/MapControlError.h"
#include "maps/forms/Mapocx.h"
#include "maps/forms/PositionFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

constexpr int MinWidth = 6285;   // twips
constexpr int MinHeight = 5715;
constexpr int StatusHeight = 315;
constexpr int Margin = 30;
const QString None = QStringLiteral("NONE");

}  // namespace

MapFanWindowBase::MapFanWindowBase(const Design& design, QWidget* parent) : QWidget(parent), design_(design)
{
    setObjectName(design.name);
    setWindowTitle(QStringLiteral("地図"));

    map_ = new ::Mapocx(this);
    Frame = new PositionFrame(design.frameHeight, this);
    Frame->busy = [this] { return MapBusy; };
    Frame->centre = [this] {
        // "表示": the boxes joined as they stand, unpadded.
        Text3_->setText(QStringLiteral("N%1.%2.%3.%4")
                            .arg(Frame->PosiDataN[0]->text(), Frame->PosiDataN[1]->text(),
                                 Frame->PosiDataN[2]->text(), Frame->PosiDataN[3]->text()));
        Text4_->setText(QStringLiteral("E%1.%2.%3.%4")
                            .arg(Frame->PosiDataE[0]->text(), Frame->PosiDataE[1]->text(),
                                 Frame->PosiDataE[2]->text(), Frame->PosiDataE[3]->text()));
        try {
            map_->setLatitudeText(Text3_->text());
            map_->setLongitudeText(Text4_->text());
            map_->Refresh();
        } catch (const MapControlError& e) {
            MsgBox(ErrorText(QStringLiteral("センター位置の設定でエラーが発生しました。"), e.code), Vb::Critical);
            return false;
        }
        return true;
    };
    Text3_ = new QLineEdit(this);
    Text3_->setObjectName(QStringLiteral("Text3"));
    Text3_->hide();
    Text4_ = new QLineEdit(this);
    Text4_->setObjectName(QStringLiteral("Text4"));
    Text4_->hide();

    StatusBar1 = new KeyedStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addPanel(QStringLiteral("PointName"), QString(), QStringLiteral("現在編集中の地点名称を表示します。"), 0, 1);
    StatusBar1->addPanel(QStringLiteral("Latitude"), QString(), QStringLiteral("緯度を表示します。"), 110);
    StatusBar1->addPanel(QStringLiteral("Longitude"), QString(), QStringLiteral("経度を表示します。"), 110);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));

    connect(map_, &::Mapocx::positionReport, this, [this](const QString& lon, const QString& lat) {
        if (MapBusy)
            return;
        Text3_->setText(lat);
        Text4_->setText(lon);
    });
    connect(map_, &::Mapocx::pick, this, [this] { CentreOnPick(); });
    connect(map_, &::Mapocx::centreReport, this, [this](const QString& lon, const QString& lat) {
        CentreLonText = lon;
        CentreLatText = lat;
        SetCaption();
    });
    connect(map_, &::Mapocx::notify1, this, [this](int) { onNotify1(); });
    connect(map_, &::Mapocx::notify4, this, [this](int, int, int, int) { onNotify4(); });

    resize(Twips::ToPixels(design.width), Twips::ToPixels(design.height));
}

MapFanWindowBase::~MapFanWindowBase() = default;

QLineEdit* MapFanWindowBase::PosiDataN(int index) { return index >= 0 && index < 4 ? Frame->PosiDataN[index] : nullptr; }
QLineEdit* MapFanWindowBase::PosiDataE(int index) { return index >= 0 && index < 4 ? Frame->PosiDataE[index] : nullptr; }
IMapFanControl* MapFanWindowBase::Mapocx() { return map_; }

QString MapFanWindowBase::ErrorText(const QString& text, int code)
{
    return text + QStringLiteral("\rエラーコード:") + QString::number(code);
}

// ---------------------------------------------------------------- menus

void MapFanWindowBase::BuildFileMenu(const std::function<void()>& before)
{
    File_Menu = MenuFactory::AddMenu(MenuBar, QStringLiteral("File_Menu"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    if (before)
        before();
    File_Exit = MenuFactory::AddItem(File_Menu, QStringLiteral("File_Exit"), QStringLiteral("MapFan Viewを閉じる(&X)"));
    connect(File_Exit, &QAction::triggered, this, [this] { Windows::Unload(objectName()); });
    View_Menu = MenuFactory::AddMenu(MenuBar, QStringLiteral("View_Menu"), QStringLiteral("表示(&V)"));
}

void MapFanWindowBase::BuildCommonMenus(const QString& ocxAboutCaption, const QString& addOcxAboutCaption,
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
    help.ocxAbout = [this] { ocxAbout(); };
    help.addOcxAboutCaption = addOcxAboutCaption;
    help.addOcxAbout = std::move(addOcxAbout);
    MenuFactory::AddHelpMenu(MenuBar, this, help);
}

void MapFanWindowBase::ocxAbout()
{
    try {
        map_->AboutBox();
        map_->Refresh();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("バージョン情報の表示でエラーが発生しました。"), e.code), Vb::Critical);
    }
}

void MapFanWindowBase::Check_Tool() { MenuFactory::CheckTool(this); }

namespace {

struct SwitchInfo {
    const char* item;
    const char* caption;
    const char* key;
    bool byDefault;
    bool (Mapocx::*get)() const;
    void (Mapocx::*set)(bool);
    const char* failure;
};

const SwitchInfo& info(int which)
{
    static const SwitchInfo table[] = {
        {"View_Char", "文字の表示", "bDispChar", true, &Mapocx::bDispChar, &Mapocx::setBDispChar,
         "文字表示の設定でエラーが発生しました。"},
        {"View_Mark", "ﾏｰｸの表示", "bDispMark", true, &Mapocx::bDispMark, &Mapocx::setBDispMark,
         "マーク表示の設定でエラーが発生しました。"},
        {"View_Edg", "文字の縁取り", "bHasCharEdge", false, &Mapocx::bHasCharEdge, &Mapocx::setBHasCharEdge,
         "縁取り表示の設定でエラーが発生しました。"},
        {"View_Cursor", "ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝの表示", "bCursor", true, &Mapocx::bCursor, &Mapocx::setBCursor,
         "ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝ表示の設定でエラーが発生しました。"},
        {"View_Scale", "L字ｽｹｰﾙの表示", "bLGage", true, &Mapocx::bLGage, &Mapocx::setBLGage,
         "Lゲージ表示の設定でエラーが発生しました。"},
        {"View_Kunsen", "立体地図の表示", "bDispKunsen", true, &Mapocx::bDispKunsen, &Mapocx::setBDispKunsen,
         "立体図形表示の設定でエラーが発生しました。"},
        {"View_Spot", "ｽﾎﾟｯﾄの表示", "bDispSpot", true, &Mapocx::bDispSpot, &Mapocx::setBDispSpot, ""},
    };
    return table[which];
}

}  // namespace

QAction* MapFanWindowBase::AddViewItem(Switch s)
{
    const SwitchInfo& i = info(static_cast<int>(s));
    QAction* a = MenuFactory::AddItem(View_Menu, QString::fromLatin1(i.item), QString::fromUtf8(i.caption));
    a->setCheckable(true);
    ViewItems.push_back({a, s});
    const size_t index = ViewItems.size() - 1;
    connect(a, &QAction::triggered, this, [this, index] { ViewItem_Click(ViewItems[index]); });
    return a;
}

void MapFanWindowBase::ViewItem_Click(const ViewItem& v)
{
    const SwitchInfo& i = info(static_cast<int>(v.which));
    try {
        const bool on = (map_->*i.get)();
        v.item->setChecked(!on);
        (map_->*i.set)(!on);
        map_->Refresh();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QString::fromUtf8(i.failure), e.code), Vb::Critical);
    }
}

void MapFanWindowBase::ReadSwitches(std::initializer_list<Switch> order)
{
    for (Switch s : order) {
        const SwitchInfo& i = info(static_cast<int>(s));
        if (const auto v = Settings.Boolean(QString::fromLatin1(i.key), i.byDefault))
            (map_->*i.set)(*v);
    }
}

void MapFanWindowBase::WriteSwitches(std::initializer_list<Switch> order) const
{
    for (Switch s : order) {
        const SwitchInfo& i = info(static_cast<int>(s));
        Settings.WriteBoolean(QString::fromLatin1(i.key), (map_->*i.get)());
    }
}

void MapFanWindowBase::SetViewMenu()
{
    for (const ViewItem& v : ViewItems)
        v.item->setChecked((map_->*info(static_cast<int>(v.which)).get)());
}

void MapFanWindowBase::SetStatusBar(const QString& pName, const QString& cText, const QString& cTip)
{
    StatusBar1->setPanel(pName, cText, cTip);
}

void MapFanWindowBase::ShowPanels()
{
    SetStatusBar(QStringLiteral("Latitude"), CentreLatText, QString());
    SetStatusBar(QStringLiteral("Longitude"), CentreLonText, QString());
    if (auto* asker = dynamic_cast<IMapCaller*>(General::MapCallForm.data()))
        if (const std::optional<QString> name = asker->PointNameText())
            SetStatusBar(QStringLiteral("PointName"), *name, QString());
}

// ------------------------------------------------------------- placement

void MapFanWindowBase::LoadPlacement()
{
    auto read = [this](const QString& key, const QString& def) -> std::optional<int> {
        const QString v = Settings.Text(key, def);
        if (v == None)
            return std::nullopt;
        return static_cast<int>(General::Val(v));
    };
    loadTop_ = read(QStringLiteral("Top"), None);
    // Without a top the designed placement stays, whatever else is stored.
    if (loadTop_) {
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

void MapFanWindowBase::applyPlacement()
{
    QWidget* frame = ChildPlacement::FrameOf(this);
    frame->move(Twips::ToPixels(loadLeft_.value_or(design_.left)), Twips::ToPixels(loadTop_.value_or(design_.top)));
    frame->resize(Twips::ToPixels(loadWidth_.value_or(design_.width)),
                  Twips::ToPixels(loadHeight_.value_or(design_.height)));
    if (loadState_ == 2)
        frame->showMaximized();
}

void MapFanWindowBase::WritePlacement() const
{
    const QWidget* frame = ChildPlacement::FrameOf(const_cast<MapFanWindowBase*>(this));
    const bool minimised = frame->isMinimized();
    const bool maximised = frame->isMaximized();
    if (!minimised && !maximised) {
        Settings.WriteNumber(QStringLiteral("Top"), Twips::FromPixels(frame->y()));
        Settings.WriteNumber(QStringLiteral("Left"), Twips::FromPixels(frame->x()));
        Settings.WriteNumber(QStringLiteral("Width"), Twips::FromPixels(frame->width()));
        Settings.WriteNumber(QStringLiteral("Height"), Twips::FromPixels(frame->height()));
    }
    Settings.WriteNumber(QStringLiteral("Windowstate"), minimised ? 1 : maximised ? 2 : 0);
}

void MapFanWindowBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    applyPlacement();
}

// ------------------------------------------------------------ activation

bool MapFanWindowBase::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(event);
}

void MapFanWindowBase::Form_Activate()
{
    Windows::SetMainStatusBar(QStringLiteral("EditType"), design_.editType, design_.editTypeTip);
    try {
        if (FirstActivate) {
            map_->Refresh();
            FirstActivate = false;
        }
        if (auto* asker = qobject_cast<QWidget*>(General::MapCallForm.data()))
            asker->unsetCursor();
        CentreLatText = map_->szLatitude();
        CentreLonText = map_->szLongitude();
        SetCaption();
        afterActivate();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("センター位置の取得でエラーが発生しました。"), e.code), Vb::Critical);
    }
}

// ----------------------------------------------------------------- layout

void MapFanWindowBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (InResize)
        return;
    InResize = true;
    QWidget* frame = ChildPlacement::FrameOf(this);
    if (!frame->isMinimized()) {
        const int w = Twips::FromPixels(frame->width());
        const int h = Twips::FromPixels(frame->height());
        if (w < MinWidth || h < MinHeight)
            frame->resize(Twips::ToPixels(std::max(w, MinWidth)), Twips::ToPixels(std::max(h, MinHeight)));
        if (!frame->isMaximized()) {
            const QScreen* s = screen();
            const QSize screenSize = s ? s->size() : QSize(1024, 768);
            QPoint at = frame->pos();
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

void MapFanWindowBase::layoutChildren()
{
    // On its own the window shows its menu bar at the top; inside the main
    // window the bar is hidden and its menus stand in the frame's bar.
    int top = 0;
    if (!MenuBar->isHidden()) {
        MenuBar->setGeometry(0, 0, width(), MenuBar->sizeHint().height());
        top = MenuBar->height();
    }
    const int innerW = width();
    const int innerH = height() - top;
    const int status = Twips::ToPixels(StatusHeight);
    const int margin = Twips::ToPixels(Margin);
    const int mapH = std::max(0, innerH - 2 * margin - Frame->height() - status);
    map_->setGeometry(margin, top, std::max(0, innerW - 2 * margin), mapH);
    Frame->move(margin, top + mapH + margin);
    StatusBar1->setGeometry(0, height() - status, innerW, status);
}

// ------------------------------------------------------------------ close

void MapFanWindowBase::closeEvent(QCloseEvent* event)
{
    SetFormData();
    General::MapFanViewOpen = false;
    QWidget::closeEvent(event);
}

// ------------------------------------------------------------ the control

void MapFanWindowBase::CentreOnPick()
{
    if (MapBusy)
        return;
    MapBusy = true;
    try {
        map_->setLatitudeText(Text3_->text());
        map_->setLongitudeText(Text4_->text());
        SepData(this, Text3_->text(), Text4_->text());
        map_->Refresh();
    } catch (const MapControlError& e) {
        MapBusy = false;
        MsgBox(ErrorText(QStringLiteral("センター位置の設定でエラーが発生しました。"), e.code), Vb::Critical);
        return;
    }
    MapBusy = false;
}

void MapFanWindowBase::SepData(IMapWindow* CForm, const QString& NPosi, const QString& EPosi)
{
    if (!CForm)
        return;
    auto split = [](const QString& text, QLineEdit* (*box)(IMapWindow*, int), IMapWindow* form,
                    const QString& degrees) {
        const QString defaults[4] = {degrees, QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("0")};
        for (int i = 0; i < 4; ++i)
            if (QLineEdit* b = box(form, i))
                b->setText(defaults[i]);
        QString rest = text.mid(1);
        for (int i = 0; i < 3; ++i) {
            const qsizetype dot = rest.indexOf(QLatin1Char('.'));
            if (dot < 0)
                return;
            if (QLineEdit* b = box(form, i))
                b->setText(rest.left(dot));
            rest = rest.mid(dot + 1);
            if (i == 2)
                if (QLineEdit* b = box(form, 3))
                    b->setText(rest);
        }
    };
    split(NPosi, [](IMapWindow* f, int i) { return f->PosiDataN(i); }, CForm, QStringLiteral("00"));
    split(EPosi, [](IMapWindow* f, int i) { return f->PosiDataE(i); }, CForm, QStringLiteral("000"));
}
