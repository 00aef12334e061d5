// Every modal message of the program goes through MsgBox: text, buttons and
// icon (the classic style values), title. Message texts keep a single
// carriage return as their line break; only the display turns it into a new
// line. Tests install a scripted responder in place of the dialog.
#pragma once

#include <QString>
#include <functional>

namespace Vb {
enum Style : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}  // namespace Vb

// The application title, shown where a message names no title of its own.
inline const QString AppTitle = QStringLiteral("Trelliswick");

// Shows a message and returns the answer (one of Vb::Answer).
int MsgBox(const QString& text, int style = Vb::OKOnly, const QString& title = AppTitle);

using MsgBoxHandler = std::function<int(const QString& text, int style, const QString& title)>;
// Installs the function that shows messages; returns the previous one.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);
