// startup_bench.cpp -- how long the real platform takes from its start to the first frame shown,
// with 387 made-up pictures of the catalogue's sizes and the game's 18 sounds, and the frame rate
// the pacing gives. Prints the figures.
#include <png.h>
#include <sched.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sound_count.h"

namespace bench {
namespace {

// One row covers the ids from first to last, both included, all at one size: {102, 126, ...}
// stands for 25 pictures. Ids between two rows, such as 138, get no picture.
struct Size {
    int first, last, width, height;
};
// The pixel sizes of the game's pictures, by id range (labels at a typical size).
constexpr Size catalogue[] = {
    {101, 101, 29, 29},     {102, 126, 1120, 83},   {127, 127, 53, 49},     {128, 137, 1120, 716},
    {139, 140, 50, 50},     {141, 141, 20, 20},     {142, 142, 50, 50},     {143, 169, 70, 62},
    {170, 170, 50, 51},     {171, 194, 170, 104},   {195, 216, 300, 97},    {217, 217, 198, 30},
    {218, 218, 1031, 114},  {219, 219, 46, 49},     {220, 225, 250, 75},    {226, 226, 60, 64},
    {227, 286, 150, 45},    {287, 297, 220, 70},    {298, 298, 116, 84},    {299, 299, 32, 32},
    {300, 300, 299, 60},    {302, 302, 48, 48},     {303, 304, 10, 6},      {305, 305, 10, 2},
    {307, 322, 60, 53},     {323, 334, 109, 66},    {335, 335, 2, 2},       {337, 384, 120, 45},
    {391, 391, 1, 40},      {1001, 1016, 48, 48},   {2001, 2005, 450, 640}, {2011, 2015, 450, 640},
    {2021, 2025, 450, 640}, {2031, 2035, 450, 640}, {2041, 2045, 450, 640}, {2051, 2055, 450, 640},
    {3000, 3009, 50, 110},  {5001, 5016, 48, 48},   {6001, 6036, 90, 219},  {7001, 7006, 40, 40},
};

// Soft gradients with round shapes and a little grain: compresses about as painted art does.
std::vector<uint8_t> makePicture(int width, int height, int seed) {
    // Four bytes a pixel with no padding between rows, which the row stride of 0 passed to libpng
    // below relies on.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    // The generator's state must never be 0, or every later value would be 0 too. The start
    // depends on the seed alone, so an id gives the same picture in every run.
    uint32_t noise = 2463534242u + static_cast<uint32_t>(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            const int dx = x - width / 2, dy = y - height / 3;
            // The disc's squared radius is a sixth of the picture's area: at 40 x 40 it is 266, a
            // radius of about 16 around (20, 13), so the top of the disc is cut off.
            const bool inside = dx * dx + dy * dy < width * height / 6;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // The seed shifts the gradient so that pictures differ, and the mask wraps it: seed
            // 101 adds 707, so red starts at 195 on the left, climbs to 255 and goes on from 0.
            p[0] = static_cast<uint8_t>((x * 255 / width + seed * 7 + (noise & 3)) & 0xFF);
            p[1] = static_cast<uint8_t>((y * 255 / height + (inside ? 90 : 0) + ((noise >> 2) & 3)) & 0xFF);
            p[2] = static_cast<uint8_t>(inside ? 200 : 60);
            // The first three columns and rows are fully transparent, so each picture has real
            // alpha; one only 2 pixels high is transparent throughout.
            p[3] = static_cast<uint8_t>(x < 3 || y < 3 ? 0 : 255);
        }
    png_image image;
    // libpng's simplified API wants the structure zeroed, its opaque pointer above all, before the
    // version is set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second one writes the file and
    // sets size to the bytes used, to which the vector is then cut.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> png(size);
    png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr);
    png.resize(size);
    return png;
}

}  // namespace
}  // namespace bench

