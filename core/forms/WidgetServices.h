// Installs the on-screen forms of the injectable services: the message box,
// the error beep and the desktop's opener for documents and addresses.
#pragma once

class QWidget;

namespace WidgetServices {
void Install();
// The window that message boxes are shown over (the main window).
void SetMessageParent(QWidget* parent);
}  // namespace WidgetServices
