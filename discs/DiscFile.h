// What the overlay disc readers share: the disc folder taken from its
// setting, the one error a walk ends with, and a read-only disc file whose
// every read is checked against the file's length.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>

namespace Discs {

// The disc folder of a setting: "/" is added unless it already ends in "/"
// or "\".
QString DiscPathFrom(const QString& setting);

// The full path of a disc file below the disc folder, letter case and "\"
// ignored.
QString DiscFilePath(const QString& discPath, const QString& name);

// How a walk of a disc ended.
struct DiscError {
    enum Kind {
        None,        // the walk went through
        StepFailed,  // a step met a bad record: message holds the step's text
        DiscFailed,  // a file missing or unreadable, a count or offset that
                     // cannot be read: the command reports it in its own words
        Stopped,     // the caller asked the walk to stop (its window closes)
    };
    Kind kind = None;
    QString step;     // the step that ended the walk ("ReadTown", ...)
    QString message;  // the step's message (StepFailed only)

    bool ok() const { return kind == None; }
};

// Called where a walk lets the event loop run; false asks the walk to stop.
using Pump = std::function<bool()>;

// A disc file opened for reading. Only a regular file is opened. Every read
// says whether the bytes lie wholly inside the file.
class DiscFile {
public:
    explicit DiscFile(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    qint64 size() const { return size_; }

    // count bytes from offset; false when any of them lies outside the file
    // or cannot be read.
    bool read(qint64 offset, qint64 count, QByteArray* out);
    bool readU8(qint64 offset, std::uint8_t* v);
    bool readU16(qint64 offset, std::uint16_t* v);
    bool readU32(qint64 offset, std::uint32_t* v);
    // A fixed-width Shift_JIS text field: decoded whole, ASCII blanks trimmed
    // at both ends, cut before its first NUL.
    bool readText(qint64 offset, qint64 width, QString* out);

private:
    QFile file_;
    qint64 size_ = 0;
};

// Reads a whole regular file; false when it is missing or cannot be read.
bool ReadWholeFile(const QString& path, QByteArray* out);

}  // namespace Discs
