// Where windows stand: the frame of a child window (the MDI child around it,
// or the window itself), place settings kept in twips, the fixed frame of
// the property windows, and dialogs centred over the main window.
#pragma once

#include <QString>

class QMdiSubWindow;
class QWidget;

namespace ChildPlacement {

// The MDI child that holds w, or w itself when it stands alone.
QWidget* FrameOf(QWidget* w);

// A saved place setting in twips; noneValue when it was never saved
// ("NONE").
int SettingTwips(const QString& key, int noneValue = 0);
// Saves a place or size given in pixels as twips under key.
void WriteTwips(const QString& key, int pixels);

// A fixed frame with a minimise button but none to maximise.
void FixFrame(QMdiSubWindow* sub);

// Places window over the middle of over (its frame, wherever it stands).
void CentreOver(QWidget* window, QWidget* over);
// Places a dialog over the middle of the main window (or its parent).
void CentreOnMainWindow(QWidget* dialog);
// For a dialog's show event: the first time it is shown (centred not yet
// set) it is centred over the main window, when there is one.
void CentreOnFirstShow(QWidget* dialog, bool& centred);

}  // namespace ChildPlacement
