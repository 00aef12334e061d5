// Feeds arbitrary bytes to the MapFan text export reader and the kana
// conversions it applies.
#include "core/ExchangeImport.h"
#include "core/MsgBox.h"
#include "core/Services.h"
#include "core/Sjis.h"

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
    General::MapFanTextImportBytes(points, info, bytes, QStringLiteral("fuzz.txt"));
    const int n = points.count();
    check(info.size() == n);
    for (const auto* l : {&points.PtUpDateList, &points.PictNoList, &points.SolidPictNoList, &points.ArameList,
                          &points.yomiList, &points.TelTextList, &points.PosiDataNList, &points.PosiDataEList})
        check(l->size() == n);
    for (int i = 0; i < n; ++i) {
        check(points.PosiDataNList[i].size() == 8 && points.PosiDataEList[i].size() == 8);
        for (const QChar c : points.TelTextList[i])
            check(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    const QString text = Sjis::Decode(bytes);
    check(General::HanToZen(text).size() <= text.size());
    check(General::HanKanaToHira(text).size() <= text.size());
    return 0;
}
