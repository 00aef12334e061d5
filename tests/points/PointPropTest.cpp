// The point property window against the real point editor: the fill from
// the current row, the field rules, Apply, stepping, the editor's commands,
// the map transfer and the map buttons.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MapWindow.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"
#include "points/PointListRules.h"
#include "points/forms/PointProp.h"
#include "points/forms/PointWindows.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/CommonMenus.h"
#include "tests/support/Scripted.h"
#include "tests/support/WhenShown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

// Lets gtest print a QString as quoted UTF-8 in failure messages. It is found by
// argument-dependent lookup, and QString lives in the global namespace, so this has to stay
// outside the anonymous namespace below.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using PointFixtures::Make;
using PointFixtures::Numbered;
using PointFixtures::Row;
using TestSupport::ScriptedMsgBox;

namespace {

// Compared as a whole with the text handed to the message box, so the carriage returns between the
// lines count as much as the words.
const QString AvoidQuestion = QStringLiteral(
    "回避地に設定します。\r地点名称、マーク、ふりがな、効果音当の情報は、\r回避地用に変更されますが、よろしいですか？");

// Sends one typed character (or a control key) to a widget.
void type(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Sent straight to the widget and handled before sendEvent returns, so the caller can check
    // the effect on its next line. The focus plays no part in the delivery: w gets the key even
    // when another widget has the focus.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

void typeText(QWidget* w, const QString& text)
{
    // Sends one press and release per character, so the window's key and change handlers run after
    // each of them, as they would for a user. setText would be a single change and pass no key
    // rule.
    for (QChar c : text) {
        // Letters and digits get the matching Qt key code: '7' gives Key_0 + 7, and 'c' gives
        // Key_A + ('C' - 'A'), which is Key_C. Other characters go out as Key_unknown and are told
        // apart by their text alone.
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : (c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown);
        type(w, key, QString(c));
    }
}

void focusIn(QWidget* w, Qt::FocusReason reason = Qt::OtherFocusReason)
{
    // Only the event is sent; the application's focus widget does not change. This runs the
    // focus-in handler of a box without depending on window activation, unlike giveFocus.
    QFocusEvent ev(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(w, &ev);
}

// Gives w the keyboard focus in its active window.
void giveFocus(QWidget* w)
{
    // Qt gives a widget the focus only while its window is active, so the activation is requested
    // and processed first. A failing ASSERT leaves this helper only; the calling test goes on.
    w->window()->activateWindow();
    QCoreApplication::processEvents();
    w->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
}

void flush()
{
    // Deletions requested with deleteLater are not carried out by a plain processEvents call here,
    // so they are delivered by name first. Without this a closed window could still exist when a
    // test looks for it or loads the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A MapFan window as the map dispatch finds it; it records the position it
// was handed and can transfer a picked one back.
class FakeMapFan : public QWidget, public IMapFanWindow, public IMapFanControl {
public:
    // The boxes are children of this widget and are deleted with it, so the raw pointers need no
    // clean-up of their own.
    FakeMapFan()
    {
        for (int i = 0; i < 4; ++i) {
            n[i] = new QLineEdit(this);
            e[i] = new QLineEdit(this);
        }
        text3 = new QLineEdit(this);
        text4 = new QLineEdit(this);
    }
    // Covers a window that is deleted without a close event; closeEvent covers one that is closed
    // but not deleted yet. The flag is global and would otherwise still report an open map to the
    // next test.
    ~FakeMapFan() override { General::MapFanViewOpen = false; }
    QLineEdit* PosiDataN(int i) override { return n[i]; }
    QLineEdit* PosiDataE(int i) override { return e[i]; }
    // The window serves as its own map control, so the position strings written through the
    // control end up in lat and lon, where the tests read them.
    IMapFanControl* Mapocx() override { return this; }
    QLineEdit* Text3() override { return text3; }
    QLineEdit* Text4() override { return text4; }
    void SetCaption() override {}
    QString szLatitude() const override { return lat; }
    void setSzLatitude(const QString& t) override { lat = t; }
    QString szLongitude() const override { return lon; }
    void setSzLongitude(const QString& t) override { lon = t; }
    void Refresh() override {}

    // The transfer button: the boxes of the asking window, then its SetPosiTable.
    void SendCommand()
    {
        // With no current point (a negative index) nothing is transferred and the boxes of the
        // asking window stay as they are.
        if (General::SelPointIndex < 0)
            return;
        // MapCallForm is held as a general object pointer, so the caller interface has to be
        // looked up at run time. The cast gives null when no form is set or the form does not
        // implement the interface, and the ASSERT then returns before the transfer flag is raised.
        auto* caller = dynamic_cast<IMapCaller*>(General::MapCallForm.data());
        ASSERT_NE(caller, nullptr);
        // Raised around the whole copy because the asking window reads it while its boxes change:
        // its telephone box ignores changes during a transfer, its position boxes do not.
        // SetPosiTable runs while the flag is still up.
        General::MapTransferring = true;
        for (int i = 0; i < 4; ++i)
            caller->PosiDataN(i)->setText(n[i]->text());
        for (int i = 0; i < 4; ++i)
            caller->PosiDataE(i)->setText(e[i]->text());
        caller->SetPosiTable();
        General::MapTransferring = false;
    }

    QLineEdit* n[4];
    QLineEdit* e[4];
    QLineEdit* text3;
    QLineEdit* text4;
    QString lat, lon;

protected:
    void closeEvent(QCloseEvent* ev) override
    {
        General::MapFanViewOpen = false;
        QWidget::closeEvent(ev);
    }
};

class PointPropTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    // Plain pointers into the windows that the registry loads; the fixture does not delete them.
    // pp dangles once the property window is unloaded, so a test that reopens the window has to
    // fetch it again.
    Wendlock* ed = nullptr;
    PointProp* pp = nullptr;

    void SetUp() override { RegisterPointWindows(); }
    void TearDown() override
    {
        // The editor may already be closed, hence the null check. The changed mark is cleared
        // first so that the editor is unloaded as if its list had no unsaved changes.
        if (auto* w = WindowAs<Wendlock>(Windows::PointEditor))
            w->SetUpDateFlg(false);
        for (const QString& name : {Windows::PointProp, Windows::PointEditor, Windows::MapFan2})
            Windows::Unload(name);
        // The pending deletions have to run before the map window's factory is removed and the
        // fixture's program folder goes away, so that no window outlives what a test set up for
        // it.
        flush();
        Windows::Unregister(Windows::MapFan2);
    }

    // The editor with these rows, row sel current, and the property window
    // opened through the editor's command.
    void open(const General::PointList& l, int sel = 0)
    {
        // The ASSERTs in this method return from open alone. A test whose open failed goes on with
        // null pointers, so look at the first failure reported.
        ed = static_cast<Wendlock*>(Windows::Load(Windows::PointEditor));
        ASSERT_NE(ed, nullptr);
        General::DataLoading = false;
        // Loading the editor raises this flag and its first activation lowers it. The helper does
        // not rely on an activation, so it lowers the flag itself; otherwise the telephone box
        // would ignore every change.
        General::MapTransferring = false;
        ed->Points() = l;
        // Has to be set before SetListView, because the rebuild selects the row of the current
        // point, and the command below opens the property window only when exactly one row is
        // selected.
        General::SelPointIndex = sel;
        ed->SetListView();
        ed->Edit_Prop_Click();
        pp = WindowAs<PointProp>(Windows::PointProp);
        ASSERT_NE(pp, nullptr);
    }
    // Returns a reference to the live list. A test that wants to compare before and after must
    // store it in a PointList variable, which makes a copy.
    const General::PointList& data() const { return ed->Points(); }
    QStringList boxes() const
    {
        // Eight texts in a fixed order: latitude degrees, minutes, seconds and tenths, then the
        // same four for the longitude.
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << pp->PosiDataN(i)->text();
        for (int i = 0; i < 4; ++i)
            out << pp->PosiDataE(i)->text();
        return out;
    }
    // Tells whether a field is drawn as inactive, which the window shows by giving the field
    // background the button colour. This is separate from isEnabled: the name box of an avoid area
    // has the button colour but can still be edited.
    static bool buttonFace(const QWidget* w) { return w->palette().color(QPalette::Base) == w->palette().color(QPalette::Button); }
    // The default text makes a key that was never written differ from one that was stored empty.
    QString setting(const char* key) const { return General::GetSetting(QLatin1String(key), QStringLiteral("<missing>")); }
};

}  // namespace

TEST_F(PointPropTest, OpensForTheSelectedRowWithEveryControl)
{
    // Row index 1 is the second point, so the frame has to say No.2: the title counts from one,
    // the index from zero.
    open(Numbered(3), 1);
    EXPECT_TRUE(pp->isVisible());
    EXPECT_EQ(pp->windowTitle(), QStringLiteral("地点登録のﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_TRUE(General::PointPropOpen);
    EXPECT_EQ(General::MapCallForm.data(), pp);
    EXPECT_EQ(pp->PointFrame->title(), QStringLiteral("登録地点 No.2"));
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("P001"));
    // Filling the boxes changes them, and a change enables Apply. The button therefore has to be
    // off again once the fill is done.
    EXPECT_FALSE(pp->Command1->isEnabled());

    struct Caption { const char* name; QString text; };
    const Caption captions[] = {
        {"Label4", "地点名称："}, {"Label16(0)", "↓ここまで有効(全角文字で10文字)"}, {"Label12", "ふりがな："},
        {"Label16(1)", "↓ここまで有効(全角ひらがなで10文字)"}, {"Label5", "更新日時："}, {"Label13", "電話番号："},
        {"Label17", "(11桁)"}, {"Label8", "マーク："}, {"Label1", "立体マーク："}, {"Label9", "効果音："},
        {"Label15(0)", "N"}, {"Label15(1)", "E"}, {"Label14(0)", "。"}, {"Label14(1)", "’"}, {"Label14(2)", "”"},
        {"Label14(3)", "．"}, {"Label14(4)", "。"}, {"Label14(7)", "．"},
    };
    // Controls are looked up by object name, and members of a control array carry their index in
    // it, as in "Label16(0)". A renamed control fails here with its name in the message.
    for (const Caption& c : captions) {
        auto* l = pp->findChild<QLabel*>(QLatin1String(c.name));
        ASSERT_NE(l, nullptr) << c.name;
        EXPECT_EQ(l->text(), c.text) << c.name;
    }
    const Caption buttons[] = {{"BackCommand", "▲"}, {"NextCommand", "▼"}, {"AddCommand", "追加"}, {"InsCommand", "挿入"},
                               {"MapView", "地図表示"}, {"Command1", "適用"}, {"Command2", "ｷｬﾝｾﾙ(&C)"}, {"Command3", ""}};
    for (const Caption& c : buttons) {
        auto* b = pp->findChild<QPushButton*>(QLatin1String(c.name));
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->text(), c.text) << c.name;
    }
    EXPECT_TRUE(pp->Command1->isDefault());
    EXPECT_FALSE(pp->Command3->icon().isNull());
    for (const char* name : {"PointFrame", "PointName", "yomi", "Kaihi", "PtUpDate", "TelText", "PictNo", "SolidPictNo",
                             "Arame", "PosiDataN(0)", "PosiDataN(3)", "PosiDataE(0)", "PosiDataE(3)"})
        EXPECT_NE(pp->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(pp->yomi->toolTip(), QStringLiteral("ふりがなは全角ひらがなで１０字までです。"));
    EXPECT_EQ(pp->TelText->toolTip(), QStringLiteral("電話番号は半角数字で１１桁までです。"));
    EXPECT_EQ(pp->Kaihi->text(), QStringLiteral("回避地"));
    EXPECT_TRUE(pp->PtUpDate->isReadOnly());
    EXPECT_TRUE(buttonFace(pp->PtUpDate));
    // The counts fix the entry numbers that the points store: marks run from 0 to 49, with the
    // avoid area last, and three-dimensional marks from 0 to 34.
    EXPECT_EQ(pp->PictNo->count(), 50);
    EXPECT_EQ(pp->PictNo->itemText(49), QStringLiteral("回避地"));
    EXPECT_EQ(pp->SolidPictNo->count(), 35);
    EXPECT_EQ(pp->SolidPictNo->itemText(34), QStringLiteral("建物９"));
    EXPECT_EQ(pp->Arame->count(), 6);

    // The menus.
    struct Item { const char* name; QString caption, shortcut; };
    const Item items[] = {
        {"File_End", "閉じる(&X)", ""}, {"Edit_Add", "追加(&A)", "Ctrl+Ins"}, {"Edit_Ins", "挿入(&I)", "Shift+Ins"},
        {"Edit_Dell", "削除(&D)", "Shift+Del"}, {"Edit_Next", "次のデータへ(&N)", "Ctrl+F"},
        {"Edit_Back", "前のデータへ(&B)", "Ctrl+B"}, {"Tool_MapFan_Active", "MapFanの地図表示(&E)...", ""},
        {"Tool_Atras_Map", "ProAtrasの地図表示(&P)...", ""}, {"Tool_Atras", "ProAtrasの起動(&A)...", ""},
    };
    for (const Item& i : items) {
        auto* a = pp->MenuBar->findChild<QAction*>(QLatin1String(i.name));
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), i.caption) << i.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(i.shortcut)) << i.name;
    }
    QStringList menus;
    for (QAction* a : pp->MenuBar->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "ﾂｰﾙ(&T)", "ｵｰﾊﾞｰﾚｲ(&O)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"}));
}

