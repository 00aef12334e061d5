// The MapFan III and MapFan II windows inside the main window, driven
// through the map dispatch as the editors drive them: boxes, panels and
// caption, the scale and colour menus, the map copy, picks on the map, the
// position panel's "表示" and "転送", and section "MapFan".
#include "core/General.h"
#include "core/IniFile.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"
#include "maps/forms/MapFan.h"
#include "maps/forms/MapFan2.h"
#include "maps/forms/MapWindows.h"
#include "maps/forms/MapAdrs.h"
#include "maps/forms/Mapocx.h"
#include "maps/forms/PositionFrame.h"
#include "points/forms/PointProp.h"
#include "points/forms/PointWindows.h"
#include "points/forms/Wendlock.h"
#include "tests/maps/MapWindowFixture.h"
#include "tests/support/Scripted.h"
#include "tests/support/WhenShown.h"
#include "maps/MapFanText.h"
#include "tracks/forms/PointProp2.h"
#include "tracks/forms/TrackWindows.h"
#include "tracks/forms/Wendlock2.h"
#include "tracks/forms/TrackMaps.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using MapTests::Boxes;
using MapTests::Click;
using MapTests::Flush;

// The events go straight to w and are handled before this returns, whether or not w has the focus.
// The text is what a line edit inserts; a digit key without it would insert nothing.
void type(QWidget* w, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

// Takes digits only: digitValue() is -1 for other characters and would give the key before Key_0.
// Sending them one by one lets a box react to each, as it must to select itself when the last one
// fills it.
void typeDigits(QWidget* w, const QString& digits)
{
    for (QChar c : digits)
        type(w, Qt::Key_0 + c.digitValue(), QString(c));
}

const General::MapPosition Tokyo{{"35", "42", "33", "1"}, {"139", "46", "54", "1"}};

// Runs the tests against real windows and the shared General state. A test makes the caller first,
// if it needs one, then show() writes the ini and asks the dispatch for the map. Windows are
// looked up by key, so a pointer has to be fetched again after its window was unloaded.
class MapFanWindowTest : public MapTests::MapWindowTest {
protected:
    void SetUp() override
    {
        RegisterPointWindows();
        MapWindowTest::SetUp();
    }
    // A test may have opened no editor, hence the check for null. A transfer leaves the editor's
    // UpDateFlg set, and that is cleared before the base class tears down.
    void TearDown() override
    {
        if (auto* w = WindowAs<Wendlock>(Windows::PointEditor))
            w->SetUpDateFlg(false);
        MapWindowTest::TearDown();
    }

    // The settings, then the map shown for caller (MapFanType 1: MapFan III).
    template <class W>
    W* show(const QString& ini, QWidget* caller = nullptr, const General::MapPosition& pos = Tokyo)
    {
        // The ini is written first so that the window finds its settings when it opens. W has to
        // agree with MapFanType in the text, MapFan for 1 and MapFan2 for 0, because the lookup
        // goes by W alone. The check is an EXPECT since ASSERT needs a function returning void, so
        // a failure here does not stop the caller, which may get a null pointer.
        pf.writeIni(ini);
        General::MapDiskChecked = true;
        EXPECT_EQ(General::MapFanView(caller, pos), General::MapViewResult::Shown);
        Flush();
        return WindowAs<W>(std::is_same_v<W, MapFan> ? Windows::MapFan : Windows::MapFan2);
    }
    // mapFanSection goes directly under the [MapFan] header, so it holds bare key lines, each
    // ended by a newline, such as Color=17. When it is empty the section is there without keys.
    MapFan* showIII(const QString& mapFanSection = QString(), QWidget* caller = nullptr)
    {
        return show<MapFan>(QStringLiteral("[Settings]\nMapFanType=1\n[MapFan]\n") + mapFanSection, caller);
    }
    // Fills the editor with a single row and selects it through SelPointIndex 0, which a transfer
    // needs. The row's position differs from Tokyo's, so the centre the map shows is seen to come
    // from the position passed in, not from the row.
    Wendlock* editor(const QString& name)
    {
        auto* ed = static_cast<Wendlock*>(Windows::Load(Windows::PointEditor));
        General::PointList l;
        l.DataType = QStringLiteral("PONT1.02");
        l.appendRow(name, QStringLiteral("2001/02/03 04:05:06"), QStringLiteral("0"), QStringLiteral("0"),
                    QStringLiteral("255"), QString(), QString(), QStringLiteral("01F82791"), QStringLiteral("07ADB864"));
        ed->Points() = l;
        General::SelPointIndex = 0;
        General::DataLoading = false;
        ed->SetListView();
        return ed;
    }
    // Needs eight texts, latitude before longitude. Only the boxes change; the map stays where it
    // is until SetPosition is clicked.
    static void setBoxes(IMapWindow* w, const QStringList& t)
    {
        for (int i = 0; i < 4; ++i) {
            w->PosiDataN(i)->setText(t[i]);
            w->PosiDataE(i)->setText(t[4 + i]);
        }
    }
    QString mapFanKey(const char* key) const
    {
        return General::GetIniString(QStringLiteral("MapFan"), QString::fromLatin1(key), QStringLiteral("<none>"), pf.ini());
    }
    static QString panel(MapFanWindowBase* w, const char* key) { return w->StatusBar1->panelText(QString::fromLatin1(key)); }
    // Gives the index of the one checked item, -1 for none and 99 for more than one: with items 4
    // and 7 checked, found goes from -1 to 4 and then to 99, and a further one leaves it at 99.
    static int checkedScale(MapFan* w)
    {
        int found = -1;
        for (int i = 0; i < 14; ++i)
            if (w->Scale_Select[i]->isChecked())
                found = found < 0 ? i : 99;
        return found;
    }
};

}  // namespace

