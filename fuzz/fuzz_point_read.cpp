// libFuzzer target over the point file reader. Each input is a point file;
// what the reader makes of it must hold the list's invariants, and whatever
// it read must survive a write and a second read.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/Services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Setup {
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz_point_XXXXXX")
                                                                : QDir::tempPath() + QStringLiteral("/fuzz_point_XXXXXX")};
    QString in = dir.filePath(QStringLiteral("IN.PNT"));
    QString out = dir.filePath(QStringLiteral("OUT.PNT"));
    bool writing = false;

    Setup()
    {
        QByteArray tmpl(General::PointFileSize, '\0');
        tmpl.replace(0, 8, "PONT1.01");
        QFile t(dir.filePath(QStringLiteral("NewData.pnt")));
        if (!t.open(QIODevice::WriteOnly) || t.write(tmpl) != tmpl.size())
            std::abort();
        t.close();
        Paths::SetAppPathForTest(dir.path());
        Services::SetClock([] { return QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)); });
        // Questions are answered Yes; a data error while writing back what was
        // read is a fault of the codec pair.
        SetMsgBoxHandler([this](const QString& text, int style, const QString& title) {
            if (writing && title != QStringLiteral("自動変換の確認")) {
                std::fprintf(stderr, "unexpected message while writing back: %s\n", qPrintable(text));
                std::abort();
            }
            return (style & 7) == Vb::YesNo ? static_cast<int>(Vb::Yes) : static_cast<int>(Vb::OK);
        });
    }
};

void Check(bool ok) {
    if (!ok)
        std::abort();
}

void CheckList(const General::PointList& l)
{
    const auto n = l.PointName.size();
    Check(n <= General::MaxPoints);
    Check(l.PtUpDateList.size() == n && l.PictNoList.size() == n && l.SolidPictNoList.size() == n &&
          l.ArameList.size() == n && l.yomiList.size() == n && l.TelTextList.size() == n &&
          l.PosiDataNList.size() == n && l.PosiDataEList.size() == n);
    for (qsizetype k = 0; k < n; ++k) {
        Check(l.PosiDataNList[k].size() == 8 && l.PosiDataEList[k].size() == 8);
        Check(l.yomiList[k].size() <= 10 && l.TelTextList[k].size() <= 16);
    }
}

// One input in four also goes through the write-back round trip, chosen by
// a hash of the whole input so that a run is repeatable.
bool RoundTrip(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    return (h & 3) == 0;
}

}  // namespace

// Allocation stacks are not recorded: the codecs allocate many small strings
// and recording them halves the speed. Set ASAN_OPTIONS to get them back
// when a report needs them.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup s;
    {
        QFile f(s.in);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    General::PointList list;
    const bool read = General::PointDataRead(list, s.in);
    CheckList(list);
    Check(!read || General::PointFilePath == s.in);
    if (!read || !RoundTrip(data, size))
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
