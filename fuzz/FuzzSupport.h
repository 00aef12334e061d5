// The set-up the fuzz targets share: the failure check, the input as bytes,
// quiet message boxes, a fixed clock, the point list's invariants, and for
// the card codecs a program folder with a template and the two card files.
#pragma once

#include "core/CardLayout.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointList.h"
#include "core/TrackList.h"
#include "core/Services.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

// A broken invariant ends the run as a crash the fuzzer reports, naming the
// check that failed.
inline void Check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!ok) {
        std::fprintf(stderr, "check failed at %s:%d\n", file, line);
        std::abort();
    }
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline void FixClock(const QDateTime& when)
{
    Services::SetClock([when] { return when; });
}

// Every message is answered OK, once per program; withClock also fixes the
// clock at 2000/01/02 03:04:05.
inline void QuietOnce(bool withClock)
{
    static const bool ready = [withClock] {
        SetMsgBoxHandler([](const QString&, int, const QString&) { return static_cast<int>(Vb::OK); });
        if (withClock)
            FixClock(QDateTime(QDate(2000, 1, 2), QTime(3, 4, 5)));
        return true;
    }();
    (void)ready;
}

// The nine lists of the point list have one row each per point, and every
// coordinate is 8 hexadecimal digits.
inline void CheckPointRows(const General::PointList& l)
{
    const auto n = l.PointName.size();
    for (const auto* rows : {&l.PtUpDateList, &l.PictNoList, &l.SolidPictNoList, &l.ArameList, &l.yomiList,
                             &l.TelTextList, &l.PosiDataNList, &l.PosiDataEList})
        Check(rows->size() == n);
    for (qsizetype k = 0; k < n; ++k)
        Check(l.PosiDataNList[k].size() == 8 && l.PosiDataEList[k].size() == 8);
}

// What an exchange-file import gave: one info line and one row of each list
// per point. Returns the number of points.
inline int CheckImported(const General::PointList& points, const QStringList& info)
{
    const int n = points.count();
    Check(info.size() == n);
    CheckPointRows(points);
    return n;
}

// A program folder (in /dev/shm when there is one) holding the codec's
// template, with the names of the input file and of the write-back file.
// Questions are answered Yes; while `writing` holds, any message but a
// length question is a fault of the codec pair, unless `refusing` holds:
// then data errors are expected and counted.
struct CardFiles {
    QTemporaryDir dir;
    QString in;
    QString out;
    bool writing = false;
    bool refusing = false;
    int dataErrors = 0;

    CardFiles(const QString& tag, const QString& inName, const QString& outName, const QString& templateName,
              const QByteArray& templateBytes)
        : dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz_") + tag + QStringLiteral("_XXXXXX")
                                                         : QDir::tempPath() + QStringLiteral("/fuzz_") + tag + QStringLiteral("_XXXXXX")),
          in(dir.filePath(inName)),
          out(dir.filePath(outName))
    {
        QFile t(dir.filePath(templateName));
        if (!t.open(QIODevice::WriteOnly) || t.write(templateBytes) != templateBytes.size())
            std::abort();
        t.close();
        Paths::SetAppPathForTest(dir.path());
        FixClock(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
        SetMsgBoxHandler([this](const QString& text, int style, const QString& title) {
            if (writing && refusing && title == QStringLiteral("データエラー")) {
                ++dataErrors;
                return static_cast<int>(Vb::OK);
            }
            if (writing && title != QStringLiteral("自動変換の確認")) {
                std::fprintf(stderr, "unexpected message while writing back: %s\n", qPrintable(text));
                std::abort();
            }
            return (style & 7) == Vb::YesNo ? static_cast<int>(Vb::Yes) : static_cast<int>(Vb::OK);
        });
    }

    // The input becomes the whole of the input file.
    void WriteInput(const std::uint8_t* data, std::size_t size) const
    {
        QFile f(in);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
};

// Splits an input into pieces: each piece but the last is preceded by its
// 16-bit big-endian length; the last takes what is left. Missing pieces are
// absent (nullopt-like: the flag in present says which were there).
struct Pieces {
    QVector<QByteArray> parts;
    QVector<bool> present;

    Pieces(const QByteArray& input, int count)
    {
        qsizetype at = 0;
        for (int i = 0; i < count; ++i) {
            if (i == count - 1) {
                present.append(at <= input.size());
                parts.append(input.mid(at));
                break;
            }
            if (at + 2 > input.size()) {
                present.append(false);
                parts.append(QByteArray());
                continue;
            }
            const qsizetype len = (static_cast<unsigned char>(input[at]) << 8) | static_cast<unsigned char>(input[at + 1]);
            at += 2;
            present.append(true);
            parts.append(input.mid(at, len));
            at += len;
        }
    }
};

// The card templates the codec targets write over: zero-filled, full length,
// with their data type.
inline QByteArray PointTemplate()
{
    QByteArray tmpl(General::PointLayout::FileSize, '\0');
    tmpl.replace(0, 8, "PONT1.01");
    return tmpl;
}

inline QByteArray TrackTemplate()
{
    QByteArray tmpl(General::TrackLayout::FileSize(General::MaxTrackPositions), '\0');
    tmpl.replace(0, 8, "TRAC1.00");
    return tmpl;
}

// The bytes of a file; empty when it is missing.
inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace FuzzSupport

// Allocation stacks are not recorded: the codecs allocate many small strings
// and recording them halves the speed. Set ASAN_OPTIONS to get them back
// when a report needs them. A target that wants this says
// FUZZ_SUPPORT_LEAN_ASAN() once at file level.
#define FUZZ_SUPPORT_LEAN_ASAN() \
    extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }
