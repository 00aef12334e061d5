#include "core/forms/MapDispatch.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/MapWindow.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Windows.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace General {

namespace {

const QString kDiscTitle = QStringLiteral("MapFan ActiveXの確認");

// A setting read as a whole number is 0.
bool settingIsZero(const QString& key)
{
    return RoundHalfEven(Val(GetSetting(key, QStringLiteral("0")))) == 0.0;
}

// The caller shows the hourglass while the dispatch works and gets its
// pointer back on every way out; without a caller nothing shows it.
struct CallerWait {
    explicit CallerWait(QWidget* caller)
    {
        if (caller)
            wait.emplace(caller);
    }
    std::optional<WindowKit::WaitCursor> wait;
};

void setBox(QLineEdit* box, const QString& text)
{
    if (box)
        box->setText(text);
}

QString boxText(QLineEdit* box) { return box ? box->text() : QString(); }

// The window is still there and not closed (a closed window lingers until
// its deferred deletion).
bool stillOpen(const QPointer<QWidget>& w, const QString& name)
{
    if (!w || Windows::Find(name) != w.data() || w->isHidden())
        return false;
    QWidget* frame = w->parentWidget();
    if (frame && frame->inherits("QMdiSubWindow") && frame->isHidden())
        return false;
    return true;
}

// The loaded window of that name when the open flag says it is shown, else
// a newly loaded one (opened is false then).
QWidget* mapWindow(const QString& name, bool flagOpen, bool& opened)
{
    QWidget* w = flagOpen ? Windows::Find(name) : nullptr;
    opened = w != nullptr;
    if (!w)
        w = Windows::Load(name);
    return w;
}

// Asks for the map disc unless asked before in this run; false when the
// user did not confirm.
bool confirmDisc(bool& checked, bool ask, const QString& text)
{
    if (checked)
        return true;
    if (ask && MsgBox(text, Vb::OKCancel | Vb::Question | Vb::DefaultButton2, kDiscTitle) != Vb::OK)
        return false;
    checked = true;
    return true;
}

}  // namespace

bool ShowDefaultMap(const std::function<void()>& showMapFan, const std::function<void()>& showAtras)
{
    const bool atras = GetMapView() != QLatin1String("0");
    if (atras ? AtrasAvailable() : MapFanAvailable()) {
        (atras ? showAtras : showMapFan)();
        return true;
    }
    MsgBox((atras ? QStringLiteral("ProAtrasの地図表示は利用できる環境ではありません。")
                  : QStringLiteral("MapFanの地図表示は利用できる環境ではありません。")) +
               QStringLiteral("\r環境設定及び動作環境を確認してください。"),
           Vb::OKOnly);
    return false;
}

QString ConfiguredMapFanWindow()
{
    return settingIsZero(QStringLiteral("MapFanType")) ? Windows::MapFan2 : Windows::MapFan;
}

QString ConfiguredAtrasWindow()
{
    return settingIsZero(QStringLiteral("AtrasVer")) ? Windows::AtrasMap : Windows::AtrasMap98;
}

namespace {
// The configured map window as the user knows it.
QString mapWindowTitle(MapProgram program)
{
    if (program == MapProgram::MapFan)
        return ConfiguredMapFanWindow() == Windows::MapFan2 ? QStringLiteral("MapFanⅡ") : QStringLiteral("MapFanⅢ");
    return ConfiguredAtrasWindow() == Windows::AtrasMap ? QStringLiteral("ProAtras97") : QStringLiteral("ProAtras98");
}
}  // namespace

bool ReportMapView(MapViewResult result, MapProgram program)
{
    switch (result) {
    case MapViewResult::Shown:
        return true;
    case MapViewResult::NoWindow:
        MsgBox(mapWindowTitle(program) + QStringLiteral("の地図ウィンドウを開くことができませんでした。\r") +
                   QStringLiteral("環境設定及び動作環境を確認してください。"),
               Vb::Exclamation);
        return false;
    case MapViewResult::BadPosition:
        MsgBox(QStringLiteral("この位置は") + mapWindowTitle(program) + QStringLiteral("の地図に表示できません。\r") +
                   QStringLiteral("緯度・経度を確認してください。"),
               Vb::Exclamation);
        return false;
    case MapViewResult::Cancelled:
    case MapViewResult::WindowClosed:
        break;
    }
    return false;
}

