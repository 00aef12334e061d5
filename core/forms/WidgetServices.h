// Installs the on-screen forms of the injectable services: the message box,
// the error beep and the desktop's opener for documents and addresses.
#pragma once

class QWidget;

namespace WidgetServices {
void Install();
// The wait cursor the card codecs show while they read or write (part of
// Install). It is set once however often a codec asks, and only the codecs'
// own cursor is taken away again.
void InstallWaitCursor();
// The window that message boxes are shown over (the main window).
void SetMessageParent(QWidget* parent);
}  // namespace WidgetServices
