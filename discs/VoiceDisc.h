// The guidance-voice disc: ten voice packs, each a voice list (stem + ".LST",
// Shift_JIS text, one record of five fields per phrase) and a voice data
// file (stem + ".snd") holding the phrases as complete WAVE files one after
// the other. One walk over the lists serves the viewer's list and its CSV
// export; the phrase slices are cut out for playback and WAVE files.
#pragma once

#include "discs/DiscWalk.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Discs {

struct VoicePack {
    QString title;  // shown in every row of the pack
    QString file;   // the pack's file stem
};

// The ten packs, in reading order.
const QVector<VoicePack>& VoicePacks();

// Columns of a row.
enum VoiceColumn : int { VoiceColTitle = 0, VoiceColAction, VoiceColSize, VoiceColAddress, VoiceColData, VoiceColWave,
                         VoiceColumnCount };

// The marker file of the disc (also the splash picture).
inline const QString VoiceDiscMarker = QStringLiteral("sam1.gif");

// "「変身具's BOX」のCD-ROMが " + discPath + " にセットされていません。" ...
QString VoiceDiscNotSetMessage(const QString& discPath);
// The read failure of one list: names discPath + stem + ".lst".
QString VoiceListErrorMessage(const QString& discPath, const QString& stem);

// The records of one list text. A CR ends a text line (CR LF counts as one
// end); a LF alone does not. In a line, each TAB found starts a record of
// four TAB-ended fields and a LF-ended fifth. Each complete row is handed to
// onRow (false from it stops); a record that does not parse ends the parse
// with false and its half-filled row in *partial.
struct VoiceParse {
    bool ok = true;
    bool stopped = false;
    QStringList partial;
};
VoiceParse ParseVoiceList(const QString& text, const VoicePack& pack,
                          const std::function<bool(const QStringList& row)>& onRow);

// The whole walk: the ten lists of the disc, pack 0 to 9. Each row (six
// columns) goes to onRow, which may let the event loop run and returns false
// to stop the walk. On a list that is missing or does not parse the walk
// ends with StepFailed and the list's message; the failing record's
// half-filled row is in *partial (when given).
DiscError WalkVoiceLists(const DiscSource& disc, const std::function<bool(const QStringList& row)>& onRow,
                         QStringList* partial = nullptr);

// The rows the viewer lists: every complete row, then the failing record's
// half-filled row when the walk failed.
struct VoiceListing {
    QVector<QStringList> rows;
    DiscError error;
    bool partialRow = false;  // the last row is the failing record's
};
VoiceListing ReadVoiceLists(const QString& discPath, const Pump& pump = {});
VoiceListing ReadVoiceLists(const DiscSource& disc, const Pump& pump = {});

// The CSV export: header, then one line per record numbered from 1, CR LF,
// Shift_JIS. *out gets the lines made before the walk ended; a walk that did
// not go through gives its error.
inline const QString VoiceCsvHeader = QStringLiteral("No,音声種別,ｱｸｼｮﾝ,ｻｲｽﾞ,ｱﾄﾞﾚｽ,ﾃﾞｰﾀﾌｧｲﾙ名,Wave名");
QString VoiceCsvLine(qint64 number, const QStringList& row);
DiscError VoiceCsvBytes(const QString& discPath, QByteArray* out, const Pump& pump = {});
DiscError VoiceCsvBytes(const DiscSource& disc, QByteArray* out, const Pump& pump = {});

// The phrase of a row: size (decimal) bytes from address (hexadecimal) of
// the pack's .snd. False when the columns are not such numbers, the size or
// address is negative, or the slice does not lie wholly in the file.
bool VoicePhrase(const QString& discPath, const QStringList& row, QByteArray* out);
bool VoicePhrase(const DiscSource& disc, const QStringList& row, QByteArray* out);

// A WAVE name from the disc that may be written in the program folder: a
// plain file name (no "/", "\" or NUL; not "", "." or "..") that is none of
// the program's own files.
bool IsSafeWaveName(const QString& name, const QString& programFolder);

}  // namespace Discs
