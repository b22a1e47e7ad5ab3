// bench.cpp -- speed and memory figures of the game on the scripted platform, as medians:
// start-up to the first presented frame, one frame of logic and draw submission, level loads,
// undo, a custom-level load with its restart, heap allocations per frame, peak memory.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/embedded.h"
#include "game/game.h"
#include "core/history.h"
#include "core/level.h"
#include "platform/common/picture_cache.h"
#include "platform/common/png_decode.h"
#include "platform/sim/sim_platform.h"
#include "sim/sim_script.h"

// Every heap allocation of the process is counted, to show that a frame makes none.
std::atomic<long> allocations{0};
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs fn `repeats` times and returns the median duration in microseconds.
double timeMedian(int repeats, const std::function<void()>& fn) {
    std::vector<double> samples;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = Clock::now();
        fn();
        samples.push_back(microseconds(Clock::now() - t0));
    }
    return median(samples);
}

struct Session {
    std::ostringstream out, err;
    SimSession sim{out, err};
    GameState& g() { return sim.state(); }
    void run(const std::string& script) {
        if (!sim.runText(script)) {
            std::fprintf(stderr, "bench: script failed: %s\n", err.str().c_str());
            std::exit(2);
        }
    }
};

// Frame cost of a situation: median over many frames of runFrame, with allocations counted.
void benchFrames(const char* name, Session& s, int frames) {
    std::vector<double> samples;
    for (int i = 0; i < 200; ++i) runFrame(s.g());  // settle slides and fades
    const long before = allocations.load();
    for (int i = 0; i < frames; ++i) {
        sim::beginFrame();
        const auto t0 = Clock::now();
        runFrame(s.g());
        samples.push_back(microseconds(Clock::now() - t0));
    }
    const double perFrame = static_cast<double>(allocations.load() - before) / frames;
    std::printf("frame, %-22s %8.2f us   heap allocations per frame %.3f\n", name, median(samples), perFrame);
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace
}  // namespace bench

using namespace bench;

