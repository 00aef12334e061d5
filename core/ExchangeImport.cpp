/*
 * Reads three exchange formats into the Point list or the track: tagged lines split at TABs, lines
 * split at commas, and a track file of separated numbers. Each file function loads the whole file
 * and passes the bytes on; path goes along for the error box only. The byte functions cut the data
 * with LineReader and splitBytes or with ItemReader, and append a record once its coordinates have
 * been converted. The first bad record stops the import, and the records appended before it stay
 * in the lists.
 */
#include "core/ExchangeImport.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Services.h"
#include "core/Sjis.h"

#include <cmath>
#include <vector>

namespace General {

namespace {

// A line holds at most this many fields after its first part (the MapFan
// tag or the ProAtlas name).
constexpr int kMaxFields = 21;

constexpr QByteArrayView kVersionTag("#MapFan_TextOutData_Version");
constexpr QByteArrayView kSpotTag("#Spot_Data");

void importError(const QString& path)
{
    MsgBox(path + QStringLiteral("からのファイルインポートエラーが発生しました。"), Vb::OKOnly | Vb::Critical,
           QStringLiteral("ファイルインポートエラー"));
}

// Reads a whole regular file; false when it cannot or must not be read.
bool readFile(const QString& path, QByteArray& data)
{
    return !path.isEmpty() && SafeFile::ReadAll(Paths::ResolveFile(path), data) == 0;
}

// The lines of a text, each without its line end. CR LF ends a line; a lone
// CR or LF is taken as a line end too. Nothing follows the last line end.
// Shift_JIS second bytes are never CR, LF, TAB or a comma, so the splits
// below are safe on the bytes.
class LineReader {
public:
    // Only a reference to data is kept, and each line handed out is a view into it, so the byte
    // array must outlive the reader and stay unchanged while lines are in use.
    explicit LineReader(const QByteArray& data) : data_(data) {}
    bool next(QByteArrayView& line)
    {
        const qsizetype n = data_.size();
        if (pos_ >= n)
            return false;
        const qsizetype start = pos_;
        while (pos_ < n && data_[pos_] != '\r' && data_[pos_] != '\n')
            ++pos_;
        line = QByteArrayView(data_.constData() + start, pos_ - start);
        if (pos_ < n && data_[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && data_[pos_] == '\n')
                ++pos_;
        } else if (pos_ < n) {
            ++pos_;  // a lone LF
        }
        return true;
    }

private:
    const QByteArray& data_;
    qsizetype pos_ = 0;
};

// A rounded whole number as 8 upper-case hex digits. Negative values take
// their 32-bit two's complement form; a value that does not fit 32 bits is
// refused.
bool hex8(double value, QString& out)
{
    const double v = RoundHalfEven(value);
    // The range is tested before the cast, because casting a double that qint64 cannot hold is
    // undefined. The upper limit is the unsigned one, so 4294967295 passes as FFFFFFFF, the same
    // digits that -1 gives.
    if (!std::isfinite(v) || v < -2147483648.0 || v > 4294967295.0)
        return false;
    const auto bits = static_cast<quint32>(static_cast<qint64>(v) & 0xFFFFFFFFLL);
    out = Hex8(bits);
    return true;
}

// The characters with one byte in Shift_JIS: ASCII from the blank on and the half-width forms
// U+FF61 to U+FF9F. Control characters below the blank fall outside, so convertKana copies them
// unchanged.
bool isSingleByte(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u <= 0x7F) || (u >= 0xFF61 && u <= 0xFF9F);
}

// Each source must be as long as its target, since appendAt uses the place found in one as the
// index into the other; a character added to one side only shifts those behind it.
struct KanaTables {
    QString source, target;          // position by position
    QString voicedSource, voicedTarget;
    QString semiSource, semiTarget;
};

const QString kHanKana = QStringLiteral("ｧｱｨｲｩｳｪｴｫｵｶｷｸｹｺｻｼｽｾｿﾀﾁｯﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜｦﾝｰ");
const QString kVoicedSource = QStringLiteral("ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ");
const QString kSemiSource = QStringLiteral("ﾊﾋﾌﾍﾎ");

const KanaTables& zenTables()
{
    static const KanaTables t{
        kHanKana + QStringLiteral("-1234567890/*+.;:()!#$%&=_?<>") + QStringLiteral(" ") +
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") + QStringLiteral("\\･｡,"),
        QStringLiteral("ァアィイゥウェエォオカキクケコサシスセソタチッツテトナニヌネノハヒフヘホマミムメモャヤュユョヨラリルレロワヲンー") +
            QStringLiteral("－１２３４５６７８９０／＊＋．；：（）！＃＄％＆＝＿？＜＞") + QStringLiteral("\u3000") +
            QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ") +
            QStringLiteral("￥・。，"),
        kVoicedSource,
        QStringLiteral("ガギグゲゴザジズゼゾダヂヅデドバビブベボ"),
        kSemiSource,
        QStringLiteral("パピプペポ"),
    };
    return t;
}

// Only kana are listed, so half-width digits, Latin letters and blanks vanish from a reading,
// whereas zenTables turns them into full-width ones.
const KanaTables& hiraTables()
{
    static const KanaTables t{
        kHanKana,
        QStringLiteral("ぁあぃいぅうぇえぉおかきくけこさしすせそたちっつてとなにぬねのはひふへほまみむめもゃやゅゆょよらりるれろわをんー"),
        kVoicedSource,
        QStringLiteral("がぎぐげござじずぜぞだぢづでどばびぶべぼ"),
        kSemiSource,
        QStringLiteral("ぱぴぷぺぽ"),
    };
    return t;
}

// A character that source lacks adds nothing, which is how half-width characters without a
// counterpart drop out of the result.
void appendAt(QString& out, const QString& source, const QString& target, QChar c)
{
    const qsizetype i = source.indexOf(c);
    if (i >= 0)
        out += target[i];
}

// Half-width kana write a voiced sound as two characters, so each is looked at together with its
// successor: ｶﾞｲﾄﾞ becomes ガイド with zenTables and がいど with hiraTables.
QString convertKana(const QString& text, const KanaTables& t)
{
    static const QChar voiced(u'ﾞ');
    static const QChar semi(u'ﾟ');
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!isSingleByte(c)) {
            out += c;
            continue;
        }
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (next == voiced) {
            appendAt(out, t.voicedSource, t.voicedTarget, c);
            ++i;
        } else if (next == semi) {
            appendAt(out, t.semiSource, t.semiTarget, c);
            ++i;
        } else {
            appendAt(out, t.source, t.target, c);
        }
    }
    return out;
}