TEST_F(PointPropTest, FillShowsTheRowAsTheListsNameIt)
{
    struct Case {
        Row row;
        int mark;
        bool avoid;
        QString sound;
        QStringList boxes;
    };
    // Positions are stored as hex counts of 1/256 second. 01F82791 is 33040273, or 129063.57
    // seconds, which shows as 35, 51, 03 and 6 tenths. The last row fixes the rounding: 000000FF
    // is 0.996 seconds and shows as 00 seconds and 10 tenths, without a carry, while 00000100 is
    // exactly one second and shows as 01 and 0.
    const Case cases[] = {
        {Row("a", "3", "5", "あ", "2", "01F82791", "07ADB864", "0312"), 3, false, "鳥の鳴き声",
         {"35", "51", "03", "6", "139", "47", "04", "4"}},
        {Row("b", "52", "255"), 49, true, "効果音無し", {"35", "51", "03", "6", "139", "47", "04", "4"}},
        {Row("c", "0", "0", "", "0", "000000FF", "00000100"), 0, false, "効果音無し",
         {"00", "00", "00", "10", "000", "00", "01", "0"}},
    };
    for (const Case& c : cases) {
        General::PointList l;
        PointFixtures::Append(l, c.row);
        l.DataType = QStringLiteral("PONT1.02");
        open(l, 0);
        // (An avoid area shows the name the editor's rebuild gave it.)
        EXPECT_EQ(pp->PointName->text(), c.avoid ? QStringLiteral("回避地１") : c.row.name);
        EXPECT_EQ(pp->yomi->text(), c.row.yomi);
        EXPECT_EQ(pp->TelText->text(), c.row.tel);
        EXPECT_EQ(pp->PtUpDate->text(), QStringLiteral("2001/02/03 04:05:06"));
        // A stored 52 shows as entry 49, the avoid area, so the list index is not always the
        // stored number.
        EXPECT_EQ(pp->PictNo->currentIndex(), c.mark) << c.row.name.toStdString();
        EXPECT_EQ(pp->Kaihi->isChecked(), c.avoid);
        EXPECT_EQ(pp->SolidPictNo->currentIndex(), static_cast<int>(c.row.solid.toInt()));
        EXPECT_EQ(pp->Arame->currentText(), c.sound);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_FALSE(pp->Command1->isEnabled());
        // The editor stays loaded; only the property window is renewed, so each row is shown by a
        // freshly opened window.
        Windows::Unload(Windows::PointProp);
        flush();
    }
}

