// Fixtures for the card codec tests: marked templates (every byte that a
// writer must leave alone carries a recognisable value), the fixed save time
// as BCD, and a way to make a file write fail even for root.
#pragma once

#include "core/General.h"
#include "core/MsgBox.h"
#include "tests/support/Scripted.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace CardFixtures {

// The clock of TestSupport::ServiceRecorder (2026/12/31 12:34:56) as the
// seven BCD bytes of the card files.
inline const QByteArray NowBcd("\x20\x26\x12\x31\x12\x34\x56", 7);
inline const QString NowText = QStringLiteral("2026/12/31 12:34:56");

// A template of size bytes where byte i holds 0x80 | (i * 7 % 127), never 0,
// except byte 8 (the end of the data type window), which is 0 as in the
// shipped templates.
inline QByteArray MarkedTemplate(int size)
{
    QByteArray t(size, '\0');
    for (int i = 0; i < size; ++i)
        t[i] = static_cast<char>(0x80 | (i * 7 % 127));
    t[8] = 0;
    return t;
}

inline void Put(QByteArray& buf, int pos, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        buf[pos + i] = bytes[i];
}

// bytes padded with 0 to width
inline QByteArray Field(const QByteArray& bytes, int width)
{
    QByteArray f = bytes.left(width);
    f.append(QByteArray(width - f.size(), '\0'));
    return f;
}

inline QByteArray Be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 3; i >= 0; --i) {
        b[i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
    return b;
}

// While it lives, files of this process cannot grow beyond limit bytes (the
// write fails with EFBIG instead of raising SIGXFSZ). Unlike permissions,
// this holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = old_;
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A codec test's program folder: the template templateName, marked, of
// size bytes (tmpl), written before each test, and the target file's path.
class CodecTest : public ::testing::Test {
protected:
    CodecTest(int size, const QString& templateName, const QString& targetName)
        : tmpl(MarkedTemplate(size)), target(pf.file(targetName)), templateName_(templateName)
    {
    }
    void SetUp() override { TestSupport::WriteAll(pf.file(templateName_), tmpl); }

    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    QByteArray tmpl;
    QString target;

private:
    QString templateName_;
};

// file with its data type replaced by type (written over the start, ended
// by 0 when shorter than the 12-byte window).
inline QByteArray WithDataType(QByteArray file, const QByteArray& type)
{
    Put(file, 0, type);
    if (type.size() < 12)
        file[type.size()] = 0;
    return file;
}

// Runs op, which is to fail, answering one message; checks that exactly
// that one message came, Critical, with text and title.
inline void ExpectFailsWithCritical(const std::function<bool()>& op, const QString& text, const QString& title)
{
    TestSupport::ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    EXPECT_FALSE(op());
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, text);
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(msg.last().title, title);
}

// Runs save while no file may grow beyond 4,096 bytes, and checks that the
// failed write is reported once (error 75, naming target), that
// General::PointFilePath stays empty, that target keeps what it held and
// that no temporary file is left beside it in folder.
inline void ExpectFailedWriteKeepsOldFile(const QString& target, const QString& folder, const QString& name,
                                          const std::function<bool()>& save)
{
    const QByteArray old = TestSupport::ReadAll(target);
    ExpectFailsWithCritical(
        [&] {
            FileSizeLimit limit(4096);
            return save();
        },
        target + QStringLiteral(" でファイルの書き込みエラーが発生しました。\rエラー番号：75"),
        QStringLiteral("ファイル書き込みエラー"));
    EXPECT_EQ(General::PointFilePath, QString());
    EXPECT_EQ(TestSupport::ReadAll(target), old);
    EXPECT_EQ(QDir(folder).entryList({name + QLatin1Char('*')}, QDir::Files | QDir::Hidden), QStringList{name});
}

}  // namespace CardFixtures
