/*
 * Builds the digit-only text boxes of a position and supplies the rules for typing in them. It
 * keeps no state and connects no signals. The window holds the arrays and has to pass its boxes'
 * key, text and focus events to the helpers itself.
 */
#include "core/forms/PositionBoxes.h"

#include "core/Services.h"
#include "core/forms/WindowKit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace PositionBoxes {

QString Name(bool east, int index)
{
    return WindowKit::Indexed(east ? QStringLiteral("PosiDataE") : QStringLiteral("PosiDataN"), index);
}

QLineEdit* Make(QWidget* parent, bool east, int index)
{
    QLineEdit* box = WindowKit::Named(new QLineEdit(parent), Name(east, index));
    // Digits only: no input method, so full-width text never bypasses the
    // key filter.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    return box;
}

void MakeHidden(QWidget* frame, QLineEdit* (&north)[4], QLineEdit* (&east)[4])
{
    for (int i = 0; i < 4; ++i) {
        north[i] = Make(frame, false, i);
        east[i] = Make(frame, true, i);
    }
}

QLineEdit* At(QLineEdit* const (&boxes)[4], int index) { return index >= 0 && index < 4 ? boxes[index] : nullptr; }

bool Contains(QLineEdit* const (&north)[4], QLineEdit* const (&east)[4], const QObject* box)
{
    // A null box is ruled out first, since it would match an array slot that is still null.
    return box && (std::find(std::begin(north), std::end(north), box) != std::end(north) ||
                   std::find(std::begin(east), std::end(east), box) != std::end(east));
}

int Digits(bool east, int index) { return east && index == 0 ? 3 : 2; }

bool Accepts(const QString& text)
{
    // One bad character refuses the whole text; an empty text, as an arrow key gives, passes.
    // Backspace (8) and '5' (53) pass, 'a' (97) does not.
    for (QChar ch : text) {
        const ushort c = ch.unicode();
        if (c >= 32 && c != 127 && (c < '0' || c > '9'))
            return false;
    }
    return true;
}

bool RefuseKey(const QKeyEvent* key)
{
    if (Accepts(key->text()))
        return false;
    Services::Beep();
    return true;
}

void SelectWhenFull(QLineEdit* box, int digits)
{
    if (box->text().size() >= digits)
        box->selectAll();
}

void SelectOnFocus(QLineEdit* box)
{
    // The zero timer is dropped if box is deleted before it fires.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

}  // namespace PositionBoxes
