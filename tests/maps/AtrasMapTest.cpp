// The ProAtlas 98 and 97 windows on the stand-in ProAtlas control, driven
// through the map dispatch: caption and panels in milliseconds of arc, the
// choice of the map area, a window without map data, the pick and its
// mark, "表示", the colour and scroll-bar menus and section "ProAtras".
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"
#include "maps/forms/AtrasMapBase.h"
#include "maps/forms/MapWindows.h"
#include "maps/forms/PAtlsMap.h"
#include "maps/forms/PositionFrame.h"
#include "tests/maps/MapWindowFixture.h"
#include "tests/support/Scripted.h"
#include "tracks/forms/TrackWindows.h"
#include "tracks/forms/Wendlock2.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

// Has to be global, like QString, for GoogleTest to pick it up when it prints a mismatch.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using MapTests::Boxes;
using MapTests::Click;
using MapTests::Flush;

// Degrees, minutes, seconds and tenths as texts. In milliseconds of arc the latitude is (35 * 3600
// + 40 * 60 + 7) * 1000 + 800 = 128407800 and the longitude 503122100, the numbers used throughout
// the tests.
const General::MapPosition Tokyo{{"35", "40", "07", "8"}, {"139", "45", "22", "1"}};

class AtrasMapTest : public MapTests::MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        // Marks the disc as already checked, so that opening a window does not put up the disc
        // question. The driving test turns this back.
        General::AtrasDiskChecked = true;
    }
    void TearDown() override
    {
        MapWindowTest::TearDown();
        // The list of installed maps is static and would otherwise carry over into the next test.
        // No value restores the default, whereas an empty list means that no map is installed.
        PAtlsMap::SetInstalledMapsForTest(std::nullopt);
    }

    // Writes the ini first, because it decides which window opens and how. The result is null when
    // the window has closed itself, which such a test announces through the expected value.
    AtrasMapBase* show(const QString& ini, const General::MapPosition& pos = Tokyo,
                       General::MapViewResult expected = General::MapViewResult::Shown)
    {
        pf.writeIni(ini);
        EXPECT_EQ(General::AtrasView(nullptr, pos), expected);
        Flush();
        return WindowAs<AtrasMapBase>(General::ConfiguredAtrasWindow());
    }
    AtrasMapBase* show98(const QString& section = QString(), const General::MapPosition& pos = Tokyo)
    {
        // The section text comes last, so that its keys fall under [ProAtras].
        return show(QStringLiteral("[Settings]\nAtrasVer=1\n[ProAtras]\n") + section, pos);
    }
    // The centre in the widget's own coordinates; a click there picks the position the map is
    // centred on.
    static QPointF middle(QWidget* w) { return {w->width() / 2.0, w->height() / 2.0}; }
    QString key(const char* k) const
    {
        // The default tells a key that was never written from one with an empty value.
        return General::GetIniString(QStringLiteral("ProAtras"), QString::fromLatin1(k), QStringLiteral("<none>"), pf.ini());
    }
};

}  // namespace

TEST(AtrasTexts, PartsOfMillisecondsAndScaleNames)
{
    struct Case {
        qint32 ms;
        const char* text;
    };
    // 126022960 is 35 degrees and 22.96 seconds: the tenths are rounded to 10 and the seconds stay
    // at 22. Seconds and minutes carry no leading zero.
    for (const Case& c : {Case{128407800, "35ﾟ40'7.8"}, Case{126000000, "35ﾟ0'0.0"}, Case{128460000, "35ﾟ41'0.0"},
                          Case{126007000, "35ﾟ0'7.0"}, Case{126022960, "35ﾟ0'22.10"}, Case{503122100, "139ﾟ45'22.1"},
                          Case{0, "0ﾟ0'0.0"}}) {
        // The four parts are made by separate functions, so joining them shows that they agree on
        // one value.
        const QString t = AtrasMapBase::GetJiStr(c.ms) + QStringLiteral("ﾟ") + AtrasMapBase::GetFunStr(c.ms) +
                          QLatin1Char('\'') + AtrasMapBase::GetByoStr(c.ms) + QLatin1Char('.') +
                          AtrasMapBase::GetByo2Str(c.ms);
        EXPECT_EQ(t, QString::fromUtf8(c.text)) << c.ms;
    }
    EXPECT_EQ(AtrasMapBase::StrLatLon(128407800, 503122100), QStringLiteral("N35ﾟ40'7.8 E139ﾟ45'22.1"));
    // Listed scales have a name of their own. Others, 0 among them, are written as a fraction.
    const std::pair<qint32, const char*> names[] = {
        {5000, "5千都心"},     {12500, "1万都心"},  {22000, "2万広域"},     {70000, "7万広域"},
        {174000, "詳細索引"},  {250000, "20万広域"}, {535000, "広域索引"},  {1500000, "地方図"},
        {5000000, "日本広域"}, {26000000, "日本全国"}, {25000, "1/25000"}, {0, "1/0"},
    };
    for (const auto& [scale, name] : names)
        EXPECT_EQ(AtrasMapBase::ScaleName(scale), QString::fromUtf8(name)) << scale;
}

