// The editors' backup before a save: the current card file is copied beside
// itself under the backup extension (X.PNT -> x.pnb, X.TRC -> x.trb) when the
// setting OverWriteCheck asks for it.
#pragma once

#include <QString>

namespace General {

// True when OverWriteCheck (default "1") reads as the number 1.
bool BackupWanted();

// The backup path of a card file: the folder stays as it is; the file name is
// taken in lower case, and everything from the first "." + dataExt is
// replaced by "." + backExt (or "." + backExt is appended when the name holds
// no such part). An existing file whose name differs only in letter case is
// used instead.
QString BackupPathFor(const QString& file, const QString& dataExt, const QString& backExt);

// Copies file onto its backup path through the checked save, replacing an
// older backup only with a complete copy. A failed copy is reported (the old
// backup stays); returns false when no copy was made (the save goes on
// regardless: it never destroys the file it replaces).
bool MakeBackup(const QString& file, const QString& dataExt, const QString& backExt);

}  // namespace General
