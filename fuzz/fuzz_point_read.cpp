// libFuzzer target over the point file reader. Each input is a point file;
// what the reader makes of it must hold the list's invariants, and every
// file that reads must survive a write and a second read field for field,
// and a second write must give the bytes of the first.
#include "FuzzSupport.h"

#include "core/CardLayout.h"
#include "core/General.h"
#include "core/PointCodec.h"
#include "core/Sjis.h"

using FuzzSupport::Check;

namespace {


void CheckList(const General::PointList& l)
{
    Check(l.PointName.size() <= General::MaxPoints);
    FuzzSupport::CheckPointRows(l);
    for (qsizetype k = 0; k < l.PointName.size(); ++k)
        Check(l.yomiList[k].size() <= 10 && l.TelTextList[k].size() <= 16);
}

bool Volume2(const QString& dataType) { return dataType != QLatin1String("PONT1.01"); }

// The telephone as the writer stores it: up to the first blank or control
// character, in the width of the volume.
QString StoredTel(const QString& tel, bool vol2)
{
    QString out;
    for (const QChar c : tel) {
        if (c.unicode() <= ' ' || out.size() == (vol2 ? 16 : 11))
            break;
        out += c;
    }
    return out;
}

// Compares what the second read gave with the list the writer was given
// (after its cuts).
void CheckBack(const General::PointList& written, const General::PointList& back)
{
    Check(back.count() == written.count());
    // The writer stores the data type in whole characters as far as the
    // reader's field reaches.
    Check(written.DataType.startsWith(back.DataType) && back.DataType.left(7) == written.DataType.left(7));
    if (Sjis::Encode(written.DataType).size() <= General::CardHeader::DataTypeReadSize)
        Check(back.DataType == written.DataType);
    Check(back.GroupName == written.GroupName);
    Check(back.UpDate == written.UpDate);
    const bool vol2 = Volume2(written.DataType);
    for (int k = 0; k < written.count(); ++k) {
        const int mark = written.PictNoList[k].toInt();
        // An avoided place's name bytes from 11 on hold the avoid text.
        if (mark <= 48 || Sjis::Encode(written.PointName[k]).size() <= 10)
            Check(back.PointName[k] == written.PointName[k]);
        Check(back.PtUpDateList[k] == written.UpDate);  // the save time
        Check(back.PictNoList[k] == written.PictNoList[k]);
        Check(back.SolidPictNoList[k] == (vol2 ? written.SolidPictNoList[k] : QStringLiteral("0")));
        Check(back.ArameList[k] == written.ArameList[k]);
        Check(back.yomiList[k] == written.yomiList[k]);
        Check(back.TelTextList[k] == StoredTel(written.TelTextList[k], vol2 && Volume2(back.DataType)));
        Check(back.PosiDataNList[k] == written.PosiDataNList[k]);
        Check(back.PosiDataEList[k] == written.PosiDataEList[k]);
    }
}

}  // namespace

FUZZ_SUPPORT_LEAN_ASAN()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzSupport::CardFiles s(QStringLiteral("point"), QStringLiteral("IN.PNT"), QStringLiteral("OUT.PNT"),
                                    QStringLiteral("NewData.pnt"), FuzzSupport::PointTemplate());
    s.WriteInput(data, size);
    General::PointList list;
    const bool read = General::PointDataRead(list, s.in);
    CheckList(list);
    Check(!read || General::PointFilePath == s.in);
    if (!read)
        return 0;

    QFile::remove(s.out);
    // A mark above 223 cannot be stored as an avoid area (mark + 32 must fit
    // a byte): the writer refuses the list with a data error and writes
    // nothing.
    bool unstorable = false;
    for (const QString& mark : list.PictNoList)
        unstorable = unstorable || mark.toInt() > 223;
    s.writing = true;
    s.refusing = unstorable;
    s.dataErrors = 0;
    const bool written = General::PointDataWrite(list, s.out);
    s.writing = false;
    s.refusing = false;
    if (unstorable) {
        Check(!written && s.dataErrors == 1 && !QFile::exists(s.out));
        return 0;
    }
    Check(written);
    const QByteArray first = FuzzSupport::FileBytes(s.out);
    Check(first.size() == General::PointFileSize);

    General::PointList back;
    Check(General::PointDataRead(back, s.out));
    CheckList(back);
    CheckBack(list, back);

    // The name of an avoided place that reaches into the avoid text reads
    // back with that text; the editor keeps its own name for such a point.
    for (int k = 0; k < back.count(); ++k) {
        if (back.PointName[k] != list.PointName[k] && list.PictNoList[k].toInt() > 48)
            back.PointName[k] = list.PointName[k];
    }
    s.writing = true;
    Check(General::PointDataWrite(back, s.out));
    s.writing = false;
    Check(FuzzSupport::FileBytes(s.out) == first);
    return 0;
}
