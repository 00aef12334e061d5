/*
 * Walks the disc as nested tables and turns each road entry into one row. The kind tables come
 * first, because the road codes read there name the index and entry files opened later. From then
 * on offsets lead the way: a prefecture gives its town table, a town its entries, an entry its
 * point. The first failure or stop is kept in one error that unwinds through false returns, and
 * rows already handed out stay with the caller. The list and the CSV export are two callbacks on
 * this same walk.
 */
#include "discs/OvisDisc.h"

#include "core/Coords.h"
#include "core/Sjis.h"


namespace Discs {

namespace L = OvisLayout;
using General::DiscCount;
using General::DiscFile;
using General::DiscText;
using General::DiscU16;
using General::DiscU32;

namespace {

// The folder is spelled two ways here; that works because a source finds names without regard to
// letter case.
const QString kAdmin = QStringLiteral("SEARCH/Admin.dat");
const QString kRadar = QStringLiteral("Search/C_syur.dat");
const QString kPoint = QStringLiteral("Search/P_Point.dat");

// A file code from the disc becomes part of a file name: it must stay a
// plain part of one.
bool safeCode(const QString& code)
{
    // A separator or ".." could lead the built name out of the Search folder, and a NUL could cut
    // it short. An empty code passes this test.
    return !code.contains(QChar(0)) && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\')) &&
           !code.contains(QLatin1String(".."));
}

// One record of a town table: where the town's entries start in the entry file of its road kind,
// and how many there are.
struct Town {
    QString name;
    std::uint32_t entryOffset = 0;
    int entryCount = 0;
};

// One record at the head of an index file; townTable is the byte offset of its town table in that
// same file.
struct Prefecture {
    QString name;
    std::uint32_t townTable = 0;
};

// One walk: its disc folder, its callbacks and its error.
class Walk {
public:
    // The disc and both callbacks are held by reference, so a Walk must not outlive the call that
    // made it. kinds must not be null, as the readers write through it unchecked.
    Walk(const DiscSource& disc, const std::function<bool(const OvisRow&)>& onRow, const Pump& pump,
         OvisKinds* kinds)
        : disc_(disc), onRow_(onRow), pump_(pump), kinds_(kinds)
    {
    }

    DiscError run()
    {
        // The road kinds must be read before the loop below, which takes its number of rounds from
        // roadCodes. With no admin file the list stays empty and the loop does not run, but the
        // radar kinds are still read.
        if (!readRoadKind() || !readRadarKind())
            return err_;
        // The point file is read once per entry: it stays open for the walk.
        pointOpen_ = disc_.open(kPoint, &pointFile_);
        // Each level is read whole into a vector before the next one starts, so a bad record late
        // in a town table ends the walk before any row of that prefecture is handed out.
        for (int r = 0; r < kinds_->roadCodes.size(); ++r) {
            QVector<Prefecture> prefs;
            if (!readPrefecture(r, &prefs))
                return err_;
            for (const Prefecture& p : prefs) {
                QVector<Town> towns;
                if (!readTown(r, p, &towns))
                    return err_;
                for (const Town& t : towns) {
                    QVector<std::uint32_t> points;
                    if (!readRoad(r, t, &points))
                        return err_;
                    for (const std::uint32_t at : points) {
                        OvisRow row;
                        if (!readPoint(at, &row))
                            return err_;
                        // readPoint has filled name, latitude and longitude; the outer levels
                        // supply the rest. Road kind 0 gets picture 1, kind 1 picture 2.
                        row.icon = r + 1;
                        row.cells[OvisColRoadKind] = kinds_->roadNames.value(r);
                        row.cells[OvisColPrefecture] = p.name;
                        row.cells[OvisColTown] = t.name;
                        if (onRow_ && !onRow_(row))
                            return stop(QStringLiteral("ReadPoint"));
                    }
                }
            }
        }
        return err_;
    }

private:
    // Returns false so that a reader can record the error and leave in one statement; run then
    // hands err_ back as it stands.
    bool fail(DiscError::Kind kind, const QString& step, const QString& message = {})
    {
        err_.kind = kind;
        err_.step = step;
        err_.message = message;
        return false;
    }
    DiscError stop(const QString& step)
    {
        fail(DiscError::Stopped, step);
        return err_;
    }
    // Without a callback the walk goes on. The chain reaches fail, and so records the stop, when
    // the callback itself returns false.
    bool pump(const QString& step) { return !pump_ || pump_() || fail(DiscError::Stopped, step); }

