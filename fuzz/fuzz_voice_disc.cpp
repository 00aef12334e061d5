// libFuzzer target over the guidance-voice disc reader. An input is a disc
// image: the ten voice lists and one voice data file (see Pieces), held in
// memory. The first byte chooses the letter case of the names on the disc.
#include "FuzzSupport.h"

#include "core/Sjis.h"
#include "discs/VoiceDisc.h"

using FuzzSupport::Check;
using namespace Discs;

FUZZ_SUPPORT_LEAN_ASAN()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::QuietOnce(false);
    if (size < 1)
        return 0;
    const bool lower = data[0] & 1;
    const FuzzSupport::Pieces pieces(FuzzSupport::Bytes(data + 1, size - 1), 11);
    MemoryDisc disc(QStringLiteral("/disc/"));
    const auto& packs = VoicePacks();
    for (int i = 0; i < 10; ++i) {
        if (pieces.present[i]) {
            const QString name = packs[i].file + QStringLiteral(".LST");
            disc.add(lower ? name.toLower() : name, pieces.parts[i]);
        }
    }
    disc.add(lower ? QStringLiteral("english.snd") : QStringLiteral("ENGLISH.SND"), pieces.parts[10]);

    int pumps = 0;
    const VoiceListing l = ReadVoiceLists(disc, [&] { return ++pumps, true; });
    Check(l.error.kind == DiscError::None || l.error.kind == DiscError::StepFailed);
    Check(l.error.ok() == l.error.message.isEmpty());
    const qsizetype complete = l.partialRow ? l.rows.size() - 1 : l.rows.size();
    Check(!l.partialRow || !l.error.ok());
    Check(complete >= 0 && pumps == complete);
    for (const QStringList& row : l.rows) {
        Check(row.size() == VoiceColumnCount);
        bool known = false;
        for (const VoicePack& p : packs)
            known = known || (row[VoiceColTitle] == p.title && row[VoiceColData] == p.file);
        Check(known);
        QByteArray phrase;
        if (VoicePhrase(disc, row, &phrase))
            Check(phrase.size() == row[VoiceColSize].trimmed().toLongLong());
        if (IsSafeWaveName(row[VoiceColWave], QStringLiteral("/nonexistent-program-folder")))
            Check(!row[VoiceColWave].contains(QLatin1Char('/')) && !row[VoiceColWave].contains(QLatin1Char('\\')));
    }

    // The export walks the same records.
    QByteArray csv;
    const DiscError e = VoiceCsvBytes(disc, &csv);
    Check(e.kind == l.error.kind && e.message == l.error.message);
    qsizetype expected = Sjis::Encode(VoiceCsvHeader).size() + 2;
    for (qsizetype k = 0; k < complete; ++k)
        expected += Sjis::Encode(VoiceCsvLine(k + 1, l.rows[k])).size();
    Check(csv.size() == expected);
    return 0;
}
