// The stand-in MapFan map control: its members and ranges, its events and
// their order, the area names, the property dialog and the map copy.
#include "core/MsgBox.h"
#include "maps/MapControlError.h"
#include "maps/forms/MapPropertyDialog.h"
#include "maps/forms/Mapocx.h"
#include "tests/support/Scripted.h"
#include "tests/support/WhenShown.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

// Lets gtest print a QString as quoted text when a comparison fails. It stands in the global
// namespace, outside the anonymous one below, because gtest finds PrintTo by argument-dependent
// lookup through the namespace of QString.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const Maps::MapData& data()
{
    // Loaded on the first call and kept until the program ends, so the tests share one read-only
    // copy instead of reading the folder again for each control. TRELLIS_SOURCE_DIR has to be a
    // string literal, as it is joined to the path at compile time.
    static const Maps::MapData d = Maps::MapData::Load(QStringLiteral(TRELLIS_SOURCE_DIR "/data/maps"));
    return d;
}

// A shown control whose events are written to a log.
class MapocxTest : public ::testing::Test {
protected:
    // The signals are connected after show(), so whatever the control emits while it is built and
    // first shown stays out of the log. Tests can therefore count entries from an empty list.
    void SetUp() override
    {
        map = std::make_unique<Mapocx>(nullptr, data());
        map->resize(640, 480);
        map->show();
        QObject::connect(map.get(), &Mapocx::positionReport, [this](const QString& lon, const QString& lat) {
            log << QStringLiteral("position %1 %2").arg(lon, lat);
        });
        QObject::connect(map.get(), &Mapocx::pick, [this] { log << QStringLiteral("pick"); });
        QObject::connect(map.get(), &Mapocx::centreReport, [this](const QString& lon, const QString& lat) {
            log << QStringLiteral("centre %1 %2").arg(lon, lat);
        });
        QObject::connect(map.get(), &Mapocx::notify1, [this](int s) { log << QStringLiteral("notify1 %1").arg(s); });
        // The four arguments are dropped on purpose: the log keeps only that the signal came and
        // where it stood among the others.
        QObject::connect(map.get(), &Mapocx::notify4,
                         [this](int, int, int, int) { log << QStringLiteral("notify4"); });
    }

    // `buttons` is the state after the event: the left button for a press or a move, none for a
    // release. sendEvent delivers synchronously, so the log is complete when this returns.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(at), map->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(map.get(), &e);
    }
    // `delta` is the vertical angle in Qt's eighths of a degree; 120 is one notch of a usual
    // wheel, and a positive value turns it forward, away from the user.
    void wheel(int delta)
    {
        const QPointF at(320, 240);
        QWheelEvent e(at, map->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(map.get(), &e);
    }

    std::unique_ptr<Mapocx> map;
    QStringList log;
};

// Gives the code of the MapControlError that f throws, or 0 if f returns normally. Another kind of
// exception passes through and fails the test.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const MapControlError& e) {
        return e.code;
    }
    return 0;
}

}  // namespace