TEST_F(PointPropTest, TheLimitLabelsMarkTheTenthFullWidthCharacter)
{
    open(Numbered(1));
    // Each box is paired with the label whose arrow points at it: Label16[0] for the name,
    // Label16[1] for the reading.
    for (auto [box, label] : {std::pair{pp->PointName, pp->Label16[0]}, std::pair{pp->yomi, pp->Label16[1]}}) {
        box->setText(QStringLiteral("あいうえおかきくけこさし"));
        // Gives the horizontal caret position in window coordinates, so that it can be compared
        // with the label's. The init capture is needed because a lambda cannot capture a
        // structured binding directly before C++20.
        const auto caretX = [this, box = box](int pos) {
            box->setCursorPosition(pos);
            return box->mapTo(pp, box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()).x();
        };
        // The caret at position 9 stands at the left edge of the tenth character and at position
        // 10 at its right edge. The arrow's centre has to fall between the two.
        const int start10 = caretX(9), end10 = caretX(10);
        // The arrow is the first character of the label, so its centre is the left edge of the
        // contents, plus the indent, plus half the arrow's width. This holds only for a
        // left-aligned label.
        const int arrowLeft = label->mapTo(pp, label->contentsRect().topLeft()).x() + label->indent();
        const int arrowCentre = arrowLeft + label->fontMetrics().horizontalAdvance(QStringLiteral("↓")) / 2;
        EXPECT_GE(arrowCentre, start10) << label->objectName().toStdString();
        EXPECT_LE(arrowCentre, end10) << label->objectName().toStdString();
        // Nothing keeps a longer text out: the file's save handles it.
        EXPECT_EQ(box->text().size(), 12);
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("↓")));
    }
}

TEST_F(PointPropTest, TelephoneWidthFollowsTheDataTypeAtLoad)
{
    struct Case { int vol; int digits; QString label; };
    for (const Case& c : {Case{0, 11, "(11桁)"}, Case{1, 16, "(16桁)"}}) {
        // Set before open because the window takes its telephone limit from this flag while
        // loading: 0 gives 11 digits, 1 gives 16.
        General::DataVolFlg = c.vol;
        open(Numbered(1));
        EXPECT_EQ(pp->TelMaxDigits(), c.digits);
        EXPECT_EQ(pp->Label17->text(), c.label);
        pp->TelText->clear();
        giveFocus(pp->TelText);
        // One character short of the limit, 10 of 11 or 15 of 16, so the box must not select its
        // text yet. The next character fills it.
        typeText(pp->TelText, QStringLiteral("0123456789012345").left(c.digits - 1));
        EXPECT_FALSE(pp->TelText->hasSelectedText()) << c.digits;
        typeText(pp->TelText, QStringLiteral("9"));
        EXPECT_EQ(pp->TelText->text().size(), c.digits);
        EXPECT_EQ(pp->TelText->selectedText(), pp->TelText->text()) << c.digits;
        // The next character replaces the full text.
        typeText(pp->TelText, QStringLiteral("7"));
        EXPECT_EQ(pp->TelText->text(), QStringLiteral("7"));
        // The limit stays as loaded when the data type changes later.
        General::DataVolFlg = 1 - c.vol;
        // An activation reads the flag again for the three-dimensional marks, but the telephone
        // limit must not follow it.
        pp->Form_Activate();
        EXPECT_EQ(pp->TelMaxDigits(), c.digits);
        Windows::Unload(Windows::PointProp);
        flush();
    }
}

