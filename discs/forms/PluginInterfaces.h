// The interfaces between the program and its two plugin libraries: the WAVE
// output (Qt Multimedia) and the page browser (Qt WebEngine). Header only,
// so that a plugin links nothing of the program.
#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>

#include <functional>

// Plays one WAVE file at a time.
class IWaveOutput {
public:
    virtual ~IWaveOutput() = default;
    // Closes the device and lets go of its file; harmless when none is open.
    virtual void close() = 0;
    // Opens the device on a file.
    virtual bool open(const QString& path) = 0;
    // Moves to the start of the sound.
    virtual void rewind() = 0;
    // Starts playing and returns at once; done runs when the sound has ended.
    virtual void play() = 0;
    virtual void setDoneHandler(std::function<void()> done) = 0;
};

class IWaveOutputPlugin {
public:
    virtual ~IWaveOutputPlugin() = default;
    virtual IWaveOutput* createOutput() = 0;
};

// A browser control: shows file pages, with its own history.
class IPageBrowser {
public:
    virtual ~IPageBrowser() = default;
    virtual QWidget* widget() = 0;
    // Shows the page at a file path.
    virtual void navigate(const QString& path) = 0;
    // The previous page of the history; nothing without one.
    virtual void goBack() = 0;
};

class IPageBrowserPlugin {
public:
    virtual ~IPageBrowserPlugin() = default;
    // resolve turns a file path the page asks for into the file that exists
    // (letter case and "\" ignored).
    virtual IPageBrowser* createBrowser(QWidget* parent, std::function<QString(const QString&)> resolve) = 0;
};

#define TrelliswickWaveOutput_iid "org.trelliswick.WaveOutput/1.0"
#define TrelliswickPageBrowser_iid "org.trelliswick.PageBrowser/1.0"
Q_DECLARE_INTERFACE(IWaveOutputPlugin, TrelliswickWaveOutput_iid)
Q_DECLARE_INTERFACE(IPageBrowserPlugin, TrelliswickPageBrowser_iid)
