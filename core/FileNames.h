// Card file names: the navigation unit reads its files only under short
// names (eight characters, a point and a three-letter extension, from a
// small set of single-byte characters). These procedures check a name the
// user chose and propose fresh ones; none of them touches the disk.
#pragma once

#include <QDateTime>
#include <QString>

namespace General {

// The 51 characters a card file name may use before its extension.
extern const QString FileName83Chars;

// Checks the name part of a save-dialog path against the short-name rules for
// the extension ext (".PNT" or ".TRC", with its point, in capitals). Both "\"
// and "/" end a folder. Shows one warning and returns false at the first rule
// that fails; returns true when the name passes every rule.
bool CheckFileName83(const QString& path, const QString& ext);

// The name part CheckFileName83 tests, in upper case: the text after the last
// separator, or after "X:" for a drive-relative name.
QString FileName83Part(const QString& path);

// A proposed eight-character name (no extension) from the current date and
// time: prefix "P0" for point files, "T0" for track files.
QString NewPointFileName();
QString NewTraceFileName();

// The proposal rule for a given prefix and moment.
QString NewCardFileName(const QString& prefix, const QDateTime& when);

}  // namespace General