TEST_F(PointPropTest, RefusedKeysBeepAndChangeNothing)
{
    open(Numbered(1));
    struct Case { QLineEdit* box; QString typed; bool accepted; };
    // The telephone cases sit on both sides of a run of character codes: ')' (0x29) and '@' (0x40)
    // are refused, '*' (0x2A) and '?' (0x3F) pass. The full-width zero counts as a digit in
    // Unicode but is refused too. Position boxes take plain digits and refuse even '-' and '.'.
    const Case cases[] = {
        {pp->TelText, "A", false}, {pp->TelText, " ", false}, {pp->TelText, ")", false}, {pp->TelText, "@", false},
        {pp->TelText, "-", true},  {pp->TelText, "*", true},  {pp->TelText, "?", true},  {pp->TelText, "5", true},
        {pp->TelText, QStringLiteral("０"), false},
        {pp->PosiDataN(0), "x", false}, {pp->PosiDataN(0), "-", false}, {pp->PosiDataN(0), ".", false},
        {pp->PosiDataN(3), "7", true},  {pp->PosiDataE(0), "1", true},  {pp->PosiDataE(2), " ", false},
    };
    for (const Case& c : cases) {
        c.box->setText(QStringLiteral("1"));
        c.box->setCursorPosition(1);
        // The setText above counts as a change and enables Apply. Switching it off here means the
        // later check sees only the effect of the typed key.
        pp->Command1->setEnabled(false);
        // The recorder's count runs on through the whole test, so each case compares with the
        // value just before its key.
        const int beeps = rec.beeps;
        type(c.box, Qt::Key_unknown, c.typed);
        const std::string what = (c.box->objectName() + QStringLiteral(" ") + c.typed).toStdString();
        EXPECT_EQ(rec.beeps, beeps + (c.accepted ? 0 : 1)) << what;
        EXPECT_EQ(c.box->text(), c.accepted ? QStringLiteral("1") + c.typed : QStringLiteral("1")) << what;
        EXPECT_EQ(pp->Command1->isEnabled(), c.accepted) << what;
    }
    // Backspace passes without a beep.
    pp->PosiDataN(1)->setText(QStringLiteral("4"));
    pp->PosiDataN(1)->setCursorPosition(1);
    const int beeps = rec.beeps;
    // A backspace arrives as a key with the text "\b", which is not a digit. The key filter has to
    // let control characters through or the boxes could not be corrected by hand.
    type(pp->PosiDataN(1), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(pp->PosiDataN(1)->text(), QString());
    EXPECT_EQ(rec.beeps, beeps);
    // Names take any character.
    type(pp->PointName, Qt::Key_A, QStringLiteral("A"));
    EXPECT_EQ(rec.beeps, beeps);
}

TEST_F(PointPropTest, AFullBoxSelectsItsText)
{
    open(Numbered(1));
    struct Case { QLineEdit* box; QString typed; bool selected; };
    // The cases show each box's width: three digits for the longitude degrees, two for the other
    // boxes tested. The tenths box also takes two, since a fill can show 10 there.
    const Case cases[] = {
        {pp->PosiDataN(0), "3", false}, {pp->PosiDataN(0), "35", true}, {pp->PosiDataN(3), "8", false},
        {pp->PosiDataN(3), "10", true}, {pp->PosiDataE(0), "13", false}, {pp->PosiDataE(0), "139", true},
        {pp->PosiDataE(1), "45", true}, {pp->PosiDataE(3), "1", false},
    };
    for (const Case& c : cases) {
        // Cleared before the focus arrives, so there is no old text for the focus handler to
        // select and the typing starts from an empty box.
        c.box->clear();
        giveFocus(c.box);
        typeText(c.box, c.typed);
        const std::string what = (c.box->objectName() + QStringLiteral(" ") + c.typed).toStdString();
        EXPECT_EQ(c.box->text(), c.typed) << what;
        EXPECT_EQ(c.box->hasSelectedText(), c.selected) << what;
        if (c.selected) {
            EXPECT_EQ(c.box->selectedText(), c.typed) << what;
            // With the whole text selected, the next character replaces it. A full box can thus be
            // typed over without deleting first, and the text never grows past its width this way.
            typeText(c.box, QStringLiteral("4"));
            EXPECT_EQ(c.box->text(), QStringLiteral("4")) << what;
        }
    }
    // Every text box but the update date selects its text on focus.
    for (QLineEdit* box : {pp->PointName, pp->yomi, pp->TelText, pp->PosiDataN(2), pp->PosiDataE(0)}) {
        box->setText(QStringLiteral("12"));
        // Drops a selection left by the setText or by the earlier cases, so the selection checked
        // below can only come from the focus event.
        box->deselect();
        focusIn(box);
        EXPECT_EQ(box->selectedText(), QStringLiteral("12")) << box->objectName().toStdString();
    }
}

TEST_F(PointPropTest, ACarriageReturnMovesOnAndTypesNothing)
{
    open(Numbered(1));
    // The list mixes line edits and a combo box, so the element type has to be spelled out; a
    // plain braced list could not deduce it.
    for (QWidget* w : std::initializer_list<QWidget*>{pp->PointName, pp->TelText, pp->PosiDataN(1), pp->PictNo}) {
        giveFocus(w);
        const QString before = pp->PointName->text();
        // Apply is the default button, yet Return in a field moves the focus to another control of
        // the same window. The name is compared each time to show that no character was added.
        type(w, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(w->hasFocus()) << w->objectName().toStdString();
        EXPECT_TRUE(pp->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(pp->PointName->text(), before);
    }
    EXPECT_TRUE(WindowAs<PointProp>(Windows::PointProp));
}

TEST_F(PointPropTest, ApplyWritesTheRowBackAndMarksTheDataChanged)
{
    // With the flag at 1 the three-dimensional marks are enabled, so the test sets that field in
    // the state in which a user could.
    General::DataVolFlg = 1;
    open(Numbered(3), 1);
    EXPECT_FALSE(ed->UpDateFlg());
    pp->PointName->setText(QStringLiteral("駅前"));
    EXPECT_TRUE(pp->Command1->isEnabled());
    pp->yomi->setText(QStringLiteral("えきまえ"));
    pp->TelText->setText(QStringLiteral("03-1234"));
    pp->PictNo->setCurrentIndex(5);
    pp->SolidPictNo->setCurrentIndex(3);
    pp->Arame->setCurrentIndex(2);
    // The first four texts are the latitude, the last four the longitude, which is why the loop
    // below adds 4 to the index.
    const QString pos[8] = {"35", "40", "07", "8", "139", "45", "22", "1"};
    for (int i = 0; i < 4; ++i) {
        pp->PosiDataN(i)->setText(pos[i]);
        pp->PosiDataE(i)->setText(pos[4 + i]);
    }
    pp->Command1->click();

    EXPECT_EQ(data().PointName[1], QStringLiteral("駅前"));
    EXPECT_EQ(data().yomiList[1], QStringLiteral("えきまえ"));
    EXPECT_EQ(data().TelTextList[1], QStringLiteral("03-1234"));
    // Apply leaves the update date as it was; the box for it is read-only.
    EXPECT_EQ(data().PtUpDateList[1], QStringLiteral("2001/02/03 04:05:06"));
    EXPECT_EQ(data().PictNoList[1], QStringLiteral("5"));
    EXPECT_EQ(data().SolidPictNoList[1], QStringLiteral("3"));
    EXPECT_EQ(data().ArameList[1], QStringLiteral("2"));
    // 35 degrees 40 minutes 7.8 seconds is 128407.8 seconds. Times 256 that is 32872396.8, rounded
    // to 32872397, which is 01F597CD in hex. The longitude works the same way: 503122.1 seconds
    // give 128799258, or 07AD521A.
    EXPECT_EQ(data().PosiDataNList[1], QStringLiteral("01F597CD"));
    EXPECT_EQ(data().PosiDataEList[1], QStringLiteral("07AD521A"));
    EXPECT_EQ(data().PointName[0], QStringLiteral("P000"));
    EXPECT_EQ(data().PointName[2], QStringLiteral("P002"));
    EXPECT_TRUE(ed->UpDateFlg());
    EXPECT_TRUE(ed->windowTitle().endsWith(QStringLiteral(" - *更新*")));
    EXPECT_EQ(ed->ViewText(1, Points::ColName), QStringLiteral("駅前"));
    // The refill leaves Apply disabled.
    EXPECT_FALSE(pp->Command1->isEnabled());
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("駅前"));
}

TEST_F(PointPropTest, ApplyShowsTheDataAsTheEditorsRulesLeaveIt)
{
    ScriptedMsgBox msg;
    // The answer has to be queued before Apply, because the message comes up during the click and
    // is answered from this script.
    msg.answer(Vb::OK);
    open(Make({Row(QStringLiteral("自宅"), "1", "255", QStringLiteral("じたく")), Row("b")}), 1);
    pp->Command3->click();
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("自宅"));
    pp->Command1->click();
    // A second home is refused by the rebuild and shown so.
    EXPECT_EQ(msg.count(), 1);
    // The window has to show what the list holds after the rebuild, not what was typed. Apply
    // therefore fills the boxes again from the data once the editor's rules have run.
    EXPECT_EQ(pp->PointName->text(), data().PointName[1]);
    EXPECT_NE(data().PointName[1], QStringLiteral("自宅"));
    msg.expectAllUsed();
}

TEST_F(PointPropTest, AStoredNumberTheListsLackIsKept)
{
    open(Make({Row("odd", "60", "255", "", "40")}));
    // Neither 60 nor 40 has an entry in its list, so nothing is selected. Apply must then keep the
    // stored number: writing the index would turn it into -1.
    EXPECT_EQ(pp->PictNo->currentIndex(), -1);
    EXPECT_EQ(pp->SolidPictNo->currentIndex(), -1);
    pp->PointName->setText(QStringLiteral("odd2"));
    pp->Command1->click();
    EXPECT_EQ(data().PointName[0], QStringLiteral("odd2"));
    EXPECT_EQ(data().PictNoList[0], QStringLiteral("60"));
    EXPECT_EQ(data().SolidPictNoList[0], QStringLiteral("40"));
    // The sound without a name shows and stores no sound.
    EXPECT_EQ(data().ArameList[0], QStringLiteral("0"));
}

TEST_F(PointPropTest, AMapTransferEnablesApplyWhichThenStoresThePosition)
{
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=/opt/mapfan/mf.exe\nDiskCheck=1\nMapView=0\n"));
    // The factory has to be registered before the map button is clicked, as the window is created
    // by name at that point. TearDown removes it again so that later tests start without a map
    // window.
    Windows::Register(Windows::MapFan2, [] { return new FakeMapFan; });
    open(Numbered(2), 1);
    pp->MapView->click();
    auto* map = WindowAs<FakeMapFan>(Windows::MapFan2);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->lat, QStringLiteral("N35.51.03.6"));
    EXPECT_EQ(map->lon, QStringLiteral("E139.47.04.4"));
    EXPECT_EQ(General::MapCallForm.data(), pp);
    // Showing the map reads the position and changes nothing, so Apply stays off until a picked
    // position comes back.
    EXPECT_FALSE(pp->Command1->isEnabled());

    const QString picked[8] = {"35", "40", "07", "8", "139", "45", "22", "1"};
    for (int i = 0; i < 4; ++i) {
        map->n[i]->setText(picked[i]);
        map->e[i]->setText(picked[4 + i]);
    }
    map->SendCommand();
    EXPECT_TRUE(pp->Command1->isEnabled());
    EXPECT_EQ(boxes(), QStringList(std::begin(picked), std::end(picked)));
    // Nothing reaches the point before Apply.
    EXPECT_EQ(data().PosiDataNList[1], QStringLiteral("01F82791"));
    EXPECT_FALSE(ed->UpDateFlg());

    pp->Command1->click();
    // The same picked position and stored values as in the Apply test above, here reached through
    // the map's boxes instead of the window's own.
    EXPECT_EQ(data().PosiDataNList[1], QStringLiteral("01F597CD"));
    EXPECT_EQ(data().PosiDataEList[1], QStringLiteral("07AD521A"));
    EXPECT_EQ(ed->ViewText(1, Points::ColLat), QStringLiteral("35ﾟ40'07\"8"));
    EXPECT_EQ(ed->ViewText(1, Points::ColLon), QStringLiteral("139ﾟ45'22\"1"));
    EXPECT_TRUE(ed->UpDateFlg());
    EXPECT_EQ(data().PosiDataNList[0], QStringLiteral("01F82791"));
}