TEST_F(MapocxTest, MembersHoldTheirValuesAndRefuseOutOfRange)
{
    EXPECT_EQ(map->szLatitude(), QStringLiteral("N35.42.33.1"));
    EXPECT_EQ(map->szLongitude(), QStringLiteral("E139.46.54.1"));

    // The setter normalises what it takes: one-digit minutes and seconds come back padded to two,
    // so 5.3 reads 05.03. Text that cannot be read raises 13, while readable text beyond the
    // range, such as 181 degrees, raises 380.
    map->setLatitudeText(QStringLiteral("N35.5.3.1"));
    EXPECT_EQ(map->szLatitude(), QStringLiteral("N35.05.03.1"));
    EXPECT_EQ(errorOf([&] { map->setLatitudeText(QStringLiteral("Nab")); }), 13);
    EXPECT_EQ(errorOf([&] { map->setLongitudeText(QStringLiteral("E181.0.0.0")); }), 380);
    // Through the interface a refused text leaves the centre as it was.
    IMapFanControl& control = *map;
    // Sixty minutes is just past the largest allowed value. These two calls are not wrapped in
    // errorOf, so the test also fails if the interface lets the error out instead of dropping it.
    control.setSzLatitude(QStringLiteral("N35.60.00.0"));
    control.setSzLongitude(QStringLiteral("junk"));
    EXPECT_EQ(control.szLatitude(), QStringLiteral("N35.05.03.1"));
    EXPECT_EQ(control.szLongitude(), QStringLiteral("E139.46.54.1"));

    using Setter = void (Mapocx::*)(bool);
    using Getter = bool (Mapocx::*)() const;
    const std::pair<Setter, Getter> switches[] = {
        {&Mapocx::setBCursor, &Mapocx::bCursor},       {&Mapocx::setBDispChar, &Mapocx::bDispChar},
        {&Mapocx::setBDispMark, &Mapocx::bDispMark},   {&Mapocx::setBDispSpot, &Mapocx::bDispSpot},
        {&Mapocx::setBSwitch9, &Mapocx::bSwitch9},     {&Mapocx::setBDispKunsen, &Mapocx::bDispKunsen},
        {&Mapocx::setBLGage, &Mapocx::bLGage},         {&Mapocx::setBHasCharEdge, &Mapocx::bHasCharEdge},
    };
    // Going false, true, false tests a change in both directions whatever value a switch starts
    // with.
    for (bool v : {false, true, false})
        for (const auto& [set, get] : switches) {
            (map.get()->*set)(v);
            EXPECT_EQ((map.get()->*get)(), v);
        }

    // 16 is the highest colour accepted. After the two refusals it must still be there, so a
    // setter has to check the range before it stores.
    map->setNColor(16);
    EXPECT_EQ(map->nColor(), 16);
    EXPECT_EQ(errorOf([&] { map->setNColor(17); }), 380);
    EXPECT_EQ(errorOf([&] { map->setNColor(-1); }), 380);
    EXPECT_EQ(map->nColor(), 16);

    map->setNRealScale(12800000);
    EXPECT_EQ(map->nRealScale(), 12800000);
    EXPECT_EQ(errorOf([&] { map->setNRealScale(0); }), 380);
    EXPECT_EQ(errorOf([&] { map->setNRealScale(-5); }), 380);
    EXPECT_EQ(map->nRealScale(), 12800000);

    // The mask of all twelve scale items; divided by 65536 it is exact.
    EXPECT_EQ(map->nScaleMask(), -1074528256);
    EXPECT_EQ(map->nScaleMask() % 65536, 0);
    // Worked through: -1074528256 / 65536 is -16396, whose low 16 bits are 0xBFF4. Item j sits at
    // bit 15 - j, so items 0 to 13 take bits 15 down to 2. Of these only bits 14 and 3 are clear,
    // which leaves twelve.
    const int m = static_cast<int>(std::lround(map->nScaleMask() / 65536.0)) & 0xFFFF;
    int items = 0;
    for (int j = 0; j <= 13; ++j)
        items += (m >> (15 - j)) & 1;
    EXPECT_EQ(items, 12);
    EXPECT_FALSE(m & (1 << 14));  // separator 1
    EXPECT_FALSE(m & (1 << 3));   // separator 12
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('|')).toStdString();  // setters emit nothing
}

TEST_F(MapocxTest, AreaNamesOfTokyoAndOfTheSea)
{
    // AreaCode takes the longitude first, then the latitude, both in milliseconds of arc.
    const qint32 code = map->AreaCode(map->LonTextToMs(QStringLiteral("E139.46.01.6")),
                                      map->LatTextToMs(QStringLiteral("N35.40.52.3")));  // 35.6812 N 139.7671 E
    ASSERT_GT(code, 0);
    EXPECT_EQ(map->AreaName1(code), QStringLiteral("東京都"));
    // Only the ending is compared, so the test does not depend on which ward the map data gives
    // for this point.
    EXPECT_TRUE(map->AreaName2(code).endsWith(QStringLiteral("区"))) << map->AreaName2(code).toStdString();
    const qint32 sea = map->AreaCode(map->LonTextToMs(QStringLiteral("E141.0.0.0")),
                                     map->LatTextToMs(QStringLiteral("N34.0.0.0")));
    EXPECT_EQ(sea, 0);
    // Code 0, the answer for the sea, is a valid argument with an empty name; a negative code or
    // one beyond the table raises 380 instead.
    EXPECT_EQ(map->AreaName1(0), QString());
    EXPECT_EQ(map->AreaName2(0), QString());
    EXPECT_EQ(errorOf([&] { map->AreaName1(-1); }), 380);
    EXPECT_EQ(errorOf([&] { map->AreaName2(1000000); }), 380);
    // One degree is 3600 seconds of 1000 milliseconds each, hence 3600000.
    EXPECT_EQ(map->LatTextToMs(QStringLiteral("N1.0.0.0")), 3600000);
    EXPECT_EQ(errorOf([&] { map->LonTextToMs(QStringLiteral("E1x")); }), 13);
}

