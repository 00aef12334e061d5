// The reader of the spot guide disc: the five level operations over an
// edition's index file (Search/C_<code>.dat), spot file (Search/G_<code>.dat)
// and detail file (Search/P_tel05.dat), and the one walk over them that fills
// the viewer's list and writes the CSV export.
//
// Numbers on the disc are big-endian. Every read is checked against the
// file's length. A level operation gives Ok, LevelFailed (a record of its
// level lies past the end of its file; error() holds that level's message)
// or Fault (the file is missing or cannot be opened, a block count cannot be
// read, or a row asked for does not exist); the caller words a fault.
#pragma once

#include "core/Coords.h"
#include "core/DiscFile.h"
#include "spots/SpotEdition.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>

namespace Spots {

enum class ReadStatus { Ok, LevelFailed, Fault };

// The general message of a walk that ends on a fault.
QString GeneralReadError();

// A text field: decoded whole as Shift_JIS, ASCII spaces removed at both
// ends, then cut before its first NUL (a field without NUL is taken whole).
inline QString FieldText(const QByteArray& field) { return General::DiscText(field); }

// Position text of a coordinate in 1/256 arc-second: degrees (degreeDigits
// digits), "ﾟ", minutes, "'", seconds, '"', tenths. Tenths that round to 10
// carry into the seconds (and on into minutes and degrees).
inline QString PositionText(std::uint32_t value, int degreeDigits) { return General::PntPosiViewText(value, degreeDigits); }

struct KindRow {
    QString name;
    quint32 child = 0;  // offset of its prefecture block in the index file
};
struct KenRow {
    QString name;
    quint32 child = 0;  // offset of its municipality block in the index file
};
struct ShiRow {
    QString name;
    quint32 spots = 0;  // offset of its first spot record in the spot file
    int count = 0;      // number of spot records
};

// The spot last read by ReadPointData.
struct CurrentSpot {
    QString name;
    QString info[3];
    quint32 lon = 0;
    quint32 lat = 0;
    QString latText() const { return PositionText(lat, 2); }
    QString lonText() const { return PositionText(lon, 3); }
};

// One row of the list (and one line of the export).
struct SpotRow {
    int picture = 0;  // 1-based picture: genre's first image + the kind's position
    QString genre, kind, ken, shi, name, info1, info2, info3, lat, lon;
    // The ten list columns in order.
    QStringList columns() const;
};

// Header line of the export (without line end).
QString CsvHeader();
// One export line of eleven fields (without line end); n counts from 1.
QString CsvLine(qint64 n, const SpotRow& row);

using General::DiscFile;

class SpotReader {
public:
    explicit SpotReader(const Edition& edition);

    const Edition& edition() const { return *edition_; }
    const JanruTable& genres() const { return genres_; }
    void SetJanruTable() { genres_.SetJanruTable(*edition_); }

    // The disc root every path is built from (the read command sets it).
    void SetOverDrivePath(const QString& root);
    const QString& OverDrivePath() const { return root_; }

    // Called once per record read, so that a window can let events run. A
    // pump that returns false ends a running walk after that record.
    void setPump(std::function<bool()> pump) { pump_ = std::move(pump); }

    ReadStatus ReadJanruData(int g);
    ReadStatus ReadKenData(int g, int kind);
    ReadStatus ReadShiData(int g, int ken);
    ReadStatus ReadSpotData(int g, int shi);
    ReadStatus ReadPointData(int spot);

    // The message of the last LevelFailed.
    const QString& error() const { return error_; }

    const QVector<KindRow>& kinds() const { return kinds_; }
    const QVector<KenRow>& kens() const { return kens_; }
    const QVector<ShiRow>& shis() const { return shis_; }
    const QVector<quint32>& spots() const { return spots_; }
    const CurrentSpot& current() const { return current_; }

    struct WalkResult {
        ReadStatus status = ReadStatus::Ok;
        QString message;     // the level's message, or the general one for a fault
        bool stopped = false;  // the row handler or the pump asked to stop
        qint64 rows = 0;     // rows handed to the handler
    };
    // Walks genre g in disc order: kinds, their prefectures, municipalities,
    // spot records and detail records, handing each spot to onRow. A handler
    // that returns false ends the walk (stopped). Rows handed over before a
    // failure stay handed over.
    WalkResult Walk(int g, const std::function<bool(const SpotRow&)>& onRow);

private:
    QString path(const QString& relative);
    QString indexFile(int g) { return path(QStringLiteral("Search/C_") + genres_.at(g).code + QStringLiteral(".dat")); }
    QString spotFile(int g) { return path(QStringLiteral("Search/G_") + genres_.at(g).code + QStringLiteral(".dat")); }
    ReadStatus readBlock(int g, quint32 at, QByteArray& records, int& count);
    ReadStatus fail(const QString& message);
    enum { IndexFile, SpotFile, DetailFile };
    // The open file of that kind: during a walk the one it holds open, else
    // `local` opened for this call. Null when it cannot be opened.
    DiscFile* use(int which, const QString& path, DiscFile& local);
    void pump()
    {
        if (pump_ && !pump_())
            ended_ = true;
    }

    const Edition* edition_;
    JanruTable genres_;
    QString root_;
    QHash<QString, QString> resolved_;  // disc names found below root_
    std::function<bool()> pump_;
    bool ended_ = false;
    bool walking_ = false;
    DiscFile held_[3];
    QString error_;
    QVector<KindRow> kinds_;
    QVector<KenRow> kens_;
    QVector<ShiRow> shis_;
    QVector<quint32> spots_;
    CurrentSpot current_;
};

// The CSV export of genre g: the header and one line per spot read, in
// Shift_JIS with CR LF, as far as the walk got; progress gets the row count
// after each line.
struct CsvExport {
    SpotReader::WalkResult walk;
    QByteArray bytes;
};
CsvExport ExportCsv(SpotReader& reader, int g, const std::function<void(qint64)>& progress = {});

}  // namespace Spots
