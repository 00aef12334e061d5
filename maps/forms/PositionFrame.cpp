/*
 * Builds the position boxes and buttons, and links them to two windows: the owner, through the
 * centre and busy callbacks, and the asker, found through General::MapCallForm when a transfer
 * starts. Text changes in a box reach boxChanged, which selects a full box only while the user
 * types in it. Focus and Enter in the boxes pass through eventFilter first. Positions and sizes
 * are given in twips and converted in Place, apart from the frame's own size, which the
 * constructor converts.
 */
#include "maps/forms/PositionFrame.h"

#include "core/General.h"
#include "core/forms/PositionBoxes.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Windows.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int FrameWidth = 6135;
constexpr int BoxTop = 300;
constexpr int BoxHeight = 270;
constexpr int BoxLeftN[4] = {420, 900, 1380, 1860};
constexpr int BoxLeftE[4] = {2640, 3180, 3660, 4140};

struct Mark {
    const char* text;
    int left, top;
};
// "。" after the degrees, "’" after the minutes, "”" and "．" after the seconds.
constexpr Mark Marks[8] = {{"。", 780, 180},  {"’", 1260, 300}, {"”", 1740, 300}, {"．", 1740, 420},
                           {"。", 3060, 180}, {"’", 3540, 300}, {"”", 3960, 300}, {"．", 4020, 420}};

// Sets a flag for the duration of a handler.
class Busy {
public:
    // The destructor clears the flag on every way out, exceptions included. It sets false and does
    // not restore an earlier value, so two guards on one flag must not overlap.
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    // A copy would clear the flag when it dies, while the first guard is still in use.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

}  // namespace

PositionFrame::PositionFrame(int heightTwips, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("PositionFrame"));
    setTitle(QStringLiteral("ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝ(&P)："));
    setFixedSize(Twips::ToPixels(FrameWidth), Twips::ToPixels(heightTwips));

    QFont markFont = font();
    markFont.setBold(true);
    markFont.setPointSizeF(14.25);
    for (int c = 0; c < 2; ++c) {
        Label1[c] = new QLabel(c == 0 ? QStringLiteral("N") : QStringLiteral("E"), this);
        Label1[c]->setObjectName(WindowKit::Indexed("Label1", c));
        Label1[c]->setFont(markFont);
        Label1[c]->setForegroundRole(QPalette::Highlight);
        Place(Label1[c], c == 0 ? 180 : 2400, BoxTop - 30, 195, 255 + 60);
    }
    for (int i = 0; i < 8; ++i) {
        Label2[i] = new QLabel(QString::fromUtf8(Marks[i].text), this);
        Label2[i]->setObjectName(WindowKit::Indexed("Label2", i));
        Place(Label2[i], Marks[i].left, Marks[i].top, 180, 255);
    }
    for (int c = 0; c < 2; ++c) {
        const bool east = c == 1;
        for (int i = 0; i < 4; ++i) {
            QLineEdit* box = PositionBoxes::Make(this, east, i);
            (east ? PosiDataE : PosiDataN)[i] = box;
            // This is QLineEdit's own default limit, so typing is not cut off at the digit count
            // that boxChanged works with.
            box->setMaxLength(32767);
            box->setAlignment(Qt::AlignRight);
            // The designed boxes are narrow: no inner padding.
            box->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
            box->installEventFilter(this);
            // The east degrees box is wider, as it has to hold three digits, such as 139.
            Place(box, east ? BoxLeftE[i] : BoxLeftN[i], BoxTop, east && i == 0 ? 375 : 315, BoxHeight);
            connect(box, &QLineEdit::textChanged, this, [this, box, east, i] { boxChanged(box, east, i); });
        }
    }

    SetPosition = new QPushButton(QStringLiteral("表示"), this);
    SetPosition->setObjectName(QStringLiteral("SetPosition"));
    SetPosition->setToolTip(QStringLiteral("入力したｶﾚﾝﾄﾎﾟｼﾞｼｮﾝを地図の中央に表示します。"));
    Place(SetPosition, 4560, 240, 735, 375);
    SendCommand = new QPushButton(QStringLiteral("転送"), this);
    SendCommand->setObjectName(QStringLiteral("SendCommand"));
    SendCommand->setToolTip(QStringLiteral("メイン画面に緯度経度を転送します。"));
    Place(SendCommand, 5280, 240, 735, 375);
    // In a dialog, an auto-default button could be pressed by Enter from another control.
    for (QPushButton* b : {SetPosition, SendCommand})
        b->setAutoDefault(false);
    connect(SetPosition, &QPushButton::clicked, this, [this] { SetPosition_Click(); });
    connect(SendCommand, &QPushButton::clicked, this, [this] { SendCommand_Click(); });
    // Sets the order without extra controls; a window that places its own calls SetTabChain again
    // with them.
    SetTabChain({});
}