// The items of a MapFan II track file: separated by commas and line ends; a
// line end right after a separator adds no empty item.
class ItemReader {
public:
    explicit ItemReader(const QByteArray& data) : data_(data) {}
    bool next(QByteArray& item)
    {
        const qsizetype n = data_.size();
        if (pos_ >= n)
            return false;
        const qsizetype start = pos_;
        while (pos_ < n && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
            ++pos_;
        item = data_.mid(start, pos_ - start);
        // One comma is taken but a whole run of line ends, so two commas in a row give an empty
        // item while blank lines give none.
        if (pos_ < n && data_[pos_] == ',')
            ++pos_;
        while (pos_ < n && (data_[pos_] == '\r' || data_[pos_] == '\n'))
            ++pos_;
        return true;
    }

private:
    const QByteArray& data_;
    qsizetype pos_ = 0;
};

// A field the line does not have reads as empty, so callers may ask for places past the end.
QString decodeField(const std::vector<QByteArrayView>& parts, size_t index)
{
    if (index >= parts.size() || parts[index].isEmpty())
        return {};
    return Sjis::Decode(QByteArray::fromRawData(parts[index].data(), parts[index].size()));
}

void splitBytes(QByteArrayView line, char sep, std::vector<QByteArrayView>& parts)
{
    parts.clear();
    qsizetype start = 0;
    // Running to i == line.size() closes the last part, so n separators give n + 1 parts and an
    // empty line gives one empty part. The importers rely on this when they take fewer than two
    // parts as a line without separator.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == sep) {
            parts.push_back(line.sliced(start, i - start));
            start = i + 1;
        }
    }
}

}  // namespace

