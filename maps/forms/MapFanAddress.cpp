// The MapFan III window's address search: the address row in its position
// panel, the search through the address control, the hand-over of a found
// address to the asker's point name, and the region dialog.
#include "maps/forms/MapFan.h"

#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Services.h"
#include "core/forms/PositionBoxes.h"
#include "core/forms/WindowKit.h"
#include "maps/MapControlError.h"
#include "maps/forms/AreaSelect.h"
#include "maps/forms/MapAdrs.h"
#include "maps/forms/Mapocx.h"
#include "maps/forms/PositionFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

// Digits per box; together they make the seven-digit code that MapAdrs_Click joins.
constexpr int ZcodeLength[2] = {3, 4};

// A box the user cannot type into shows the button face.
void lockBox(QLineEdit* box, bool locked, const QString& tip)
{
    // Read-only rather than disabled: the box can still take focus, keys and double clicks, so a
    // found address can be handed over from AddText while it is locked. The colour comes from the
    // application palette, so unlocking restores the normal base whatever the box showed before.
    box->setReadOnly(locked);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(locked ? QPalette::Button : QPalette::Base));
    box->setPalette(p);
    box->setToolTip(tip);
}

}  // namespace

// Creates the row inside Frame, the position panel, which must already exist. Runs before
// loadSettings, which uses AddressControl and the options.
void MapFan::buildAddressRow()
{
    QFont bold = font();
    bold.setBold(true);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::ButtonText, Qt::red);

    AddrOption[0] = WindowKit::Named(new QRadioButton(QStringLiteral("〒"), Frame), "AddrOption", 0);
    AddrOption[0]->setFont(bold);
    AddrOption[0]->setPalette(red);
    Frame->Place(AddrOption[0], 60, 660, 555, 315);
    for (int i = 0; i < 2; ++i) {
        Zcode[i] = WindowKit::Named(new QLineEdit(Frame), "Zcode", i);
        Zcode[i]->setToolTip(QStringLiteral("検索したい郵便番号を入力します。"));
        // Text composed by an input method does not arrive as plain key presses and would pass by
        // the digit check in zcodeKey.
        Zcode[i]->setAttribute(Qt::WA_InputMethodEnabled, false);
        Zcode[i]->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
        Zcode[i]->installEventFilter(this);
        QLineEdit* box = Zcode[i];
        const int full = ZcodeLength[i];
        // Typing that fills a box selects it (a box written while the user
        // is elsewhere keeps no selection to show).
        connect(box, &QLineEdit::textChanged, this, [box, full] {
            if (box->hasFocus())
                PositionBoxes::SelectWhenFull(box, full);
        });
    }
    Frame->Place(Zcode[0], 600, 660, 375, 315);
    ZcodeDash = WindowKit::Named(new QLabel(QStringLiteral("-"), Frame), "Label3");
    ZcodeDash->setFont(bold);
    ZcodeDash->setPalette(red);
    Frame->Place(ZcodeDash, 1020, 720, 75, 195);
    Frame->Place(Zcode[1], 1140, 660, 495, 315);
    AddrOption[1] = WindowKit::Named(new QRadioButton(QStringLiteral("住所"), Frame), "AddrOption", 1);
    AddrOption[1]->setToolTip(QStringLiteral("検索条件を指定します。"));
    // Radio buttons with the same parent exclude each other, so the other handlers need to ask
    // only AddrOption[0] for the mode.
    AddrOption[1]->setChecked(true);
    Frame->Place(AddrOption[1], 1680, 660, 675, 315);
    AddText = WindowKit::Named(new QLineEdit(Frame), "AddText");
    AddText->setToolTip(QStringLiteral("検索したい住所を入力します。"));
    AddText->installEventFilter(this);
    Frame->Place(AddText, 2400, 660, 3195, 315);
    AddressControl = new MapAdrs(Frame);
    AddressControl->setToolTip(QStringLiteral("〒か住所に入力された場所を探します。"));
    Frame->Place(AddressControl, 5640, 660, 360, 360);
    // Enter in Zcode[0] relies on this order: it sends a Tab, which has to land in Zcode[1].
    Frame->SetTabChain({AddrOption[0], Zcode[0], Zcode[1], AddrOption[1], AddText, AddressControl});

    // clicked comes from the user, not from setChecked, so the focus does not jump while the row
    // is being built.
    for (QRadioButton* o : AddrOption)
        connect(o, &QRadioButton::clicked, this, [this] { AddrOption_Click(); });
    connect(AddressControl, &MapAdrs::clicked, this, [this] { MapAdrs_Click(); });
}

// Makes the box of the chosen mode the input and the other the place for the result, without
// clearing either. It runs on activation as well, so the focus returns to the input box then.
void MapFan::AddrOption_Click()
{
    const bool postal = AddrOption[0]->isChecked();
    lockBox(AddText, postal,
            postal ? QStringLiteral("検索された住所が表示されます。ﾀﾞﾌﾞﾙｸﾘｯｸで地点名称に転送します。")
                   : QStringLiteral("検索したい住所を入力します。ﾀﾞﾌﾞﾙｸﾘｯｸで地点名称に転送します。"));
    for (QLineEdit* z : Zcode)
        lockBox(z, !postal,
                postal ? QStringLiteral("検索したい郵便番号を入力します。") : QStringLiteral("検索された郵便番号が表示されます。"));
    (postal ? Zcode[0] : AddText)->setFocus();
}

