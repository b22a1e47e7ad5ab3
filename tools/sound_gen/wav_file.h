// wav_file.h -- encoding of rendered clips as PCM WAV files (16- or 24-bit, mono or stereo, optional JUNK/iXML).
#pragma once

#include "dsp.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sound_gen {

struct WavFormat {
    int channels = 2;       // 1 = mono (the two sides are averaged), 2 = stereo
    int bitsPerSample = 16; // 16 or 24
    // When set, a JUNK chunk sits between "fmt " and "data" and an iXML chunk with this
    // text follows the data, as field recorders write them.
    bool recorderChunks = false;
    std::string ixml;
};

// Quantises the buffer (TPDF dither at 16 bit, fixed seed) and lays out the whole file.
std::vector<std::uint8_t> encodeWav(const StereoBuffer& buf, const WavFormat& format, std::uint64_t ditherSeed);

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace sound_gen
