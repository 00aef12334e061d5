// A private-profile settings file with the Windows rules: sections and keys
// without regard to letter case, the first match wins, values trimmed, values
// cut at 255 characters, other lines kept and a new key written at the end of
// its section. UTF-8 without BOM; LF or CR LF read, LF written.
//
// "Re-read on every call" holds for changes made by others: each call looks
// at the file's size, modification time and inode, and parses it again only
// when one of them changed; otherwise the lines parsed before are used.
// Writes go through the checked save.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The raw value of section/key (trimmed, surrounding quotes removed, cut at
    // 255 characters), or nothing when the file, section or key is missing.
    // Anything but a regular file reads as missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Writes key=value into section, creating the file or section as needed.
    // Returns false when the file could not be written; it then keeps its old
    // content (the checked save). Within a batch the write is kept until the
    // batch ends and counts as done.
    bool write(const QString& section, const QString& key, const QString& value) const;

    static constexpr int MaxValueLength = 255;

    // The lines of a file's bytes as they are read: a UTF-8 BOM dropped,
    // CR LF, CR and LF as line ends, no empty last line.
    static QStringList SplitLines(const QByteArray& bytes);

    // Between BeginBatch and the matching EndBatch (they nest), writes change
    // the parsed files only, and reads see them; the outermost EndBatch saves
    // each changed file once and gives each file with whether it was saved.
    static void BeginBatch();
    static std::vector<std::pair<QString, bool>> EndBatch();

private:
    QString path_;
};
