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

// The page browser draws through OpenGL contexts shared with one global
// context, which must exist before the browser library is loaded. It is
// made here, the first time the browser is needed, and not at start-up,
// where it would load the OpenGL driver into every start of the program.
void ShareOpenGLContexts();

inline const QString WaveOutput = QStringLiteral("trelliswick_waveplayer");
inline const QString PageBrowser = QStringLiteral("trelliswick_pageview");

}  // namespace Plugins
