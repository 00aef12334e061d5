// The menus every window repeats (tool, overlay and help), checked item by
// item: each item is triggered with the recording launcher and URL opener
// and the strict message box, and what it started, opened, showed or ran is
// compared with the item's row of one table. Every window kind runs the same
// table over its own menus.
#pragma once

#include <QString>

class QObject;

namespace TestSupport {

class ProgramFolder;

struct CommonMenuOptions {
    QString prefix;               // "mnuPopup_" for a pop-up copy of the tool menu
    bool toolMenuOnly = false;    // a pop-up copy holds only the tool items
    bool binEdit = true;          // the window has Tool_BinEdit
    bool fileMentAction = true;   // Tool_FileMent opens the maintenance dialog
};

// Writes the settings the table needs into pf (tool paths, a card folder
// with its opening pictures, four overlay discs opened in another browser),
// then triggers every item under root and checks it. The overlay viewers are
// stand-ins registered for the time of the check.
void CheckCommonMenuItems(const ProgramFolder& pf, QObject* root, const CommonMenuOptions& options = {});

}  // namespace TestSupport
