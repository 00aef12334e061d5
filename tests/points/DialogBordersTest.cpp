// The point editor's dialogs keep their designed fixed border.
#include "core/General.h"
#include "points/forms/AutoSetForm.h"
#include "points/forms/DataMove.h"
#include "points/forms/FileAdd.h"
#include "points/forms/FileInport.h"
#include "points/forms/FileProp.h"
#include "points/forms/FileSelectForm.h"
#include "points/forms/PointWindows.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/DialogBorder.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <gtest/gtest.h>

// Builds seven of the point editor's dialogs one after another and hands each to the same border
// check. The lines before them prepare what the constructors work from: an ini file, the folders
// it names, an editor window and a list of three points. The window registrations are taken back
// at the end, so they do not reach into later tests.
TEST(PointDialogBorders, EveryDialogHasItsFixedBorder)
{
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    const QString card = pf.file(QStringLiteral("card"));
    QDir().mkpath(card + QStringLiteral("/Point"));
    QDir().mkpath(pf.file(QStringLiteral("MapFan")));
    QDir().mkpath(pf.file(QStringLiteral("ProAtras")));
    // %2 stands in the text twice and both places become the program folder.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=%1\nMapFanPath=%2/MapFan/mf.exe\nProAtrasPath=%2/ProAtras/pa.exe\n")
                    .arg(card, pf.path()));
    RegisterPointWindows();
    Wendlock editor;
    General::PointList points = PointFixtures::Numbered(3);
    {
        // The dialog has its own block, so it is gone before the next is built and before the
        // editor passed to it.
        AutoSetForm d(points, 0, &editor);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        DataMove d(points, &editor);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        FileAdd d(points, &editor);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        FileInport d(points, &editor);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        AtrasInport d(points, &editor);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        FileProp d(&editor, &editor);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    {
        FileSelectForm d(&editor);
        TestSupport::ExpectFixedDialogBorder(&d);
    }
    Windows::Unregister(Windows::PointEditor);
    Windows::Unregister(Windows::PointProp);
}