int main() {
    sim::setTracing(false);
    std::printf("machine: %u cores\n", std::thread::hardware_concurrency());

    // Decoding every picture once, as a cold start does.
    const auto decodeStart = Clock::now();
    int pictures = 0;
    for (int id = 101; id <= 7006; ++id) {
        const auto png = embeddedSprite(id);
        if (png.empty()) continue;
        Picture p;
        decodePng(png.data(), png.size(), p);
        ++pictures;
    }
    const double decodeMs = microseconds(Clock::now() - decodeStart) / 1000;

    // Start-up to the first presented frame; the first one decodes, later ones reuse the pictures.
    const auto coldStart = Clock::now();
    Session first;
    first.run("seed 1\nstart\nframe\n");
    const double coldMs = microseconds(Clock::now() - coldStart) / 1000;
    const double parallelDecodeMs = platform::lastPrepareSeconds() * 1000;
    const double warmUs = timeMedian(15, [] {
        Session s;
        s.run("seed 2\nstart\nframe\n");
    });
    std::printf("start-up to first frame: cold %.1f ms, of which decoding on all cores %.1f ms (%.0f%%); "
                "warm (pictures kept) %.1f ms\n",
                coldMs, parallelDecodeMs, coldMs > 0 ? 100 * parallelDecodeMs / coldMs : 0, warmUs / 1000);
    std::printf("decoding the %d pictures one after the other: %.1f ms\n", pictures, decodeMs);
    std::printf("peak resident memory after start-up: %.1f MB\n", static_cast<double>(peakResidentKilobytes()) / 1024.0);

    Session play;
    play.run("seed 3\nstart\nset dialogState[5] 0\nset levelSet 1\nset levelNumber 1\nload\nkey right down\n");
    benchFrames("on a level (walking)", play, 5000);

    Session dialog;
    dialog.run("seed 4\nstart\nmouse 400 612\n");
    benchFrames("level select open", dialog, 5000);

    Session editor;
    editor.run("seed 5\nstart\nset dialogState[5] 0\nset levelSet 3\nload\nmouse 500 300\n");
    benchFrames("editor", editor, 5000);

    Session loads;
    loads.run("seed 6\nstart\n");
    GameState& g = loads.g();
    const double loadUs = timeMedian(2000, [&g] {
        g.levelSet = static_cast<int8_t>(1 + g.levelNumber % 2);
        g.levelNumber = static_cast<uint16_t>(1 + g.levelNumber % 100);
        loadLevel(g);
    });
    std::printf("level load: %.2f us\n", loadUs);

    g.historyCursor = 2;
    g.historyTop = 2;
    const double undoUs = timeMedian(2000, [&g] {
        g.historyCursor = 2;
        g.undoPressed = 1;
        g.undoDelay = 9;
        runUndoRequest(g);
    });
    std::printf("undo: %.2f us\n", undoUs);

    // Two designs loaded in turn, so that every sample changes the board: walls with the character
    // at line 80 (column 4, row 5), and boxes with the character at line 100 (column 5, row 6).
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    const std::filesystem::path files[2] = {tmp / "quarvex-bench-level-a.txt", tmp / "quarvex-bench-level-b.txt"};
    for (int k = 0; k < 2; ++k) {
        std::FILE* f = std::fopen(files[k].c_str(), "wb");
        for (int i = 1; i <= 190; ++i) std::fputs(i == 80 + 20 * k ? "5\r\n" : k == 0 ? "1\r\n" : "2\r\n", f);
        std::fclose(f);
    }
    Session custom;
    custom.run("seed 7\nstart\nset dialogState[5] 0\nset levelSet 3\nload\nframe 5\n");
    const uint32_t presentationsBefore = custom.g().presentations;
    const long decodesBefore = sim::pictureDecodes();
    int loaded = 0;
    const double customUs = timeMedian(30, [&custom, &files, &loaded] {
        // The level-select dialog that the last load opened is put away, so that the palette takes
        // the click on its load button; the dialog is answered with the other design, and the
        // restarted presentation draws its first frame.
        custom.run("set dialogState[5] 0\nanswer open " + files[loaded % 2].string() +
                   "\nmouse 913 635\nbutton down\nframe\nbutton up\nframe\n");
        ++loaded;
    });
    // Every sample must have loaded its file and restarted: else the figure measures nothing.
    const GameState& lg = custom.g();
    const int last = (loaded - 1) % 2;
    if (lg.presentations - presentationsBefore != static_cast<uint32_t>(loaded) || lg.playerColumn != 4 + last ||
        lg.playerRow != 5 + last || lg.editorBoard.at(1, 1) != 1 + last ||
        custom.out.str().find("unanswered") != std::string::npos) {
        std::fprintf(stderr, "bench: the custom level loads did not all load and restart (%u restarts of %d)\n",
                     lg.presentations - presentationsBefore, loaded);
        return 2;
    }
    std::printf("custom level load with its restart (two frames): %.1f us; pictures decoded by the %d loads: %ld\n",
                customUs, loaded, sim::pictureDecodes() - decodesBefore);
    // The longest a load can read: a file of one endless line (100 MB of zeros), read up to the
    // 64 MB bound.
    const std::filesystem::path endless = std::filesystem::temp_directory_path() / "quarvex-bench-endless.txt";
    std::fclose(std::fopen(endless.c_str(), "wb"));
    std::filesystem::resize_file(endless, 100u << 20);
    Session reading;
    reading.run("seed 7\nstart\nset levelSet 3\nload\nframe 5\n");
    const double endlessMs = timeMedian(3, [&reading, &endless] {
        reading.run("set dialogState[5] 0\nanswer open " + endless.string() +
                    "\nmouse 913 635\nbutton down\nframe\nbutton up\nframe\n");
    }) / 1000.0;
    std::printf("custom level load of a 100 MB one-line file (read to the 64 MB bound): %.1f ms\n", endlessMs);
    std::printf("peak resident memory at the end: %.1f MB\n", static_cast<double>(peakResidentKilobytes()) / 1024.0);
    for (const auto& f : files) std::filesystem::remove(f);
    std::filesystem::remove(endless);
    return 0;
}
