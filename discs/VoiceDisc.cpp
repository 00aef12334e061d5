/*
 * Reads the voice lists pack by pack, splits each into rows and cuts single phrases out of the
 * data files. The walk opens and decodes a list, the parser hands its rows to a callback, and a
 * failure or stop in one pack keeps the later packs from being read. The viewer's listing and the
 * CSV export differ in their callbacks and in what they do with a half-read record. A row carries
 * size, address and file stem as text, and these become numbers when a phrase is fetched.
 */
#include "discs/VoiceDisc.h"

#include "core/Paths.h"
#include "core/Sjis.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Discs {

namespace {

constexpr QChar kTab(9);
constexpr QChar kLf(10);
constexpr QChar kCr(13);

// The program's own files, which no WAVE name of a disc may replace.
const QStringList& ownFiles()
{
    static const QStringList names = {
        QStringLiteral("Marrowfen.INI"),     QStringLiteral("Temp.wav"),          QStringLiteral("Wendlock.html"),
        QStringLiteral("NewData.pnt"),       QStringLiteral("NewData.trc"),       QStringLiteral("maps"),
        QStringLiteral("system"),            QStringLiteral("data"),              QStringLiteral("plugins"),
        QStringLiteral("myopmorn_wide.gif"), QStringLiteral("myopmorn_norm.gif"), QStringLiteral("myopday_wide.gif"),
        QStringLiteral("myopday_norm.gif"),  QStringLiteral("myopnigh_wide.gif"), QStringLiteral("myopnigh_norm.gif"),
        QStringLiteral("myopmidn_wide.gif"), QStringLiteral("myopmidn_norm.gif"),
    };
    return names;
}

// The value of a whole text of digits in the given base; false for any
// other text or a value beyond 32 bits signed.
bool wholeNumber(const QString& given, int base, qint64* v)
{
    // Spaces around the number are dropped, but a sign or a "0x" prefix makes the text fail, so a
    // result is never negative. In base 16 "1F" gives 31.
    const QString text = given.trimmed();
    if (text.isEmpty())
        return false;
    qint64 r = 0;
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts, such as full-width ones; the limit of 128
        // keeps to "0" to "9", for which subtracting '0' is right.
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                      : base == 16 && c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')
                          ? c.toUpper().unicode() - 'A' + 10
                          : -1;
        if (d < 0)
            return false;
        r = r * base + d;
        // Testing after each digit keeps r far below the 64-bit limit however long the text is.
        // "7FFFFFFF" in base 16 still passes, "80000000" does not. *v is written on success alone.
        if (r > 0x7FFFFFFF)
            return false;
    }
    *v = r;
    return true;
}

}  // namespace

// The order here is the order of the walk, and so of the rows and CSV numbers. The stem names both
// the list and the data file of a pack.
const QVector<VoicePack>& VoicePacks()
{
    static const QVector<VoicePack> packs = {
        {QStringLiteral("運転留学・英語編"), QStringLiteral("ENGLISH")},
        {QStringLiteral("Don't Miss It!! DJ編"), QStringLiteral("DJ")},
        {QStringLiteral("良い子は集まれ! キッズ編"), QStringLiteral("CHILDREN")},
        {QStringLiteral("ハバアはまかせろ! ミルダ編"), QStringLiteral("MIRD")},
        {QStringLiteral("ドキドキお姉様 セクシー編"), QStringLiteral("SEXY")},
        {QStringLiteral("渋めの気分で ハードボイルド編"), QStringLiteral("SHIBUI")},
        {QStringLiteral("なびなびLOVE LOVE キャピキャピ編"), QStringLiteral("GIRLS")},
        {QStringLiteral("ホナ、行くでぇ～! 大阪弁編"), QStringLiteral("OSAKA")},
        {QStringLiteral("ここはどこ? ミックス方言編"), QStringLiteral("COUNTRY")},
        {QStringLiteral("全然わかんなぇよ! SE編"), QStringLiteral("SE")},
    };
    return packs;
}

QString VoiceDiscNotSetMessage(const QString& discPath)
{
    return QStringLiteral("「変身具's BOX」のCD-ROMが ") + discPath + QStringLiteral(" にセットされていません。") +
           QStringLiteral("\r\r[ﾂｰﾙ]-[環境設定]-[ｵｰﾊﾞﾚｲ]で「変身具's BOX」のドライブを指定してください。");
}

