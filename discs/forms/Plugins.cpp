#include "discs/forms/Plugins.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QOpenGLContext>
#include <QPluginLoader>

QT_BEGIN_NAMESPACE
// QtGui's own setter of the context every other one shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace Plugins {

namespace {
QString& folderOverride()
{
    static QString f;
    return f;
}
}  // namespace

QString Folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
}

void SetFolderForTest(const QString& folder) { folderOverride() = folder; }

void ShareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // As QGuiApplication makes it when Qt::AA_ShareOpenGLContexts is set
    // before it starts: in the default format, kept whether or not the
    // driver gives a context (the browser then draws without one).
    static QOpenGLContext* shared = nullptr;
    shared = new QOpenGLContext;
    shared->setFormat(QSurfaceFormat::defaultFormat());
    shared->create();
    qt_gl_set_global_share_context(shared);
    qAddPostRoutine([] {
        if (QOpenGLContext::globalShareContext() == shared)
            qt_gl_set_global_share_context(nullptr);
        delete shared;
        shared = nullptr;
    });
    // Widgets that draw through OpenGL look at the attribute. Qt warns that
    // it belongs before the application starts, which is what is avoided
    // here on purpose: that one warning is kept off the output.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text.contains(QLatin1String("AA_ShareOpenGLContexts")))
            return;
        if (previous)
            previous(type, context, text);
    });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
}

QObject* Instance(const QString& name)
{
    static QHash<QString, QPluginLoader*> loaders;
    const QString path = Folder() + QLatin1Char('/') + name + QStringLiteral(".so");
    QPluginLoader*& loader = loaders[path];
    if (!loader)
        loader = new QPluginLoader(path);  // kept for the program's life
    return loader->instance();
}

}  // namespace Plugins
