// Test seams: a scripted message-box responder that records each message and
// answers from a queue (an unexpected message fails the test), a fixed clock,
// a recording launcher and beep, and a temporary program folder.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace TestSupport {

struct Message {
    QString text;
    int style = 0;
    QString title;
};

class ScriptedMsgBox {
public:
    ScriptedMsgBox();
    ~ScriptedMsgBox();
    ScriptedMsgBox(const ScriptedMsgBox&) = delete;
    ScriptedMsgBox& operator=(const ScriptedMsgBox&) = delete;

    // Queues the answer to the next message.
    ScriptedMsgBox& answer(int a)
    {
        answers_.push_back(a);
        return *this;
    }
    const std::vector<Message>& messages() const { return messages_; }
    int count() const { return static_cast<int>(messages_.size()); }
    const Message& last() const { return messages_.back(); }
    void clear() { messages_.clear(); }
    // Runs as each message arrives, before it is answered (to look at the
    // program's state while the box would be up).
    std::function<void(const Message&)> whileShown;
    // Fails the test when answers were queued and never used.
    void expectAllUsed() const { EXPECT_TRUE(answers_.empty()) << answers_.size() << " answers unused"; }

private:
    std::deque<int> answers_;
    std::vector<Message> messages_;
};

// Records programs started and addresses opened; counts beeps; fixes the clock.
class ServiceRecorder {
public:
    ServiceRecorder();
    ~ServiceRecorder();
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> starts;
    QStringList urls;
    int beeps = 0;
    void setNow(const QDateTime& t) { now_ = t; }

private:
    QDateTime now_;
};

// A temporary program folder with IniFilePath set inside it and the shipped
// data (card templates, system folder) copied in.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withData = true);
    ~ProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    QString ini() const { return file(QStringLiteral("Marrowfen.INI")); }
    void writeIni(const QString& content) const;

private:
    QTemporaryDir dir_;
    QString oldCwd_;
};

QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& data);

class Environment : public ::testing::Environment {
public:
    void SetUp() override;
};

}  // namespace TestSupport
