// The page viewer with the real browser plugin: a fixture page whose picture
// and link are spelt in another letter case than the files on the disc.
#include "core/Sjis.h"
#include "core/forms/Windows.h"
#include "discs/forms/Plugins.h"
#include "discs/forms/WWWForm.h"
#include "tests/support/Scripted.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

// QtWebEngine 6.4 trips AddressSanitizer's new/delete size check inside
// Chromium; leaks are not looked for in these tests at all.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0:detect_leaks=0"; }

namespace {

// A 1 x 1 PNG.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");

QString waitForTitle(QWidget* view, const QString& prefix, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QString title = view->property("title").toString();
        if (title.startsWith(prefix))
            return title;
    }
    return view->property("title").toString();
}

TEST(RealPageView, PicturesAndLinksInAnotherLetterCaseAreFound)
{
    TestSupport::ProgramFolder program;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Plugins::SetFolderForTest(QStringLiteral(TRELLIS_BIN_DIR "/plugins"));
    WWWForm::SetBrowserFactory({});
    RegisterPageViewer();

    const QString disc = program.file(QStringLiteral("DISC"));
    QDir().mkpath(disc + QStringLiteral("/IMG"));
    TestSupport::WriteAll(disc + QStringLiteral("/IMG/PIC.PNG"), kPng);
    // The menu page names "img\pic.png" and "Next.htm"; the page has no
    // charset, so its Shift_JIS title must read as such.
    TestSupport::WriteAll(disc + QStringLiteral("/SAM2.HTM"),
                          QByteArray("<html><head><title>start</title></head><body>"
                                     "<img id=p src=\"img/pic.png\"><a id=l href=\"Next.htm\">next</a>"
                                     "<script>var i=document.getElementById('p');"
                                     "function go(){document.title='pic '+i.naturalWidth;"
                                     "setTimeout(function(){location.href=document.getElementById('l').href;},50);}"
                                     "if(i.complete)go();else{i.onload=go;i.onerror=go;}</script></body></html>"));
    TestSupport::WriteAll(disc + QStringLiteral("/NEXT.HTM"),
                          QByteArray("<html><head><title>next ") + Sjis::Encode(QStringLiteral("東京")) +
                              QByteArray("</title></head><body>") +
                              Sjis::Encode(QStringLiteral("東京都の地点情報です。")) + QByteArray("</body></html>"));

    auto* w = dynamic_cast<WWWForm*>(Windows::Load(Windows::WWWForm));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->WebBrowser1->property("title").isValid()) << "the page browser plugin did not load";
    w->Navigate(disc + QStringLiteral("/sam2.htm"));
    Windows::Show(Windows::WWWForm);
    EXPECT_EQ(waitForTitle(w->WebBrowser1, QStringLiteral("pic"), 30000), QStringLiteral("pic 1"));
    EXPECT_EQ(waitForTitle(w->WebBrowser1, QStringLiteral("next"), 30000), QStringLiteral("next 東京"));

    Windows::Unload(Windows::WWWForm);
    QApplication::processEvents();
    Windows::Unregister(Windows::WWWForm);
    Plugins::SetFolderForTest(QString());
}

}  // namespace