TEST_F(MapFanWindowTest, TheDispatchFillsBoxesPanelsCaptionAndTheEditorsPointName)
{
    Wendlock* ed = editor(QStringLiteral("東京駅"));
    MapFan* w = showIII(QString(), ed);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(General::MapFanViewOpen);
    EXPECT_EQ(Boxes(w), (QStringList{"35", "42", "33", "1", "139", "46", "54", "1"}));
    EXPECT_EQ(w->Text3()->text(), QStringLiteral("N35.42.33.1"));
    EXPECT_EQ(w->Mapocx()->szLongitude(), QStringLiteral("E139.46.54.1"));
    EXPECT_EQ(panel(w, "Latitude"), QStringLiteral("N35.42.33.1"));
    EXPECT_EQ(panel(w, "Longitude"), QStringLiteral("E139.46.54.1"));
    EXPECT_EQ(panel(w, "PointName"), QStringLiteral("東京駅"));
    EXPECT_EQ(frame->StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("MapFan"));
    // The area names of the centre: in the tool tip and after the scale.
    const QString tip = w->MapControl()->toolTip();
    EXPECT_TRUE(tip.startsWith(QStringLiteral("東京都 "))) << tip.toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1/12500] ") + tip);
    // Without nRealScale in the section the map opens at 1/12500, which is item 10. Items 1 and 12
    // are separators, so an index is a place in the menu and not a count of scales.
    EXPECT_EQ(checkedScale(w), 10);
    for (int i : {1, 12})
        EXPECT_TRUE(w->Scale_Select[i]->isSeparator());
    // Every scale item is offered; the hidden spot items are not.
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(w->Scale_Select[i]->isEnabled()) << i;
    EXPECT_FALSE(w->File_Spot->isVisible());
    EXPECT_FALSE(w->View_Spot->isVisible());
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(MapFanWindowTest, TheScaleTextAndItsCheckFollowTheRealScale)
{
    struct Case {
        const char* stored;
        const char* text;
        int item;  // -1: none checked
    };
    // 12800000 has no menu item, so it gets its text but no check. The window is unloaded after
    // each case so that the next one opens afresh with the scale just written.
    for (const Case& c : {Case{"100000", "1/10万", 7}, Case{"12800000", "1/12800000", -1}, Case{"3125", "詳細図", 13},
                          Case{"6400000", "全国図", 0}}) {
        MapFan* w = showIII(QStringLiteral("nRealScale=%1\n").arg(QLatin1String(c.stored)));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("地図 [%1] ").arg(QString::fromUtf8(c.text))))
            << w->windowTitle().toStdString();
        EXPECT_EQ(checkedScale(w), c.item) << c.stored;
        Windows::Unload(Windows::MapFan);
        Flush();
    }
}

