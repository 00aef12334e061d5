/*
 * Connects the program's GUI-free services to Qt widgets: message boxes, beep, wait cursor,
 * opening of documents, fonts, icon and Japanese texts. Install() does the wiring once a
 * QApplication exists; from then on the rest of the program reaches this code through the handlers
 * it registered. A message passes through showMessage, which decodes a Visual Basic style number
 * into icon, buttons and default button, runs the box and translates the pressed button back into
 * a Vb answer. The only state shared between calls is the parent window for messages, the codecs'
 * wait cursor and the installed translator.
 */
#include "core/forms/WidgetServices.h"

#include "core/CardFile.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "core/forms/Fonts.h"
#include "core/forms/WindowKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {
// Does not own the window and turns null when it is deleted; message boxes then go over the active
// window instead.
QPointer<QWidget> g_parent;

// The Japanese captions of the standard buttons, as the program's own
// dialogs write them.
QString buttonText(QMessageBox::StandardButton b)
{
    // Covers the buttons showMessage offers. A button added there without a case here would get an
    // empty caption.
    switch (b) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Cancel: return QStringLiteral("キャンセル");
    case QMessageBox::Yes: return QStringLiteral("はい(&Y)");
    case QMessageBox::No: return QStringLiteral("いいえ(&N)");
    case QMessageBox::Abort: return QStringLiteral("中止(&A)");
    case QMessageBox::Retry: return QStringLiteral("再試行(&R)");
    case QMessageBox::Ignore: return QStringLiteral("無視(&I)");
    default: return {};
    }
}

// The message's lines keep their own breaks: the text gets the width of its
// widest line, as far as the screen allows (the box's own limit).
void fitLines(QMessageBox& box, const QString& shown)
{
    // This is the name QMessageBox gives its text label internally. Should it not be found, the
    // box keeps Qt's own line wrapping.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics fm(label->font());
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int sw = screen ? screen->availableGeometry().width() : 1024;
    const int boxLimit = sw <= 1024 ? sw : std::min(sw - 480, 1000);
    // The 150 leaves room for the icon and margins beside the text. On a screen 1920 wide the
    // limit is min(1440, 1000) = 1000, so the label is forced to 850 at most; at 1280 it is 800
    // and 650. Longer lines wrap.
    label->setMinimumWidth(std::min(widest + fm.averageCharWidth(), boxLimit - 150));
}

int showMessage(const QString& text, int style, const QString& title)
{
    QMessageBox box(g_parent ? g_parent.data() : QApplication::activeWindow());
    QString shown = text;
    // The pairs go first: replacing single \r first would turn each \r\n into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Keeps Qt from reading angle brackets in a message, such as a file name's, as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    box.setWindowTitle(title);
    // The style packs several choices into one number: bits 0x70 pick the icon, the low three bits
    // the button set, and higher bits the default button.
    switch (style & 0x70) {
    case Vb::Critical: box.setIcon(QMessageBox::Critical); break;
    case Vb::Question: box.setIcon(QMessageBox::Question); break;
    case Vb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Vb::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Pairs each Qt button with the answer the caller expects. The order of the list matters: the
    // default button is picked by its position, and the first entry is the last-resort answer.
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
    for (const B& b : buttons)
        box.button(b.b)->setText(buttonText(b.b));
    fitLines(box, shown);
    // Positions count from 0, so DefaultButton2 on a Yes/No box selects No. A position past the
    // end, such as the third of two buttons, leaves the default to Qt.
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
    // Left for the sets with neither Cancel nor Yes/No: OK alone answers OK, and
    // Abort/Retry/Ignore answers Abort.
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
        // Requests are not counted: after two busy calls, a single call with false takes the
        // cursor away.
        if (busy && !*shown)
            *shown = std::make_unique<WindowKit::WaitCursor>();
        else if (!busy)
            shown->reset();
    });
}

bool InstallTranslations()
{
    // Set only after a successful load, so a failed call can be repeated, while a repeated
    // successful one does not install the texts twice.
    static QTranslator* qtTexts = nullptr;
    if (qtTexts)
        return true;
    // Qt's own widgets that follow the default locale speak Japanese too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qtTexts = t;
    return true;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // The sizes a title bar, a task bar and a window switcher draw; the
    // larger pictures are for the desktop's icon theme only (FileTypes).
    for (const int size : {16, 32, 48, 64}) {
        // Sizes without a picture are skipped. With none at all the icon stays null, and Install
        // leaves the application's icon alone.
        const QString file = Paths::Resolve(Paths::AppPath(), QStringLiteral("trelliswick-%1.png").arg(size));
        if (QFileInfo(file).isFile())
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

int ShowMessage(const QString& text, int style, const QString& title) { return showMessage(text, style, title); }

void Install()
{
    InstallTranslations();
    if (const QIcon icon = ProgramIcon(); !icon.isNull())
        QApplication::setWindowIcon(icon);
    Fonts::UseForApplication();
    InstallWaitCursor();
    SetMsgBoxHandler(showMessage);
    Services::SetBeep([] { QApplication::beep(); });
    Services::SetUrlOpener([](const QString& url) {
        QUrl u = QUrl::fromUserInput(url);
        // A text with a leading slash is a file path, so a '#' or '?' in it stays part of the file
        // name instead of starting a URL fragment or query.
        if (url.startsWith(QLatin1Char('/')))
            u = QUrl::fromLocalFile(url);
        return QDesktopServices::openUrl(u);
    });
}

void SetMessageParent(QWidget* parent) { g_parent = parent; }

}  // namespace WidgetServices