TEST_F(PointPropTest, SetPosiTableAloneEnablesApplyOnlyWithACurrentPoint)
{
    open(Numbered(2), 0);
    // Called without any box having changed, so Apply can only be enabled by the method itself.
    pp->SetPosiTable();
    EXPECT_TRUE(pp->Command1->isEnabled());
    pp->Command1->setEnabled(false);
    // An index of -1 means that there is no current point.
    General::SelPointIndex = -1;
    pp->SetPosiTable();
    EXPECT_FALSE(pp->Command1->isEnabled());
    // Apply and stepping do nothing either.
    const General::PointList before = data();
    pp->PointName->setText(QStringLiteral("x"));
    pp->Command1->click();
    pp->NextCommand->click();
    EXPECT_EQ(data(), before);
    EXPECT_EQ(General::SelPointIndex, -1);
    EXPECT_FALSE(ed->UpDateFlg());
}

TEST_F(PointPropTest, TheTelephoneIgnoresChangesDuringATransfer)
{
    open(Numbered(1));
    General::MapTransferring = true;
    giveFocus(pp->TelText);
    // Thirteen characters are more than the 11-digit limit, and the box has the focus. Only the
    // transfer flag keeps the text from being selected and Apply from being enabled.
    pp->TelText->setText(QStringLiteral("0123456789012"));
    EXPECT_FALSE(pp->Command1->isEnabled());
    EXPECT_FALSE(pp->TelText->hasSelectedText());
    // The position boxes do not.
    pp->PosiDataN(0)->setText(QStringLiteral("36"));
    EXPECT_TRUE(pp->Command1->isEnabled());
    // The flag is global and nothing lowers it after the test, so it is put back by hand.
    General::MapTransferring = false;
}

TEST_F(PointPropTest, TheEditorsFirstActivationEndsTheLoadsTransferFlag)
{
    auto* w = static_cast<Wendlock*>(Windows::Load(Windows::PointEditor));
    ASSERT_NE(w, nullptr);
    // The fixture's open lowers this flag itself, so this test loads the editor directly to see
    // the flag's own course.
    EXPECT_TRUE(General::MapTransferring);
    w->Form_Activate();
    EXPECT_FALSE(General::MapTransferring);
}

TEST_F(PointPropTest, SteppingWalksTheDisplayedRowsAndStopsAtTheEnds)
{
    open(Numbered(3), 0);
    EXPECT_FALSE(pp->BackCommand->isEnabled());
    EXPECT_FALSE(pp->Edit_Back->isEnabled());
    EXPECT_TRUE(pp->NextCommand->isEnabled());

    // Back on the first row: disabled, nothing else.
    pp->BackCommand->setEnabled(true);
    pp->Edit_Back->setEnabled(true);
    pp->Edit_Back->trigger();
    EXPECT_FALSE(pp->BackCommand->isEnabled());
    EXPECT_FALSE(pp->Edit_Back->isEnabled());
    EXPECT_EQ(General::SelPointIndex, 0);
    // SelPointIndex is the place in the data, counted from zero; SelItemNo is the place in the
    // displayed list, counted from one. In an unsorted list they differ by exactly one.
    EXPECT_EQ(General::SelItemNo, 1);

    // Fields not applied are dropped.
    pp->PointName->setText(QStringLiteral("unapplied"));
    pp->NextCommand->click();
    EXPECT_EQ(General::SelPointIndex, 1);
    EXPECT_EQ(General::SelItemNo, 2);
    EXPECT_EQ(pp->PointFrame->title(), QStringLiteral("登録地点 No.2"));
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("P001"));
    EXPECT_FALSE(pp->Command1->isEnabled());
    EXPECT_EQ(ed->SelectedDataIndexes(), QList<int>{1});
    EXPECT_TRUE(pp->BackCommand->isEnabled());
    EXPECT_EQ(data().PointName[0], QStringLiteral("P000"));

    pp->Edit_Next->trigger();
    EXPECT_EQ(General::SelItemNo, 3);
    EXPECT_FALSE(pp->NextCommand->isEnabled());
    EXPECT_FALSE(pp->Edit_Next->isEnabled());
    // Next on the last row.
    pp->NextCommand->setEnabled(true);
    pp->NextCommand->click();
    EXPECT_FALSE(pp->NextCommand->isEnabled());
    EXPECT_EQ(General::SelPointIndex, 2);
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("P002"));

    // Sorted by name descending: the walk follows the view, the frame the data.
    ed->ColumnClick(Points::ColName);
    // The second click on the same column turns the order round, so the rows now read P002, P001,
    // P000 and the displayed places no longer match the data.
    ed->ColumnClick(Points::ColName);
    ASSERT_EQ(ed->ViewText(0, Points::ColName), QStringLiteral("P002"));
    ed->SetListView();  // a rebuild finds the current row's place
    EXPECT_EQ(General::SelItemNo, 1);
    // Point 2 was the last row before the sort and is now the first. The rebuild must have enabled
    // Next again, or this click would do nothing. Next leads to displayed row 2 (data index 1),
    // then to row 3 (data index 0), whose frame says No.1.
    pp->NextCommand->click();
    EXPECT_EQ(General::SelItemNo, 2);
    EXPECT_EQ(General::SelPointIndex, 1);
    pp->NextCommand->click();
    EXPECT_EQ(General::SelPointIndex, 0);
    EXPECT_EQ(pp->PointFrame->title(), QStringLiteral("登録地点 No.1"));
    EXPECT_EQ(ed->SelectedDataIndexes(), QList<int>{0});
    pp->BackCommand->click();
    EXPECT_EQ(General::SelPointIndex, 1);
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("P001"));
}

