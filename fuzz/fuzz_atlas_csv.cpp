// Feeds arbitrary bytes to the ProAtlas CSV reader, and writes what it read
// back as a ProAtlas CSV file in memory.
#include "FuzzSupport.h"

#include "core/ExchangeExport.h"
#include "core/ExchangeImport.h"

using FuzzSupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietOnce(true);
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    General::PointList points;
    QStringList info;
    General::AtrasCsvImportBytes(points, info, bytes, QStringLiteral("fuzz.csv"));
    const int n = FuzzSupport::CheckImported(points, info);
    const QByteArray csv = General::AtrasCsvExportBytes(points);
    Check(csv.count("\r\n") == n);
    // A single field on its own, as the coordinate converter sees it.
    bool ok = true;
    Check(General::AtrasPosiToHex(QString::fromLatin1(bytes.left(64)), &ok).size() == 8);
    return 0;
}
