// A private-profile settings file with the Windows rules: sections and keys
// without regard to letter case, the first match wins, values trimmed, values
// cut at 255 characters, the file re-read on every call, other lines kept and
// a new key written at the end of its section. UTF-8 without BOM; LF or CR LF
// read, LF written.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The raw value of section/key (trimmed, surrounding quotes removed, cut at
    // 255 characters), or nothing when the file, section or key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Writes key=value into section, creating the file or section as needed.
    // Returns false when the file could not be written; it then keeps its old
    // content (the checked save).
    bool write(const QString& section, const QString& key, const QString& value) const;

    static constexpr int MaxValueLength = 255;

    // The lines of a file's bytes as they are read: a UTF-8 BOM dropped,
    // CR LF, CR and LF as line ends, no empty last line.
    static QStringList SplitLines(const QByteArray& bytes);

private:
    QString path_;
};