TEST_F(AtrasMapTest, TheDispatchCentresAndCaptionsInMilliseconds)
{
    AtrasMapBase* w = show98(QStringLiteral("LayerScale=12500\n"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(General::AtrasViewOpen);
    EXPECT_EQ(w->objectName(), Windows::AtrasMap98);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1万都心] N35ﾟ40'7.8 E139ﾟ45'22.1"));
    EXPECT_EQ(w->MapControl()->toolTip(), QStringLiteral("N35ﾟ40'7.8 E139ﾟ45'22.1"));
    EXPECT_EQ(w->StatusBar1->panelText(QStringLiteral("Latitude")), QStringLiteral("N35ﾟ40'7.8"));
    EXPECT_EQ(w->StatusBar1->panelText(QStringLiteral("Longitude")), QStringLiteral("E139ﾟ45'22.1"));
    // The boxes keep the leading zero of "07" as it was handed over, while the caption writes 7.8.
    EXPECT_EQ(Boxes(w), (QStringList{"35", "40", "07", "8", "139", "45", "22", "1"}));
    EXPECT_EQ(frame->StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("ProAtras98"));
    qint32 lat = 0, lon = 0;
    w->MapControl()->GetCenterPos(lat, lon);
    EXPECT_EQ(lat, 128407800);
    EXPECT_EQ(lon, 503122100);
    EXPECT_EQ(w->MapControl()->AreaCode(), QStringLiteral("RDW10"));
    EXPECT_TRUE(w->MapControl()->Marks().empty());  // a handed position is not marked
    // Unloaded so that the next call creates a window anew, which reads the other scale from the
    // ini.
    Windows::Unload(Windows::AtrasMap98);
    Flush();

    // 25000 has no name, so the caption shows the fraction. Parts given as a single "0" work as
    // well as "00".
    w = show98(QStringLiteral("LayerScale=25000\n"), General::MapPosition{{"35", "0", "0", "0"}, {"139", "0", "7", "0"}});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1/25000] N35ﾟ0'0.0 E139ﾟ0'7.0"));
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(AtrasMapTest, AtlasNinetySevenIsChosenByAtrasVerZero)
{
    // The lookup by the configured window and the object name together show that the version
    // setting picked the other window.
    AtrasMapBase* w = show(QStringLiteral("[Settings]\nAtrasVer=0\n"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), Windows::AtrasMap);
    EXPECT_EQ(frame->StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("ProAtras"));
    // No scale stored: the control's own.
    EXPECT_EQ(w->MapControl()->Scale(), 12500);
    EXPECT_EQ(MenuFactory::Item(w->MenuBar, QStringLiteral("File_Exit"))->text(), QStringLiteral("ProAtras View を閉じる(&X)"));
    msg.answer(Vb::OK);
    MenuFactory::Item(w->MenuBar, QStringLiteral("Help_OcxAbout"))->trigger();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_TRUE(msg.last().text.contains(QStringLiteral("ProAtlas 97")));
}

TEST_F(AtrasMapTest, WithoutMapDataTheWindowSaysSoAndClosesWithoutWriting)
{
    // An empty list, not a missing one: the control then has nothing to show.
    PAtlsMap::SetInstalledMapsForTest(QList<PAtlsMap::InstalledMap>{});
    const QString ini = QStringLiteral("[Settings]\nAtrasVer=1\n[ProAtras]\nLayerScale=70000\nColor=2\nTop=100\n");
    // The second round shows that a failed opening leaves nothing behind that would keep the
    // window from trying, and telling the user, again.
    for (int round = 0; round < 2; ++round) {
        msg.answer(Vb::OK);
        AtrasMapBase* w = show(ini, Tokyo, General::MapViewResult::WindowClosed);
        EXPECT_EQ(w, nullptr);
        ASSERT_EQ(msg.count(), round + 1);
        EXPECT_EQ(msg.last().text, QStringLiteral("表示可能な地図データがみつかりませんでした。"));
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        EXPECT_FALSE(General::AtrasViewOpen);
        // The file must be the same to the letter. A window that saved its state on this path
        // would replace the stored scale, colour and place with those of a window never used.
        EXPECT_EQ(QString::fromUtf8(TestSupport::ReadAll(pf.ini())), ini);
    }
}

TEST_F(AtrasMapTest, AnAreaNotInstalledFallsBackToTheLastMap)
{
    // Neither of the two maps is the area that AtrasType=2 asks for. The last one in the list is
    // taken, and the message gives its name.
    PAtlsMap::SetInstalledMapsForTest(QList<PAtlsMap::InstalledMap>{{QStringLiteral("RDW10"), QStringLiteral("首都圏")},
                                                                     {QStringLiteral("RDW1010"), QStringLiteral("日本広域")}});
    msg.answer(Vb::OK);
    AtrasMapBase* w = show(QStringLiteral("[Settings]\nAtrasVer=1\nAtrasType=2\n"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("指定されている地域の地図はみつかりませんでした。\r表示する地図を 日本広域 に変更します。"));
    EXPECT_EQ(w->MapControl()->AreaCode(), QStringLiteral("RDW1010"));
}

TEST_F(AtrasMapTest, APickFillsTheBoxesAndMovesTheOneMark)
{
    AtrasMapBase* w = show98(QString(), General::MapPosition{{"35", "41", "0", "0"}, {"139", "45", "0", "0"}});
    PAtlsMap* m = w->MapControl();
    // The map is centred on whole minutes, so a click in the middle must return exactly these
    // values: 35 degrees 41 minutes is 128460000.
    Click(m, middle(m));
    EXPECT_EQ(Boxes(w), (QStringList{"35", "41", "0", "0", "139", "45", "0", "0"}));
    EXPECT_EQ(General::AtrasLatMs, 128460000);
    EXPECT_EQ(General::AtrasLonMs, 503100000);
    ASSERT_EQ(m->Marks().size(), 1u);
    const Maps::Pin& pin = m->Marks().begin()->second;
    EXPECT_EQ(pin.label, QStringLiteral("N35ﾟ41'0.0 E139ﾟ45'0.0"));
    EXPECT_EQ(pin.colour, QColor(Qt::blue));
    // The window remembers the mark's key in polyID, which ties the window to the one mark on the
    // map.
    EXPECT_EQ(m->Marks().begin()->first, w->polyID);
    EXPECT_TRUE(m->MarkVisible);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(w->PosiDataN(i)->hasSelectedText());

    // A second pick, west of the centre: the map centres there, the mark moves.
    Click(m, middle(m) - QPointF(80, 0));
    // Still one mark: the pick moves the old one instead of adding another. The new longitude
    // depends on the scale and the widget's size, so it is only tested to be smaller and is then
    // compared with the map's centre.
    ASSERT_EQ(m->Marks().size(), 1u);
    EXPECT_LT(General::AtrasLonMs, 503100000);
    qint32 lat = 0, lon = 0;
    m->GetCenterPos(lat, lon);
    EXPECT_EQ(lon, General::AtrasLonMs);
    EXPECT_EQ(m->Marks().begin()->second.label, AtrasMapBase::StrLatLon(lat, lon));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1万都心] ") + AtrasMapBase::StrLatLon(lat, lon));

    // "表示" centres on the boxes and leaves the mark and the picked position.
    const QString typed[8] = {"35", "40", "7", "8", "139", "45", "22", "1"};
    for (int i = 0; i < 4; ++i) {
        w->PosiDataN(i)->setText(typed[i]);
        w->PosiDataE(i)->setText(typed[4 + i]);
    }
    // Kept from before the button, to show that centring the map does not count as a pick.
    const qint32 pickedLon = General::AtrasLonMs;
    const auto marks = m->Marks().size();
    w->Frame->SetPosition->click();
    m->GetCenterPos(lat, lon);
    EXPECT_EQ(lat, 128407800);
    EXPECT_EQ(lon, 503122100);
    EXPECT_EQ(General::AtrasLonMs, pickedLon);
    EXPECT_EQ(m->Marks().size(), marks);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1万都心] N35ﾟ40'7.8 E139ﾟ45'22.1"));

    // A box past the 32-bit range of milliseconds.
    w->PosiDataN(0)->setText(QStringLiteral("9999"));
    msg.answer(Vb::OK);
    w->Frame->SetPosition->click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("センター位置の設定でエラーが発生しました。\rエラーコード:6"));
    // The mark is released as the window closes.
    Windows::Unload(Windows::AtrasMap98);
    Flush();
    EXPECT_FALSE(General::AtrasViewOpen);
}

