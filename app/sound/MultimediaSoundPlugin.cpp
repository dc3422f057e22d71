/*
 * Plugin side of the sound effects: createPlayer() hands out a new SoundEffectPlayer owned by the
 * given parent.
 */
#include "MultimediaSoundPlugin.h"

#include "SoundEffectPlayer.h"

MultimediaSoundPlugin::MultimediaSoundPlugin(QObject *parent)
    : QObject(parent)
{}

SoundEffectsPlugin::Player *MultimediaSoundPlugin::createPlayer(const Cues &cues, QObject *parent)
{
    return new SoundEffectPlayer(cues, parent);
}
