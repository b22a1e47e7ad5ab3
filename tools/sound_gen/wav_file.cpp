// wav_file.cpp -- the PCM WAV encoder of the sound generator: quantising, chunk layout, file output.
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace sound_gen {

namespace {

// Turns a floating-point buffer into the bytes of a WAV file in memory, and writes such bytes to
// disk as a separate step. Samples are quantised and interleaved into the data chunk; the chunks
// are gathered in one body, and the RIFF header goes in front once the body's size is known.
// Numbers pass through one little-endian writer, so the result does not depend on the byte order
// of the machine.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) out.push_back(static_cast<std::uint8_t>((value >> (8 * b)) & 0xFF));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(tag[k]));
}

void putChunk(std::vector<std::uint8_t>& out, const char* tag, const std::vector<std::uint8_t>& body) {
    putTag(out, tag);
    // The stored size leaves out the padding byte added below, as readers expect.
    putLe(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);  // RIFF chunks are word aligned
}

std::vector<std::uint8_t> samplesOf(const StereoBuffer& buf, const WavFormat& format, std::uint64_t ditherSeed) {
    const int bytes = format.bitsPerSample / 8;
    const double full = std::ldexp(1.0, format.bitsPerSample - 1);
    const auto maxCode = static_cast<long>(full) - 1;
    Noise dither(ditherSeed);
    const bool useDither = format.bitsPerSample == 16;
    std::vector<std::uint8_t> out;
    out.reserve(buf.frames() * static_cast<std::size_t>(format.channels * bytes));
    auto emit = [&](double x) {
        double scaled = x * full;
        // Two draws from [-1, 1), summed and halved, give triangular noise of up to one step
        // either way. The draws follow sample order, so changing that order changes the file's
        // bytes.
        if (useDither) scaled += 0.5 * (dither.white() + dither.white());
        // Full scale has no positive code: at 16 bits 1.0 scales to 32768 and is held at 32767,
        // while -32768 is allowed.
        const long code = std::clamp(std::lround(scaled), -maxCode - 1, maxCode);
        // The conversion wraps negative codes, so their low bytes are two's complement: -2 at 16
        // bits is written as FE FF.
        putLe(out, static_cast<std::uint32_t>(code), bytes);
    };
    for (std::size_t i = 0; i < buf.frames(); ++i) {
        if (format.channels == 1) {
            emit(0.5 * (buf.left[i] + buf.right[i]));
        } else {
            emit(buf.left[i]);
            emit(buf.right[i]);
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const StereoBuffer& buf, const WavFormat& format, std::uint64_t ditherSeed) {
    // Checked before any arithmetic, because the quantiser handles every channel count other than
    // 1 as stereo.
    if ((format.channels != 1 && format.channels != 2) || (format.bitsPerSample != 16 && format.bitsPerSample != 24))
        throw std::invalid_argument("unsupported WAV layout");

    const auto blockAlign = static_cast<std::uint32_t>(format.channels * format.bitsPerSample / 8);
    std::vector<std::uint8_t> fmt;
    putLe(fmt, 1, 2);  // WAVE_FORMAT_PCM
    putLe(fmt, static_cast<std::uint32_t>(format.channels), 2);
    putLe(fmt, static_cast<std::uint32_t>(buf.rate), 4);
    putLe(fmt, static_cast<std::uint32_t>(buf.rate) * blockAlign, 4);
    putLe(fmt, blockAlign, 2);
    putLe(fmt, static_cast<std::uint32_t>(format.bitsPerSample), 2);

    std::vector<std::uint8_t> body;
    putTag(body, "WAVE");
    putChunk(body, "fmt ", fmt);
    if (format.recorderChunks) putChunk(body, "JUNK", std::vector<std::uint8_t>(28, 0));
    putChunk(body, "data", samplesOf(buf, format, ditherSeed));
    if (format.recorderChunks) putChunk(body, "iXML", {format.ixml.begin(), format.ixml.end()});

    std::vector<std::uint8_t> file;
    putTag(file, "RIFF");
    // The body already begins with the WAVE tag, so its size is the file length minus 8. Without
    // recorder chunks, 8 bytes of samples give 44 here and a file of 52 bytes.
    putLe(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write then does nothing, so this
    // check covers both.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sound_gen
