// Feeds arbitrary bytes to the MapFan text export reader and the kana
// conversions it applies.
#include "FuzzSupport.h"

#include "core/ExchangeImport.h"
#include "core/Sjis.h"

using FuzzSupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietOnce(true);
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    General::PointList points;
    QStringList info;
    General::MapFanTextImportBytes(points, info, bytes, QStringLiteral("fuzz.txt"));
    const int n = FuzzSupport::CheckImported(points, info);
    // A telephone text may be empty, but whatever it holds must be ASCII digits.
    for (int i = 0; i < n; ++i) {
        for (const QChar c : points.TelTextList[i])
            Check(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    // The conversions also run on the whole decoded input, whatever the import took from it.
    const QString text = Sjis::Decode(bytes);
    // The bound leaves room for a kana and its voicing mark to join, two characters into one, but
    // not for growth.
    Check(General::HanToZen(text).size() <= text.size());
    Check(General::HanKanaToHira(text).size() <= text.size());
    return 0;
}
