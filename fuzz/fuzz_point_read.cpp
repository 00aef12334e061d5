// libFuzzer target over the point file reader. Each input is a point file;
// what the reader makes of it must hold the list's invariants, and whatever
// it read must survive a write and a second read.
#include "FuzzSupport.h"

#include "core/General.h"
#include "core/PointCodec.h"

using FuzzSupport::Check;

namespace {

QByteArray Template()
{
    QByteArray tmpl(General::PointFileSize, '\0');
    tmpl.replace(0, 8, "PONT1.01");
    return tmpl;
}

void CheckList(const General::PointList& l)
{
    Check(l.PointName.size() <= General::MaxPoints);
    FuzzSupport::CheckPointRows(l);
    for (qsizetype k = 0; k < l.PointName.size(); ++k)
        Check(l.yomiList[k].size() <= 10 && l.TelTextList[k].size() <= 16);
}

}  // namespace

FUZZ_SUPPORT_LEAN_ASAN()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzSupport::CardFiles s(QStringLiteral("point"), QStringLiteral("IN.PNT"), QStringLiteral("OUT.PNT"),
                                    QStringLiteral("NewData.pnt"), Template());
    s.WriteInput(data, size);
    General::PointList list;
    const bool read = General::PointDataRead(list, s.in);
    CheckList(list);
    Check(!read || General::PointFilePath == s.in);
    if (!read || !FuzzSupport::RoundTrip(data, size))
        return 0;

    // Marks above 223 cannot be stored as avoid areas (mark + 32 must fit a
    // byte): the writer refuses them as a data error, so they are not part
    // of the round trip.
    for (QString& mark : list.PictNoList) {
        if (mark.toInt() > 223)
            mark = QStringLiteral("0");
    }
    s.writing = true;
    const bool written = General::PointDataWrite(list, s.out);
    s.writing = false;
    Check(written);
    Check(QFile(s.out).size() == General::PointFileSize);

    General::PointList back;
    Check(General::PointDataRead(back, s.out));
    CheckList(back);
    Check(back.count() == list.count());
    Check(back.PosiDataNList == list.PosiDataNList && back.PosiDataEList == list.PosiDataEList);
    Check(back.PictNoList == list.PictNoList && back.ArameList == list.ArameList);
    Check(back.yomiList == list.yomiList);
    return 0;
}
