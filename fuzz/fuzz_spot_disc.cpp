// Feeds arbitrary bytes to the spot guide reader as one genre of an edition:
// the first byte picks the edition and the genre, the next four give the
// lengths of the index and spot files, the rest is the detail file. The walk
// and the CSV export must agree and every row must have its fixed shape.
#include "FuzzSupport.h"

#include "spots/SpotReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using FuzzSupport::Check;

FUZZ_SUPPORT_LEAN_ASAN()

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Check(f.write(bytes) == bytes.size());
}

const QTemporaryDir& Disc()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz_spot_XXXXXX")
                                                                              : QDir::tempPath() + QStringLiteral("/fuzz_spot_XXXXXX"));
    // The names as the reader asks for them, so that no folder is listed.
    static const bool made = QDir().mkpath(dir.path() + QStringLiteral("/Search"));
    Check(made);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const bool west = (data[0] & 1) != 0;
    const int g = (data[0] >> 1) % Spots::GenreCount;
    const qsizetype indexLen = qMin<qsizetype>((data[1] << 8) | data[2], bytes.size() - 5);
    const qsizetype spotLen = qMin<qsizetype>((data[3] << 8) | data[4], bytes.size() - 5 - indexLen);
    const QByteArray index = bytes.mid(5, indexLen);
    const QByteArray spots = bytes.mid(5 + indexLen, spotLen);
    const QByteArray detail = bytes.mid(5 + indexLen + spotLen);

    const Spots::Edition& edition = west ? Spots::WestEdition() : Spots::EastEdition();
    Spots::SpotReader reader(edition);
    const QString root = Disc().path() + QLatin1Char('/');
    const QString code = reader.genres().at(g).code;
    Write(root + QStringLiteral("Search/C_") + code + QStringLiteral(".dat"), index);
    Write(root + QStringLiteral("Search/G_") + code + QStringLiteral(".dat"), spots);
    Write(root + QStringLiteral("Search/P_tel05.dat"), detail);
    reader.SetOverDrivePath(root);

    const int first = reader.genres().at(g).firstImage;
    qint64 rows = 0;
    const Spots::SpotReader::WalkResult walk = reader.Walk(g, [&](const Spots::SpotRow& row) {
        ++rows;
        Check(row.picture >= first && row.picture < first + 0x8000);
        Check(row.lat.size() == 10 && row.lon.size() == 11);
        Check(row.columns().size() == 10);
        Check(row.genre == reader.genres().at(g).name);
        return true;
    });
    Check(walk.rows == rows && !walk.stopped);
    if (walk.status == Spots::ReadStatus::Ok)
        Check(walk.message.isEmpty());
    else if (walk.status == Spots::ReadStatus::Fault)
        Check(walk.message == Spots::GeneralReadError());
    else
        Check(walk.message.endsWith(QStringLiteral("の読み込みでエラーが発生しました。")));

    // The export walks the same way: one line per row after the header.
    if ((data[0] & 0xF0) == 0) {
        const Spots::CsvExport out = Spots::ExportCsv(reader, g);
        Check(out.walk.status == walk.status && out.walk.rows == rows);
        Check(out.bytes.count("\r\n") >= rows + 1);  // texts may hold CR LF themselves
    }
    // A detail file gone from under the reader is a fault, not a crash.
    if ((data[0] & 0xF0) != 0x10)
        return 0;
    QFile::remove(root + QStringLiteral("Search/P_tel05.dat"));
    const Spots::SpotReader::WalkResult gone = reader.Walk(g, [](const Spots::SpotRow&) { return true; });
    Check(gone.rows == 0);
    return 0;
}
