/*
 * Runs a window around a PAtlsMap control: it wires the menus and position boxes, configures the
 * control on first activation and shows its centre in the caption and panels. A change of view
 * arrives through viewChanged and goes to viewCheck; a pick goes to pick, which shares the centre
 * through General and moves the single position mark. Scale and colour are read in firstActivation
 * and stored again from closeEvent. The two derived classes at the end differ only in the name,
 * size, edit texts and version flag they hand over.
 */
#include "maps/forms/AtrasMapBase.h"

#include "core/Coords.h"
#include "core/General.h"
#include "core/MapPosition.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/WindowKit.h"
#include "maps/MapControlError.h"
#include "maps/forms/PAtlsMap.h"
#include "maps/forms/PositionFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

namespace {

constexpr qint64 MsDegree = 3600000, MsMinute = 60000, MsSecond = 1000;
// This is blue in the blue-green-red byte order of Windows colours; written as red-green-blue the
// same number would be red.
constexpr qint32 MarkBlue = 0xFF0000;

struct Parts {
    qint64 d, m, s;
    int t;
};

// Takes off whole degrees, then minutes, then seconds, each from what is left: 128553100 gives 35,
// 42, 33 and 1. Because the division rounds down, only the degrees can be negative: -1 gives -1,
// 59, 59 and 10.
Parts parts(qint32 pos)
{
    const auto floorDiv = [](qint64 a, qint64 b) { return static_cast<qint64>(std::floor(static_cast<double>(a) / b)); };
    const qint64 d = floorDiv(pos, MsDegree);
    const qint64 m = floorDiv(pos - d * MsDegree, MsMinute);
    const qint64 s = floorDiv(pos - d * MsDegree - m * MsMinute, MsSecond);
    // The remaining 0 to 999 milliseconds become tenths, with halves going to the even digit: 250
    // gives 2, 350 gives 4 and 950 gives 10.
    const double rest = static_cast<double>(pos - d * MsDegree - m * MsMinute - s * MsSecond) / 100.0;
    return {d, m, s, static_cast<int>(General::RoundHalfEven(rest))};
}

// The area code of the setting AtrasType.
QString wantedArea()
{
    const QString t = General::GetSetting(QStringLiteral("AtrasType"), QStringLiteral("0"));
    if (t == QLatin1String("0"))
        return QStringLiteral("RDW10");
    if (t == QLatin1String("1"))
        return QStringLiteral("RDW20");
    if (t == QLatin1String("2"))
        return QStringLiteral("RDW30");
    if (t == QLatin1String("3"))
        return QStringLiteral("RDW1010");
    // An unknown setting gives a null string. It equals no area code that has text, so
    // firstActivation then falls back to the last installed map.
    return QString();
}

QString panelText(QChar hemisphere, qint32 pos)
{
    return hemisphere + AtrasMapBase::GetJiStr(pos) + QStringLiteral("ﾟ") + AtrasMapBase::GetFunStr(pos) +
           QLatin1Char('\'') + AtrasMapBase::GetByoStr(pos) + QLatin1Char('.') + AtrasMapBase::GetByo2Str(pos);
}

}  // namespace