TEST_F(MapocxTest, AClickReportsThePositionOnceThenPicks)
{
    mouse(QEvent::MouseButtonPress, {320, 240}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {320, 240}, Qt::NoButton);
    // ASSERT rather than EXPECT, because the entries are indexed next and a shorter log would be
    // read out of range.
    ASSERT_EQ(log.size(), 2) << log.join(QLatin1Char('|')).toStdString();
    // The middle pixel of the view is the centre itself.
    EXPECT_EQ(log[0], QStringLiteral("position E139.46.54.1 N35.42.33.1"));
    EXPECT_EQ(log[1], QStringLiteral("pick"));
    EXPECT_EQ(map->szLatitude(), QStringLiteral("N35.42.33.1"));  // a click does not move the map
}

TEST_F(MapocxTest, ADragScrollsAndReportsTheCentreOnRelease)
{
    mouse(QEvent::MouseButtonPress, {320, 240}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {300, 240}, Qt::LeftButton);
    mouse(QEvent::MouseMove, {220, 300}, Qt::LeftButton);
    // Nothing is reported while the button is down, however many moves arrive. The two entries
    // after the release also show that a drag gives neither a position nor a pick.
    EXPECT_TRUE(log.isEmpty());
    mouse(QEvent::MouseButtonRelease, {220, 300}, Qt::NoButton);
    ASSERT_EQ(log.size(), 2) << log.join(QLatin1Char('|')).toStdString();
    // Dragged left and down: the centre moved east and north.
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("centre E139.4")));
    EXPECT_EQ(log[1], QStringLiteral("notify4"));
    EXPECT_GT(map->LonTextToMs(map->szLongitude()), map->LonTextToMs(QStringLiteral("E139.46.54.1")));
    EXPECT_GT(map->LatTextToMs(map->szLatitude()), map->LatTextToMs(QStringLiteral("N35.42.33.1")));
    EXPECT_EQ(log[0], QStringLiteral("centre %1 %2").arg(map->szLongitude(), map->szLatitude()));
    // Nothing is left for the next Refresh to report.
    log.clear();
    // The release already reported the new centre, so it must also count as the last reported
    // state; otherwise Refresh would announce the same move a second time.
    map->Refresh();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MapocxTest, WheelStepsThroughTheScales)
{
    wheel(120);  // forward: more detail
    ASSERT_EQ(log, QStringList{QStringLiteral("notify1 6250")});
    EXPECT_EQ(map->nRealScale(), 6250);
    log.clear();
    // Two notches in one event are two steps, each with its own signal: from 6250 to 12500, then
    // to 25000.
    wheel(-240);
    EXPECT_EQ(log, (QStringList{QStringLiteral("notify1 12500"), QStringLiteral("notify1 25000")}));
    map->setNRealScale(3125);
    log.clear();
    wheel(120);  // no step below the finest
    EXPECT_TRUE(log.isEmpty());
    map->setNRealScale(12800000);
    wheel(120);
    EXPECT_EQ(map->nRealScale(), 6400000);
    // 30000 is not one of the steps. Turning back goes to the next coarser step, 50000, rather
    // than to a multiple of the present scale.
    map->setNRealScale(30000);
    wheel(-120);
    EXPECT_EQ(map->nRealScale(), 50000);
}

