/*
 * Loads plugin libraries by name and hands out their root objects. Loaders are kept by full path,
 * so a changed folder gets loaders of its own.
 */
#include "discs/forms/Plugins.h"

#include <QCoreApplication>
#include <QHash>
#include <QPluginLoader>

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

QObject* Instance(const QString& name)
{
    static QHash<QString, QPluginLoader*> loaders;
    const QString path = Folder() + QLatin1Char('/') + name + QStringLiteral(".so");
    // An unknown path gets a null entry, and the reference lets the new loader be stored straight
    // into it.
    QPluginLoader*& loader = loaders[path];
    if (!loader)
        loader = new QPluginLoader(path);  // kept for the program's life
    return loader->instance();
}

}  // namespace Plugins
