// The one checked save and the one careful read of the program. Every file
// the program writes goes through Write (or Copy); every file it reads
// whole goes through Read.
//
// Write puts the bytes into a new temporary file beside the target, checks
// every write and the final flush to disk, gives the temporary file the
// permission bits of the file it replaces, and renames it over the target
// only when all of that succeeded; otherwise it removes the temporary file
// and the target keeps its old content. (A buffered QSaveFile commit can
// report success after its last flush failed on a full disk, so it is not
// used.)
//
// Read opens regular files only: a FIFO, device or socket is refused before
// any open that could block.
//
// Results are the classic run-time error numbers: 0 success, 53 file not
// found, 75 path/file access error, 76 path not found.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

namespace SafeFile {

// Reads at most size bytes of the file at path into buffer; got receives the
// number read. Bytes of the buffer past got are left as they were.
int Read(const QString& path, char* buffer, qint64 size, qint64& got);

// Reads the whole file at path into data.
int ReadAll(const QString& path, QByteArray& data);

// Opens the regular file at path for unbuffered reading into file (for
// readers that seek); false, with file left closed, when it cannot or must
// not be read.
bool OpenRead(const QString& path, QFile& file);

// Replaces (or creates) the file at path with bytes. A link is followed to
// the file it names. An existing file the program may not write, a folder
// and anything but a regular file are refused (75) and left alone.
int Write(const QString& path, QByteArrayView bytes);

// Copies the regular file source over target through Write. A new target
// gets the usual permissions of a new file, a replaced one keeps its own.
int Copy(const QString& source, const QString& target);

}  // namespace SafeFile
