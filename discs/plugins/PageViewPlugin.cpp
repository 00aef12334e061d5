// The page viewer's browser control over Qt WebEngine. Pages are file URLs;
// every file the page asks for is looked up the way the program finds disc
// files (letter case and "\" ignored), and a page that names no charset
// reads as Shift_JIS.
#include "discs/forms/PluginInterfaces.h"

#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

class FileResolver : public QWebEngineUrlRequestInterceptor {
public:
    FileResolver(std::function<QString(const QString&)> resolve, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), resolve_(std::move(resolve))
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (!url.isLocalFile() || !resolve_)
            return;
        const QString asked = url.toLocalFile();
        const QString found = resolve_(asked);
        if (!found.isEmpty() && found != asked) {
            QUrl to = QUrl::fromLocalFile(found);
            to.setFragment(url.fragment());
            to.setQuery(url.query());
            info.redirect(to);
        }
    }

private:
    std::function<QString(const QString&)> resolve_;
};

class PageBrowser : public IPageBrowser {
public:
    PageBrowser(QWidget* parent, std::function<QString(const QString&)> resolve)
        : view_(new QWebEngineView(parent)), profile_(new QWebEngineProfile)
    {
        profile_->setUrlRequestInterceptor(new FileResolver(std::move(resolve), profile_));
        profile_->settings()->setDefaultTextEncoding(QStringLiteral("Shift_JIS"));
        auto* page = new QWebEnginePage(profile_, view_);
        // The profile goes once the page (a child of the view) has gone.
        QObject::connect(page, &QObject::destroyed, profile_, &QObject::deleteLater);
        page->settings()->setDefaultTextEncoding(QStringLiteral("Shift_JIS"));
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        view_->setPage(page);
        view_->setObjectName(QStringLiteral("WebBrowser1"));
    }

    QWidget* widget() override { return view_; }
    void navigate(const QString& path) override { view_->load(QUrl::fromLocalFile(path)); }
    void goBack() override
    {
        if (view_->history()->canGoBack())
            view_->back();
    }

private:
    QWebEngineView* view_;
    QWebEngineProfile* profile_;
};

class PageBrowserPlugin : public QObject, public IPageBrowserPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TrelliswickPageBrowser_iid)
    Q_INTERFACES(IPageBrowserPlugin)

public:
    IPageBrowser* createBrowser(QWidget* parent, std::function<QString(const QString&)> resolve) override
    {
        return new PageBrowser(parent, std::move(resolve));
    }
};

}  // namespace

#include "PageViewPlugin.moc"
