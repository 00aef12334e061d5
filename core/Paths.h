// Path rules of the program on Linux: paths are built with "/", and wherever
// a path text is split or searched "\" counts as a separator too. Names the
// program looks for are found without regard to letter case.
#pragma once

#include <QString>

namespace Paths {

// "\" becomes "/".
QString Normalize(const QString& path);

// dir + "/" + name, without doubling the separator.
QString Join(const QString& dir, const QString& name);

// Position (0-based) of the last separator ("/" or "\"), -1 when none.
int LastSeparator(const QString& path);

// The part after the last separator (the whole text when there is none).
QString FileNamePart(const QString& path);

// The part before the last separator; empty when there is none.
QString DirPart(const QString& path);

// Finds an existing file or folder for a path, component by component below
// base: the exact name first, else the first case-insensitive match in that
// folder. Components that do not exist are kept as given. The result never
// leaves base; a relative path is taken below base.
QString Resolve(const QString& base, const QString& relative);

// Makes path the current folder ("\" counting as "/"); false when it
// cannot be entered.
bool SetCurrent(const QString& path);

// Resolves the file-name part of a full path in its own folder.
QString ResolveFile(const QString& path);

// True when a file or folder of that name exists, letter case ignored in the
// last component.
bool ExistsNoCase(const QString& path);

// The program folder (the executable's folder); tests may set another one.
QString AppPath();
void SetAppPathForTest(const QString& path);

// The stand-in system folder where the map programs' control files are
// looked for: the program folder + "/system" unless set otherwise.
QString SystemPath();
void SetSystemPathForTest(const QString& path);

}  // namespace Paths
