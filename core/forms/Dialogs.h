// The core's modal dialogs as the menus open them: each is created afresh,
// shown modally and discarded.
#pragma once

class QWidget;

namespace Dialogs {

// The settings dialog ConfigForm.
void ShowConfigForm(QWidget* parent);
// The card file maintenance dialog FileMent.
void ShowFileMent(QWidget* parent);
// The about box frmAbout.
void ShowAbout(QWidget* parent);

}  // namespace Dialogs
