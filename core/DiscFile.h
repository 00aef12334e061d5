// What the overlay disc readers share: a read-only disc file whose every
// read is checked against the file's length, and the disc's text field rule.
// Numbers on the discs are unsigned and big-endian.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace General {

// A fixed-width Shift_JIS text field: decoded whole, ASCII blanks removed at
// both ends, then cut before its first NUL (a field without NUL is taken
// whole).
QString DiscText(const QByteArray& field);

// Big-endian numbers at a place of a record the caller has read whole.
std::uint16_t DiscU16(const QByteArray& bytes, qsizetype at);
std::uint32_t DiscU32(const QByteArray& bytes, qsizetype at);
// A 16-bit block or record count, taken as signed: 32768 and more count as
// no records.
inline int DiscCount(std::uint16_t raw) { return raw >= 0x8000 ? 0 : raw; }

class DiscFile {
public:
    DiscFile() = default;

    // Opens a regular file only (never a FIFO or device, which could block).
    bool open(const QString& path);
    // Reads from bytes held in memory instead (a disc image).
    void openBytes(const QByteArray& bytes);
    bool isOpen() const { return memory_ || file_.isOpen(); }
    void close();
    qint64 size() const { return size_; }

    // Exactly len bytes at offset; false when they do not all lie in the file.
    bool readAt(qint64 offset, qint64 len, QByteArray& out);
    bool readU16(qint64 offset, std::uint16_t* v);

private:
    QFile file_;
    QByteArray bytes_;
    bool memory_ = false;
    qint64 size_ = 0;
};

}  // namespace General
