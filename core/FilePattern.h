// File name patterns as the file lists and the file dialog use them: "*" and
// "?" wildcards, several patterns separated by ";", letter case ignored, and
// "*.*" matching every file, with or without an extension.
#pragma once

#include <QString>
#include <QStringList>

namespace FilePattern {

// The single patterns of a ";"-separated list, blanks around each removed.
QStringList Split(const QString& patterns);

// True when name matches one of the patterns. An empty list matches every name.
bool Matches(const QString& name, const QString& patterns);

// True when the name has no extension (no "." after its first character).
bool HasNoExtension(const QString& name);

}  // namespace FilePattern
