// The position boxes of the windows that ask for maps (the point and track
// property windows, and the editors' hidden transfer boxes): four boxes for
// the latitude ("PosiDataN") and four for the longitude ("PosiDataE") —
// degrees, minutes, seconds and the part of a second — with the rules the
// typing in them follows.
#pragma once

#include <QString>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace PositionBoxes {

// A box's name: "PosiDataN(0)" ... "PosiDataE(3)".
QString Name(bool east, int index);

// One box of parent, named, with the input method switched off.
QLineEdit* Make(QWidget* parent, bool east, int index);

// The eight boxes of a hidden frame, made N0, E0, N1, E1, ...
void MakeHidden(QWidget* frame, QLineEdit* (&north)[4], QLineEdit* (&east)[4]);

// The box at index, null outside 0 to 3.
QLineEdit* At(QLineEdit* const (&boxes)[4], int index);

// True when box is one of the eight.
bool Contains(QLineEdit* const (&north)[4], QLineEdit* const (&east)[4], const QObject* box);

// Digits a box holds when full: 3 for the longitude's degrees, else 2.
int Digits(bool east, int index);

// True when every character of a typed text is a control character or a
// digit.
bool Accepts(const QString& text);

// A key typed into a box: a character that is no digit is refused with a
// beep. True when the key is to be eaten.
bool RefuseKey(const QKeyEvent* key);

// Typing that fills a box selects it, so that the next digit replaces it.
void SelectWhenFull(QLineEdit* box, int digits);

// A box that gets the focus is selected whole once the focus has settled
// (a mouse click would otherwise place the cursor over the selection).
void SelectOnFocus(QLineEdit* box);

}  // namespace PositionBoxes
