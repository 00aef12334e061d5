// Where the property windows stand: their frame (the MDI child around them,
// or the window itself), the saved position read back, and the fixed frame
// they keep as a child of the main window.
#pragma once

#include <QString>

class QMdiSubWindow;
class QWidget;

namespace ChildPlacement {

// The MDI child that holds w, or w itself when it stands alone.
QWidget* FrameOf(QWidget* w);

// A saved position setting in twips; 0 when it was never saved ("NONE").
int SettingTwips(const QString& key);

// A fixed frame with a minimise button but none to maximise.
void FixFrame(QMdiSubWindow* sub);

}  // namespace ChildPlacement
