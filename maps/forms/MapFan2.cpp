#include "maps/forms/MapFan2.h"

#include "core/forms/MenuFactory.h"
#include "maps/MapControlError.h"
#include "maps/forms/Mapocx.h"

#include <QAction>
#include <QMenu>

MapFan2::MapFan2(QWidget* parent)
    : MapFanWindowBase({Windows::MapFan2, 345, 825, 7725, 6465, 735, QStringLiteral("MapFanⅢ"),
                        QStringLiteral("MapFanⅢの地図")},
                       parent)
{
    BuildFileMenu({});
    ::Mapocx* m = MapControl();
    View_Char = AddViewItem(QStringLiteral("View_Char"), QStringLiteral("文字の表示"), [m] { return m->bDispChar(); },
                            [m](bool v) { m->setBDispChar(v); }, QStringLiteral("文字表示の設定でエラーが発生しました。"));
    View_Mark = AddViewItem(QStringLiteral("View_Mark"), QStringLiteral("ﾏｰｸの表示"), [m] { return m->bDispMark(); },
                            [m](bool v) { m->setBDispMark(v); }, QStringLiteral("マーク表示の設定でエラーが発生しました。"));
    View_Cursor = AddViewItem(QStringLiteral("View_Cursor"), QStringLiteral("ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝの表示"),
                              [m] { return m->bCursor(); }, [m](bool v) { m->setBCursor(v); },
                              QStringLiteral("ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝ表示の設定でエラーが発生しました。"));
    View_Kunsen = AddViewItem(QStringLiteral("View_Kunsen"), QStringLiteral("立体地図の表示"),
                              [m] { return m->bDispKunsen(); }, [m](bool v) { m->setBDispKunsen(v); },
                              QStringLiteral("立体図形表示の設定でエラーが発生しました。"));
    BuildCommonMenus(QStringLiteral("MapLib32のﾊﾞｰｼﾞｮﾝ情報(&O)"));

    LoadPlacement();
    m->setBSwitch9(false);
    const std::pair<const char*, void (::Mapocx::*)(bool)> switches[] = {
        {"bCursor", &::Mapocx::setBCursor},     {"bDispChar", &::Mapocx::setBDispChar},
        {"bDispKunsen", &::Mapocx::setBDispKunsen}, {"bDispMark", &::Mapocx::setBDispMark},
        {"bLGage", &::Mapocx::setBLGage},
    };
    for (const auto& [key, set] : switches)
        if (const auto v = Settings.Boolean(QString::fromLatin1(key), true))
            (m->*set)(*v);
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
    ::Mapocx* m = MapControl();
    Settings.WriteBoolean(QStringLiteral("bCursor"), m->bCursor());
    Settings.WriteBoolean(QStringLiteral("bDispChar"), m->bDispChar());
    Settings.WriteBoolean(QStringLiteral("bDispKunsen"), m->bDispKunsen());
    Settings.WriteBoolean(QStringLiteral("bDispMark"), m->bDispMark());
    Settings.WriteBoolean(QStringLiteral("bLGage"), m->bLGage());
}
