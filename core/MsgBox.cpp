/*
 * Passes each message to the installed handler, or answers with the default button when none is
 * set.
 */
#include "core/MsgBox.h"

namespace {
MsgBoxHandler& handler()
{
    static MsgBoxHandler h;
    return h;
}
}  // namespace

// The low three bits of style select the buttons: 292 & 7 is 4, YesNo, and its 256 bit makes the
// unattended answer No.
int MsgBox(const QString& text, int style, const QString& title)
{
    if (handler())
        return handler()(text, style, title.isEmpty() ? AppTitle : title);
    // No screen: the default button's answer.
    switch (style & 7) {
    case Vb::OKCancel:
        return (style & Vb::DefaultButton2) ? Vb::Cancel : Vb::OK;
    case Vb::YesNo:
        return (style & Vb::DefaultButton2) ? Vb::No : Vb::Yes;
    case Vb::YesNoCancel:
        return (style & Vb::DefaultButton3) ? Vb::Cancel : (style & Vb::DefaultButton2) ? Vb::No : Vb::Yes;
    default:
        return Vb::OK;
    }
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler h)
{
    MsgBoxHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}