using namespace bench;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: quarvex-startup-bench SOUNDS_DIR [CORES]\n");
        return 2;
    }
    // Everything made or read from here to the start of the clock stays out of the figures;
    // encoding the PNGs is slow work that the game itself does not do.
    std::vector<std::pair<int, std::vector<uint8_t>>> pictures;
    size_t bytes = 0;
    for (const Size& s : catalogue)
        for (int id = s.first; id <= s.last; ++id) {
            pictures.emplace_back(id, makePicture(s.width, s.height, id));
            bytes += pictures.back().second.size();
        }
    const std::vector<uint8_t> icon = makePicture(800, 735, 1);
    // Indexed by sound id, which starts at 1, so entry 0 stays empty.
    std::vector<std::vector<uint8_t>> sounds(platform::soundCount + 1);
    for (int id = 1; id <= platform::soundCount; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.wav", id);
        std::ifstream in(std::string(argv[1]) + name, std::ios::binary);
        // A file that cannot be opened leaves its entry empty, and the sound is then loaded with a
        // size of 0.
        sounds[id].assign(std::istreambuf_iterator<char>(in), {});
    }
    std::printf("bench: %zu pictures, %.1f MB of PNG\n", pictures.size(), static_cast<double>(bytes) / 1e6);
    if (argc == 3) {
        // From here on (the platform's threads and the renderer's too) only the first CORES cores.
        cpu_set_t allowed, chosen;
        CPU_ZERO(&chosen);
        sched_getaffinity(0, sizeof allowed, &allowed);
        // Picks among the cores the process may already use: with 2, 3 and 6 allowed and CORES 2,
        // it takes 2 and 3.
        for (int cpu = 0, left = std::atoi(argv[2]); cpu < CPU_SETSIZE && left > 0; ++cpu)
            if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &chosen), --left;
        // Has to come before startServices, since new threads inherit the mask of the thread that
        // creates them.
        sched_setaffinity(0, sizeof chosen, &chosen);
        std::printf("bench: on %d cores\n", CPU_COUNT(&chosen));
    }

    const auto start = std::chrono::steady_clock::now();
    platform::startServices();
    platform::startSubsystems();
    platform::createMainWindow(1, 1037, 677, " Quarvex 1.0");
    platform::setWindowTopmost(1, true);
    platform::createDrawingSurface(1037, 677);
    for (int id = 1; id <= platform::soundCount; ++id) platform::loadSoundFromMemory(id, sounds[id].data(), sounds[id].size());
    // The sources point into the vectors of pictures, which is not changed again and lives until
    // main returns.
    std::vector<platform::SpriteSource> sources;
    for (const auto& [id, png] : pictures) sources.push_back({png.data(), png.size()});
    platform::prepareSprites(sources.data(), sources.size());  // as the game's catalogue does
    for (const auto& [id, png] : pictures) platform::loadSpriteFromMemory(id, png.data(), png.size());
    platform::setWindowIcon(icon.data(), icon.size());
    const auto queued = std::chrono::steady_clock::now();
    platform::pollWindowEvent();
    platform::clearSurface(100, 74, 70);
    const auto cleared = std::chrono::steady_clock::now();
    // The 1120 x 716 picture is centred on the 1037 x 677 surface: (1037 - 1120) / 2 is -41.5 and
    // (677 - 716) / 2 is -19.5, so it covers every edge.
    platform::drawSpriteOpaque(128, -42, -20);
    for (int id = 2001; id <= 2005; ++id) platform::drawSprite(id, 300, 10, 200);
    platform::drawSpriteOpaque(101, 500, 300);
    const auto drawn = std::chrono::steady_clock::now();
    platform::presentFrame();
    const auto shown = std::chrono::steady_clock::now();
    // Each figure counts from the common start, not from the step before: cleared minus queued is
    // what the poll and the clear took.
    auto ms = [&](auto t) { return std::chrono::duration<double, std::milli>(t - start).count(); };
    std::printf("bench: pictures queued %.0f ms, cleared %.0f ms, drawn %.0f ms, first frame shown %.0f ms\n",
                ms(queued), ms(cleared), ms(drawn), ms(shown));

    // The pacing: presents must come no faster than the display's refresh.
    const int frames = 120;
    // A second clock, so that the first frame's loading does not lower the frame rate.
    const auto paced = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        platform::pollWindowEvent();
        platform::clearSurface(100, 74, 70);
        // Both pictures of this loop were already drawn in the first frame, so their first use is
        // not timed here.
        platform::drawSpriteOpaque(128, -42, -20);
        platform::drawSprite(2005, 300, 10, 255);
        platform::presentFrame();
    }
    // Read before shutDown, which stays out of the rate; at 60 frames a second the 120 frames take
    // about 2 s.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - paced).count();
    std::printf("bench: %d frames in %.2f s, %.1f frames per second\n", frames, seconds, frames / seconds);
    platform::shutDown();
    return 0;
}
