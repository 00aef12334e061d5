// The WAVE output over Qt Multimedia: a QMediaPlayer with a QAudioOutput.
// Debian's Qt 6.4 plays through GStreamer, which also plays to the end on a
// machine without a sound card (silently); its FFmpeg backend is not used.
#include "discs/forms/PluginInterfaces.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <memory>

namespace {

class WaveOutput : public IWaveOutput {
public:
    WaveOutput()
    {
        player_.setAudioOutput(&audio_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia && done_)
                done_();
        });
    }

    void close() override
    {
        player_.stop();
        player_.setSource(QUrl());
    }
    bool open(const QString& path) override
    {
        player_.setSource(QUrl::fromLocalFile(path));
        return player_.error() == QMediaPlayer::NoError;
    }
    void rewind() override { player_.setPosition(0); }
    void play() override { player_.play(); }
    void setDoneHandler(std::function<void()> done) override { done_ = std::move(done); }

private:
    QMediaPlayer player_;
    QAudioOutput audio_;
    std::function<void()> done_;
};

class WaveOutputPlugin : public QObject, public IWaveOutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TrelliswickWaveOutput_iid)
    Q_INTERFACES(IWaveOutputPlugin)

public:
    WaveOutputPlugin()
    {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    IWaveOutput* createOutput() override { return new WaveOutput; }
};

}  // namespace

#include "WavePlayerPlugin.moc"