void MapFan::MapAdrs_Click()
{
    WindowKit::WaitCursor wait(this);
    MapAdrs* c = AddressControl;
    // Empties the last search's results. Otherwise old coordinates could pass the test below and
    // centre the map on the previous place.
    c->setLatitude(QString());
    c->setLongitude(QString());
    c->setAddress(QString());
    c->setZipCode(QString());
    // Only the active mode's box is used. In postal mode "123" and "4567" give "1234567"; an empty
    // first box counts as nothing entered, even if the second is filled.
    const bool postal = AddrOption[0]->isChecked();
    if (!postal && !AddText->text().isEmpty())
        c->setAddress(AddText->text());
    else if (postal && !Zcode[0]->text().isEmpty())
        c->setZipCode(Zcode[0]->text() + Zcode[1]->text());
    if (c->Address().isEmpty() && c->ZipCode().isEmpty())
        return;  // nothing entered
    if (c->Latitude().isEmpty() || c->Longitude().isEmpty()) {
        MsgBox(QStringLiteral("指定した住所は見つかりませんでした。\r\r") + AddText->text(), Vb::Exclamation);
        return;
    }
    // CentreOnPick takes no argument, so the found position has to be in the boxes before it is
    // called.
    Text3()->setText(c->Latitude());
    Text4()->setText(c->Longitude());
    CentreOnPick();
    if (postal) {
        AddText->setText(c->Address());
        Zcode[0]->setFocus();
    } else {
        // Fills the locked boxes with the other half of the result. A code "1234567" gives "123"
        // and then "45" + "67", that is "4567"; an empty code empties both boxes.
        const QString zip = c->ZipCode();
        Zcode[0]->setText(zip.left(3));
        Zcode[1]->setText(zip.mid(3, 2) + zip.right(2));
        AddText->setFocus();
    }
}

void MapFan::AddText_DblClick()
{
    if (AddText->text().isEmpty())
        return;
    // Only a point name the user edits takes the address (the point
    // property window's); other askers are left alone.
    auto* asker = dynamic_cast<IMapCaller*>(General::MapCallForm.data());
    // Stays null when there is no asker, when the asker is not an IMapCaller, or when its name
    // cannot be edited; the double click then does nothing.
    QLineEdit* box = asker && asker->PointNameEditable() ? asker->PointNameBox() : nullptr;
    if (!box)
        return;
    // Replaces the whole point name; it is not appended to what was there.
    box->setText(AddText->text() + QStringLiteral(" 付近"));
    // Climbs from the box to the nearest MDI subwindow and brings it to the front of its area. An
    // asker outside an MDI area has none, and activateWindow below does the work alone.
    for (QWidget* w = box; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
            break;
        }
    }
    box->activateWindow();
    box->setFocus();
}

void MapFan::Addr_Prop_Click()
{
    // The dialog gets the address control itself, so nothing is copied back here. The regions
    // reach the settings only when SetFormData writes DB1 to DB11.
    AreaSelect dialog(*AddressControl, this);
    dialog.exec();
}

void MapFan::addressAbout()
{
    try {
        AddressControl->AboutBox();
        MapControl()->Refresh();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("バージョン情報の表示でエラーが発生しました。"), e.code), Vb::Critical);
    }
}

// Returns true when the key is used up and must not reach the box.
bool MapFan::zcodeKey(int index, const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (index == 1) {
            MapAdrs_Click();
        } else {
            // Made without text on purpose: the event passes through eventFilter and back into
            // this method, where empty text lets it go on to move the focus, even if the box is
            // full.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(Zcode[0], &tab);
        }
        return true;
    }
    // Keys that type (Backspace among them) count; Delete and the cursor
    // keys do not.
    const QString text = key->key() == Qt::Key_Backspace ? QStringLiteral("\b") : key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Delete)
        return false;
    const bool full = Zcode[index]->text().size() >= ZcodeLength[index];
    const QChar c = text.at(0);
    // A full box refuses digits and Backspace alike: with "123" in Zcode[0] both beep. With room
    // left, characters below 32 pass, so Backspace works there, and of the printable ones only 0
    // to 9 do.
    if (full || (c.unicode() >= 32 && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))) {
        Services::Beep();
        return true;
    }
    return false;
}

// Sees events before the boxes do; true keeps an event from its box. What is not used up here goes
// on to the base class, including the focus events acted on above.
bool MapFan::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != Zcode[i])
            continue;
        if (event->type() == QEvent::FocusIn)
            PositionBoxes::SelectOnFocus(Zcode[i]);
        else if (event->type() == QEvent::KeyPress && zcodeKey(i, static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (watched == AddText) {
        if (event->type() == QEvent::FocusIn) {
            PositionBoxes::SelectOnFocus(AddText);
        } else if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            // Searches in either mode, as the locked box still receives keys; MapAdrs_Click picks
            // its input by the option, not by the box.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                MapAdrs_Click();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            AddText_DblClick();
            // Used up, so the line edit does not also select the word under the pointer.
            return true;
        }
    }
    return MapFanWindowBase::eventFilter(watched, event);
}
