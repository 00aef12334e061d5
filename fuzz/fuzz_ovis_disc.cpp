// libFuzzer target over the speed-camera disc reader. An input is a disc
// image held in memory: the first byte holds flags (bit 0: the road-kind file is taken as
// given, else it is built to name the kinds KIND00 and KIND01 with the
// piece's bytes as their names; bit 1: file names in lower case), then the
// pieces road-kind, radar-kind, index 0, entries 0, index 1, entries 1,
// points (see Pieces); a piece that is missing leaves its file absent.
#include "FuzzSupport.h"

#include "core/Sjis.h"
#include "discs/OvisDisc.h"

#include <QRegularExpression>

using FuzzSupport::Check;
using namespace Discs;

FUZZ_SUPPORT_LEAN_ASAN()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QRegularExpression latText(QStringLiteral("^\\d{2,}ﾟ\\d\\d'\\d\\d\"\\d$"));
    static const QRegularExpression lonText(QStringLiteral("^\\d{3,}ﾟ\\d\\d'\\d\\d\"\\d$"));
    FuzzSupport::QuietOnce(false);
    if (size < 1)
        return 0;
    const bool rawAdmin = data[0] & 1;
    const bool lower = data[0] & 2;
    const FuzzSupport::Pieces pieces(FuzzSupport::Bytes(data + 1, size - 1), 7);
    MemoryDisc disc(QStringLiteral("/disc/"));
    auto name = [&](const QString& n) { return lower ? n.toLower() : n.toUpper(); };

    if (pieces.present[0]) {
        QByteArray admin = pieces.parts[0];
        if (!rawAdmin) {
            admin = QByteArray(256 + 2 * 116, ' ');
            for (int r = 0; r < 2; ++r) {
                admin.replace(256 + 116 * r + 38, 6, r == 0 ? "KIND00" : "KIND01");
                admin.replace(256 + 116 * r + 83, 9, pieces.parts[0].mid(9 * r, 9).leftJustified(9, ' '));
            }
        }
        disc.add(name(QStringLiteral("SEARCH/Admin.dat")), admin);
    }
    const QString files[] = {QStringLiteral("Search/C_syur.dat"), QStringLiteral("Search/C_KIND00.dat"),
                             QStringLiteral("Search/G_KIND00.dat"), QStringLiteral("Search/C_KIND01.dat"),
                             QStringLiteral("Search/G_KIND01.dat"), QStringLiteral("Search/P_Point.dat")};
    for (int i = 0; i < 6; ++i) {
        if (pieces.present[i + 1])
            disc.add(name(files[i]), pieces.parts[i + 1]);
    }

    // Counts of up to 32767 at every level make walks of any length: each
    // walk is cut after a few thousand records.
    constexpr int kMaxPumps = 3000;
    int pumps = 0;
    const OvisListing l = ReadOvisData(disc, [&] { return ++pumps < kMaxPumps; });
    Check(l.error.ok() == (l.error.kind == DiscError::None));
    Check((l.error.kind == DiscError::StepFailed) == !l.error.message.isEmpty());
    Check(l.kinds.roadNames.size() == l.kinds.roadCodes.size() && l.kinds.roadCodes.size() <= 2);
    Check(l.kinds.radarNames.size() == l.kinds.radarCodes.size() && l.kinds.radarCodes.size() <= 8);
    for (const OvisRow& row : l.rows) {
        Check(row.cells.size() == OvisColumnCount);
        Check(row.icon == 1 || row.icon == 2);
        Check(row.cells[OvisColRoadKind] == l.kinds.roadNames.value(row.icon - 1));
        Check(latText.match(row.cells[OvisColLat]).hasMatch() && lonText.match(row.cells[OvisColLon]).hasMatch());
    }

    // The export walks the same entries.
    if (l.error.kind != DiscError::Stopped) {
        QByteArray csv;
        int csvPumps = 0;
        const DiscError e = OvisCsvBytes(disc, &csv, [&] { return ++csvPumps < kMaxPumps; });
        Check(e.kind == l.error.kind && e.step == l.error.step);
        qsizetype expected = Sjis::Encode(OvisCsvHeader).size() + 2;
        for (qsizetype k = 0; k < l.rows.size(); ++k)
            expected += Sjis::Encode(OvisCsvLine(k + 1, l.rows[k])).size();
        Check(csv.size() == expected);
    }
    return 0;
}
