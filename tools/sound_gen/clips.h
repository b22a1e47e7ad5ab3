// clips.h -- the game's sound clips: their file formats and the recipes that synthesise them.
#pragma once

#include "dsp.h"
#include "platform/sound_count.h"
#include "wav_file.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sound_gen {

struct ClipInfo {
    int id;
    int channels;
    int rate;
    int bits;
    double seconds;
    const char* event;
};

// Formats and lengths of sounds 1..platform::soundCount, index = id - 1.
const std::array<ClipInfo, platform::soundCount>& clipCatalogue();

// Renders clip `id` (1..platform::soundCount): synthesised, faded at both ends, levelled, still in floating point.
StereoBuffer renderClip(int id);

// The complete WAV file of clip `id`.
std::vector<std::uint8_t> clipFile(int id);

}  // namespace sound_gen