QString HanToZen(const QString& text) { return convertKana(text, zenTables()); }

QString HanKanaToHira(const QString& text) { return convertKana(text, hiraTables()); }

// Full-width digits are dropped as well as signs: 012-345 becomes 012345.
QString TelDigitsOnly(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    }
    return out;
}

// 140/8/8500 gives 8 seconds with 500 ms left over, 5 tenths, so the result is 07B2A880, the value
// that AtrasPosiText writes in this form. Up to five parts are accepted, but only the first three
// are read.
QString AtrasPosiToHex(const QString& text, bool* ok)
{
    if (ok)
        *ok = true;
    const QStringList parts = text.split(QLatin1Char('/'));
    auto part = [&parts](int i) { return i < parts.size() ? parts[i] : QString(); };
    const double deg = Val(part(0));
    const double min = Val(part(1));
    const double ms = Val(part(2));
    constexpr double kLong = 2147483647.0;
    if (parts.size() > 5 || !std::isfinite(deg) || !std::isfinite(min) || !std::isfinite(ms) ||
        std::fabs(deg) > kLong || std::fabs(min) > kLong || std::fabs(RoundHalfEven(ms)) > kLong) {
        if (ok)
            *ok = false;
        return QStringLiteral("00000000");
    }
    auto seconds = static_cast<qint64>(RoundHalfEven(ms)) / 1000;
    const double rest = ms - 1000.0 * static_cast<double>(seconds);
    auto tenths = static_cast<qint64>(RoundHalfEven(rest / 100.0));
    // 8960 ms leaves 960, which rounds to ten tenths; without the carry PntPosiHex would store
    // them as FF instead of moving on to second 9.
    if (tenths == 10) {
        tenths = 0;
        ++seconds;
    }
    return PntPosiHex(part(0), part(1), QString::number(seconds), QString::number(tenths));
}

void MapFanTextImportBytes(PointList& points, QStringList& infoList, const QByteArray& data, const QString& path)
{
    // Taken once, so that the rows of one import carry the same time.
    const QString now = NowDateText();
    LineReader lines(data);
    QByteArrayView line;
    std::vector<QByteArrayView> parts;
    while (lines.next(line)) {
        splitBytes(line, '\t', parts);
        if (parts.size() < 2)
            return;  // a line without a TAB ends the file
        if (parts.size() - 1 > static_cast<size_t>(kMaxFields)) {
            importError(path);
            return;
        }
        // parts[0] is the tag, parts[k + 1] field k.
        // The tags are ASCII, which code page 932 leaves as it is.
        if (parts[0] == kVersionTag) {
            if (decodeField(parts, 1) != QLatin1String("2.0")) {
                MsgBox(QStringLiteral("データタイプが不正です。"), Vb::OKOnly | Vb::Critical,
                       QStringLiteral("ファイルのインポート"));
                return;
            }
        } else if (parts[0] == kSpotTag) {
            const QString name = decodeField(parts, 2);
            const QString yomi = decodeField(parts, 3);
            QString lat, lon;
            // Both coordinates are converted before anything is appended, so a bad one leaves no
            // half row, and infoList and points grow together.
            if (!hex8(Val(decodeField(parts, 4)), lat) || !hex8(Val(decodeField(parts, 5)), lon)) {
                importError(path);
                return;
            }
            const QString tel = decodeField(parts, 8);
            infoList.append(name);
            points.appendRow(HanToZen(name), now, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255"),
                             HanKanaToHira(yomi), TelDigitsOnly(tel), lat, lon);
        }
    }
}

