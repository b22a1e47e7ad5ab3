// wav_check.cpp -- checks the committed clips in assets/sounds: RIFF layout, format, length, levels, and that they are current.
#include "clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Each catalogue row drives one run of every parameterised test. SetUp reads the row's clip and
// parse walks its chunks, noting offsets into the bytes it keeps; the test bodies run only if that
// walk ends exactly at the end of the file. They then look chunks up by tag, read header fields
// with le and turn the data chunk into doubles with samples. The comparison with the generator
// sends its bytes through the same parse and samples. A separate test looks inside the recorder
// clip's extra chunks.
struct Expected {
    int id;
    int channels;
    int rate;
    int bits;
    double seconds;
};

// The game's sound catalogue.
constexpr Expected expectedClips[] = {
    {1, 2, 44100, 16, 0.37},  {2, 2, 44100, 16, 2.85},  {3, 2, 44100, 16, 0.81},  {4, 2, 44100, 16, 0.16},
    {5, 2, 44100, 16, 0.20},  {6, 2, 44100, 16, 0.20},  {7, 2, 44100, 16, 3.29},  {8, 2, 44100, 16, 1.39},
    {9, 2, 44100, 16, 0.59},  {10, 2, 44100, 16, 0.31}, {11, 2, 44100, 16, 0.06}, {12, 2, 44100, 16, 0.08},
    {13, 2, 44100, 16, 0.99}, {14, 2, 48000, 24, 2.09}, {15, 1, 44100, 16, 0.16}, {16, 1, 44100, 16, 0.37},
    {17, 2, 44100, 16, 0.23}, {18, 1, 48000, 24, 0.50},
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the sound instead of
// dumping the struct's bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << "sound " << e.id; }

constexpr int recorderClip = 17;  // the one clip with JUNK and iXML chunks

struct Chunk {
    std::string tag;
    std::size_t offset;  // of the body
    // As stored in the chunk header, so the pad byte after an odd-sized body is not counted.
    std::uint32_t size;
};

struct WavFile {
    std::vector<std::uint8_t> bytes;
    std::vector<Chunk> chunks;
    bool riffOk = false;

    // Reads n bytes, lowest first: 44 AC 00 00 gives 44100. n must not exceed 4, and a read past
    // the end throws through at().
    std::uint32_t le(std::size_t at, int n) const {
        std::uint32_t v = 0;
        for (int b = 0; b < n; ++b) v |= static_cast<std::uint32_t>(bytes.at(at + b)) << (8 * b);
        return v;
    }
    // Gives the first chunk with the tag, or null; the pointer holds only while chunks stays
    // unchanged.
    const Chunk* find(const std::string& tag) const {
        for (const auto& c : chunks)
            if (c.tag == tag) return &c;
        return nullptr;
    }
};

// A file that cannot be opened gives an empty vector, which parse then turns down as too short.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

WavFile parse(std::vector<std::uint8_t> bytes) {
    WavFile w{std::move(bytes), {}, false};
    const auto& b = w.bytes;
    // The RIFF size field leaves out the tag and itself, hence the 8 bytes less than the file.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || w.le(4, 4) != b.size() - 8)
        return w;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        Chunk c{std::string(b.begin() + at, b.begin() + at + 4), at + 8, w.le(at + 4, 4)};
        if (c.offset + c.size > b.size()) return w;
        w.chunks.push_back(c);
        // Bodies are padded to even length: one of 5 bytes at offset 20 puts the next header at
        // 26, not 25.
        at = c.offset + c.size + (c.size % 2);
    }
    // Fails on a few stray bytes at the end, and on a missing last pad byte, which leaves at one
    // past the size.
    w.riffOk = at == b.size();
    return w;
}

std::string clipPath(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "/%02d.wav", id);
    return std::string(QUARVEX_SOUND_DIR) + name;
}

// Sample values of the data chunk, as fractions of full scale.
std::vector<double> samples(const WavFile& w, int bits) {
    const Chunk* data = w.find("data");
    const int bytes = bits / 8;
    const double full = std::ldexp(1.0, bits - 1);
    std::vector<double> out;
    for (std::size_t at = data->offset; at + bytes <= data->offset + data->size; at += bytes) {
        // Shifting up puts the sample's sign bit in bit 31, and the signed shift back copies it
        // down: 16-bit FFFF becomes FFFF0000, then -1. A 24-bit sample moves by 8 bits in the same
        // way.
        auto v = static_cast<std::int32_t>(w.le(at, bytes) << (32 - bits)) >> (32 - bits);
        out.push_back(v / full);
    }
    return out;
}

class SoundClip : public ::testing::TestWithParam<Expected> {
protected:
    void SetUp() override {
        file = parse(readBytes(clipPath(GetParam().id)));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
        // complete chunk list.
        ASSERT_TRUE(file.riffOk) << clipPath(GetParam().id) << " is missing or not a well-formed RIFF/WAVE file";
    }
    WavFile file;
};

TEST_P(SoundClip, ChunksAreInTheirPlaces) {
    std::vector<std::string> tags;
    for (const auto& c : file.chunks) tags.push_back(c.tag);
    // The vectors compare in order, so a swapped or additional chunk fails too. The tag "fmt "
    // includes its trailing space.
    const std::vector<std::string> expected = GetParam().id == recorderClip
                                                  ? std::vector<std::string>{"fmt ", "JUNK", "data", "iXML"}
                                                  : std::vector<std::string>{"fmt ", "data"};
    EXPECT_EQ(tags, expected);
}

