// TEMPORARY: placeholders so that the main window links while the shared
// launching procedures, the overlay dispatch, the settings dialog and the
// maintenance dialog are built elsewhere. Each one does nothing.
// This file goes away as soon as the real definitions are in.
#include "core/forms/Dialogs.h"


namespace Dialogs {
void ShowConfigForm(QWidget*) {}
void ShowFileMent(QWidget*) {}
}  // namespace Dialogs