AtrasMapBase::AtrasMapBase(const QString& name, int width, int height, const QString& editType,
                           const QString& editTypeTip, bool version98, QWidget* parent)
    : MapWindowBase({name, 165, 450, width, height, 735, editType, editTypeTip, QStringLiteral("ProAtras"),
                     QStringLiteral("ProAtras View を閉じる(&X)")},
                    parent)
{
    map_ = new PAtlsMap(version98, this);
    SetMapWidget(map_);
    // The position frame calls this hook to centre the map; the result tells it whether that
    // worked.
    Frame->centre = [this] {
        // "表示": each box by its leading number; the mark and the handed
        // position stay.
        QLineEdit* const* n = Frame->PosiDataN;
        QLineEdit* const* e = Frame->PosiDataE;
        try {
            // An angle that cannot be expressed comes back empty. It is turned into an Overflow
            // error so that it meets the same message and the same false result as an error raised
            // by CenterPos.
            auto lat = General::AtrasMilliseconds(n[0]->text(), n[1]->text(), n[2]->text(), n[3]->text());
            auto lon = General::AtrasMilliseconds(e[0]->text(), e[1]->text(), e[2]->text(), e[3]->text());
            if (!lat || !lon)
                throw MapControlError(MapControlError::Overflow);
            map_->CenterPos(*lat, *lon, 2, 0);
        } catch (const MapControlError& err) {
            MsgBox(ErrorText(QStringLiteral("センター位置の設定でエラーが発生しました。"), err.code), Vb::Critical);
            return false;
        }
        return true;
    };

    BuildFileMenu({});
    View_ScrollBar = MenuFactory::AddItem(View_Menu, QStringLiteral("View_ScrollBar"), QStringLiteral("ｽｸﾛｰﾙﾊﾞｰ"));
    View_ScrollBar->setCheckable(true);
    // The handlers hang on triggered, not toggled, because they call setChecked themselves and
    // toggled would call them again.
    connect(View_ScrollBar, &QAction::triggered, this, [this] { View_ScrollBar_Click(); });
    QMenu* colours = MenuFactory::AddMenu(MenuBar, QStringLiteral("Color_Menu"), QStringLiteral("色(&C)"));
    const QString captions[3] = {QStringLiteral("&0 標準"), QStringLiteral("&1 ｸﾞﾚｰｽｹｰﾙ"), QStringLiteral("&2 ﾊｰﾌﾄｰﾝ")};
    for (int i = 0; i < 3; ++i) {
        Color_Set[i] = MenuFactory::AddItem(colours, WindowKit::Indexed("Color_Set", i), captions[i]);
        Color_Set[i]->setCheckable(true);
        connect(Color_Set[i], &QAction::triggered, this, [this, i] { Color_Set_Click(i); });
    }
    BuildCommonMenus(QStringLiteral("ProAtras Controle Moduleのﾊﾞｰｼﾞｮﾝ情報(&O)"));

    // The four numbers the signal carries are ignored; viewCheck asks the control for its centre
    // instead.
    connect(map_, &PAtlsMap::viewChanged, this, [this](int, int, int, int) { viewCheck(); });
    connect(map_, &PAtlsMap::picked, this, [this] { pick(); });

    LoadPlacement();
}

AtrasMapBase::~AtrasMapBase() = default;

// An index outside 0 to 3 gives null, which the caller has to test for.
QLineEdit* AtrasMapBase::PosiDataN(int index) { return index >= 0 && index < 4 ? Frame->PosiDataN[index] : nullptr; }
QLineEdit* AtrasMapBase::PosiDataE(int index) { return index >= 0 && index < 4 ? Frame->PosiDataE[index] : nullptr; }

// ------------------------------------------------------------- positions

QString AtrasMapBase::GetJiStr(qint32 pos) { return QString::number(parts(pos).d); }
QString AtrasMapBase::GetFunStr(qint32 pos) { return QString::number(parts(pos).m); }
QString AtrasMapBase::GetByoStr(qint32 pos) { return QString::number(parts(pos).s); }
QString AtrasMapBase::GetByo2Str(qint32 pos) { return QString::number(parts(pos).t); }

// The latitude comes first: 128553100 and 503214100 give "N35ﾟ42'33.1 E139ﾟ46'54.1".
QString AtrasMapBase::StrLatLon(qint32 mlat, qint32 mlon)
{
    return panelText(QLatin1Char('N'), mlat) + QLatin1Char(' ') + panelText(QLatin1Char('E'), mlon);
}

// Only these exact scale denominators have names; a value between them, such as 30000, shows as
// "1/30000".
QString AtrasMapBase::ScaleName(qint32 scale)
{
    switch (scale) {
    case 5000: return QStringLiteral("5千都心");
    case 12500: return QStringLiteral("1万都心");
    case 22000: return QStringLiteral("2万広域");
    case 70000: return QStringLiteral("7万広域");
    case 174000: return QStringLiteral("詳細索引");
    case 250000: return QStringLiteral("20万広域");
    case 535000: return QStringLiteral("広域索引");
    case 1500000: return QStringLiteral("地方図");
    case 5000000: return QStringLiteral("日本広域");
    case 26000000: return QStringLiteral("日本全国");
    default: return QStringLiteral("1/") + QString::number(scale);
    }
}

