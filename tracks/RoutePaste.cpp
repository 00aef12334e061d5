#include "tracks/RoutePaste.h"

#include "core/Coords.h"

namespace RoutePaste {

namespace {

// Reads one record at pos; characters past the end read as nothing, so a
// record cut short fails at its next fixed character.
class RecordReader {
public:
    explicit RecordReader(const QString& text) : t_(text) {}

    qsizetype pos() const { return pos_; }
    bool atEnd() const { return pos_ >= t_.size(); }

    bool read(Row& row)
    {
        QString lonDeg, lonMin, lonSec, lonSub, latDeg, latMin, latSec, latSub;
        if (!fixed(u'E') || !field(3, lonDeg, u'.') || !variable(lonMin, u'.') || !variable(lonSec, u'.') ||
            !variable(lonSub, u'\t'))
            return false;
        if (!fixed(u'N') || !field(2, latDeg, u'.') || !variable(latMin, u'.') || !variable(latSec, u'.') ||
            !variable(latSub, u'\r') || !fixed(u'\n'))
            return false;
        // A position the track file cannot store breaks the route here.
        if (!General::TrcPosiStorable(latDeg, latMin, latSec, latSub) ||
            !General::TrcPosiStorable(lonDeg, lonMin, lonSec, lonSub))
            return false;
        row.lat = General::TrcPosiHex(latDeg, latMin, latSec, latSub);
        row.lon = General::TrcPosiHex(lonDeg, lonMin, lonSec, lonSub);
        return true;
    }

private:
    QChar at(qsizetype i) const { return i < t_.size() ? t_[i] : QChar(); }

    bool fixed(char16_t c)
    {
        if (at(pos_) != QChar(c))
            return false;
        ++pos_;
        return true;
    }

    // A field of n characters followed by its separator.
    bool field(qsizetype n, QString& out, char16_t separator)
    {
        out = t_.mid(pos_, n);
        pos_ += n;
        return fixed(separator);
    }

    // One character when the character after it is the separator, else two;
    // either way the separator must follow (a longer field is refused).
    bool variable(QString& out, char16_t separator)
    {
        return field(at(pos_ + 1) == QChar(separator) ? 1 : 2, out, separator);
    }

    const QString& t_;
    qsizetype pos_ = 0;
};

}  // namespace

Parsed Parse(const QString& text)
{
    Parsed p;
    RecordReader reader(text);
    while (!reader.atEnd()) {
        Row row;
        if (!reader.read(row)) {
            p.refused = true;
            break;
        }
        p.rows.append(row);
    }
    return p;
}

Outcome Apply(General::TrackList& track, const Parsed& parsed, const QString& text, bool replace)
{
    Outcome o;
    for (const Row& row : parsed.rows) {
        if (replace && !o.cleared) {
            track.clearRows();
            o.cleared = true;
        }
        const qsizetype n = track.PointName.size();
        if (n > 0 && track.PosiDataNList.value(n - 1) == row.lat && track.PosiDataEList.value(n - 1) == row.lon)
            continue;  // the same route point again
        if (n >= General::MaxTrackPositions) {
            o.message = FullMessage();
            return o;
        }
        track.PointName.append(QString::number(n + 1));
        track.PosiDataNList.append(row.lat);
        track.PosiDataEList.append(row.lon);
        ++o.added;
    }
    if (parsed.refused)
        o.message = RefusedMessage(text);
    return o;
}

Outcome Paste(General::TrackList& track, const QString& text, bool replace)
{
    return Apply(track, Parse(text), text, replace);
}

QString NoTextMessage() { return QStringLiteral("クリップボードのデータは不正な形式です。"); }

QString RefusedMessage(const QString& text)
{
    return QStringLiteral("クリップボードのデータは不正と思われます。\r"
                          "MapFanⅢのルートデータコピー形式のみ利用できます。\r\r") +
           text.left(80) + QStringLiteral("...");
}

QString FullMessage()
{
    return QStringLiteral("走行軌跡データは既に") + QString::number(General::MaxTrackPositions) +
           QStringLiteral("件登録されています。");
}

}  // namespace RoutePaste
