// Registration of the card file types with the desktop: a shared-mime-info
// package for the point and track files and their backups, and a desktop
// entry that opens them with this program. Files are rewritten only when
// their content differs; the desktop's databases are then updated.
#pragma once

#include <QString>

namespace FileTypes {

// Writes (when changed) the MIME package, the desktop entry and the shipped
// program icon (as "trelliswick" of the user's hicolor icon theme, which
// both of them name; an icon that cannot be written is passed over) below
// the data home ($XDG_DATA_HOME, else ~/.local/share). Returns false when an entry
// could not be written (each such failure is reported).
bool Register();

// The MIME package's and the desktop entry's contents for a program path.
QString MimePackage();
QString DesktopEntry(const QString& executable, const QString& icon);

// The base folder (tests set a temporary one).
QString DataHome();
void SetDataHomeForTest(const QString& path);

}  // namespace FileTypes