// ---------------------------------------------------------- the dispatch

void AtrasMapBase::SetMapPostion()
{
    try {
        qint32 lat = General::AtrasLatMs, lon = General::AtrasLonMs;
        map_->CenterPos(lat, lon, 3, 0);
    } catch (const MapControlError&) {
    }
}

void AtrasMapBase::SetCaption(qint32& mlat, qint32& mlon)
{
    map_->setToolTip(QString());
    map_->setToolTip(StrLatLon(mlat, mlon));
    // The title takes the position text back from the tool tip, so the tool tip has to be set
    // first.
    setWindowTitle(QStringLiteral("地図 [") + ScaleName(map_->Scale()) + QStringLiteral("] ") + map_->toolTip());
    ShowPointName();
}

// ------------------------------------------------------------ activation

void AtrasMapBase::Form_Activate()
{
    ShowActive();
    // FirstActivate turns false once the control has been configured. If there was no map, the
    // unload of this window has already been requested, so the rest is skipped.
    if (FirstActivate) {
        firstActivation();
        if (NoMap)
            return;
    }
    // MapCallForm may be empty or no widget; the cast then gives null and no cursor is touched.
    if (auto* asker = qobject_cast<QWidget*>(General::MapCallForm.data()))
        asker->unsetCursor();
}

void AtrasMapBase::firstActivation()
{
    const int n = map_->MapCount();
    if (n == 0) {
        MsgBox(QStringLiteral("表示可能な地図データがみつかりませんでした。"), Vb::Exclamation);
        // Set before the unload, because closeEvent looks at NoMap to decide whether to store the
        // settings.
        NoMap = true;
        Windows::Unload(objectName());
        return;
    }
    const QString wanted = wantedArea();
    bool found = false;
    for (int i = 0; i < n && !found; ++i)
        found = map_->Map(i).AreaCode == wanted;
    // One try covers area and scale: if the control refuses the area, the scale is left alone too,
    // and the setup goes on with colour and scroll bars.
    try {
        if (found) {
            map_->setAreaCode(wanted);
        } else {
            // n is at least 1 here, since the case without maps has returned above, so the last
            // entry exists.
            const PAtlsMap::InstalledMap last = map_->Map(n - 1);
            map_->setAreaCode(last.AreaCode);
            MsgBox(QStringLiteral("指定されている地域の地図はみつかりませんでした。\r表示する地図を ") + last.Title +
                       QStringLiteral(" に変更します。"),
                   Vb::Exclamation);
        }
        map_->setScale(Settings.Number(QStringLiteral("LayerScale"), QStringLiteral("0")));
    } catch (const MapControlError&) {
    }
    // Goes through the menu handler rather than straight to the control so that the menu tick
    // follows the stored colour.
    Color_Set_Click(static_cast<qint16>(Settings.Number(QStringLiteral("Color"), QStringLiteral("0"))));
    // A stored text that is no Boolean leaves the control's own scroll bar state. The tick is read
    // back from the control afterwards, so it fits in either case.
    if (const auto bars = Settings.Boolean(QStringLiteral("ScrollBar"), true))
        map_->setScrollBars(*bars);
    View_ScrollBar->setChecked(map_->ScrollBars());
    map_->setVisible(false);
    map_->setVisible(true);
    FirstActivate = false;
}

// ----------------------------------------------------------------- menus

void AtrasMapBase::Color_Set_Click(int index)
{
    map_->setColorMode(static_cast<qint16>(index));
    // The three actions are in no exclusive group, and Qt flips the tick of a checkable action
    // when it is clicked. Clearing all and setting one also restores the tick when the current
    // mode is chosen again. An index outside 0 to 2 leaves all three clear.
    for (QAction* a : Color_Set)
        a->setChecked(false);
    if (index >= 0 && index < 3)
        Color_Set[index]->setChecked(true);
}

