// The program's plugin libraries (the WAVE output and the page browser),
// loaded from the plugins/ folder beside the executable the first time one
// is needed, and kept loaded.
#pragma once

#include <QObject>
#include <QString>

namespace Plugins {

// The folder they are looked for in; tests may set another one.
QString Folder();
void SetFolderForTest(const QString& folder);

// The plugin's root object, or nullptr when the library is missing or not
// one of ours.
QObject* Instance(const QString& name);

template <class T>
T* Interface(const QString& name)
{
    return qobject_cast<T*>(Instance(name));
}

inline const QString WaveOutput = QStringLiteral("trelliswick_waveplayer");
inline const QString PageBrowser = QStringLiteral("trelliswick_pageview");

}  // namespace Plugins
