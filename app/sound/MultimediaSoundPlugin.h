#pragma once

#include "SoundEffectsPlugin.h"

#include <QObject>

/// The plugin's entry: makes players that sound through Qt Multimedia.
class MultimediaSoundPlugin final : public QObject, public SoundEffectsPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundEffectsPlugin_iid)
    Q_INTERFACES(SoundEffectsPlugin)
    Q_DISABLE_COPY_MOVE(MultimediaSoundPlugin)

public:
    explicit MultimediaSoundPlugin(QObject *parent = nullptr);

    Player *createPlayer(const Cues &cues, QObject *parent) override;
};