    bool readRoadKind()
    {
        const QString step = QStringLiteral("ReadRoadKind");
        kinds_->roadNames.clear();
        kinds_->roadCodes.clear();
        if (!disc_.exists(kAdmin))
            return true;  // no road kinds, no rows, no message
        DiscFile f;
        if (!disc_.open(kAdmin, &f))
            return fail(DiscError::DiscFailed, step);
        // Record k starts at 256 + 116 * k, so the two records lie at 256 and 372.
        for (int k = 0; k < L::RoadKindCount; ++k) {
            QByteArray rec;
            if (!f.readAt(L::RoadKindFirst + L::RoadKindSize * k, L::RoadKindSize, rec))
                return fail(DiscError::StepFailed, step, QStringLiteral("道路種別の読み込みでエラーが発生しました。"));
            // The whole record is decoded before it is cut, because the field positions count
            // characters, not bytes: a two-byte Shift_JIS character is one position. Cutting the
            // raw bytes would shift the fields after such text.
            const QString text = Sjis::Decode(rec);
            // Position 84 counted from 1 is index 83, so the name takes indexes 83 to 91 and ends
            // at the first NUL, if there is one. The code takes indexes 38 to 43 and is kept as
            // read.
            QString name = text.mid(L::NameChar - 1, L::NameChars);
            const qsizetype nul = name.indexOf(QChar(0));
            if (nul >= 0)
                name.truncate(nul);
            kinds_->roadNames.append(name);
            kinds_->roadCodes.append(text.mid(L::CodeChar - 1, L::CodeChars));
        }
        return true;
    }

    bool readRadarKind()
    {
        const QString step = QStringLiteral("ReadRadarKind");
        kinds_->radarNames.clear();
        kinds_->radarCodes.clear();
        DiscFile f;
        if (!disc_.open(kRadar, &f))
            return fail(DiscError::DiscFailed, step);
        for (int k = 0; k < L::RadarCount; ++k) {
            if (!pump(step))
                return false;
            QByteArray rec;
            if (!f.readAt(L::RadarFirst + L::RadarSize * k, L::RadarNameAt + L::RadarNameSize, rec))
                return fail(DiscError::StepFailed, step, QStringLiteral("レーダ種別の読み込みでエラーが発生しました。"));
            kinds_->radarNames.append(DiscText(rec.mid(L::RadarNameAt, L::RadarNameSize)));
            // The cast keeps bytes from 128 up positive where char is signed. A stored 1 becomes
            // "0", a stored 0 becomes "-1".
            kinds_->radarCodes.append(QString::number(static_cast<unsigned char>(rec[L::RadarCodeAt]) - 1));
        }
        return true;
    }

    // The index or entry file of road kind r; a code that is no plain part
    // of a file name is a disc failure.
    bool openKindFile(int r, const QString& prefix, const QString& step, DiscFile* f)
    {
        // The code goes into the name untrimmed: prefix "C_" and code "000001" give
        // "Search/C_000001.dat".
        const QString code = kinds_->roadCodes.value(r);
        if (!safeCode(code) || !disc_.open(QStringLiteral("Search/") + prefix + code + QStringLiteral(".dat"), f))
            return fail(DiscError::DiscFailed, step);
        return true;
    }

