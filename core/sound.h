// sound.h -- the game's sounds go through here: a sound is heard only while the sound is on.
#pragma once

#include "core/asset_ids.h"
#include "core/game_state.h"
#include "platform/platform.h"

// Plays a sound while sounds are switched on (only the sound switch's own click bypasses it).
inline void playSoundIfOn(const GameState& g, SoundId sound) {
    if (g.soundOn == 1) platform::playSound(sound);
}
