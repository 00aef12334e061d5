#include "discs/OvisDisc.h"

#include "core/Coords.h"
#include "core/Sjis.h"

#include <QFileInfo>

#include <memory>

namespace Discs {

namespace L = OvisLayout;

namespace {

const QString kAdmin = QStringLiteral("SEARCH/Admin.dat");
const QString kRadar = QStringLiteral("Search/C_syur.dat");
const QString kPoint = QStringLiteral("Search/P_Point.dat");

// A 16-bit count taken as signed: 32768 and more count as no records.
int signedCount(std::uint16_t raw) { return raw >= 0x8000 ? 0 : raw; }

// A file code from the disc becomes part of a file name: it must stay a
// plain part of one.
bool safeCode(const QString& code)
{
    return !code.contains(QChar(0)) && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('\\')) &&
           !code.contains(QLatin1String(".."));
}

struct Town {
    QString name;
    std::uint32_t entryOffset = 0;
    int entryCount = 0;
};

struct Prefecture {
    QString name;
    std::uint32_t townTable = 0;
};

// One walk: its disc folder, its callbacks and its error.
class Walk {
public:
    Walk(const QString& discPath, const std::function<bool(const OvisRow&)>& onRow, const Pump& pump,
         OvisKinds* kinds)
        : disc_(discPath), onRow_(onRow), pump_(pump), kinds_(kinds)
    {
    }