MapViewResult MapFanView(QWidget* caller, const MapPosition& pos)
{
    MapCallForm = caller;
    if (!confirmDisc(MapDiskChecked, settingIsZero(QStringLiteral("DiskCheck")),
                     QStringLiteral("MapFanの地図ディスクがセットされていることを確認して下さい。")))
        return MapViewResult::Cancelled;

    const CallerWait pointer(caller);
    MapFanLatText = MapFanLatitudeText(pos);
    MapFanLonText = MapFanLongitudeText(pos);

    const QString name = ConfiguredMapFanWindow();
    bool opened = false;
    QPointer<QWidget> w = mapWindow(name, MapFanViewOpen, opened);
    auto* map = dynamic_cast<IMapFanWindow*>(w.data());
    if (!map) {
        if (w && !opened)
            Windows::Unload(name);
        return MapViewResult::NoWindow;
    }

    IMapFanControl* control = map->Mapocx();
    if (control) {
        control->setSzLatitude(MapFanLatText);
        control->setSzLongitude(MapFanLonText);
    }
    setBox(map->Text3(), MapFanLatText);
    setBox(map->Text4(), MapFanLonText);
    // The boxes take the texts at fixed places: the callers pad the parts.
    const QString lat = boxText(map->Text3());
    const QString lon = boxText(map->Text4());
    setBox(map->PosiDataN(0), lat.mid(1, 2));
    setBox(map->PosiDataN(1), lat.mid(4, 2));
    setBox(map->PosiDataN(2), lat.mid(7, 2));
    setBox(map->PosiDataN(3), lat.mid(10));
    setBox(map->PosiDataE(0), lon.mid(1, 3));
    setBox(map->PosiDataE(1), lon.mid(5, 2));
    setBox(map->PosiDataE(2), lon.mid(8, 2));
    setBox(map->PosiDataE(3), lon.mid(11));
    if (control)
        control->Refresh();

    if (!opened) {
        Windows::Show(name);
        if (!stillOpen(w, name))
            return MapViewResult::WindowClosed;
        MapFanViewOpen = true;
    }
    if (!stillOpen(w, name))
        return MapViewResult::WindowClosed;
    map->SetCaption();
    return MapViewResult::Shown;
}

MapViewResult AtrasView(QWidget* caller, const MapPosition& pos)
{
    MapCallForm = caller;
    // Asked once per run, whatever DiskCheck holds and whichever version.
    if (!confirmDisc(AtrasDiskChecked, true,
                     QStringLiteral("ProAtras97の地図ディスクがセットされていることを確認して下さい。")))
        return MapViewResult::Cancelled;

    const CallerWait pointer(caller);
    const auto latMs = AtrasMilliseconds(pos.n[0], pos.n[1], pos.n[2], pos.n[3]);
    const auto lonMs = AtrasMilliseconds(pos.e[0], pos.e[1], pos.e[2], pos.e[3]);
    if (!latMs || !lonMs)
        return MapViewResult::BadPosition;

    const QString name = ConfiguredAtrasWindow();
    bool opened = false;
    QPointer<QWidget> w = mapWindow(name, AtrasViewOpen, opened);
    auto* map = dynamic_cast<IAtrasMapWindow*>(w.data());
    if (!map) {
        if (w && !opened)
            Windows::Unload(name);
        return MapViewResult::NoWindow;
    }

    AtrasLatMs = *latMs;
    for (int i = 0; i < 4; ++i)
        setBox(map->PosiDataN(i), pos.n[static_cast<size_t>(i)]);
    AtrasLonMs = *lonMs;
    for (int i = 0; i < 4; ++i)
        setBox(map->PosiDataE(i), pos.e[static_cast<size_t>(i)]);
    map->SetMapPostion();

    if (!opened) {
        // Its first activation runs here; without map data it closes itself,
        // and then it is not open: the next request loads it again.
        Windows::Show(name);
        if (!stillOpen(w, name))
            return MapViewResult::WindowClosed;
        AtrasViewOpen = true;
    }
    if (!stillOpen(w, name))
        return MapViewResult::WindowClosed;
    map->SetCaption(AtrasLatMs, AtrasLonMs);
    return MapViewResult::Shown;
}

MapViewResult MapFanView(QWidget* caller, const QString& n0, const QString& n1, const QString& n2,
                         const QString& n3, const QString& e0, const QString& e1, const QString& e2,
                         const QString& e3)
{
    return MapFanView(caller, MapPosition{{n0, n1, n2, n3}, {e0, e1, e2, e3}});
}

MapViewResult AtrasView(QWidget* caller, const QString& n0, const QString& n1, const QString& n2,
                        const QString& n3, const QString& e0, const QString& e1, const QString& e2,
                        const QString& e3)
{
    return AtrasView(caller, MapPosition{{n0, n1, n2, n3}, {e0, e1, e2, e3}});
}

}  // namespace General