TEST_F(PointPropTest, SteppingMovesTheOpenMapAlong)
{
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=/opt/mapfan/mf.exe\nDiskCheck=1\n"));
    Windows::Register(Windows::MapFan2, [] { return new FakeMapFan; });
    // The second point has its own position, so the map's strings show whether it followed the
    // step: 01F597CD reads as N35.40.07.8.
    open(Make({Row("a"), Row("b", "0", "255", "", "0", "01F597CD", "07AD521A")}), 0);
    pp->MapView->click();
    ASSERT_TRUE(General::MapFanViewOpen);
    pp->NextCommand->click();
    auto* map = WindowAs<FakeMapFan>(Windows::MapFan2);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->lat, QStringLiteral("N35.40.07.8"));
    EXPECT_EQ(map->lon, QStringLiteral("E139.45.22.1"));
}

TEST_F(PointPropTest, AddInsertAndDeleteRunTheEditorsCommands)
{
    // One point short of the full list of 100, so a single Add reaches the limit and has to switch
    // off both Add and Insert.
    open(Numbered(99), 10);
    EXPECT_TRUE(pp->AddCommand->isEnabled());
    pp->AddCommand->click();
    EXPECT_EQ(data().count(), 100);
    // Add puts the new point at the end whatever row was current (here index 10) and makes it
    // current.
    EXPECT_EQ(General::SelPointIndex, 99);
    EXPECT_EQ(pp->PointFrame->title(), QStringLiteral("登録地点 No.100"));
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("追加した地点です"));
    for (QPushButton* b : {pp->AddCommand, pp->InsCommand})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QAction* a : {pp->Edit_Add, pp->Edit_Ins})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(pp->NextCommand->isEnabled());

    // One selected row goes without a question.
    pp->Edit_Dell->trigger();
    EXPECT_EQ(data().count(), 99);
    for (QPushButton* b : {pp->AddCommand, pp->InsCommand})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(pp->Edit_Add->isEnabled());

    // The current point is moved through the data index and a rebuild, which also refreshes the
    // open property window. Insert then puts the new point at index 3 itself and pushes the old
    // one back.
    General::SelPointIndex = 3;
    ed->SetListView();
    pp->Edit_Ins->trigger();
    EXPECT_EQ(data().count(), 100);
    EXPECT_EQ(data().PointName[3], QStringLiteral("挿入した地点です"));
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("挿入した地点です"));
}

TEST_F(PointPropTest, TheThreeDimensionalMarksFollowTheDataVolume)
{
    // Runs with both flag values. Each round checks the flag at opening, flips it for an
    // activation, and sets it back for a fill, so all three places that read it are covered.
    for (int vol : {0, 1}) {
        General::DataVolFlg = vol;
        open(Make({Row("a", "52"), Row("b", "3", "255", "", "4")}), 1);
        EXPECT_EQ(pp->SolidPictNo->isEnabled(), vol == 1) << vol;
        EXPECT_EQ(buttonFace(pp->SolidPictNo), vol == 0) << vol;
        // An activation follows a changed flag.
        General::DataVolFlg = 1 - vol;
        pp->Form_Activate();
        EXPECT_EQ(pp->SolidPictNo->isEnabled(), vol == 0) << vol;
        EXPECT_EQ(buttonFace(pp->SolidPictNo), vol == 1) << vol;
        EXPECT_EQ(General::MapCallForm.data(), pp);
        // So does a fill.
        General::DataVolFlg = vol;
        ed->SetPointProp();
        EXPECT_EQ(pp->SolidPictNo->isEnabled(), vol == 1) << vol;
        // Unchecking the avoid box of an avoid area: the 3-D marks by the volume.
        General::SelPointIndex = 0;
        // The rebuild makes point 0 current and fills the open window from it. Its stored mark 52
        // is an avoid area, so the box comes up checked.
        ed->SetListView();
        ASSERT_TRUE(pp->Kaihi->isChecked());
        // Leaving the avoid area resets the name and both marks to their defaults and enables the
        // fields again. The three-dimensional marks come back only when the flag allows them, not
        // merely because the box was unchecked.
        pp->Kaihi->setChecked(false);
        EXPECT_EQ(pp->PointName->text(), QStringLiteral("ここはどこ"));
        EXPECT_EQ(pp->PictNo->currentIndex(), 0);
        EXPECT_EQ(pp->SolidPictNo->currentIndex(), 0);
        EXPECT_EQ(pp->SolidPictNo->isEnabled(), vol == 1) << vol;
        EXPECT_TRUE(pp->PictNo->isEnabled());
        Windows::Unload(Windows::PointProp);
        flush();
    }
}

TEST_F(PointPropTest, TheAvoidBoxAsksBeforeItChangesAPoint)
{
    General::DataVolFlg = 1;
    ScriptedMsgBox msg;
    open(Make({Row("a", "3", "2", QStringLiteral("あ"), "4", "01F82791", "07ADB864", "0312")}));

    msg.answer(Vb::No);
    pp->Kaihi->setChecked(true);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, AvoidQuestion);
    EXPECT_EQ(msg.last().title, QStringLiteral("地点データの削除"));
    // The second button, No, is the default, so a hasty Return does not overwrite the point's
    // fields.
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Critical | Vb::DefaultButton2);
    // After No the window unchecks the box itself. That is another change of the same box, and the
    // count of one message shows that it does not ask again.
    EXPECT_FALSE(pp->Kaihi->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{pp->PictNo, pp->SolidPictNo, pp->yomi, pp->TelText, pp->Arame}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(buttonFace(w)) << w->objectName().toStdString();
    }
    EXPECT_EQ(pp->PictNo->currentIndex(), 3);
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("a"));
    // Apply is on even though the answer was No and the fields are back as they were.
    EXPECT_TRUE(pp->Command1->isEnabled());

    msg.answer(Vb::Yes);
    pp->Kaihi->setChecked(true);
    EXPECT_EQ(msg.count(), 2);
    EXPECT_TRUE(pp->Kaihi->isChecked());
    EXPECT_EQ(pp->PictNo->currentIndex(), 49);
    EXPECT_EQ(pp->SolidPictNo->currentIndex(), 0);
    EXPECT_EQ(pp->Arame->currentIndex(), 0);
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("回避地"));
    EXPECT_EQ(pp->yomi->text(), QString());
    EXPECT_EQ(pp->TelText->text(), QStringLiteral("0"));
    EXPECT_TRUE(buttonFace(pp->PointName));
    // The name of an avoid area only looks inactive: the box has the button colour but still takes
    // text, unlike the fields in the loop below.
    EXPECT_FALSE(pp->PointName->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{pp->PictNo, pp->SolidPictNo, pp->yomi, pp->TelText, pp->Arame}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(buttonFace(w)) << w->objectName().toStdString();
    }
    pp->Command1->click();
    EXPECT_EQ(data().PictNoList[0], QStringLiteral("49"));
    // The window wrote the name without a number. The editor's rebuild during Apply numbered the
    // avoid area, and the refill brought that back.
    EXPECT_EQ(data().PointName[0], QStringLiteral("回避地１"));
    EXPECT_TRUE(pp->Kaihi->isChecked());

    // Unchecked and checked again on a point at entry 49: no question.
    pp->Kaihi->setChecked(false);
    // Unchecking has set the mark to 0. Choosing entry 49 by hand makes the point an avoid area in
    // the list already, so checking the box has nothing left to ask.
    pp->PictNo->setCurrentIndex(49);
    pp->Kaihi->setChecked(true);
    EXPECT_EQ(msg.count(), 2);
    msg.expectAllUsed();
}

