// Feeds arbitrary bytes to the ProAtlas CSV reader, and writes what it read
// back as a ProAtlas CSV file in memory.
#include "core/ExchangeExport.h"
#include "core/ExchangeImport.h"
#include "core/MsgBox.h"
#include "core/Services.h"

#include <cstddef>
#include <cstdint>

namespace {
void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        SetMsgBoxHandler([](const QString&, int, const QString&) { return static_cast<int>(Vb::OK); });
        Services::SetClock([] { return QDateTime(QDate(2000, 1, 2), QTime(3, 4, 5)); });
        return true;
    }();
    (void)ready;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    General::PointList points;
    QStringList info;
    General::AtrasCsvImportBytes(points, info, bytes, QStringLiteral("fuzz.csv"));
    const int n = points.count();
    check(info.size() == n);
    for (const auto* l : {&points.PtUpDateList, &points.PictNoList, &points.SolidPictNoList, &points.ArameList,
                          &points.yomiList, &points.TelTextList, &points.PosiDataNList, &points.PosiDataEList})
        check(l->size() == n);
    for (int i = 0; i < n; ++i)
        check(points.PosiDataNList[i].size() == 8 && points.PosiDataEList[i].size() == 8);
    const QByteArray csv = General::AtrasCsvExportBytes(points);
    check(csv.count("\r\n") == n);
    // A single field on its own, as the coordinate converter sees it.
    bool ok = true;
    check(General::AtrasPosiToHex(QString::fromLatin1(bytes.left(64)), &ok).size() == 8);
    return 0;
}