void AtrasCsvImportBytes(PointList& points, QStringList& infoList, const QByteArray& data, const QString& path)
{
    const QString now = NowDateText();
    static const QChar quote(u'"');
    LineReader lines(data);
    QByteArrayView line;
    std::vector<QByteArrayView> parts;
    while (lines.next(line)) {
        splitBytes(line, ',', parts);
        if (parts.size() < 2)
            return;  // a line without a comma ends the file
        if (parts.size() > static_cast<size_t>(kMaxFields)) {
            importError(path);
            return;
        }
        QString name = decodeField(parts, 0);
        if (name.startsWith(quote)) {
            if (name.size() < 2) {
                importError(path);
                return;
            }
            name = name.mid(1, name.size() - 2);
        }
        auto field = [&parts](size_t k) {
            QString f = decodeField(parts, k);
            if (f.size() > 2 && f.startsWith(quote))
                f = f.mid(1, f.size() - 2);
            return f;
        };
        bool okN = false;
        bool okE = false;
        const QString lat = AtrasPosiToHex(field(1), &okN);
        const QString lon = AtrasPosiToHex(field(2), &okE);
        if (!okN || !okE) {
            importError(path);
            return;
        }
        infoList.append(name);
        points.appendRow(HanToZen(name), now, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255"),
                         QString(), QString(), lat, lon);
    }
}

void MapFan2TraceImportBytes(TrackList& track, const QByteArray& data, const QString& path)
{
    // Estimates the record count from the size, 4 bytes of header and 20 per record: 104 bytes
    // allow 5 records. It is only an upper limit, as the loop also ends when the items run out.
    const qint64 records = data.size() >= 4 ? static_cast<qint64>(RoundHalfEven((data.size() - 4) / 20.0)) : 0;
    ItemReader reader(data);
    QByteArray item;
    if (!reader.next(item))
        return;  // the first item is the file's header
    for (qint64 i = 0; i < records; ++i) {
        QByteArray latItem, lonItem;
        if (!reader.next(latItem) || !reader.next(lonItem))
            return;
        // Tested after the next pair has been read, so a file that exactly fills the track ends
        // without the box.
        if (track.PointName.size() >= MaxTrackPositions) {
            MsgBox(QStringLiteral("走行軌跡データは既に") + QString::number(MaxTrackPositions) +
                       QStringLiteral("件登録されています。"),
                   Vb::OKOnly | Vb::Exclamation);
            return;
        }
        // A position the track file cannot store is a bad record.
        const double latValue = RoundHalfEven(Val(QString::fromLatin1(latItem))) * 8.0;
        // A track counts 2048 units to the arc-second where the items count 256, hence the factor
        // 8: 129024000 (140 degrees) becomes 1032192000, which is 140 x 7372800.
        const double lonValue = RoundHalfEven(Val(QString::fromLatin1(lonItem))) * 8.0;
        QString lat, lon;
        // TrackStorable is needed beside hex8, which alone would also let negative values and
        // values above 2^31 - 1 through.
        if (!TrackStorable(latValue) || !TrackStorable(lonValue) || !hex8(latValue, lat) || !hex8(lonValue, lon)) {
            importError(path);
            return;
        }
        // Names count from 0000 in each import, whatever the track already holds. The three lists
        // are appended together so that a position has the same index in each.
        track.PointName.append(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        track.PosiDataNList.append(lat);
        track.PosiDataEList.append(lon);
    }
}

void MapFanTextImport(PointList& points, QStringList& infoList, const QString& path)
{
    QByteArray data;
    // The file is read whole before the list is touched, so an unreadable one changes nothing.
    if (!readFile(path, data)) {
        importError(path);
        return;
    }
    MapFanTextImportBytes(points, infoList, data, path);
}

void AtrasCsvImport(PointList& points, QStringList& infoList, const QString& path)
{
    QByteArray data;
    if (!readFile(path, data)) {
        importError(path);
        return;
    }
    AtrasCsvImportBytes(points, infoList, data, path);
}

void MapFan2TraceImport(TrackList& track, const QString& path)
{
    QByteArray data;
    if (!readFile(path, data)) {
        importError(path);
        return;
    }
    MapFan2TraceImportBytes(track, data, path);
}

}  // namespace General
