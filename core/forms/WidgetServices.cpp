#include "core/forms/WidgetServices.h"

#include "core/CardFile.h"
#include "core/MsgBox.h"
#include "core/Services.h"
#include "core/forms/WindowKit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {
QPointer<QWidget> g_parent;

int showMessage(const QString& text, int style, const QString& title)
{
    QMessageBox box(g_parent ? g_parent.data() : QApplication::activeWindow());
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setWindowTitle(title);
    switch (style & 0x70) {
    case Vb::Critical: box.setIcon(QMessageBox::Critical); break;
    case Vb::Question: box.setIcon(QMessageBox::Question); break;
    case Vb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Vb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton b; int answer; };
    std::vector<B> buttons;
    switch (style & 7) {
    case Vb::OKCancel: buttons = {{QMessageBox::Ok, Vb::OK}, {QMessageBox::Cancel, Vb::Cancel}}; break;
    case Vb::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, Vb::Abort}, {QMessageBox::Retry, Vb::Retry}, {QMessageBox::Ignore, Vb::Ignore}};
        break;
    case Vb::YesNoCancel:
        buttons = {{QMessageBox::Yes, Vb::Yes}, {QMessageBox::No, Vb::No}, {QMessageBox::Cancel, Vb::Cancel}};
        break;
    case Vb::YesNo: buttons = {{QMessageBox::Yes, Vb::Yes}, {QMessageBox::No, Vb::No}}; break;
    case Vb::RetryCancel: buttons = {{QMessageBox::Retry, Vb::Retry}, {QMessageBox::Cancel, Vb::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, Vb::OK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : buttons)
        all |= b.b;
    box.setStandardButtons(all);
    const size_t def = (style & Vb::DefaultButton3) ? 2 : (style & Vb::DefaultButton2) ? 1 : 0;
    if (def < buttons.size())
        box.setDefaultButton(buttons[def].b);
    const int r = box.exec();
    for (const B& b : buttons)
        if (r == b.b)
            return b.answer;
    // Closed by the title bar: the cancel-like answer.
    if (all & QMessageBox::Cancel)
        return Vb::Cancel;
    if ((style & 7) == Vb::YesNo)
        return Vb::No;
    return buttons.front().answer;
}
}  // namespace

namespace WidgetServices {

void InstallWaitCursor()
{
    General::SetCodecWaitCursor([](bool busy) {
        // Shown once however often the codecs ask (and never taken away
        // after the application has gone).
        static std::unique_ptr<WindowKit::WaitCursor>* shown = new std::unique_ptr<WindowKit::WaitCursor>;
        if (busy && !*shown)
            *shown = std::make_unique<WindowKit::WaitCursor>();
        else if (!busy)
            shown->reset();
    });
}

void Install()
{
    InstallWaitCursor();
    SetMsgBoxHandler(showMessage);
    Services::SetBeep([] { QApplication::beep(); });
    Services::SetUrlOpener([](const QString& url) {
        QUrl u = QUrl::fromUserInput(url);
        if (url.startsWith(QLatin1Char('/')))
            u = QUrl::fromLocalFile(url);
        return QDesktopServices::openUrl(u);
    });
}

void SetMessageParent(QWidget* parent) { g_parent = parent; }

}  // namespace WidgetServices
