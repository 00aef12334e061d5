/*
 * Reads the spot disc level by level: kinds, prefectures, municipalities, spot offsets, then one
 * detail record. Each level takes its file offset from a row of the table filled by the level
 * above, so the operations must run from the top down. Walk nests all five and passes finished
 * rows to a handler, and ExportCsv is such a handler that collects Shift_JIS lines. Outside a walk
 * each operation opens its file for itself, while a walk shares three files held open. Failures
 * travel up as a ReadStatus, with the level's message in error_.
 */
#include "spots/SpotReader.h"

#include "core/Coords.h"
#include "core/Paths.h"
#include "core/Sjis.h"

#include <QFileInfo>

namespace Spots {

namespace {

// Layout of the index file: a block is a 16-bit count followed by records.
constexpr qint64 CountSize = 2;
// The name field closes the record exactly: 12 + 18 = 30.
constexpr qint64 IndexRecord = 30;
constexpr int IndexSpotsAt = 0;   // municipality: u32 offset in the spot file
constexpr int IndexChildAt = 4;   // kind, prefecture: u32 offset of the next block
constexpr int IndexCountAt = 8;   // municipality: u16 spot count
constexpr int IndexNameAt = 12;
constexpr int IndexNameSize = 18;
// Spot record: u32 offset of its detail record.
constexpr qint64 SpotDetailSize = 4;
// Detail record: the first 116 bytes are used.
constexpr qint64 DetailSize = 116;
// The fields lie end to end: two 4-byte coordinates, texts at 8, 20 and 60, and the name at 100,
// whose 16 bytes end at 116, the DetailSize.
constexpr int DetailLonAt = 0;
constexpr int DetailLatAt = 4;
constexpr int DetailInfoAt[3] = {8, 20, 60};
constexpr int DetailInfoSize[3] = {12, 40, 40};
constexpr int DetailNameAt = 100;
constexpr int DetailNameSize = 16;

const QString& JanruError()
{
    static const QString s = QStringLiteral("ｼﾞｬﾝﾙﾃﾞｰﾀの読み込みでエラーが発生しました。");
    return s;
}
const QString& KenError()
{
    static const QString s = QStringLiteral("都道府県ﾃﾞｰﾀの読み込みでエラーが発生しました。");
    return s;
}
const QString& ShiError()
{
    static const QString s = QStringLiteral("市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。");
    return s;
}
const QString& SpotError()
{
    static const QString s = QStringLiteral("ｽﾎﾟｯﾄﾃﾞｰﾀの読み込みでエラーが発生しました。");
    return s;
}
const QString& PointError()
{
    static const QString s = QStringLiteral("地点ﾃﾞｰﾀの読み込みでエラーが発生しました。");
    return s;
}

quint16 U16(const QByteArray& b, qint64 at) { return General::DiscU16(b, at); }
quint32 U32(const QByteArray& b, qint64 at) { return General::DiscU32(b, at); }
QString Text(const QByteArray& b, qint64 at, int width) { return FieldText(b.mid(at, width)); }

}  // namespace

QString GeneralReadError() { return QStringLiteral("ﾃﾞｰﾀ読み込み時にエラーが発生しました。"); }

// The order has to match CsvHeader, which names these ten columns after the leading "No".
QStringList SpotRow::columns() const { return {genre, kind, ken, shi, name, info1, info2, info3, lat, lon}; }

QString CsvHeader()
{
    return QStringLiteral("No,ｼﾞｬﾝﾙ,種別,都道府県,市町村,ｽﾎﾟｯﾄ名称,ｲﾝﾌｫﾒｰｼｮﾝ-1,ｲﾝﾌｫﾒｰｼｮﾝ-2,ｲﾝﾌｫﾒｰｼｮﾝ-3,緯度,経度");
}

QString CsvLine(qint64 n, const SpotRow& row) { return (QStringList{QString::number(n)} + row.columns()).join(QLatin1Char(',')); }

SpotReader::SpotReader(const Edition& edition) : edition_(&edition) { SetJanruTable(); }

void SpotReader::SetOverDrivePath(const QString& root)
{
    root_ = root;
    // The remembered paths lie below the old root and would otherwise still be used.
    resolved_.clear();
}

QString SpotReader::path(const QString& relative)
{
    auto it = resolved_.constFind(relative);
    if (it != resolved_.constEnd())
        return it.value();
    const QString p = Paths::Resolve(root_, relative);
    // Only a path that exists is remembered, so a file missing now is looked up again on the next
    // call.
    if (QFileInfo::exists(p))
        resolved_.insert(relative, p);
    return p;
}

DiscFile* SpotReader::use(int which, const QString& path, DiscFile& local)
{
    // During a walk the slot's file is opened on first use and then returned whatever `path` says,
    // so a walk must stay within one genre. Otherwise the file is the caller's `local`, and the
    // pointer is good only as long as that object lives.
    if (walking_) {
        DiscFile& held = held_[which];
        if (held.isOpen() || held.open(path))
            return &held;
        return nullptr;
    }
    return local.open(path) ? &local : nullptr;
}

ReadStatus SpotReader::fail(const QString& message)
{
    error_ = message;
    return ReadStatus::LevelFailed;
}

// Reads the block at `at` of genre g's index file: its count (a count that
// cannot be read is a fault) and its records (records past the end are the
// caller's level failure, told by an empty `records` with count > 0).
ReadStatus SpotReader::readBlock(int g, quint32 at, QByteArray& records, int& count)
{
    records.clear();
    count = 0;
    DiscFile local;
    DiscFile* f = use(IndexFile, indexFile(g), local);
    QByteArray raw;
    if (!f || !f->readAt(at, CountSize, raw))
        return ReadStatus::Fault;
    count = General::DiscCount(U16(raw, 0));
    // The offset is widened to 64 bits before adding, so one near the 32-bit limit cannot wrap
    // round to the start of the file. A block at 0 with 3 records reads 90 bytes from offset 2. A
    // count of zero reads nothing more and is Ok.
    if (count > 0 && !f->readAt(qint64(at) + CountSize, IndexRecord * count, records))
        return ReadStatus::LevelFailed;
    return ReadStatus::Ok;
}

ReadStatus SpotReader::ReadJanruData(int g)
{
    // Emptied before any test, so a failed read leaves no rows of an earlier one. The other index
    // and spot levels do the same with their tables.
    kinds_.clear();
    if (!genres_.valid(g))
        return ReadStatus::Fault;
    resolved_.clear();  // a walk starts here: look the disc's names up afresh
    QByteArray rec;
    int n = 0;
    const ReadStatus s = readBlock(g, 0, rec, n);
    if (s == ReadStatus::LevelFailed)
        return fail(JanruError());
    if (s != ReadStatus::Ok)
        return s;
    kinds_.reserve(n);
    for (int k = 0; k < n; ++k) {
        // A false from the pump does not break off this loop. It sets ended_, which Walk looks at
        // when the level returns.
        pump();
        const qint64 r = IndexRecord * k;
        kinds_.push_back({Text(rec, r + IndexNameAt, IndexNameSize), U32(rec, r + IndexChildAt)});
    }
    return ReadStatus::Ok;
}

ReadStatus SpotReader::ReadKenData(int g, int kind)
{
    kens_.clear();
    // The kind is a position in the kinds_ table last read, so that table must belong to the same
    // genre g; only the range is checked here.
    if (!genres_.valid(g) || kind < 0 || kind >= kinds_.size())
        return ReadStatus::Fault;
    QByteArray rec;
    int n = 0;
    const ReadStatus s = readBlock(g, kinds_[kind].child, rec, n);
    if (s == ReadStatus::LevelFailed)
        return fail(KenError());
    if (s != ReadStatus::Ok)
        return s;
    kens_.reserve(n);
    for (int k = 0; k < n; ++k) {
        pump();
        const qint64 r = IndexRecord * k;
        kens_.push_back({Text(rec, r + IndexNameAt, IndexNameSize), U32(rec, r + IndexChildAt)});
    }
    return ReadStatus::Ok;
}

ReadStatus SpotReader::ReadShiData(int g, int ken)
{
    shis_.clear();
    if (!genres_.valid(g) || ken < 0 || ken >= kens_.size())
        return ReadStatus::Fault;
    QByteArray rec;
    int n = 0;
    const ReadStatus s = readBlock(g, kens_[ken].child, rec, n);
    if (s == ReadStatus::LevelFailed)
        return fail(ShiError());
    if (s != ReadStatus::Ok)
        return s;
    shis_.reserve(n);
    for (int k = 0; k < n; ++k) {
        pump();
        const qint64 r = IndexRecord * k;
        // The lowest index level points into the spot file, not to another index block, and so
        // takes its offset from byte 0 of the record and a spot count as well.
        shis_.push_back({Text(rec, r + IndexNameAt, IndexNameSize), U32(rec, r + IndexSpotsAt),
                         General::DiscCount(U16(rec, r + IndexCountAt))});
    }
    return ReadStatus::Ok;
}

ReadStatus SpotReader::ReadSpotData(int g, int shi)
{
    spots_.clear();
    if (!genres_.valid(g) || shi < 0 || shi >= shis_.size())
        return ReadStatus::Fault;
    const qint64 size = edition_->recordSize[static_cast<size_t>(g)];
    const ShiRow& m = shis_[shi];
    DiscFile local;
    DiscFile* f = use(SpotFile, spotFile(g), local);
    if (!f)
        return ReadStatus::Fault;
    // Must come before the read, whose length would be negative for a count of zero. The file has
    // been opened by then, so a missing spot file is a fault even for a municipality without
    // spots.
    if (m.count == 0)
        return ReadStatus::Ok;
    QByteArray rec;
    // Only the first 4 bytes of each record are used, so the last one need not be complete. With
    // 34-byte records and a count of 3 this reads 34 * 2 + 4 = 72 bytes, with the offsets at 0, 34
    // and 68.
    if (!f->readAt(m.spots, size * (m.count - 1) + SpotDetailSize, rec))
        return fail(SpotError());
    spots_.reserve(m.count);
    for (int k = 0; k < m.count; ++k) {
        pump();
        spots_.push_back(U32(rec, size * k));
    }
    return ReadStatus::Ok;
}

ReadStatus SpotReader::ReadPointData(int spot)
{
    if (spot < 0 || spot >= spots_.size())
        return ReadStatus::Fault;
    DiscFile local;
    DiscFile* f = use(DetailFile, path(QStringLiteral("Search/P_tel05.dat")), local);
    if (!f)
        return ReadStatus::Fault;
    QByteArray rec;
    // current_ is written only after the whole record has been read, so on a failure it still
    // holds the previous spot.
    if (!f->readAt(spots_[spot], DetailSize, rec))
        return fail(PointError());
    current_.name = Text(rec, DetailNameAt, DetailNameSize);
    for (int i = 0; i < 3; ++i)
        current_.info[i] = Text(rec, DetailInfoAt[i], DetailInfoSize[i]);
    current_.lon = U32(rec, DetailLonAt);
    current_.lat = U32(rec, DetailLatAt);
    return ReadStatus::Ok;
}

SpotReader::WalkResult SpotReader::Walk(int g, const std::function<bool(const SpotRow&)>& onRow)
{
    WalkResult result;
    // Clears a stop request left over from an earlier walk or from a level operation called on its
    // own.
    ended_ = false;
    // Turns a status into "go on" or "leave the walk" and fills the result on leaving. A failure
    // takes precedence over a stop request: `stopped` is set only when the level itself was Ok.
    auto check = [&](ReadStatus s) {
        if (s == ReadStatus::Ok && ended_)
            result.stopped = true;
        if (s == ReadStatus::Ok)
            return !ended_;
        result.status = s;
        result.message = s == ReadStatus::LevelFailed ? error_ : GeneralReadError();
        return false;
    };
    // Blocks of a sound disc do not overlap, so a walk reads each index and
    // spot record about once. Blocks that point into each other over and
    // over would make it endless: past twice the records the file can hold,
    // the level reading them fails.
    auto within = [&](qint64 read, qint64 fileSize, qint64 recordSize, const QString& message) {
        // A 3000-byte index file holds 100 records, so up to 264 may be read. The added 64 gives
        // very small files some room.
        if (read <= 2 * (fileSize / recordSize) + 64)
            return true;
        return check(fail(message));
    };
    // The walk keeps its three files open from their first read to its end.
    struct Hold {
        SpotReader& r;
        explicit Hold(SpotReader& reader) : r(reader) { r.walking_ = true; }
        // Runs on every way out of Walk. A file left open would be handed out by use() in the next
        // walk, even for another genre.
        ~Hold()
        {
            r.walking_ = false;
            for (DiscFile& f : r.held_)
                f.close();
        }
    } hold(*this);
    // Has to come first: it rejects an invalid g before the genre table and the record sizes are
    // indexed with it below.
    if (!check(ReadJanruData(g)))
        return result;
    const qint64 indexSize = QFileInfo(indexFile(g)).size();
    const qint64 spotSize = QFileInfo(spotFile(g)).size();
    const qint64 recordSize = edition_->recordSize[static_cast<size_t>(g)];
    qint64 indexRead = kinds_.size();
    qint64 spotsRead = 0;
    const Genre& genre = genres_.at(g);
    SpotRow row;
    row.genre = genre.name;
    // Each level operation refills only its own table, so a level's rows
    // stay put while the levels below it are read.
    for (int k = 0; k < kinds_.size(); ++k) {
        // The new rows are added to the running total only if the read succeeded, and are tested
        // before any of them is followed. Prefecture and municipality rows share one total, since
        // both come from the index file.
        if (!check(ReadKenData(g, k)) || !within(indexRead += kens_.size(), indexSize, IndexRecord, KenError()))
            return result;
        row.kind = kinds_[k].name;
        // Genre 1 starts at picture 8, so its third kind (k = 2) gets picture 10.
        row.picture = genre.firstImage + k;
        for (int p = 0; p < kens_.size(); ++p) {
            if (!check(ReadShiData(g, p)) || !within(indexRead += shis_.size(), indexSize, IndexRecord, ShiError()))
                return result;
            row.ken = kens_[p].name;
            for (int m = 0; m < shis_.size(); ++m) {
                if (!check(ReadSpotData(g, m)) || !within(spotsRead += spots_.size(), spotSize, recordSize, SpotError()))
                    return result;
                row.shi = shis_[m].name;
                for (int s = 0; s < spots_.size(); ++s) {
                    if (!check(ReadPointData(s)))
                        return result;
                    row.name = current_.name;
                    row.info1 = current_.info[0];
                    row.info2 = current_.info[1];
                    row.info3 = current_.info[2];
                    row.lat = current_.latText();
                    row.lon = current_.lonText();
                    // Counted before the handler is called, so the row on which it stops is
                    // included.
                    ++result.rows;
                    if (!onRow(row) || ended_) {
                        result.stopped = true;
                        return result;
                    }
                }
            }
        }
    }
    return result;
}

CsvExport ExportCsv(SpotReader& reader, int g, const std::function<void(qint64)>& progress)
{
    CsvExport out;
    static const QByteArray crlf("\r\n");
    out.bytes = Sjis::Encode(CsvHeader()) + crlf;
    qint64 n = 0;
    // The handler never asks to stop, so the export ends early only through the pump or a failed
    // read. The lines gathered until then stay in `bytes`, and `walk` tells how it ended.
    out.walk = reader.Walk(g, [&](const SpotRow& row) {
        ++n;
        out.bytes += Sjis::Encode(CsvLine(n, row)) + crlf;
        if (progress)
            progress(n);
        return true;
    });
    return out;
}

}  // namespace Spots