void AtrasMapBase::View_ScrollBar_Click()
{
    // The new state comes from the control, not from the action, whose tick Qt has already flipped
    // by now; setChecked then brings the two into line.
    const bool on = !map_->ScrollBars();
    map_->setScrollBars(on);
    View_ScrollBar->setChecked(on);
}

void AtrasMapBase::ControlAbout()
{
    try {
        map_->AboutBox();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("バージョン情報の表示でエラーが発生しました。"), e.code), Vb::Critical);
    }
}

// ----------------------------------------------------- the map's events

void AtrasMapBase::viewCheck()
{
    // LastLat and LastLon remember the centre last shown, so caption and panels are rebuilt only
    // for a centre that differs from it.
    qint32 lat = 0, lon = 0;
    map_->GetCenterPos(lat, lon);
    if (lat == LastLat && lon == LastLon)
        return;
    SetCaption(lat, lon);
    LastLat = lat;
    LastLon = lon;
    SetStatusBar(QStringLiteral("Latitude"), panelText(QLatin1Char('N'), lat), QString());
    SetStatusBar(QStringLiteral("Longitude"), panelText(QLatin1Char('E'), lon), QString());
}

// The map's centre, read back from the control, is taken as the picked point. It fills the eight
// boxes, becomes the shared position that SetMapPostion centres on, and gets the mark.
void AtrasMapBase::pick()
{
    qint32 lat = 0, lon = 0;
    map_->GetCenterPos(lat, lon);
    MapBusy = true;
    const QString n[4] = {GetJiStr(lat), GetFunStr(lat), GetByoStr(lat), GetByo2Str(lat)};
    const QString e[4] = {GetJiStr(lon), GetFunStr(lon), GetByoStr(lon), GetByo2Str(lon)};
    for (int i = 0; i < 4; ++i) {
        Frame->PosiDataN[i]->setText(n[i]);
        Frame->PosiDataE[i]->setText(e[i]);
    }
    General::AtrasLatMs = lat;
    General::AtrasLonMs = lon;
    SetMark(lat, lon);
    MapBusy = false;
}

void AtrasMapBase::SetMark(qint32& mlat, qint32& mlon)
{
    map_->MarkLabelColor = MarkBlue;  // 15
    map_->MarkFillStyle = 0;          // 13
    map_->MarkLabelFrame = 0;         // 16
    map_->MarkColor = MarkBlue;       // 14
    map_->MarkKind = 1;               // 12
    // polyID is the one mark this window owns, with 0 for none. The old mark must go before its id
    // is overwritten, or it could no longer be removed.
    if (polyID != 0)
        map_->DeleteMark(polyID);
    polyID = map_->AddMark(mlat, mlon, StrLatLon(mlat, mlon));
    map_->MarkVisible = true;         // 9
}

// ----------------------------------------------------------------- close

void AtrasMapBase::SetFormData()
{
    WritePlacement();
    // Written under the same keys firstActivation reads, so the next window starts with this scale
    // and colour.
    Settings.WriteNumber(QStringLiteral("LayerScale"), map_->Scale());
    Settings.WriteNumber(QStringLiteral("Color"), map_->ColorMode());
}

void AtrasMapBase::closeEvent(QCloseEvent* event)
{
    // A window without map data never configured its control: its scale
    // and colour must not replace the stored ones.
    if (!NoMap)
        SetFormData();
    // The mark is given up while the control still exists; 0 means none was ever set.
    if (polyID != 0)
        map_->ReleaseMark(polyID);
    General::AtrasViewOpen = false;
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------- the versions

AtrasMap98::AtrasMap98(QWidget* parent)
    : AtrasMapBase(Windows::AtrasMap98, 6390, 5865, QStringLiteral("ProAtras98"), QStringLiteral("ProAtras98の地図"), true,
                   parent)
{
}

AtrasMap::AtrasMap(QWidget* parent)
    : AtrasMapBase(Windows::AtrasMap, 6555, 6210, QStringLiteral("ProAtras"), QStringLiteral("ProAtrasの地図"), false,
                   parent)
{
}