void PositionFrame::Place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width), Twips::ToPixels(height));
}

void PositionFrame::SetTabChain(const QList<QWidget*>& extra)
{
    QList<QWidget*> chain;
    for (QLineEdit* b : PosiDataN)
        chain << b;
    for (QLineEdit* b : PosiDataE)
        chain << b;
    chain << extra << SetPosition << SendCommand;
    // Links neighbours pair by pair: ten controls without extras make nine links.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void PositionFrame::SetPosition_Click()
{
    // An unset centre is tested first, since calling an empty std::function throws. On failure the
    // focus stays where it is.
    if (centre && centre())
        PosiDataN[0]->setFocus();
}

void PositionFrame::SendCommand_Click()
{
    if (General::SelPointIndex < 0)
        return;
    // A QPointer turns null by itself if the asking window is destroyed.
    QPointer<QObject> asker = General::MapCallForm;
    // Gives null both for a missing asker and for a window that does not implement IMapCaller.
    auto* caller = dynamic_cast<IMapCaller*>(asker.data());
    if (!caller)
        return;
    // All eight boxes are checked before the first is written, so an asker that lacks one is not
    // left half filled.
    for (int i = 0; i < 4; ++i)
        if (!caller->PosiDataN(i) || !caller->PosiDataE(i))
            return;
    // Stays set through both loops and SetPosiTable, so code run by these text changes can tell a
    // transfer from typing.
    Busy transferring(General::MapTransferring);
    for (int i = 0; i < 4; ++i)
        caller->PosiDataN(i)->setText(PosiDataN[i]->text());
    for (int i = 0; i < 4; ++i)
        caller->PosiDataE(i)->setText(PosiDataE[i]->text());
    // Setting the texts runs the asker's change handlers at once, so the pointer is tested again
    // before the last call.
    if (asker)
        caller->SetPosiTable();
}

void PositionFrame::boxChanged(QLineEdit* box, bool east, int index)
{
    // The rule is for typing: a box written while the user is elsewhere
    // keeps no selection to show.
    if ((busy && busy()) || !box->hasFocus())
        return;
    PositionBoxes::SelectWhenFull(box, PositionBoxes::Digits(east, index));
}

bool PositionFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Events of other watched objects go straight to the base class.
    if (!box || !PositionBoxes::Contains(PosiDataN, PosiDataE, box))
        return QGroupBox::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // The event is not consumed: the box still handles its focus change after this returns.
        PositionBoxes::SelectOnFocus(box);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves on to the next control, as Tab does.
            bool& flag = box->objectName().startsWith(QStringLiteral("PosiDataE")) ? enterBusyE_ : enterBusyN_;
            // Latitude and longitude boxes have separate flags. While one is set, a further Enter
            // in that group sends no second Tab.
            if (!flag) {
                Busy guard(flag);
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                // The Tab passes through this filter as well, but it matches neither Enter key and
                // so reaches the box, whose normal handling follows the tab chain.
                QApplication::sendEvent(box, &tab);
            }
            // Enter is swallowed even when no Tab was sent, so neither the box nor a surrounding
            // dialog acts on it.
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