TEST_F(MapFanWindowTest, AScaleChangeDropsTheAreaNamesFromTheCaptionButNotFromTheToolTip)
{
    MapFan* w = showIII();
    const QString tip = w->MapControl()->toolTip();
    ASSERT_FALSE(tip.isEmpty());
    // A new scale leaves the centre where it is, so the names are not looked up again: the caption
    // is rebuilt with the scale and its trailing space, while the tool tip keeps the result of the
    // earlier lookup.
    w->Scale_Select[4]->trigger();
    EXPECT_EQ(w->MapControl()->nRealScale(), 800000);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1/80万] "));
    EXPECT_EQ(w->MapControl()->toolTip(), tip);
    EXPECT_EQ(checkedScale(w), 4);
    // Choosing the checked item again keeps it checked.
    w->Scale_Select[4]->trigger();
    EXPECT_EQ(checkedScale(w), 4);
    // The centre moving (here west) looks the names up again.
    w->MapControl()->setLongitudeText(QStringLiteral("E139.30.0.0"));
    w->MapControl()->Refresh();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1/80万] ") + w->MapControl()->toolTip());
    EXPECT_EQ(panel(w, "Longitude"), QStringLiteral("E139.30.00.0"));
    // At sea there are no details.
    w->MapControl()->setLatitudeText(QStringLiteral("N34.0.0.0"));
    w->MapControl()->setLongitudeText(QStringLiteral("E141.0.0.0"));
    w->MapControl()->Refresh();
    EXPECT_EQ(w->MapControl()->toolTip(), QStringLiteral("この地域の詳細情報はありません。"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 [1/80万] "));
}

TEST_F(MapFanWindowTest, AColourOutsideTheSchemesIsReportedAndChecksNoItem)
{
    // The answer has to be queued before the window opens, since the box comes up while the stored
    // colour is being applied. The schemes are 0 to 16, so 17 is the first number above them.
    msg.answer(Vb::OK);
    MapFan* w = showIII(QStringLiteral("Color=17\n"));
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("指定された色の変更でエラーが発生しました。\r色番号：17  エラーコード:380"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    for (QAction* a : w->Color_Set)
        EXPECT_FALSE(a->isChecked());
    w->Color_Set[7]->trigger();
    EXPECT_EQ(w->MapControl()->nColor(), 7);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(w->Color_Set[i]->isChecked(), i == 7);
}

TEST_F(MapFanWindowTest, CopyingTheMapPutsAnImageOnTheClipboardAndSaysSo)
{
    MapFan* w = showIII();
    // Cleared first so that an image left from earlier cannot make the last check pass.
    QApplication::clipboard()->clear();
    msg.answer(Vb::OK);
    w->File_MapCopy->trigger();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("表示されている地図のイメージをクリップボードにコピーしました。\r"
                                              "画像ツール等で張り付けてお使い下さい。"));
    EXPECT_EQ(msg.last().style, Vb::Information);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(MapFanWindowTest, AClickOnTheMapCentresThereAndFillsTheBoxesWithoutSelection)
{
    Wendlock* ed = editor(QStringLiteral("地点"));
    MapFan* w = showIII(QStringLiteral("nRealScale=800000\n"), ed);
    Mapocx* map = w->MapControl();
    int picks = 0;
    QObject::connect(map, &Mapocx::pick, [&picks] { ++picks; });
    // Widget y grows downwards, so the larger y is further south, and both coordinates must come
    // out smaller than Tokyo's.
    const QPointF at(map->width() / 2.0 - 100, map->height() / 2.0 + 60);  // west and south
    Click(map, at);
    EXPECT_EQ(picks, 1);
    const QString lat = w->Text3()->text(), lon = w->Text4()->text();
    EXPECT_LT(map->LatTextToMs(lat), map->LatTextToMs(QStringLiteral("N35.42.33.1")));
    EXPECT_LT(map->LonTextToMs(lon), map->LonTextToMs(QStringLiteral("E139.46.54.1")));
    EXPECT_EQ(map->szLatitude(), lat);
    EXPECT_EQ(map->szLongitude(), lon);
    EXPECT_EQ(Boxes(w), (QStringList{lat.mid(1, 2), lat.mid(4, 2), lat.mid(7, 2), lat.mid(10), lon.mid(1, 3),
                                     lon.mid(5, 2), lon.mid(8, 2), lon.mid(11)}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w->PosiDataN(i)->hasSelectedText());
        EXPECT_FALSE(w->PosiDataE(i)->hasSelectedText());
    }
    EXPECT_EQ(panel(w, "Latitude"), lat);
    EXPECT_EQ(panel(w, "Longitude"), lon);
    // The flag must be down again once a pick is done, since a pick is ignored while it is up:
    // left set, it would make later clicks on the map do nothing.
    EXPECT_FALSE(w->MapBusy);
    // A pick while busy does nothing.
    w->MapBusy = true;
    w->Text3()->setText(QStringLiteral("N30.0.0.0"));
    w->CentreOnPick();
    EXPECT_EQ(map->szLatitude(), lat);
}

TEST_F(MapFanWindowTest, SepDataFillsWhatTheTextHolds)
{
    MapFan* w = showIII();
    struct Case {
        const char* n;
        const char* e;
        QStringList boxes;
    };
    // Degrees, minutes and seconds count only when a dot follows them; the tenths are what comes
    // after the third dot. So N35.40.30 gives 35 and 40 but no seconds, E139 gives nothing, and
    // X139.5 gives 139 with the 5 dropped. Parts that do not count become zeros of full width, and
    // the first character is not checked.
    const Case cases[] = {
        {"N35.42.33.1", "E139.46.54.1", {"35", "42", "33", "1", "139", "46", "54", "1"}},
        {"N35.40.30", "E139", {"35", "40", "00", "0", "000", "00", "00", "0"}},
        {"N35", "X139.5", {"00", "00", "00", "0", "139", "00", "00", "0"}},
    };
    for (const Case& c : cases) {
        MapFanWindowBase::SepData(w, QString::fromUtf8(c.n), QString::fromUtf8(c.e));
        EXPECT_EQ(Boxes(w), c.boxes) << c.n;
    }
}

TEST_F(MapFanWindowTest, ClosedMaximisedItStoresItsStateButNoPlacement)
{
    MapFan* w = showIII();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    Flush();
    w->Scale_Select[5]->trigger();
    w->Color_Set[3]->trigger();
    w->View_Edg->trigger();
    // Regions are counted from 0 and their keys from 1, so region 4 is stored as DB5.
    w->AddressControl->setRegion(4, false);
    w->File_Exit->trigger();
    Flush();
    EXPECT_FALSE(General::MapFanViewOpen);
    EXPECT_EQ(Windows::Find(Windows::MapFan), nullptr);
    // The value 2 means maximised. In that state no Top or Width is written, so the size of the
    // maximised window is not stored as if it were the normal placement.
    EXPECT_EQ(mapFanKey("Windowstate"), QStringLiteral("2"));
    EXPECT_EQ(mapFanKey("Top"), QStringLiteral("<none>"));
    EXPECT_EQ(mapFanKey("Width"), QStringLiteral("<none>"));
    EXPECT_EQ(mapFanKey("nRealScale"), QStringLiteral("400000"));
    EXPECT_EQ(mapFanKey("Color"), QStringLiteral("3"));
    EXPECT_EQ(mapFanKey("bHasCharEdge"), QStringLiteral("True"));
    EXPECT_EQ(mapFanKey("DB5"), QStringLiteral("False"));
    EXPECT_EQ(mapFanKey("DB1"), QStringLiteral("True"));
    // The keys in the order the window writes them.
    const QString ini = QString::fromUtf8(TestSupport::ReadAll(pf.ini()));
    qsizetype at = 0;
    for (const char* key : {"Windowstate", "nRealScale", "bCursor", "bDispChar", "bDispKunsen", "bDispMark",
                            "bDispSpot", "bHasCharEdge", "bLGage", "Color", "DB1", "DB11"}) {
        // Each search starts where the previous key was found, so a key that is missing or written
        // too early gives -1 and fails the check. The equals sign keeps DB1 from matching DB11.
        const qsizetype next = ini.indexOf(QLatin1String(key) + QLatin1Char('='), at);
        EXPECT_GE(next, at) << key;
        at = next;
    }

    // It opens maximised again, with what it stored.
    w = showIII(QString::fromUtf8(TestSupport::ReadAll(pf.ini())).section(QStringLiteral("[MapFan]\n"), 1));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->parentWidget()->isMaximized());
    EXPECT_EQ(w->MapControl()->nRealScale(), 400000);
    EXPECT_TRUE(w->Color_Set[3]->isChecked());
    EXPECT_TRUE(w->View_Edg->isChecked());
    EXPECT_FALSE(w->AddressControl->Region(4));
}

TEST_F(MapFanWindowTest, AStoredPlacementIsUsedAndSmallSizesAreRaised)
{
    // Stored positions are in twips, with Left as x and Top as y. Unlike the 2 of a maximised
    // window, a stored Windowstate of 1 is not restored: the window must not open minimised.
    MapFan* w = showIII(QStringLiteral("Top=300\nLeft=150\nWindowstate=1\n"));
    QWidget* f = w->parentWidget();
    EXPECT_EQ(f->pos(), QPoint(Twips::ToPixels(150), Twips::ToPixels(300)));
    // Width and Height read 0: the layout raises them to the least size.
    EXPECT_EQ(f->width(), Twips::ToPixels(6285));
    EXPECT_EQ(f->height(), Twips::ToPixels(5715));
    EXPECT_FALSE(f->isMinimized());
}

TEST_F(MapFanWindowTest, ShowTakesTheBoxesAsTheyStandAndReportsWhatTheControlRefuses)
{
    MapFan* w = showIII();
    setBoxes(w, {"35", "5", "3", "1", "139", "7", "0", "9"});
    w->Frame->SetPosition->click();
    EXPECT_EQ(w->Text3()->text(), QStringLiteral("N35.5.3.1"));
    EXPECT_EQ(w->Text4()->text(), QStringLiteral("E139.7.0.9"));
    EXPECT_EQ(w->Mapocx()->szLatitude(), QStringLiteral("N35.05.03.1"));
    EXPECT_EQ(panel(w, "Latitude"), QStringLiteral("N35.05.03.1"));
    EXPECT_EQ(msg.count(), 0);

    w->PosiDataN(1)->setText(QStringLiteral("ab"));
    msg.answer(Vb::OK);
    w->Frame->SetPosition->click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("センター位置の設定でエラーが発生しました。\rエラーコード:13"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(w->Mapocx()->szLatitude(), QStringLiteral("N35.05.03.1"));
}

TEST_F(MapFanWindowTest, TheBoxesSelectWhenFullAndEnterMovesOn)
{
    MapFan* w = showIII();
    struct Case {
        QLineEdit* box;
        const char* typed;
        bool selected;
    };
    // A box is full at two digits, or at three for the longitude degrees. The tenths boxes also
    // take two, so a single 1 leaves one unselected and 10 selects it.
    const Case cases[] = {{w->PosiDataN(0), "3", false}, {w->PosiDataN(0), "35", true}, {w->PosiDataE(0), "13", false},
                          {w->PosiDataE(0), "139", true}, {w->PosiDataE(3), "1", false}, {w->PosiDataN(3), "10", true}};
    for (const Case& c : cases) {
        c.box->clear();
        w->window()->activateWindow();
        c.box->setFocus();
        ASSERT_TRUE(c.box->hasFocus());
        typeDigits(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->hasSelectedText(), c.selected) << c.typed;
    }
    // Any character is taken, without a beep.
    TestSupport::ServiceRecorder rec;
    w->PosiDataN(2)->clear();
    w->PosiDataN(2)->setFocus();
    type(w->PosiDataN(2), Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(w->PosiDataN(2)->text(), QStringLiteral("a"));
    EXPECT_EQ(rec.beeps, 0);
    // Enter inserts nothing and moves on in tab order.
    w->PosiDataN(3)->setFocus();
    type(w->PosiDataN(3), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(w->PosiDataE(0)->hasFocus());
    w->PosiDataE(3)->setFocus();
    type(w->PosiDataE(3), Qt::Key_Enter, QStringLiteral("\r"));
    // The 1 is the digit typed in the table above, still alone in the box after Enter.
    EXPECT_EQ(w->PosiDataE(3)->text(), QStringLiteral("1"));
    // The address row comes next.
    EXPECT_TRUE(w->AddrOption[0]->hasFocus());
}

TEST_F(MapFanWindowTest, TransferGoesToTheAskerOnlyWhileAPointIsSelected)
{
    const QStringList picked{"35", "40", "07", "8", "139", "45", "22", "1"};

    // The point editor stores the position at once.
    Wendlock* ed = editor(QStringLiteral("地点"));
    MapFan* w = showIII(QString(), ed);
    setBoxes(w, picked);
    w->Frame->SendCommand->click();
    EXPECT_EQ(ed->Points().PosiDataNList[0], QStringLiteral("01F597CD"));
    EXPECT_EQ(ed->Points().PosiDataEList[0], QStringLiteral("07AD521A"));
    EXPECT_TRUE(ed->UpDateFlg());
    EXPECT_FALSE(General::MapTransferring);

    // Without a selected point nothing moves.
    General::SelPointIndex = -1;
    setBoxes(w, {"1", "2", "3", "4", "5", "6", "7", "8"});
    w->Frame->SendCommand->click();
    EXPECT_EQ(ed->Points().PosiDataNList[0], QStringLiteral("01F597CD"));
    General::SelPointIndex = 0;

    // The point property window only enables Apply.
    ed->Edit_Prop_Click();
    auto* pp = WindowAs<PointProp>(Windows::PointProp);
    ASSERT_NE(pp, nullptr);
    // Setting MapCallForm redirects the transfer without showing the map again. Command1 is
    // disabled first so that only the transfer can account for its being enabled afterwards.
    General::MapCallForm = pp;
    pp->Command1->setEnabled(false);
    setBoxes(w, picked);
    w->Frame->SendCommand->click();
    EXPECT_TRUE(pp->Command1->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pp->PosiDataN(i)->text(), picked[i]);

    // The track property window turns the tenths into eightieths.
    auto* pp2 = new PointProp2;
    pp2->setAttribute(Qt::WA_DeleteOnClose);
    General::MapCallForm = pp2;
    w->Frame->SendCommand->click();
    // A tenth is eight eightieths, so 8 tenths become 64 and 1 becomes 8; the degrees pass
    // unchanged.
    EXPECT_EQ(pp2->PosiDataN(3)->text(), QStringLiteral("64"));
    EXPECT_EQ(pp2->PosiDataE(3)->text(), QStringLiteral("8"));
    EXPECT_EQ(pp2->PosiDataE(0)->text(), QStringLiteral("139"));

    // A viewer without boxes, or an asker that has closed: nothing, no failure.
    auto* viewer = new QWidget;
    General::MapCallForm = viewer;
    w->Frame->SendCommand->click();
    delete viewer;
    delete pp2;
    // MapCallForm was pointing at viewer and clears itself when that is deleted, so the next click
    // finds no asker rather than a dangling pointer.
    EXPECT_TRUE(General::MapCallForm.isNull());
    w->Frame->SendCommand->click();
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(MapFanWindowTest, MapFanTwoShowsTheCentreAndKeepsTheOtherWindowsSettings)
{
    pf.writeIni(QStringLiteral("[Settings]\nMapFanType=1\n"));
    // MapFan III stores its scale, colour, edging and spots.
    MapFan* w3 = showIII();
    w3->Scale_Select[5]->trigger();
    w3->Color_Set[9]->trigger();
    w3->View_Edg->trigger();
    Windows::Unload(Windows::MapFan);
    Flush();
    // The window writes its section when it closes, so the file is read only after the unload.
    // What is cut out here goes back in for MapFan2 below.
    const QString stored = QString::fromUtf8(TestSupport::ReadAll(pf.ini())).section(QStringLiteral("[MapFan]\n"), 1);
    ASSERT_TRUE(stored.contains(QStringLiteral("Color=9")));

    auto* w = show<MapFan2>(QStringLiteral("[Settings]\nMapFanType=0\n[MapFan]\n") + stored);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地図 N35.42.33.1 E139.46.54.1"));
    EXPECT_EQ(w->MapControl()->toolTip(), QStringLiteral("N35.42.33.1 E139.46.54.1"));
    EXPECT_EQ(frame->StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("MapFanⅢ"));
    EXPECT_EQ(Boxes(w), (QStringList{"35", "42", "33", "1", "139", "46", "54", "1"}));
    // The marks are the one setting changed in MapFan2. On closing it must leave the other keys,
    // such as Color=9 and the edging, with the values MapFan stored.
    w->View_Mark->trigger();
    EXPECT_FALSE(w->MapControl()->bDispMark());
    Windows::Unload(Windows::MapFan2);
    Flush();
    EXPECT_EQ(mapFanKey("nRealScale"), QStringLiteral("400000"));
    EXPECT_EQ(mapFanKey("Color"), QStringLiteral("9"));
    EXPECT_EQ(mapFanKey("bHasCharEdge"), QStringLiteral("True"));
    EXPECT_EQ(mapFanKey("bDispMark"), QStringLiteral("False"));
}

TEST_F(MapFanWindowTest, MapFanTwoWithoutItsSectionOpensAsDesigned)
{
    auto* w = show<MapFan2>(QStringLiteral("[Settings]\nMapFanType=0\n"));
    ASSERT_NE(w, nullptr);
    // Without a [MapFan] section there is nothing to restore, so these are the design values, in
    // twips turned into pixels.
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(Twips::ToPixels(345), Twips::ToPixels(825)));
    EXPECT_EQ(w->parentWidget()->size(), QSize(Twips::ToPixels(7725), Twips::ToPixels(6465)));
    for (QAction* a : {w->View_Char, w->View_Mark, w->View_Cursor, w->View_Kunsen})
        EXPECT_TRUE(a->isChecked()) << a->objectName().toStdString();
    EXPECT_TRUE(w->MapControl()->bLGage());
    EXPECT_FALSE(w->MapControl()->bSwitch9());
    EXPECT_EQ(w->Frame->height(), Twips::ToPixels(735));
    // A disc viewer asking leaves the name panel as it was.
    w->SetStatusBar(QStringLiteral("PointName"), QStringLiteral("前の地点"), QString());
    auto* viewer = new QWidget;
    // The map is already open, so this call moves the same window. viewer is a plain widget with
    // no point name to offer, so that panel keeps its text while the position panels follow the
    // new centre.
    General::MapFanView(viewer, General::MapPosition{{"34", "0", "0", "0"}, {"135", "0", "0", "0"}});
    EXPECT_EQ(panel(w, "PointName"), QStringLiteral("前の地点"));
    EXPECT_EQ(panel(w, "Latitude"), QStringLiteral("N34.00.00.0"));
    delete viewer;
}

TEST_F(MapFanWindowTest, TheVersionItemShowsTheControlsBox)
{
    MapFan* w = showIII();
    msg.answer(Vb::OK);
    MenuFactory::Item(w->MenuBar, QStringLiteral("Help_OcxAbout"))->trigger();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_TRUE(msg.last().text.contains(QStringLiteral("GeoNames")));
    EXPECT_EQ(MenuFactory::Item(w->MenuBar, QStringLiteral("Help_Index"))->text(), QStringLiteral("目次(&I)"));
    EXPECT_EQ(MenuFactory::Item(w->MenuBar, QStringLiteral("Help_HP"))->text(), QStringLiteral("KestraneのWebﾍﾟｰｼﾞ(&H)"));
    EXPECT_EQ(MenuFactory::Item(w->MenuBar, QStringLiteral("Tool_MapFan")), nullptr);
    EXPECT_NE(MenuFactory::Item(w->MenuBar, QStringLiteral("Tool_BinEdit")), nullptr);
}

TEST_F(MapFanWindowTest, TheDrivingDemonstrationRecentresTheOpenMapAtEachStep)
{
    pf.writeIni(QStringLiteral("[Settings]\nMapFanType=1\n[Drive]\nTimer=0\nCheck=0\n"));
    Wendlock2* ed = TrackEditor();
    ASSERT_NE(ed, nullptr);
    General::MapDiskChecked = true;
    ASSERT_EQ(General::MapFanView(ed, General::MapPositionFromTrack(MapTests::TrackLat[0], MapTests::TrackLon[0])),
              General::MapViewResult::Shown);
    auto* w = WindowAs<MapFan>(Windows::MapFan);
    ASSERT_NE(w, nullptr);
    const QStringList seen =
        Drive(ed, [w] { return w->Mapocx()->szLatitude() + QLatin1Char(' ') + w->Mapocx()->szLongitude(); });
    // Each row's position, its eightieths as tenths; the last tick ends the run.
    EXPECT_EQ(seen, (QStringList{"N35.40.08.8 E139.45.24.1", "N35.40.09.8 E139.45.26.1", "N35.40.09.8 E139.45.26.1"}));
    EXPECT_EQ(panel(w, "Latitude"), QStringLiteral("N35.40.09.8"));
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(MapFanWindowTest, TabWalksTheLatitudeBoxesThenTheLongitudeBoxes)
{
    MapFan* w = showIII();
    ASSERT_NE(w, nullptr);
    IMapWindow* boxes = w;
    TestSupport::ExpectPositionTabOrder(boxes);
}
