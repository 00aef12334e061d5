// Installs the on-screen forms of the injectable services: the message box,
// the error beep and the desktop's opener for documents and addresses.
#pragma once

class QIcon;
class QString;
class QWidget;

namespace WidgetServices {
void Install();
// The wait cursor the card codecs show while they read or write (part of
// Install). It is set once however often a codec asks, and only the codecs'
// own cursor is taken away again.
void InstallWaitCursor();
// The window that message boxes are shown over (the main window).
void SetMessageParent(QWidget* parent);

// Qt's own Japanese texts (file dialog, text boxes' context menus, ...) from
// the Qt translations folder, whatever the desktop's language: the program
// speaks Japanese. Part of Install; false when the translation is missing.
bool InstallTranslations();

// The program's own icon from the shipped pictures (trelliswick-N.png of
// the program folder); every window shows it (part of Install).
QIcon ProgramIcon();

// The message box itself (what Install hands to MsgBox): Japanese button
// texts whatever the locale, and wide enough that a line of the message
// that fits the screen stays one line.
int ShowMessage(const QString& text, int style, const QString& title);
}  // namespace WidgetServices
