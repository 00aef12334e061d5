// The card files below their codecs: reading a card file into a fresh
// FileBuf, writing the buffer safely, the wait-cursor hook both codecs call,
// and what the file lists of the dialogs show of a card file (the group name
// of a point file, the track name of a track file, the point names of a
// point file), read straight from the bytes in FileBuf.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace General {

// Installed by the windows: called with true when a codec starts working and
// with false before any message box and when it returns. Empty = no cursor.
void SetCodecWaitCursor(std::function<void(bool busy)> hook);
void CodecWaitCursor(bool busy);

// Reads up to FileBufSize bytes of the file at path into a fresh zero-filled
// FileBuf (bytes beyond a short file stay 0); length (when given) receives
// the number of bytes read. Only a regular file is read. Returns 0, or the
// error number of the failure (53 not found, 75 access error, 76 path not
// found).
int ReadCardFile(const QString& path, qint64* length = nullptr);

// Writes the first length bytes of FileBuf as the whole file at path through
// the checked save (SafeFile::Write). Returns 0 or the error number; on
// failure the old file is left as it was.
int WriteCardFile(const QString& path, int length);

// Reads the file at path into a fresh FileBuf (ReadCardFile); a file that
// cannot be read leaves the buffer zero-filled. True when it was read.
bool LoadCardFile(const QString& path);

// The group name of the point file in FileBuf.
QString CardGroupName();
// The track name of the track file in FileBuf.
QString CardTrackName();
// The point names of the point file in FileBuf: as many as its count byte
// says, at most limit.
QStringList CardPointNames(int limit);

// Reads the file at path and gives its group name ("" for a file that
// cannot be read).
QString ReadCardGroupName(const QString& path);

}  // namespace General
