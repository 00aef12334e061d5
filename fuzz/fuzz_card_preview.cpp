// libFuzzer target over the card-file list previews: each input is a file
// the file lists show (a point file, a track file or anything else).
#include "FuzzSupport.h"

#include "core/CardFile.h"
#include "core/General.h"

using FuzzSupport::Check;

FUZZ_SUPPORT_LEAN_ASAN()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzSupport::CardFiles s(QStringLiteral("preview"), QStringLiteral("IN.PNT"), QStringLiteral("OUT.PNT"),
                                    QStringLiteral("NewData.pnt"), QByteArray());
    s.WriteInput(data, size);
    Check(General::LoadCardFile(s.in));
    Check(General::FileBuf.size() == General::FileBufSize);
    Check(General::CardGroupName().size() <= 20);
    Check(General::CardTrackName().size() <= 20);
    const int count = size > 51 ? data[51] : 0;
    for (const int limit : {0, 3, General::MaxPoints}) {
        const QStringList names = General::CardPointNames(limit);
        Check(names.size() == std::min(count, limit));
        for (const QString& name : names)
            Check(name.size() <= 20);
    }
    Check(General::ReadCardGroupName(s.in) == General::CardGroupName());
    return 0;
}