TEST_F(PointPropTest, TheHomeButtonMakesTheHome)
{
    // The home is made from an avoid area on purpose: unchecking the avoid box resets the name and
    // the mark, so the home's values have to be there after that reset.
    open(Make({Row("a", "50")}));
    ASSERT_TRUE(pp->Kaihi->isChecked());
    EXPECT_TRUE(pp->Command3->isEnabled());
    pp->Command3->click();
    EXPECT_FALSE(pp->Kaihi->isChecked());
    EXPECT_EQ(pp->PointName->text(), QStringLiteral("自宅"));
    EXPECT_EQ(pp->yomi->text(), QStringLiteral("じたく"));
    EXPECT_EQ(pp->PictNo->currentIndex(), 1);
    // The button is off while the point already is the home, and comes back as soon as the name
    // differs.
    EXPECT_FALSE(pp->Command3->isEnabled());
    EXPECT_TRUE(pp->yomi->isEnabled());
    pp->PointName->setText(QStringLiteral("自宅2"));
    EXPECT_TRUE(pp->Command3->isEnabled());
}

TEST_F(PointPropTest, MapButtonsSayWhenTheMapCannotBeShown)
{
    struct Case { QString ini; QString message; };
    const Case cases[] = {
        {"[Settings]\nMapView=0\n", "MapFanの地図表示は利用できる環境ではありません。\r環境設定及び動作環境を確認してください。"},
        {"[Settings]\nMapView=1\nMapFanPath=/opt/mf/mf.exe\n",
         "ProAtrasの地図表示は利用できる環境ではありません。\r環境設定及び動作環境を確認してください。"},
    };
    // Registered although no map may open, so that the refusal comes from the settings and not
    // from a missing factory.
    Windows::Register(Windows::MapFan2, [] { return new FakeMapFan; });
    for (const Case& c : cases) {
        pf.writeIni(c.ini);
        open(Numbered(1));
        // Created anew in each round, so the message count starts at zero for every case.
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        // Without a path for the chosen program the button is disabled and would ignore the click.
        // It is enabled by force to reach the message behind it.
        pp->MapView->setEnabled(true);
        pp->MapView->click();
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.message);
        EXPECT_EQ(msg.last().style, Vb::OKOnly);
        EXPECT_EQ(msg.last().title, AppTitle);
        EXPECT_EQ(Windows::Find(Windows::MapFan2), nullptr);
        EXPECT_FALSE(General::MapFanViewOpen);
        EXPECT_EQ(General::MapCallForm.data(), pp);
        Windows::Unload(Windows::PointProp);
        flush();
    }
}

TEST_F(PointPropTest, TheMapButtonAndToolTipFollowTheMapPrograms)
{
    struct Case { QString ini; bool system; bool enabled; QString tip; };
    // MapView picks the program: 1 stands for ProAtras, and without the key it is MapFan. The tool
    // tip follows that choice even when the button is off. The third case has a path for MapFan
    // only, and the system folder is missing as well.
    const Case cases[] = {
        {"[Settings]\n", true, false, "MapFanの簡易地図"},
        {"[Settings]\nMapFanPath=/opt/mf/mf.exe\n", true, true, "MapFanの簡易地図"},
        {"[Settings]\nMapFanPath=/opt/mf/mf.exe\nMapView=1\n", false, false, "ProAtrasの簡易地図"},
        {"[Settings]\nProAtrasPath=/opt/pa/pa.exe\nMapView=1\n", true, true, "ProAtrasの簡易地図"},
    };
    for (const Case& c : cases) {
        pf.writeIni(c.ini);
        // Must come before open, because the window checks the map programs while it opens.
        if (!c.system)
            Paths::SetSystemPathForTest(pf.file(QStringLiteral("nowhere")));
        open(Numbered(1));
        EXPECT_EQ(pp->MapView->isEnabled(), c.enabled) << c.ini.toStdString();
        EXPECT_EQ(pp->MapView->toolTip(), c.tip) << c.ini.toStdString();
        // The path is static and outlives the window, so it is set back in each round before the
        // next case.
        Paths::SetSystemPathForTest(QString());
        Windows::Unload(Windows::PointProp);
        flush();
    }
}

TEST_F(PointPropTest, CheckMapToolEnablesTheProAtlasLaunchAgain)
{
    pf.writeIni(QStringLiteral("[Settings]\nProAtrasPath=/opt/pa/pa.exe\n"));
    open(Numbered(1));
    QAction* launch = MenuFactory::Item(pp->MenuBar, QStringLiteral("Tool_Atras"));
    QAction* menu = MenuFactory::Item(pp->MenuBar, QStringLiteral("Tool_Atras_Menu"));
    ASSERT_NE(launch, nullptr);
    // Changes the surroundings under an open window. The menus and the button follow only when
    // Check_MapTool looks again, and they must be able to come back as well as go off.
    Paths::SetSystemPathForTest(pf.file(QStringLiteral("nowhere")));
    pp->Check_MapTool();
    EXPECT_FALSE(launch->isEnabled());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(pp->Tool_Atras_Map->isEnabled());
    EXPECT_FALSE(pp->MapView->isEnabled());
    Paths::SetSystemPathForTest(QString());
    pp->Check_MapTool();
    EXPECT_TRUE(launch->isEnabled());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(pp->Tool_Atras_Map->isEnabled());
    EXPECT_TRUE(pp->MapView->isEnabled());
    // Without a MapFan path its submenu is off.
    EXPECT_FALSE(MenuFactory::Item(pp->MenuBar, QStringLiteral("Tool_MapFan_Menu"))->isEnabled());
}

