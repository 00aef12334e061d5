/*
 * The choice of player is made afresh at each creation, so a newly installed factory affects only
 * players made later. The plugin-backed player owns one output and forwards to it; without an
 * output, open returns false and the other calls do nothing.
 */
#include "discs/forms/WavePlayer.h"

#include "discs/forms/PluginInterfaces.h"
#include "discs/forms/Plugins.h"

#include <QPointer>

namespace {
WavePlayerFactory& factory()
{
    static WavePlayerFactory f;
    return f;
}
}  // namespace

void SetWavePlayerFactory(WavePlayerFactory f) { factory() = std::move(f); }

WavePlayer* CreateWavePlayer(QObject* parent)
{
    if (factory())
        return factory()(parent);
    return new PluginWavePlayer(parent);
}

PluginWavePlayer::PluginWavePlayer(QObject* parent) : WavePlayer(parent)
{
    if (auto* plugin = Plugins::Interface<IWaveOutputPlugin>(Plugins::WaveOutput)) {
        output_.reset(plugin->createOutput());
        // Goes null when the player is destroyed, so a done that arrives late is dropped.
        QPointer<PluginWavePlayer> self(this);
        // The output reports its end from inside its own signal: hand it on
        // afterwards, so that a handler may close or replace the sound.
        output_->setDoneHandler([self] {
            QMetaObject::invokeMethod(
                self, [self] { if (self) Q_EMIT self->done(); }, Qt::QueuedConnection);
        });
    }
}

// Defined here, where IWaveOutput is complete, because unique_ptr needs the full type to delete
// the output.
PluginWavePlayer::~PluginWavePlayer() = default;

void PluginWavePlayer::close()
{
    if (output_)
        output_->close();
}

bool PluginWavePlayer::open(const QString& path) { return output_ && output_->open(path); }

void PluginWavePlayer::rewind()
{
    if (output_)
        output_->rewind();
}

void PluginWavePlayer::play()
{
    if (output_)
        output_->play();
}