QString VoiceListErrorMessage(const QString& discPath, const QString& stem)
{
    return QStringLiteral("音声情報ﾌｧｲﾙの読込エラーが発生しました。\rﾌｧｲﾙ:") + discPath + stem + QStringLiteral(".lst");
}

VoiceParse ParseVoiceList(const QString& text, const VoicePack& pack,
                          const std::function<bool(const QStringList& row)>& onRow)
{
    VoiceParse result;
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    while (lineStart < n) {
        // One text line: up to a CR (a LF right after it belongs to that end).
        qsizetype lineEnd = text.indexOf(kCr, lineStart);
        qsizetype next = 0;
        if (lineEnd < 0) {
            lineEnd = n;
            next = n;
        } else {
            next = lineEnd + 1;
            if (next < n && text[next] == kLf)
                ++next;
        }
        // The line is a view into text, not a copy; the fields are copied out with toString, so
        // rows may outlive the text.
        const QStringView line = QStringView(text).mid(lineStart, lineEnd - lineStart);
        lineStart = next;

        // Text before the first TAB of a record is skipped. "1", TAB, "100", TAB, "1F", TAB,
        // "A.WAV", TAB, "Go", LF gives size 100, address 1F, wave A.WAV and action Go.
        qsizetype pos = line.indexOf(kTab);
        while (pos >= 0) {
            QStringList row(VoiceColumnCount);
            // Title and stem are set before anything can fail, so the row of a failing record is
            // never an empty list. ReadVoiceLists relies on this to tell a bad record from a list
            // that could not be read.
            row[VoiceColTitle] = pack.title;
            row[VoiceColData] = pack.file;
            qsizetype at = pos + 1;
            bool ok = true;
            // The disc's field order, not the column order: the action comes last in a record
            // though it is column 1. If a field has no closing TAB, it and the later ones stay
            // empty.
            for (const int column : {VoiceColSize, VoiceColAddress, VoiceColWave}) {
                const qsizetype end = line.indexOf(kTab, at);
                if (end < 0) {
                    ok = false;
                    break;
                }
                row[column] = line.mid(at, end - at).toString();
                at = end + 1;
            }
            if (ok) {
                // The action runs to the LF, so a TAB inside it belongs to the text. The LF must
                // lie within the line: one that follows a CR was taken as part of the line end and
                // does not close a record.
                const qsizetype end = line.indexOf(kLf, at);
                if (end < 0) {
                    ok = false;
                } else {
                    row[VoiceColAction] = line.mid(at, end - at).toString();
                    at = end + 1;
                }
            }
            if (!ok) {
                result.ok = false;
                result.partial = row;
                return result;
            }
            if (onRow && !onRow(row)) {
                result.stopped = true;
                return result;
            }
            // The search goes on behind the LF just used, so one line can hold several records,
            // and what stands between two of them is skipped.
            const qsizetype t = line.indexOf(kTab, at);
            pos = t;
        }
    }
    return result;
}

DiscError WalkVoiceLists(const DiscSource& disc, const std::function<bool(const QStringList& row)>& onRow,
                         QStringList* partial)
{
    DiscError err;
    for (const VoicePack& pack : VoicePacks()) {
        QByteArray bytes;
        VoiceParse parse;
        General::DiscFile f;
        // The list is read whole and decoded before parsing. A failed open or read leaves
        // parse.partial empty, while a bad record leaves its half-filled row there.
        if (disc.open(pack.file + QStringLiteral(".LST"), &f) && f.readAt(0, f.size(), bytes)) {
            parse = ParseVoiceList(Sjis::Decode(bytes), pack, onRow);
        } else {
            parse.ok = false;
        }
        // A stop leaves parse.ok true, so it needs its own test; without it the walk would go on
        // to the next pack.
        if (parse.stopped) {
            err.kind = DiscError::Stopped;
            err.step = QStringLiteral("ReadVoiceLists");
            return err;
        }
        if (!parse.ok) {
            err.kind = DiscError::StepFailed;
            err.step = QStringLiteral("ReadVoiceLists");
            err.message = VoiceListErrorMessage(disc.discPath(), pack.file);
            if (partial)
                *partial = parse.partial;
            return err;
        }
    }
    return err;
}