TEST_P(SoundClip, FormatAndLengthMatchTheCatalogue) {
    const Expected& e = GetParam();
    const Chunk* fmt = file.find("fmt ");
    ASSERT_NE(fmt, nullptr);
    ASSERT_EQ(fmt->size, 16u);
    const std::size_t f = fmt->offset;
    // Bytes in one frame of all channels: 2 channels at 16 bits give 4, 1 channel at 24 bits gives
    // 3.
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(e.channels * e.bits / 8);
    EXPECT_EQ(file.le(f, 2), 1u) << "format tag must be plain PCM";
    EXPECT_EQ(file.le(f + 2, 2), static_cast<std::uint32_t>(e.channels));
    EXPECT_EQ(file.le(f + 4, 4), static_cast<std::uint32_t>(e.rate));
    EXPECT_EQ(file.le(f + 8, 4), e.rate * blockAlign);
    EXPECT_EQ(file.le(f + 12, 2), blockAlign);
    EXPECT_EQ(file.le(f + 14, 2), static_cast<std::uint32_t>(e.bits));

    const Chunk* data = file.find("data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->size % blockAlign, 0u);
    const double seconds = static_cast<double>(data->size / blockAlign) / e.rate;
    // The tolerance is relative: 5% of the 0.06 s clip is only 3 ms.
    EXPECT_NEAR(seconds, e.seconds, 0.05 * e.seconds);
}

TEST_P(SoundClip, StartsAndEndsSilentWithPeakNearMinus3dB) {
    const auto s = samples(file, GetParam().bits);
    ASSERT_GE(s.size(), 8u);
    const int ch = GetParam().channels;
    for (int c = 0; c < ch; ++c) {
        // Samples are interleaved, so s[c] is channel c of the first frame and the index below is
        // its last. At 16 bits the limit lets through values up to 32 steps.
        EXPECT_LT(std::abs(s[c]), 1e-3) << "click at the start";
        EXPECT_LT(std::abs(s[s.size() - ch + c]), 1e-3) << "click at the end";
    }
    double peak = 0.0;
    for (double x : s) peak = std::max(peak, std::abs(x));
    // An all-zero clip gives minus infinity here and so fails the lower bound.
    const double peakDb = 20.0 * std::log10(peak);
    EXPECT_GT(peakDb, -6.0);
    EXPECT_LT(peakDb, -2.5);
}

TEST_P(SoundClip, IsWhatTheGeneratorMakesNow) {
    const Expected& e = GetParam();
    const WavFile fresh = parse(sound_gen::clipFile(e.id));
    // Must be fatal: the comparisons below walk both files with offsets and lengths taken from the
    // committed one.
    ASSERT_EQ(fresh.bytes.size(), file.bytes.size()) << "regenerate with quarvex-sound-gen";
    const Chunk* data = file.find("data");
    // Outside the samples the files are identical; inside, libm rounding may move a sample by a step.
    EXPECT_TRUE(std::equal(file.bytes.begin(), file.bytes.begin() + data->offset, fresh.bytes.begin()));
    EXPECT_TRUE(std::equal(file.bytes.begin() + data->offset + data->size, file.bytes.end(),
                           fresh.bytes.begin() + data->offset + data->size));
    const auto a = samples(file, e.bits);
    const auto b = samples(fresh, e.bits);
    const double step = std::ldexp(1.0, 1 - e.bits);
    double worst = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    // Differences are whole steps, so two pass and three fail; the extra half keeps the bound off
    // an exact step.
    EXPECT_LE(worst, 2.5 * step) << "regenerate with quarvex-sound-gen";
}

// The suffix gives each test a name by sound id, such as Id7, rather than by its position in the
// table.
INSTANTIATE_TEST_SUITE_P(Catalogue, SoundClip, ::testing::ValuesIn(expectedClips),
                         [](const auto& clip) { return "Id" + std::to_string(clip.param.id); });

TEST(RecorderClip, CarriesPaddedJunkAndWellFormedIxml) {
    const WavFile w = parse(readBytes(clipPath(recorderClip)));
    ASSERT_TRUE(w.riffOk);
    const Chunk* junk = w.find("JUNK");
    const Chunk* ixml = w.find("iXML");
    ASSERT_NE(junk, nullptr);
    ASSERT_NE(ixml, nullptr);
    EXPECT_EQ(junk->size % 2, 0u);
    EXPECT_TRUE(std::all_of(w.bytes.begin() + junk->offset, w.bytes.begin() + junk->offset + junk->size,
                            [](std::uint8_t x) { return x == 0; }));
    // Trailing newlines and NULs are stripped so that the closing tag can be tested as the very
    // end of the text.
    std::string text(w.bytes.begin() + ixml->offset, w.bytes.begin() + ixml->offset + ixml->size);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.pop_back();
    const auto open = text.find("<BWFXML>");
    ASSERT_NE(open, std::string::npos);
    // The root element may come first or follow an XML declaration; rfind with position 0 tests
    // only the start of the text.
    EXPECT_TRUE(text.rfind("<?xml", 0) == 0 || open == 0);
    EXPECT_TRUE(text.ends_with("</BWFXML>"));
    EXPECT_NE(text.find("<PROJECT>Quarvex</PROJECT>"), std::string::npos);
}

}  // namespace
