#include "core/forms/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <dlfcn.h>

#include <system_error>

namespace Fonts {

const QString& GothicFamily()
{
    static const QString family = [] {
        const QStringList candidates = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                        QStringLiteral("IPAGothic"),     QStringLiteral("IPAexGothic"),
                                        QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                                        QStringLiteral("VL Gothic"),     QStringLiteral("TakaoGothic")};
        for (const QString& c : candidates)
            if (QFontDatabase::hasFamily(c))
                return c;
        return QString();
    }();
    return family;
}

QFont MsGothic(int pointSize)
{
    QFont f;
    if (!GothicFamily().isEmpty())
        f.setFamily(GothicFamily());
    f.setPointSize(pointSize);
    f.setStyleHint(QFont::TypeWriter);
    // Japanese and Latin text in this face needs no shaping (no ligatures,
    // no kerning, no marks to place): Qt then maps and measures characters
    // directly, which draws the same and costs a fraction.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void UseForApplication()
{
    if (GothicFamily().isEmpty())
        return;
    const int size = QApplication::font().pointSize();
    QApplication::setFont(MsGothic(size > 0 ? size : 9));
}

namespace {

// fontconfig is already loaded with Qt's GUI library; its initialisation is
// thread-safe and later calls find the configuration in place. Without the
// library (another font back end) there is nothing to prepare.
void loadFontConfiguration()
{
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
        init();
    dlclose(library);
}

// The font database's functions are thread-safe; the look-up fills it.
void lookUpFamily() { GothicFamily(); }

}  // namespace

StartUpWarmUp::StartUpWarmUp() { run(loadFontConfiguration); }

StartUpWarmUp::~StartUpWarmUp() { Finish(); }

void StartUpWarmUp::AfterApplication()
{
    Finish();
    if (QGuiApplication::instance())
        run(lookUpFamily);
}

void StartUpWarmUp::Finish()
{
    if (thread_.joinable())
        thread_.join();
}

void StartUpWarmUp::run(void (*work)())
{
    try {
        thread_ = std::thread(work);
    } catch (const std::system_error&) {
        // No thread to spare: the work is done when first needed.
    }
}

}  // namespace Fonts