TEST_F(AtrasMapTest, ColourAndScrollBarsAcrossAReopen)
{
    AtrasMapBase* w = show98();
    EXPECT_TRUE(w->View_ScrollBar->isChecked());
    EXPECT_TRUE(w->Color_Set[0]->isChecked());
    w->Color_Set[1]->trigger();
    EXPECT_EQ(w->MapControl()->ColorMode(), 1);
    // The colour items exclude each other: choosing one clears the other two.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->Color_Set[i]->isChecked(), i == 1);
    w->View_ScrollBar->trigger();
    EXPECT_FALSE(w->MapControl()->ScrollBars());
    EXPECT_FALSE(w->View_ScrollBar->isChecked());
    EXPECT_FALSE(w->MapControl()->findChild<QScrollBar*>()->isVisible());
    // Set on the control and not through a menu, so the value saved on closing must have been read
    // from the control.
    w->MapControl()->setScale(70000);
    Windows::Unload(Windows::AtrasMap98);
    Flush();
    EXPECT_EQ(key("Color"), QStringLiteral("1"));
    EXPECT_EQ(key("LayerScale"), QStringLiteral("70000"));
    // The scroll-bar choice is not stored, which is why the reopened window has its bars back.
    EXPECT_EQ(key("ScrollBar"), QStringLiteral("<none>"));
    EXPECT_EQ(key("Windowstate"), QStringLiteral("0"));

    // Takes what follows the section header in the saved file and passes it in again, since show98
    // writes the header itself. Colour and scale thus come from what the window saved.
    w = show98(QString::fromUtf8(TestSupport::ReadAll(pf.ini())).section(QStringLiteral("[ProAtras]\n"), 1));
    EXPECT_TRUE(w->MapControl()->ScrollBars());
    EXPECT_TRUE(w->View_ScrollBar->isChecked());
    EXPECT_TRUE(w->Color_Set[1]->isChecked());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("地図 [7万広域] ")));
    Windows::Unload(Windows::AtrasMap98);
    Flush();

    // A colour mode the menu lacks is held and fails nothing.
    w = show98(QStringLiteral("Color=5\n"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MapControl()->ColorMode(), 5);
    for (QAction* a : w->Color_Set)
        EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(AtrasMapTest, TheDrivingDemonstrationRecentresTheOpenWindowWithoutAskingAgain)
{
    // The settings are in place before the editor is created. show98 is not used here because the
    // editor itself has to be the caller.
    pf.writeIni(QStringLiteral("[Settings]\nAtrasVer=1\n[Drive]\nTimer=0\nCheck=0\n"));
    Wendlock2* ed = TrackEditor();
    ASSERT_NE(ed, nullptr);
    // Undoes what SetUp did, so that the first call asks the question.
    General::AtrasDiskChecked = false;
    msg.answer(Vb::OK);  // the disc question, once
    ASSERT_EQ(General::AtrasView(ed, General::MapPositionFromTrack(MapTests::TrackLat[0], MapTests::TrackLon[0])),
              General::MapViewResult::Shown);
    ASSERT_EQ(msg.count(), 1);
    auto* w = WindowAs<AtrasMapBase>(Windows::AtrasMap98);
    ASSERT_NE(w, nullptr);
    // The function passed in reads the position panels of the open window, so the texts show where
    // the map stood during the drive. The last position appears twice.
    const QStringList seen = Drive(ed, [w] {
        return w->StatusBar1->panelText(QStringLiteral("Latitude")) + QLatin1Char(' ') +
               w->StatusBar1->panelText(QStringLiteral("Longitude"));
    });
    EXPECT_EQ(seen, (QStringList{"N35ﾟ40'8.8 E139ﾟ45'24.1", "N35ﾟ40'9.8 E139ﾟ45'26.1", "N35ﾟ40'9.8 E139ﾟ45'26.1"}));
    // Still the one message from the opening: recentring did not ask for the disc again.
    EXPECT_EQ(msg.count(), 1);
}