TEST_F(PointPropTest, ClosingStoresThePlaceAndHandsTheMapsBackToTheEditor)
{
    pf.writeIni(QStringLiteral("[Settings]\nPntLeft=300\nPntTop=NONE\n"));
    open(Numbered(2));
    // Places are stored in twips and used in pixels. A text that is not a number, like the NONE
    // for the top, gives 0.
    EXPECT_EQ(pp->x(), Twips::ToPixels(300));
    EXPECT_EQ(pp->y(), 0);
    pp->move(Twips::ToPixels(600), Twips::ToPixels(450));
    // A copy, to show that closing drops the typed name and leaves the list untouched.
    const General::PointList before = data();
    pp->PointName->setText(QStringLiteral("dropped"));
    pp->Command2->click();
    flush();
    EXPECT_EQ(Windows::Find(Windows::PointProp), nullptr);
    EXPECT_FALSE(General::PointPropOpen);
    EXPECT_EQ(General::MapCallForm.data(), ed);
    EXPECT_EQ(data(), before);
    // The expected value goes from twips to pixels and back, because a window stands on whole
    // pixels and the stored number carries that rounding. Written this way it holds for any screen
    // resolution.
    EXPECT_EQ(setting("PntLeft"), QString::number(Twips::FromPixels(Twips::ToPixels(600))));
    EXPECT_EQ(setting("PntTop"), QString::number(Twips::FromPixels(Twips::ToPixels(450))));

    // Reopened where it was; the file menu's close item closes it too.
    ed->Edit_Prop_Click();
    // Fetched again because the earlier window has been deleted and the old pointer is no longer
    // valid.
    pp = WindowAs<PointProp>(Windows::PointProp);
    ASSERT_NE(pp, nullptr);
    EXPECT_EQ(pp->x(), Twips::ToPixels(Twips::FromPixels(Twips::ToPixels(600))));
    pp->File_End->trigger();
    flush();
    EXPECT_EQ(Windows::Find(Windows::PointProp), nullptr);
    EXPECT_FALSE(General::PointPropOpen);
}

TEST_F(PointPropTest, TheEditorOpensItOnlyForOneSelectedRow)
{
    auto* w = static_cast<Wendlock*>(Windows::Load(Windows::PointEditor));
    // Done by hand instead of through open, which expects the property window to appear; here it
    // must not appear at first.
    General::DataLoading = false;
    General::MapTransferring = false;
    w->Points() = Numbered(3);
    General::SelPointIndex = 0;
    w->SetListView();
    w->SelectDataIndexes({0, 2});
    ASSERT_EQ(w->SelectedCount(), 2);
    // With two rows selected the command does nothing, because the window edits a single point.
    w->Edit_Prop_Click();
    EXPECT_EQ(Windows::Find(Windows::PointProp), nullptr);
    w->SelectDataIndexes({2});
    w->Edit_Prop_Click();
    auto* p = WindowAs<PointProp>(Windows::PointProp);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PointName->text(), QStringLiteral("P002"));
    EXPECT_FALSE(p->NextCommand->isEnabled());
    EXPECT_TRUE(p->BackCommand->isEnabled());
    // The editor's selection follows into the open window, and so do Back
    // and Next.
    w->SelectDataIndexes({0});
    EXPECT_EQ(p->PointName->text(), QStringLiteral("P000"));
    EXPECT_TRUE(p->NextCommand->isEnabled());
    EXPECT_FALSE(p->BackCommand->isEnabled());
    EXPECT_FALSE(p->Edit_Back->isEnabled());
    // Closing the editor closes the window.
    w->close();
    flush();
    EXPECT_EQ(Windows::Find(Windows::PointProp), nullptr);
    EXPECT_FALSE(General::PointPropOpen);
}

TEST_F(PointPropTest, InTheMainWindowItIsAFixedChildWithItsOwnMenus)
{
    pf.writeIni(QStringLiteral("[Settings]\nPntLeft=720\nPntTop=360\n"));
    // The frame has to exist before the windows are loaded, as they become its children only then.
    // It is held by pointer so that the test can decide when it goes.
    auto frame = std::make_unique<MDIForm1>();
    frame->show();
    frame->activateWindow();
    flush();
    open(Numbered(2), 0);
    flush();
    auto* sub = qobject_cast<QMdiSubWindow*>(pp->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are what keep the subwindow from being resized.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(sub->pos(), QPoint(Twips::ToPixels(720), Twips::ToPixels(360)));
    // Active, it shows its menus in the frame's bar and names itself in the
    // status bar.
    frame->MDIClient->setActiveSubWindow(sub);
    flush();
    ASSERT_EQ(frame->MDIClient->activeSubWindow(), sub);
    QStringList menus;
    for (QAction* a : frame->FrameMenuBar()->actions())
        menus << a->objectName();
    EXPECT_EQ(menus, (QStringList{"File_Menu", "Edit_Menu", "Tool_Menu", "mnuOver", "mnuWindow", "Help_Menu"}));
    EXPECT_EQ(frame->StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("地点のﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_EQ(General::MapCallForm.data(), pp);
    // Saves a picture of the frame to the path in this variable when it is set. The outcome of the
    // test does not depend on it.
    if (qEnvironmentVariableIsSet("TRELLIS_GRAB"))
        frame->grab().save(qEnvironmentVariable("TRELLIS_GRAB"));

    // Closed through its frame: the place is stored from the frame.
    sub->move(Twips::ToPixels(1440), Twips::ToPixels(0));
    Windows::Unload(Windows::PointProp);
    flush();
    EXPECT_FALSE(General::PointPropOpen);
    EXPECT_EQ(setting("PntLeft"), QString::number(Twips::FromPixels(Twips::ToPixels(1440))));
    EXPECT_EQ(setting("PntTop"), QStringLiteral("0"));
    // Both windows have to be gone before the frame is deleted, as they live inside it. TearDown
    // would come too late, since the frame ends with this test.
    for (const QString& name : {Windows::PointProp, Windows::PointEditor})
        Windows::Unload(name);
    flush();
    frame.reset();
}

TEST_F(PointPropTest, AFailedMapRequestIsToldOnceAndKeepsTheBoxes)
{
    // The map windows cannot be loaded (none is registered).
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=/opt/mapfan/mf.exe\nDiskCheck=1\nMapView=0\n"));
    // Global state that the settings file does not set, so it is given a known value before the
    // window opens.
    General::AtrasDiskChecked = true;
    open(Numbered(2), 1);
    const QStringList before = boxes();
    const QString tail = QStringLiteral("の地図ウィンドウを開くことができませんでした。\r環境設定及び動作環境を確認してください。");
    for (const bool mapFan : {true, false}) {
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        // The handlers are called directly, so the result does not depend on whether the menu
        // items are enabled with these settings.
        if (mapFan)
            pp->Tool_MapFan_Active_Click();
        else
            pp->Tool_Atras_Map_Click();
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, (mapFan ? QStringLiteral("MapFanⅡ") : QStringLiteral("ProAtras97")) + tail);
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        // The pointer has to be the normal arrow again after the failure, not left in a waiting
        // shape.
        EXPECT_EQ(pp->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(boxes(), before);
        // A failed request must leave no trace: Apply stays off, the boxes keep their texts and
        // the editor's list is not marked as changed.
        EXPECT_FALSE(pp->Command1->isEnabled());
        EXPECT_FALSE(ed->UpDateFlg());
    }
}

TEST_F(PointPropTest, CommonMenuItemsDoWhatTheirTableSays)
{
    open(Numbered(2), 1);
    // The checks sit in a shared helper that works on any window with the common menus. It gets
    // the program folder because it needs one to prepare what the items open or read.
    TestSupport::CheckCommonMenuItems(pf, pp);
}

TEST_F(PointPropTest, TabWalksTheLatitudeBoxesThenTheLongitudeBoxes)
{
    open(Numbered(1));
    // The order itself is fixed in the shared helper, so a change to the tab order has to be made
    // there too.
    TestSupport::ExpectPositionTabOrder(pp);
}