    DiscError run()
    {
        if (!readRoadKind() || !readRadarKind())
            return err_;
        pointPath_ = DiscFilePath(disc_, kPoint);
        // The point file is read once per entry: it stays open for the walk.
        pointFile_ = std::make_unique<DiscFile>(pointPath_);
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
    bool pump(const QString& step) { return !pump_ || pump_() || fail(DiscError::Stopped, step); }

    bool readRoadKind()
    {
        const QString step = QStringLiteral("ReadRoadKind");
        kinds_->roadNames.clear();
        kinds_->roadCodes.clear();
        const QString path = DiscFilePath(disc_, kAdmin);
        if (!QFileInfo::exists(path))
            return true;  // no road kinds, no rows, no message
        DiscFile f(path);
        if (!f.isOpen())
            return fail(DiscError::DiscFailed, step);
        for (int k = 0; k < L::RoadKindCount; ++k) {
            QByteArray rec;
            if (!f.read(L::RoadKindFirst + L::RoadKindSize * k, L::RoadKindSize, &rec))
                return fail(DiscError::StepFailed, step, QStringLiteral("道路種別の読み込みでエラーが発生しました。"));
            const QString text = Sjis::Decode(rec);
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
        DiscFile f(DiscFilePath(disc_, kRadar));
        if (!f.isOpen())
            return fail(DiscError::DiscFailed, step);
        for (int k = 0; k < L::RadarCount; ++k) {
            if (!pump(step))
                return false;
            const qint64 at = L::RadarFirst + L::RadarSize * k;
            QString name;
            std::uint8_t code = 0;
            if (!f.readText(at + L::RadarNameAt, L::RadarNameSize, &name) || !f.readU8(at + L::RadarCodeAt, &code))
                return fail(DiscError::StepFailed, step, QStringLiteral("レーダ種別の読み込みでエラーが発生しました。"));
            kinds_->radarNames.append(name);
            kinds_->radarCodes.append(QString::number(static_cast<int>(code) - 1));
        }
        return true;
    }

    // The index or entry file of road kind r; a code that is no plain part
    // of a file name is a disc failure.
    bool kindFile(int r, const QString& prefix, const QString& step, QString* path)
    {
        const QString code = kinds_->roadCodes.value(r);
        if (!safeCode(code))
            return fail(DiscError::DiscFailed, step);
        *path = DiscFilePath(disc_, QStringLiteral("Search/") + prefix + code + QStringLiteral(".dat"));
        return true;
    }

    bool readPrefecture(int r, QVector<Prefecture>* prefs)
    {
        const QString step = QStringLiteral("ReadPrefecture");
        QString path;
        if (!kindFile(r, QStringLiteral("C_"), step, &path))
            return false;
        DiscFile f(path);
        std::uint16_t raw = 0;
        if (!f.isOpen() || !f.readU16(0, &raw))
            return fail(DiscError::DiscFailed, step);
        const int count = signedCount(raw);
        for (int k = 0; k < count; ++k) {
            if (!pump(step))
                return false;
            const qint64 at = L::TableRecordsAt + L::IndexRecordSize * k;
            Prefecture p;
            if (!f.readText(at + L::PrefNameAt, L::NameSize, &p.name) || !f.readU32(at + L::PrefTownTableAt, &p.townTable))
                return fail(DiscError::StepFailed, step, QStringLiteral("都道府県ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
            prefs->append(p);
        }
        return true;
    }

    bool readTown(int r, const Prefecture& p, QVector<Town>* towns)
    {
        const QString step = QStringLiteral("ReadTown");
        QString path;
        if (!kindFile(r, QStringLiteral("C_"), step, &path))
            return false;
        DiscFile f(path);
        std::uint16_t raw = 0;
        if (!f.isOpen() || p.townTable >= 0x80000000u || !f.readU16(p.townTable, &raw))
            return fail(DiscError::DiscFailed, step);
        const int count = signedCount(raw);
        for (int k = 0; k < count; ++k) {
            if (!pump(step))
                return false;
            const qint64 at = qint64(p.townTable) + L::TableRecordsAt + L::IndexRecordSize * k;
            Town t;
            std::uint16_t n = 0;
            if (!f.readText(at + L::TownNameAt, L::NameSize, &t.name) || !f.readU32(at + L::TownEntryAt, &t.entryOffset) ||
                !f.readU16(at + L::TownCountAt, &n))
                return fail(DiscError::StepFailed, step, QStringLiteral("市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
            t.entryCount = signedCount(n);
            towns->append(t);
        }
        return true;
    }

    bool readRoad(int r, const Town& t, QVector<std::uint32_t>* points)
    {
        const QString step = QStringLiteral("ReadRoad");
        QString path;
        if (!kindFile(r, QStringLiteral("G_"), step, &path))
            return false;
        DiscFile f(path);
        if (!f.isOpen())
            return fail(DiscError::DiscFailed, step);
        const qint64 size = r == 1 ? L::EntrySize1 : L::EntrySize0;
        for (int j = 0; j < t.entryCount; ++j) {
            if (!pump(step))
                return false;
            std::uint32_t at = 0;
            if (!f.readU32(qint64(t.entryOffset) + size * j, &at))
                return fail(DiscError::StepFailed, step, QStringLiteral("道路ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
            points->append(at);
        }
        return true;
    }

    bool readPoint(std::uint32_t at, OvisRow* row)
    {
        const QString step = QStringLiteral("ReadPoint");
        DiscFile& f = *pointFile_;
        if (!f.isOpen())
            return fail(DiscError::DiscFailed, step);
        std::uint32_t lon = 0;
        std::uint32_t lat = 0;
        QString name;
        if (!f.readText(qint64(at) + L::PointNameAt, L::NameSize, &name) || !f.readU32(qint64(at) + L::PointLonAt, &lon) ||
            !f.readU32(qint64(at) + L::PointLatAt, &lat))
            return fail(DiscError::StepFailed, step, QStringLiteral("地点ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
        row->cells = QStringList(OvisColumnCount);
        row->cells[OvisColName] = name;
        row->cells[OvisColLat] = General::PntPosiViewText(lat, 2);
        row->cells[OvisColLon] = General::PntPosiViewText(lon, 3);
        return true;
    }

    QString disc_;
    QString pointPath_;
    std::unique_ptr<DiscFile> pointFile_;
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

DiscError WalkOvisDisc(const QString& discPath, const std::function<bool(const OvisRow& row)>& onRow,
                       const Pump& pump, OvisKinds* kinds)
{
    OvisKinds own;
    OvisKinds* k = kinds ? kinds : &own;
    *k = OvisKinds();
    return Walk(discPath, onRow, pump, k).run();
}

OvisListing ReadOvisData(const QString& discPath, const Pump& pump)
{
    OvisListing listing;
    listing.error = WalkOvisDisc(
        discPath,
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
    for (int c = 0; c < OvisColumnCount; ++c)
        fields.append(row.cells.value(c));
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

DiscError OvisCsvBytes(const QString& discPath, QByteArray* out, const Pump& pump)
{
    *out = Sjis::Encode(OvisCsvHeader + QStringLiteral("\r\n"));
    qint64 number = 0;
    return WalkOvisDisc(
        discPath,
        [&](const OvisRow& row) {
            *out += Sjis::Encode(OvisCsvLine(++number, row));
            return true;
        },
        pump);
}

}  // namespace Discs
