// What the file lists of the dialogs show of a card file: the group name of
// a point file, the track name of a track file, and the point names of a
// point file, read straight from the bytes in FileBuf.
#pragma once

#include <QString>
#include <QStringList>

namespace General {

// Reads the file at path into a fresh FileBuf (ReadCardFile); a file that
// cannot be read leaves the buffer zero-filled. True when it was read.
bool LoadCardFile(const QString& path);

// The group name of the point file in FileBuf (20 bytes at 52).
QString CardGroupName();
// The track name of the track file in FileBuf (20 bytes at 72).
QString CardTrackName();
// The point names of the point file in FileBuf: as many as its count byte
// (at 51) says, at most limit.
QStringList CardPointNames(int limit);

// Reads the file at path and gives its group name ("" for a file that
// cannot be read).
QString ReadCardGroupName(const QString& path);

}  // namespace General
