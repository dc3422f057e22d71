/*
 * Keeps requested sounds in call order and plays nothing.
 */
#pragma once

#include "SoundPlayer.h"

#include <QList>

class FakeSoundPlayer final : public SoundPlayer
{
public:
    void play(Sound sound) override { played.append(sound); }

    QList<Sound> played;
};
