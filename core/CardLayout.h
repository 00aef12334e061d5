// The layouts of the two card files: named offsets, sizes and record strides.
// Offsets inside a record or position are relative to its first byte.
#pragma once

namespace General {

// What both files start with.
namespace CardHeader {
inline constexpr int DataTypePos = 0;       // "PONT1.0x" / "TRAC1.0x"
inline constexpr int DataTypeReadSize = 12; // what a reader takes as the data type
inline constexpr int DataTypeWriteSize = 8; // what a writer stores of it
inline constexpr int UpdatePos = 12;        // seven BCD bytes
}  // namespace CardHeader

// The point file (.PNT, backup .PNB): a 112-byte header and 100 records of
// 92 bytes.
namespace PointLayout {
inline constexpr int FileSize = 9312;
inline constexpr int HeaderSize = 112;
inline constexpr int RecordSize = 92;

// header
using namespace CardHeader;                 // data type "PONT1.01" / "PONT1.02"
inline constexpr int CountPos = 51;         // one byte
inline constexpr int GroupNamePos = 52;
inline constexpr int CountCopyPos = 83;
inline constexpr int GroupNameCopyPos = 84;
inline constexpr int GroupNameSize = 20;

// record
inline constexpr int RecordKindPos = 0;     // always 0
inline constexpr int RecordIndexPos = 1;    // the row number
inline constexpr int SolidMarkPos = 2;
inline constexpr int MarkPos = 3;
inline constexpr int SoundFlagPos = 4;      // 0 unless the sound is 255
inline constexpr int SoundPos = 5;
inline constexpr int RecordUpdatePos = 8;   // seven BCD bytes
inline constexpr int LongitudePos = 24;     // big-endian 32 bits
inline constexpr int LatitudePos = 28;      // big-endian 32 bits
inline constexpr int NamePos = 32;
inline constexpr int NameSize = 20;
// The avoided-place name of a mark above 48: from name byte 11 on, a digit,
// "回避地" in six bytes and a full-width digit (0x82 and the mark + 32).
inline constexpr int AvoidDigitPos = NamePos + 11;
inline constexpr int AvoidTextPos = AvoidDigitPos + 1;
inline constexpr int AvoidWidePos = AvoidTextPos + 6;
// The reading: a 0 byte, then up to ReadingSize codes of the reading table.
inline constexpr int ReadingPos = 53;
inline constexpr int ReadingCodesPos = ReadingPos + 1;
inline constexpr int ReadingSize = 10;
inline constexpr int TelPos = 76;
inline constexpr int TelSize = 16;          // "PONT1.02" and later
inline constexpr int TelSizeVol1 = 11;      // "PONT1.01"

// The first byte of record k.
constexpr int Record(int k) { return HeaderSize + RecordSize * k; }
}  // namespace PointLayout

// The track file (.TRC, backup .TRB): a 144-byte header and 8 bytes per
// position, 144 + 8 x N bytes for N positions.
namespace TrackLayout {
inline constexpr int HeaderSize = 144;
inline constexpr int PositionSize = 8;

// header
using namespace CardHeader;                 // data type "TRAC1.00"
inline constexpr int CountPos = 52;         // big-endian 32 bits
inline constexpr int TrackNamePos = 72;
inline constexpr int CountCopyPos = 100;
inline constexpr int TrackNameCopyPos = 120;
inline constexpr int TrackNameSize = 20;
// The largest count a reader accepts.
inline constexpr int MaxCount = 32767;

// position
inline constexpr int LongitudePos = 0;      // big-endian 32 bits
inline constexpr int LatitudePos = 4;       // big-endian 32 bits

// The first byte of position k, and the size of a file of n positions.
constexpr int Position(int k) { return HeaderSize + PositionSize * k; }
constexpr int FileSize(int n) { return HeaderSize + PositionSize * n; }
}  // namespace TrackLayout

}  // namespace General