TEST_F(MapocxTest, RefreshReportsWhatChangedSinceTheLastOne)
{
    map->Refresh();
    EXPECT_TRUE(log.isEmpty());
    map->setLatitudeText(QStringLiteral("N35.0.0.0"));
    map->setLongitudeText(QStringLiteral("E135.0.0.0"));
    EXPECT_TRUE(log.isEmpty());
    // The setters only store; Refresh compares with what was last reported. Two changed
    // coordinates therefore give one centre report, followed by notify4.
    map->Refresh();
    EXPECT_EQ(log, (QStringList{QStringLiteral("centre E135.00.00.0 N35.00.00.0"), QStringLiteral("notify4")}));
    log.clear();
    map->setNRealScale(800000);
    map->Refresh();
    EXPECT_EQ(log, (QStringList{QStringLiteral("notify1 800000"), QStringLiteral("notify4")}));
    log.clear();
    // The scale is set before the latitude, yet the centre is reported first: the order of the
    // signals is fixed and does not follow the order of the setters.
    map->setNRealScale(100000);
    map->setLatitudeText(QStringLiteral("N34.0.0.0"));
    map->Refresh();
    EXPECT_EQ(log, (QStringList{QStringLiteral("centre E135.00.00.0 N34.00.00.0"), QStringLiteral("notify1 100000"),
                                QStringLiteral("notify4")}));
    log.clear();
    map->Refresh();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MapocxTest, PropertyDialogAppliesOnOkOnly)
{
    map->setNColor(0);
    map->setBCursor(true);
    // The callback has to be registered before PropertyDialog is called, since the checks after
    // that call rely on the dialog having been closed.
    TestSupport::WhenShown<MapPropertyDialog>([](MapPropertyDialog* d) {
        d->Switch[0]->setChecked(false);
        d->ColourBox->setCurrentIndex(7);
        d->ScaleBox->setCurrentIndex(d->ScaleBox->findData(800000));
        d->reject();
    });
    map->PropertyDialog();
    EXPECT_TRUE(map->bCursor());
    EXPECT_EQ(map->nColor(), 0);
    EXPECT_EQ(map->nRealScale(), 12500);

    TestSupport::WhenShown<MapPropertyDialog>([](MapPropertyDialog* d) {
        // One entry for each colour from 0 to 16, so the index in the box is the colour number
        // itself.
        EXPECT_EQ(d->ColourBox->count(), 17);
        EXPECT_EQ(d->ScaleBox->currentData().toInt(), 12500);
        d->Switch[0]->setChecked(false);
        // Switch 6 of the dialog is bHasCharEdge, which stands at index 7 in the table of the
        // first test; the two orders are not the same.
        d->Switch[6]->setChecked(true);
        d->ColourBox->setCurrentIndex(7);
        d->ScaleBox->setCurrentIndex(d->ScaleBox->findData(800000));
        d->accept();
    });
    map->PropertyDialog();
    EXPECT_FALSE(map->bCursor());
    EXPECT_TRUE(map->bHasCharEdge());
    EXPECT_EQ(map->nColor(), 7);
    EXPECT_EQ(map->nRealScale(), 800000);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MapocxTest, CopyPutsTheMapOnTheClipboardAndAboutNamesTheSources)
{
    // Emptied first, so that an image left by something else cannot pass for the copy.
    QApplication::clipboard()->clear();
    map->CopyMap();
    const QImage image = QApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    // The copy is made in device pixels: a 640 by 480 control at a ratio of 2 gives 1280 by 960.
    EXPECT_EQ(image.size(), map->size() * map->devicePixelRatio());

    TestSupport::ScriptedMsgBox box;
    box.answer(Vb::OK);
    map->AboutBox();
    ASSERT_EQ(box.count(), 1);
    EXPECT_TRUE(box.last().text.contains(QStringLiteral("GeoNames")));
    EXPECT_TRUE(box.last().text.contains(QStringLiteral("CC BY 4.0")));
    EXPECT_TRUE(box.last().text.contains(QStringLiteral("Natural Earth")));
    EXPECT_EQ(box.last().style, Vb::Information);
}
