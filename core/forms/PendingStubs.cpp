// TEMPORARY: placeholders so that the main window links while the shared
// launching procedures, the overlay dispatch, the settings dialog and the
// maintenance dialog are built elsewhere. Each one does nothing.
// This file goes away as soon as the real definitions are in.
#include "core/CoreCommands.h"
#include "core/forms/Dialogs.h"

namespace General {
void MapFanStart() {}
void AtrasStart() {}
void KisekiStart() {}
void BinEditStart() {}
void OpeningEdit(int) {}
void OpenHomePage() {}
void OpenSupportPage() {}
void OpenMailTo() {}
void OverMenuView(int) {}
}  // namespace General

namespace Dialogs {
void ShowConfigForm(QWidget*) {}
void ShowFileMent(QWidget*) {}
}  // namespace Dialogs
