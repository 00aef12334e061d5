// The track editor over a temporary card (CardPath set, its Trace folder
// made), with track files written by the tests from the file layout, for the
// file-command and open-dialog tests.
#pragma once

#include "core/Sjis.h"
#include "tests/core/CardFileFixtures.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/WhenShown.h"
#include "tests/tracks/TrackFixture.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace TrackFiles {

inline QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// A track file of n positions (row k at latOf(k) / lonOf(k)). count, when
// not negative, is stored in place of n.
inline QByteArray TrackBytes(const QString& name, int n, const QByteArray& type = "TRAC1.00", qint64 count = -1)
{
    using namespace CardFixtures;
    QByteArray b(144 + 8 * n, '\0');
    Put(b, 0, type);
    const quint32 stored = count >= 0 ? static_cast<quint32>(count) : static_cast<quint32>(n);
    Put(b, 52, Be32(stored));
    Put(b, 100, Be32(stored));
    Put(b, 72, Field(Sjis::Encode(name), 20));
    Put(b, 120, Field(Sjis::Encode(name), 20));
    for (int k = 0; k < n; ++k) {
        Put(b, 144 + 8 * k, Be32(TrackTest::lonOf(k).toUInt(nullptr, 16)));
        Put(b, 148 + 8 * k, Be32(TrackTest::latOf(k).toUInt(nullptr, 16)));
    }
    return b;
}

using TestSupport::WhenShown;

class TrackFilesTest : public TrackTest::TrackWindowTest {
protected:
    void SetUp() override
    {
        TrackWindowTest::SetUp();
        card = pf.file(QStringLiteral("card"));
        trace = card + QStringLiteral("/Trace");
        QDir().mkpath(trace);
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\n"));
    }

    // Writes a file into the card's Trace folder; returns its path.
    QString put(const QString& name, const QByteArray& bytes) const
    {
        const QString path = trace + QLatin1Char('/') + name;
        TestSupport::WriteAll(path, bytes);
        return path;
    }

    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < w->Model->rowCount(); ++r)
            out.append(cell(r, c));
        return out;
    }

    QString card;
    QString trace;
    TestSupport::ScriptedFileDialog dlg;
};

}  // namespace TrackFiles
