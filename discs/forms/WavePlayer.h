// WAVE playback as the viewers use it: close, open a file, rewind, play, and
// a done signal when the sound has ended. The real player comes from the
// WAVE output plugin; tests install a factory of their own.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class IWaveOutput;

class WavePlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // Closes the device and lets go of its file; harmless when none is open.
    virtual void close() = 0;
    virtual bool open(const QString& path) = 0;
    virtual void rewind() = 0;
    // Returns at once; done follows when the sound has ended.
    virtual void play() = 0;

Q_SIGNALS:
    void done();
};

using WavePlayerFactory = std::function<WavePlayer*(QObject* parent)>;

// Installs the factory that CreateWavePlayer uses; empty gives the real one.
void SetWavePlayerFactory(WavePlayerFactory factory);
WavePlayer* CreateWavePlayer(QObject* parent);

// The real player over the plugin's output. Without the plugin every call
// does nothing and no sound is reported done.
class PluginWavePlayer : public WavePlayer {
    Q_OBJECT

public:
    explicit PluginWavePlayer(QObject* parent = nullptr);
    ~PluginWavePlayer() override;
    bool available() const { return output_ != nullptr; }
    void close() override;
    bool open(const QString& path) override;
    void rewind() override;
    void play() override;

private:
    std::unique_ptr<IWaveOutput> output_;
};
