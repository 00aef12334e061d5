// The settings file parsed once: reads see every change made on disk by
// others, and a batch of writes is one checked save.
#include "core/General.h"
#include "core/IniFile.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "tests/core/CardFileFixtures.h"
#include "tests/support/Scripted.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <utime.h>

using namespace General;
using TestSupport::ProgramFolder;
using TestSupport::ReadAll;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {
ino_t Inode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

TEST(SettingsFile, AnOutsideChangeIsSeenByTheNextRead)
{
    ProgramFolder pf;
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=/media/a\n"));
    EXPECT_EQ(GetCardPath(), QStringLiteral("/media/a"));

    // Rewritten in place with another size.
    WriteAll(pf.ini(), "[Settings]\nCardPath=/media/card\n");
    EXPECT_EQ(GetCardPath(), QStringLiteral("/media/card"));

    // Replaced by another file of the same size (a new inode).
    const QString other = pf.file(QStringLiteral("other.ini"));
    WriteAll(other, "[Settings]\nCardPath=/media/disk\n");
    ASSERT_TRUE(QFile::remove(pf.ini()));
    ASSERT_TRUE(QFile::rename(other, pf.ini()));
    EXPECT_EQ(GetCardPath(), QStringLiteral("/media/disk"));

    // Rewritten in place with the same size and inode: the modification
    // time tells.
    const ino_t inode = Inode(pf.ini());
    WriteAll(pf.ini(), "[Settings]\nCardPath=/media/dusk\n");
    utimbuf old{1000000000, 1000000000};
    ASSERT_EQ(::utime(QFile::encodeName(pf.ini()).constData(), &old), 0);
    EXPECT_EQ(Inode(pf.ini()), inode);
    EXPECT_EQ(GetCardPath(), QStringLiteral("/media/dusk"));

    // Removed: the defaults.
    ASSERT_TRUE(QFile::remove(pf.ini()));
    EXPECT_EQ(GetCardPath(), QString());

    // A write keeps what another program added meanwhile.
    WriteAll(pf.ini(), "[Settings]\nMapView=1\n");
    WriteSetting(QStringLiteral("CardPath"), QStringLiteral("/media/e"));
    EXPECT_EQ(ReadAll(pf.ini()), QByteArray("[Settings]\nMapView=1\nCardPath=/media/e\n"));
}

TEST(SettingsFile, ABatchOfWritesIsOneSave)
{
    ProgramFolder pf;
    pf.writeIni(QStringLiteral("[Settings]\nLeft=1\n; kept\n[Drive]\nTimer=5\n"));
    const QByteArray before = ReadAll(pf.ini());
    const ino_t inode = Inode(pf.ini());
    {
        const SettingsBatch batch;
        for (int i = 0; i < 10; ++i)
            WriteSetting(QStringLiteral("ColumnWidth%1").arg(i), QString::number(1000 + i));
        WriteSetting(QStringLiteral("Left"), QStringLiteral("2"));
        {
            const SettingsBatch inner;  // batches nest
            WriteIniString(QStringLiteral("Drive"), QStringLiteral("Timer"), QStringLiteral("7"), IniFilePath);
        }
        // Reads see the writes; the file is not written yet.
        EXPECT_EQ(GetSetting(QStringLiteral("ColumnWidth9"), QString()), QStringLiteral("1009"));
        EXPECT_EQ(GetIniString(QStringLiteral("Drive"), QStringLiteral("Timer"), QString(), IniFilePath), QStringLiteral("7"));
        EXPECT_EQ(ReadAll(pf.ini()), before);
        EXPECT_EQ(Inode(pf.ini()), inode);
    }
    QByteArray want("[Settings]\nLeft=2\n; kept\n");
    for (int i = 0; i < 10; ++i)
        want += "ColumnWidth" + QByteArray::number(i) + "=" + QByteArray::number(1000 + i) + "\n";
    want += "[Drive]\nTimer=7\n";
    EXPECT_EQ(ReadAll(pf.ini()), want);
    EXPECT_NE(Inode(pf.ini()), inode);
}

TEST(SettingsFile, AFailedSaveKeepsTheFileAndSaysSoOnce)
{
    ProgramFolder pf;
    pf.writeIni(QStringLiteral("[Settings]\nLeft=1\n"));
    const QByteArray before = ReadAll(pf.ini());
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    {
        CardFixtures::FileSizeLimit limit(before.size() + 8);
        const SettingsBatch batch;
        for (int i = 0; i < 10; ++i)
            WriteSetting(QStringLiteral("ColumnWidth%1").arg(i), QString::number(1000 + i));
    }
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text,
              QStringLiteral("設定ファイルに書き込めませんでした。設定は保存されていません。\r") + pf.ini());
    EXPECT_EQ(ReadAll(pf.ini()), before);
    EXPECT_EQ(GetSetting(QStringLiteral("ColumnWidth0"), QStringLiteral("none")), QStringLiteral("none"));
    // Writes that go on failing add no message until one succeeds.
    {
        CardFixtures::FileSizeLimit limit(before.size() + 8);
        for (int i = 0; i < 3; ++i)
            WriteSetting(QStringLiteral("Top"), QStringLiteral("12345678901234567890"));
    }
    EXPECT_EQ(msg.count(), 1);
    EXPECT_EQ(ReadAll(pf.ini()), before);
    WriteSetting(QStringLiteral("Top"), QStringLiteral("5"));  // works again
    EXPECT_EQ(GetSetting(QStringLiteral("Top"), QString()), QStringLiteral("5"));
    msg.answer(Vb::OK);
    {
        CardFixtures::FileSizeLimit limit(before.size() + 8);
        WriteSetting(QStringLiteral("Top"), QStringLiteral("12345678901234567890"));
    }
    EXPECT_EQ(msg.count(), 2);
}