    // Opens the index file of road kind r and reads the count of the table
    // at `at`; anything that fails here is a disc failure.
    bool openTable(int r, std::uint32_t at, const QString& step, DiscFile* f, int* count)
    {
        if (!openKindFile(r, QStringLiteral("C_"), step, f))
            return false;
        std::uint16_t raw = 0;
        // Offsets with the top bit set, negative as signed 32-bit numbers, are refused before the
        // read. The same check serves the prefecture table, which is at offset 0.
        if (at >= 0x80000000u || !f->readU16(at, &raw))
            return fail(DiscError::DiscFailed, step);
        *count = DiscCount(raw);
        return true;
    }

    bool readPrefecture(int r, QVector<Prefecture>* prefs)
    {
        const QString step = QStringLiteral("ReadPrefecture");
        DiscFile f;
        int count = 0;
        if (!openTable(r, 0, step, &f, &count))
            return false;
        // Records follow the 16-bit count, 36 bytes apart: record 0 is at byte 2, record 1 at 38.
        // The read takes the first 24 bytes, up to the end of the name, so the last record need
        // not be present in full.
        for (int k = 0; k < count; ++k) {
            if (!pump(step))
                return false;
            QByteArray rec;
            if (!f.readAt(L::TableRecordsAt + L::IndexRecordSize * k, L::PrefNameAt + L::NameSize, rec))
                return fail(DiscError::StepFailed, step, QStringLiteral("都道府県ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
            prefs->append({DiscText(rec.mid(L::PrefNameAt, L::NameSize)), DiscU32(rec, L::PrefTownTableAt)});
        }
        return true;
    }

    bool readTown(int r, const Prefecture& p, QVector<Town>* towns)
    {
        // The town tables lie in the same index file as the prefectures, which is opened again for
        // each prefecture.
        const QString step = QStringLiteral("ReadTown");
        DiscFile f;
        int count = 0;
        if (!openTable(r, p.townTable, step, &f, &count))
            return false;
        for (int k = 0; k < count; ++k) {
            if (!pump(step))
                return false;
            QByteArray rec;
            // The record offset counts from the table, not from the file: with townTable 1000,
            // record 1 is at 1000 + 2 + 36 = 1038.
            if (!f.readAt(qint64(p.townTable) + L::TableRecordsAt + L::IndexRecordSize * k, L::TownNameAt + L::NameSize, rec))
                return fail(DiscError::StepFailed, step, QStringLiteral("市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
            towns->append({DiscText(rec.mid(L::TownNameAt, L::NameSize)), DiscU32(rec, L::TownEntryAt),
                           DiscCount(DiscU16(rec, L::TownCountAt))});
        }
        return true;
    }

    bool readRoad(int r, const Town& t, QVector<std::uint32_t>* points)
    {
        const QString step = QStringLiteral("ReadRoad");
        DiscFile f;
        if (!openKindFile(r, QStringLiteral("G_"), step, &f))
            return false;
        // The entry size depends on the road kind, and a wrong one would read offsets from the
        // middle of entries. With entryOffset 1000, entry 2 is at 1088 for kind 0 and at 1104 for
        // kind 1.
        const qint64 size = r == 1 ? L::EntrySize1 : L::EntrySize0;
        for (int j = 0; j < t.entryCount; ++j) {
            if (!pump(step))
                return false;
            QByteArray rec;
            // The first four bytes of an entry are read and no more; they hold the offset of its
            // point in the point file. The sum is made in 64 bits so that a large offset cannot
            // wrap round.
            if (!f.readAt(qint64(t.entryOffset) + size * j, 4, rec))
                return fail(DiscError::StepFailed, step, QStringLiteral("道路ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
            points->append(DiscU32(rec, 0));
        }
        return true;
    }

    bool readPoint(std::uint32_t at, OvisRow* row)
    {
        const QString step = QStringLiteral("ReadPoint");
        DiscFile& f = pointFile_;
        // A point file that did not open is reported here, at the first entry that needs it; a
        // disc without entries ends without this error.
        if (!pointOpen_)
            return fail(DiscError::DiscFailed, step);
        QByteArray rec;
        if (!f.readAt(at, L::PointNameAt + L::NameSize, rec))
            return fail(DiscError::StepFailed, step, QStringLiteral("地点ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
        // The list must get its full size before cells are set by index. The columns not set here
        // stay empty until run fills them.
        row->cells = QStringList(OvisColumnCount);
        row->cells[OvisColName] = DiscText(rec.mid(L::PointNameAt, L::NameSize));
        row->cells[OvisColLat] = General::PntPosiViewText(DiscU32(rec, L::PointLatAt), 2);
        row->cells[OvisColLon] = General::PntPosiViewText(DiscU32(rec, L::PointLonAt), 3);
        return true;
    }

    const DiscSource& disc_;
    DiscFile pointFile_;
    bool pointOpen_ = false;
    const std::function<bool(const OvisRow&)>& onRow_;
    const Pump& pump_;
    OvisKinds* kinds_;
    DiscError err_;
};

}  // namespace

QString OvisDiscNotSetMessage(const QString& discPath)
{
    return QStringLiteral("「OptionｵｰﾋﾞｽROM」のCD-ROMが ") + discPath + QStringLiteral(" にセットされていません。") +
           QStringLiteral("\r\r[ﾂｰﾙ]-[環境設定]-[ｵｰﾊﾞﾚｲ]で「OptionオービスROM」のドライブを指定してください。");
}

DiscError WalkOvisDisc(const DiscSource& disc, const std::function<bool(const OvisRow& row)>& onRow,
                       const Pump& pump, OvisKinds* kinds)
{
    // Stands in when the caller wants no kinds, so that the walk has a place for the road codes it
    // needs. The reset clears what an earlier walk left in the caller's object.
    OvisKinds own;
    OvisKinds* k = kinds ? kinds : &own;
    *k = OvisKinds();
    return Walk(disc, onRow, pump, k).run();
}

DiscError WalkOvisDisc(const QString& discPath, const std::function<bool(const OvisRow& row)>& onRow,
                       const Pump& pump, OvisKinds* kinds)
{
    // The temporary source lives until the call returns, which is as long as the walk refers to
    // it.
    return WalkOvisDisc(DiscSource(discPath), onRow, pump, kinds);
}

OvisListing ReadOvisData(const QString& discPath, const Pump& pump) { return ReadOvisData(DiscSource(discPath), pump); }

OvisListing ReadOvisData(const DiscSource& disc, const Pump& pump)
{
    // The walk fills rows and kinds in place, so they hold what was read even when error is set.
    // The row callback does not stop the walk; pump can.
    OvisListing listing;
    listing.error = WalkOvisDisc(
        disc,
        [&](const OvisRow& row) {
            listing.rows.append(row);
            return true;
        },
        pump, &listing.kinds);
    return listing;
}

QString OvisCsvLine(qint64 number, const OvisRow& row)
{
    QStringList fields{QString::number(number)};
    // The cells follow in enum order, which must match the columns of OvisCsvHeader. A cell
    // missing from a short row becomes an empty field.
    for (int c = 0; c < OvisColumnCount; ++c)
        fields.append(row.cells.value(c));
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

DiscError OvisCsvBytes(const QString& discPath, QByteArray* out, const Pump& pump,
                       const std::function<void(qint64)>& progress)
{
    return OvisCsvBytes(DiscSource(discPath), out, pump, progress);
}

DiscError OvisCsvBytes(const DiscSource& disc, QByteArray* out, const Pump& pump,
                       const std::function<void(qint64)>& progress)
{
    *out = Sjis::Encode(OvisCsvHeader + QStringLiteral("\r\n"));
    // The header is already in *out, so a walk that fails at once still leaves that one line
    // there. The number goes up before its line is made, so the first row is 1 and progress gets
    // the number of the line just added.
    qint64 number = 0;
    return WalkOvisDisc(
        disc,
        [&](const OvisRow& row) {
            *out += Sjis::Encode(OvisCsvLine(++number, row));
            if (progress)
                progress(number);
            return true;
        },
        pump);
}

}  // namespace Discs
