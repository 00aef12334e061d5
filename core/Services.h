// Small injectable services: the clock, the error beep, starting outside
// programs and opening documents or addresses. Tests replace each one.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace Services {

// "Now" as the program sees it.
QDateTime Now();
void SetClock(std::function<QDateTime()> clock);  // empty = the real clock

// The system's error beep (refused keys).
void Beep();
void SetBeep(std::function<void()> beep);

// Starts a program detached with an argument list (never through a shell).
// Returns false when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments);
void SetLauncher(std::function<bool(const QString&, const QStringList&)> launcher);

// Opens a document, a web address or a mail address with the desktop's
// associated program.
bool OpenUrl(const QString& url);
void SetUrlOpener(std::function<bool(const QString&)> opener);

}  // namespace Services
