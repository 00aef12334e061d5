// The MapFan III route as it comes from the clipboard: one route point per
// record, each record "E" + longitude degrees (three characters) "." minutes
// "." seconds "." sub-second part, a TAB, "N" + latitude degrees (two
// characters) "." minutes "." seconds "." sub-second part, CR, LF; minutes,
// seconds and sub-second parts have one or two characters. Nothing may stand
// before, between or after the records.
//
// Parse reads the records up to the end or up to the first place that breaks
// the format; Apply puts them into a Track list (replacing or appending) and
// says what the user is to be told.
#pragma once

#include "core/TrackList.h"

#include <QList>
#include <QString>

namespace RoutePaste {

struct Row {
    QString lat;  // Track coordinate, 8 hex digits
    QString lon;
    bool operator==(const Row&) const = default;
};

struct Parsed {
    QList<Row> rows;       // the records read, in order
    bool refused = false;  // the text broke the format after those records
};

Parsed Parse(const QString& text);

struct Outcome {
    int added = 0;         // rows appended to the track
    bool cleared = false;  // the old rows were removed (replace mode)
    QString message;       // what to show (exclamation icon), empty for nothing
};

// Replace mode removes the old rows once the first whole record was read.
// A record at the same position as the track's last row adds no row. The
// track stops at MaxTrackPositions rows with FullMessage().
Outcome Apply(General::TrackList& track, const Parsed& parsed, const QString& text, bool replace);

// Parse + Apply.
Outcome Paste(General::TrackList& track, const QString& text, bool replace);

// The clipboard holds no text.
QString NoTextMessage();
// The text is no route: quotes its first 80 characters.
QString RefusedMessage(const QString& text);
// The track is full.
QString FullMessage();

}  // namespace RoutePaste
