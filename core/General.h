// The shared state of the program: one block of variables that the windows
// use to pass paths, selections and open-window flags to each other.
// Everything here lives on the user-interface thread only.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

namespace General {

// Size of the shared file byte buffer (indexes 0 to 65,536).
inline constexpr int FileBufSize = 65537;

extern QString IniFilePath;     // program folder + "/Marrowfen.INI"
extern QString PointFilePath;   // data file last read or written by either codec
extern QString TraceFilePath;   // track file open in the track editor
extern int SelPointIndex;       // selected point of the point editor, -1 = none
extern int SelTraceIndex;       // selected position of the track editor, -1 = none
extern int SelItemNo;           // 1-based current row of the window feeding a property window
extern QString MapFanLatText;   // "N.." text handed to the MapFan window
extern QString MapFanLonText;   // "E.." text handed to the MapFan window
extern bool MapDiskChecked;
extern bool AtrasDiskChecked;
extern bool MapTransferring;
extern bool DataLoading;
extern QString CurCardPath;
extern QString SelectFileName;
extern qint32 AtrasLatMs;
extern qint32 AtrasLonMs;
extern bool PointEditActive;
extern bool PointPropOpen;
extern bool TraceEditOpen;
extern bool PointProp2Open;
extern bool MapFanViewOpen;
extern bool AtrasViewOpen;
extern QPointer<QObject> MapCallForm;   // window that last asked for a map
extern QPointer<QObject> LoveCallForm;  // spot viewer that opened the favourites filter
extern QString LoveKeyName;             // "HoliW" or "HoliE"
extern int DataVolFlg;                  // 0 for "PONT1.01", 1 otherwise
extern QString CommandFile;             // file named on the command line or dropped
extern int JanruIndex;                  // genre dialog result, -1 when cancelled
extern QByteArray FileBuf;              // FileBufSize bytes

// Gives FileBuf a fresh zero-filled buffer, as every file read must.
void ClearFileBuf();

// Puts every variable back to its start-of-program value (tests use it).
void ResetForTest();

}  // namespace General
