#include "maps/forms/MapFan2.h"

#include "core/forms/MenuFactory.h"
#include "maps/forms/Mapocx.h"

#include <QAction>
#include <QMenu>

namespace {

// The switches this window reads and writes in section "MapFan", in order.
constexpr auto StoredSwitches = {MapFanWindowBase::Switch::Cursor, MapFanWindowBase::Switch::Char,
                                 MapFanWindowBase::Switch::Kunsen, MapFanWindowBase::Switch::Mark,
                                 MapFanWindowBase::Switch::Scale};

}  // namespace

MapFan2::MapFan2(QWidget* parent)
    : MapFanWindowBase(Windows::MapFan2, 345, 825, 7725, 6465, 735, QStringLiteral("MapFanⅢ"),
                       QStringLiteral("MapFanⅢの地図"), parent)
{
    BuildFileMenu({});
    View_Char = AddViewItem(Switch::Char);
    View_Mark = AddViewItem(Switch::Mark);
    View_Cursor = AddViewItem(Switch::Cursor);
    View_Kunsen = AddViewItem(Switch::Kunsen);
    BuildCommonMenus(QStringLiteral("MapLib32のﾊﾞｰｼﾞｮﾝ情報(&O)"));

    LoadPlacement();
    MapControl()->setBSwitch9(false);
    ReadSwitches(StoredSwitches);
    SetViewMenu();
    MapBusy = false;
}

void MapFan2::SetCaption()
{
    if (CentreLatText == ShownLatText && CentreLonText == ShownLonText)
        return;
    ::Mapocx* m = MapControl();
    m->setToolTip(QString());
    m->setToolTip(CentreLatText + QLatin1Char(' ') + CentreLonText);
    setWindowTitle(QStringLiteral("地図 ") + m->toolTip());
    ShownLatText = CentreLatText;
    ShownLonText = CentreLonText;
    ShowPanels();
}

void MapFan2::SetFormData()
{
    // Only the keys this window reads: the MapFan III window's scale,
    // spots, edging and colour stay as it stored them.
    WritePlacement();
    WriteSwitches(StoredSwitches);
}
