// The track editor's dialogs keep their designed fixed border.
#include "core/General.h"
#include "tests/support/DialogBorder.h"
#include "tests/tracks/TrackFixture.h"
#include "tracks/forms/FileInport2.h"
#include "tracks/forms/FileProp2.h"
#include "tracks/forms/FileSelectForm2.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
class TrackDialogBorders : public TrackTest::TrackWindowTest {};
}  // namespace

TEST_F(TrackDialogBorders, EveryDialogHasItsFixedBorder)
{
    const QString card = pf.file(QStringLiteral("card"));
    QDir().mkpath(card + QStringLiteral("/Trace"));
    QDir().mkpath(pf.file(QStringLiteral("MapFan")));
    // Both values are filled in by one arg() call, so a percent sign in the card path is not taken
    // for a placeholder. The mf.exe named here is never created.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=%1\nMapFanPath=%2/MapFan/mf.exe\n").arg(card, pf.path()));
    {
        // Each dialog has its own block and is destroyed before the next one is built.
        FileSelectForm2 d(w);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        FileProp2 d(w, w);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        FileInport2 d(w->Track(), w);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
}