VoiceListing ReadVoiceLists(const QString& discPath, const Pump& pump)
{
    return ReadVoiceLists(DiscSource(discPath), pump);
}

VoiceListing ReadVoiceLists(const DiscSource& disc, const Pump& pump)
{
    VoiceListing listing;
    QStringList partial;
    listing.error = WalkVoiceLists(
        disc,
        [&](const QStringList& row) {
            // The row is stored before pump runs, so the row at which the user stops is still in
            // the listing.
            listing.rows.append(row);
            return !pump || pump();
        },
        &partial);
    // The half-filled row is added for a bad record, not for a stop or for a list that could not
    // be read, which leaves partial empty.
    if (listing.error.kind == DiscError::StepFailed && !partial.isEmpty()) {
        listing.rows.append(partial);
        listing.partialRow = true;
    }
    return listing;
}

QString VoiceCsvLine(qint64 number, const QStringList& row)
{
    // The fields must stay in the order of VoiceCsvHeader. value gives an empty text for a column
    // the row lacks.
    return QString::number(number) + QLatin1Char(',') + row.value(VoiceColTitle) + QLatin1Char(',') +
           row.value(VoiceColAction) + QLatin1Char(',') + row.value(VoiceColSize) + QLatin1Char(',') +
           row.value(VoiceColAddress) + QLatin1Char(',') + row.value(VoiceColData) + QLatin1Char(',') +
           row.value(VoiceColWave) + QStringLiteral("\r\n");
}

DiscError VoiceCsvBytes(const QString& discPath, QByteArray* out, const Pump& pump)
{
    return VoiceCsvBytes(DiscSource(discPath), out, pump);
}

DiscError VoiceCsvBytes(const DiscSource& disc, QByteArray* out, const Pump& pump)
{
    QByteArray csv = Sjis::Encode(VoiceCsvHeader + QStringLiteral("\r\n"));
    qint64 number = 0;
    // No place for a partial row is passed, so a half-read record does not reach the CSV, unlike
    // the viewer's listing. The text is gathered in csv and given to *out after the walk, whether
    // it went through or not.
    const DiscError err = WalkVoiceLists(disc, [&](const QStringList& row) {
        csv += Sjis::Encode(VoiceCsvLine(++number, row));
        return !pump || pump();
    });
    *out = csv;
    return err;
}

bool VoicePhrase(const QString& discPath, const QStringList& row, QByteArray* out)
{
    return VoicePhrase(DiscSource(discPath), row, out);
}

bool VoicePhrase(const DiscSource& disc, const QStringList& row, QByteArray* out)
{
    qint64 size = 0;
    qint64 address = 0;
    // Size is read as decimal and address as hexadecimal: "100" and "1F" mean 100 bytes from byte
    // 31. Half-filled rows with an empty size or address fail here, before a file is opened.
    if (!wholeNumber(row.value(VoiceColSize), 10, &size) || !wholeNumber(row.value(VoiceColAddress), 16, &address))
        return false;
    const QString stem = row.value(VoiceColData);
    if (stem.isEmpty())
        return false;
    General::DiscFile f;
    return disc.open(stem + QStringLiteral(".snd"), &f) && f.readAt(address, size, *out);
}

bool IsSafeWaveName(const QString& name, const QString& programFolder)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // Names are compared without regard to letter case, since on Windows two spellings normally
    // mean the same file.
    for (const QString& own : ownFiles()) {
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return false;
    }
    // The executable and its icons.
    if (name.startsWith(QLatin1String("trelliswick"), Qt::CaseInsensitive))
        return false;
    // The running program's real file name is checked as well, in case it does not start with the
    // prefix above. Without an application object there is no path to ask for, and this test is
    // skipped.
    const QString exe =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
    if (!exe.isEmpty() && name.compare(exe, Qt::CaseInsensitive) == 0)
        return false;
    // Whatever else stands there under that name must be a plain file.
    const QFileInfo existing(Paths::Resolve(programFolder, name));
    // A name not yet in use passes, and so does an existing plain file, which the caller may then
    // overwrite. A folder of that name is refused.
    return !existing.exists() || (existing.isFile() && !existing.isSymLink());
}

}  // namespace Discs
