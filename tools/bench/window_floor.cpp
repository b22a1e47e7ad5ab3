// window_floor.cpp -- the floor that the real window's figures are read against: a window of the
// game's size that only clears and presents (or draws into a canvas and copies it, or fills its own
// pixels without OpenGL and sends them), paced to the refresh as the game is, after a first frame
// with the given pictures of the game. And the summary of the frame logs of a window benchmark
// run, the game's and the floor's side by side.
// usage: quarvex-window-floor clear|canvas|surface SECONDS [SPRITE_ID...]
//        quarvex-window-floor summary PHASES NAME=LOG...
#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/embedded.h"
#include "platform/common/png_decode.h"
#include "platform/sdl/frame_report.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int width = 1037, height = 677;

// Decodes the pictures on every core the process may use, as the game's first frame does.
std::vector<Picture> decodeAll(const std::vector<int>& ids) {
    std::vector<Picture> pictures(ids.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < ids.size(); i = next++) {
            const auto png = embeddedSprite(ids[i]);
            decodePng(png.data(), png.size(), pictures[i]);
        }
    };
    std::vector<std::thread> workers;
    cpu_set_t set;
    const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    for (int w = 1; w < cores; ++w) workers.emplace_back(work);
    work();
    for (auto& t : workers) t.join();
    return pictures;
}

// A close request among the pending events.
bool closeAsked() {
    SDL_Event e;
    bool closed = false;
    while (SDL_PollEvent(&e))
        closed = closed || e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
    return closed;
}

// The frame's turn, paced to the refresh as the game paces itself; after a late frame the rhythm
// starts again.
void awaitTurn(Clock::time_point& nextFrame) {
    const auto period = std::chrono::microseconds(16667);
    const Clock::time_point now = Clock::now();
    if (now > nextFrame + std::chrono::milliseconds(2)) nextFrame = now;
    else std::this_thread::sleep_until(nextFrame);
    nextFrame += period;
    sdlplatform::markFrameSlot();
}

int runFloor(bool canvas, double seconds, const std::vector<int>& ids) {
    sdlplatform::startFrameReport();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(" Quarvex floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                             : nullptr;
    if (r == nullptr) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetVSync(r, 0);  // paced here, as the game paces itself where vsync does not hold
    SDL_Texture* target =
        canvas ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height) : nullptr;
    std::vector<SDL_Texture*> textures;
    for (const Picture& p : decodeAll(ids)) {
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
        if (t == nullptr) continue;
        SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    Clock::time_point nextFrame = Clock::now();
    for (long frame = 0; Clock::now() < end && !closeAsked(); ++frame) {
        if (target != nullptr) SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 100, 74, 70, 255);
        SDL_RenderClear(r);
        if (frame == 0)
            for (SDL_Texture* t : textures) SDL_RenderCopy(r, t, nullptr, nullptr);
        if (target != nullptr) {
            SDL_SetRenderTarget(r, nullptr);
            SDL_RenderCopy(r, target, nullptr, nullptr);
        }
        if (frame == 0) SDL_ShowWindow(window);
        awaitTurn(nextFrame);
        SDL_RenderPresent(r);
        sdlplatform::noteFrame(true);
    }
    sdlplatform::writeFrameReport();
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    if (target != nullptr) SDL_DestroyTexture(target);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// The floor of the window without a graphics card: the window's own pixels (no OpenGL at all)
// filled and sent to the display whole in every frame, after a first frame that copies the
// pictures in, held as the software renderer holds them.
int runSurfaceFloor(double seconds, const std::vector<int>& ids) {
    sdlplatform::startFrameReport();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(" Quarvex floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<Picture> decoded = decodeAll(ids);
    std::vector<SDL_Surface*> pictures;
    for (Picture& p : decoded) {
        SDL_Surface* held = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (held == nullptr) continue;
        for (int y = 0; y < p.height; ++y)
            std::copy_n(p.rgba.data() + static_cast<size_t>(y) * p.width * 4, static_cast<size_t>(p.width) * 4,
                        static_cast<uint8_t*>(held->pixels) + static_cast<ptrdiff_t>(y) * held->pitch);
        SDL_SetSurfaceBlendMode(held, SDL_BLENDMODE_BLEND);
        pictures.push_back(held);
        p = Picture{};  // the pixels are held once, as the game lets go of the decoded ones
    }
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    Clock::time_point nextFrame = Clock::now();
    for (long frame = 0; Clock::now() < end && !closeAsked(); ++frame) {
        if (frame == 0) SDL_ShowWindow(window);
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        if (shown == nullptr) break;
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 100, 74, 70));
        if (frame == 0)
            for (SDL_Surface* p : pictures) SDL_BlitSurface(p, nullptr, shown, nullptr);
        awaitTurn(nextFrame);
        SDL_UpdateWindowSurface(window);
        sdlplatform::noteFrame(true);
    }
    sdlplatform::writeFrameReport();
    for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// --- The summary ---

struct Frame {
    long long wall, shown, cpu;  // its turn, when it was on screen, processor time so far
    bool drawn;
    long long textureBytes;  // held as textures after it (none in the floor's)
    long peakKb;             // the peak resident memory so far
};
struct Log {
    std::string name;
    int cores = 0;
    long long launch = 0;
    long peakKb = 0;
    std::vector<Frame> frames;
    std::vector<std::pair<long long, long>> textures;  // held at the end: bytes, frames since drawn
    long letGo = -1;                                   // textures let go in the run
    long decoded = 0;                                  // pictures decoded in the run, again ones too
    long long budget = 0;
};
struct Phase {
    std::string program, name;
    long long from, to;
};

bool readLog(const std::string& path, Log& log) {
    std::ifstream in(path);
    std::string word;
    while (in >> word) {
        if (word == "cores") in >> log.cores;
        else if (word == "peak_rss_kb") in >> log.peakKb;
        else if (word == "start") in >> log.launch;
        else if (word == "frame") {
            Frame f{};
            int drawn = 0;
            std::getline(in, word);
            std::istringstream fields(word);
            fields >> f.wall >> f.shown >> f.cpu >> drawn >> f.textureBytes >> f.peakKb;
            f.drawn = drawn != 0;
            log.frames.push_back(f);
        } else if (word == "texture") {
            std::pair<long long, long> t;
            in >> t.first >> t.second;
            log.textures.push_back(t);
        } else if (word == "textures_let_go") in >> log.letGo;
        else if (word == "texture_budget") in >> log.budget;
        else if (word == "pictures_decoded") in >> log.decoded;
        else std::getline(in, word);
    }
    return !log.frames.empty();
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The phases whose picture changes in every frame: there the intervals between presents are the
// smoothness a player sees. (In the others the game presents only what changed; the pointer
// phase's moves come every 20 ms, not every frame.)
// The game's runs: the Linux game's, and the Windows game's under wine.
bool isGame(const std::string& program) { return program == "game" || program == "wine"; }

bool changesEveryFrame(const std::string& program, const std::string& phase) {
    return !isGame(program) || phase == "walking" || phase == "dialog-slide" || phase == "painting";
}

// The phases that first draw pictures (a language's words, the editor set, the settings): there
// the longest interval between two frames, presented or not, is the hitch a player would see.
bool drawsFirst(const std::string& phase) {
    return phase == "language" || phase == "editor-set" || phase == "settings" || phase == "language-back";
}

void printPhase(const std::string& program, const Log& log, const Phase& phase) {
    std::vector<double> intervals;
    double longestFrame = 0;  // between two frames, presented or not
    long long cpuFrom = -1, cpuTo = 0, first = 0, last = 0, lastShown = 0;
    long frames = 0, presents = 0, peakKb = 0;
    long long textures = 0;
    for (size_t i = 1; i < log.frames.size(); ++i) {
        const Frame& f = log.frames[i];
        if (f.wall < phase.from || f.wall > phase.to) continue;
        textures = std::max(textures, f.textureBytes);
        peakKb = std::max(peakKb, f.peakKb);
        if (cpuFrom < 0) cpuFrom = log.frames[i - 1].cpu, first = log.frames[i - 1].shown;
        cpuTo = f.cpu, last = f.shown;
        longestFrame = std::max(longestFrame, static_cast<double>(f.shown - log.frames[i - 1].shown) / 1e6);
        ++frames;
        if (!f.drawn) continue;
        ++presents;
        if (lastShown != 0) intervals.push_back(static_cast<double>(f.shown - lastShown) / 1e6);
        lastShown = f.shown;
    }
    if (frames == 0) {
        std::printf("  %-7s %-13s no frames\n", program.c_str(), phase.name.c_str());
        return;
    }
    const double wallMs = static_cast<double>(last - first) / 1e6, cpuMs = static_cast<double>(cpuTo - cpuFrom) / 1e6;
    std::printf("  %-7s %-13s %6.1f", program.c_str(), phase.name.c_str(), 1000.0 * static_cast<double>(presents) / wallMs);
    if (changesEveryFrame(program, phase.name) && !intervals.empty())
        std::printf(" %6.1f %6.1f %6.1f", percentile(intervals, 0.5), percentile(intervals, 0.95),
                    *std::max_element(intervals.begin(), intervals.end()));
    else if (drawsFirst(phase.name))
        std::printf(" %6s %6s %6.1f", "-", "-", longestFrame);
    else
        std::printf(" %6s %6s %6s", "-", "-", "-");
    std::printf(" %6.0f %% %7.2f %6.0f %%", 100 * cpuMs / wallMs, presents > 0 ? cpuMs / static_cast<double>(presents) : 0.0,
                100.0 * static_cast<double>(presents) / static_cast<double>(frames));
    if (peakKb > 0)
        std::printf(" %6.1f %6.1f", static_cast<double>(textures) / (1 << 20), static_cast<double>(peakKb) / 1024);
    std::printf("\n");
}

// The presses of the latency phase ("press NS damage NS"), each against the game's first frame
// presented after it: the time to that present, the frame's number counted from the press (1:
// the first frame whose turn came after the press), and the time to the X server's damage event.
void printLatency(const Log& game, const std::string& path) {
    std::ifstream in(path);
    std::vector<double> toPresent, toDamage, frameNumbers;
    std::string word;
    long long pressed = 0, damaged = 0;
    while (in >> word >> pressed >> word >> damaged) {
        long turns = 0;
        for (const Frame& f : game.frames) {
            if (f.wall > pressed) ++turns;
            if (f.drawn && f.wall > pressed) {
                toPresent.push_back(static_cast<double>(f.shown - pressed) / 1e6);
                frameNumbers.push_back(static_cast<double>(turns));
                break;
            }
        }
        if (damaged > 0) toDamage.push_back(static_cast<double>(damaged - pressed) / 1e6);
    }
    if (toPresent.empty()) {
        std::printf("  %-7s %-13s no presses\n", "game", "key-to-screen");
        return;
    }
    std::printf("  %-7s %-13s %zu presses: to the present p50 %.1f ms, max %.1f ms (frame %.0f of the press, "
                "max %.0f); to the damage event p50 %.1f ms, max %.1f ms (%zu seen)\n",
                "game", "key-to-screen", toPresent.size(), percentile(toPresent, 0.5),
                *std::max_element(toPresent.begin(), toPresent.end()), percentile(frameNumbers, 0.5),
                *std::max_element(frameNumbers.begin(), frameNumbers.end()), percentile(toDamage, 0.5),
                toDamage.empty() ? 0.0 : *std::max_element(toDamage.begin(), toDamage.end()), toDamage.size());
}

// PHASES: lines "PROGRAM PHASE FROM_NS TO_NS", and "PROGRAM launch NS" for the moment it started.
// Each NAME is SIZE/PROGRAM (PROGRAM game, wine (the Windows game), clear, canvas or surface;
// latency for the presses' file): the rows are printed size by size, each size's games beside
// their floors.
int summary(const std::string& phasesPath, int count, char** logs) {
    std::vector<Phase> phases;
    std::ifstream in(phasesPath);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Phase p{};
        words >> p.program >> p.name >> p.from;
        if (!(words >> p.to)) p.to = p.from;
        phases.push_back(p);
    }
    std::vector<Log> all;
    std::vector<std::pair<std::string, std::string>> presses;  // size, file
    for (int i = 0; i < count; ++i) {
        const std::string arg = logs[i];
        const size_t eq = arg.find('=');
        Log log;
        log.name = arg.substr(0, eq);
        if (eq != std::string::npos && log.name.ends_with("/latency")) {
            presses.emplace_back(log.name.substr(0, log.name.find('/')), arg.substr(eq + 1));
            continue;
        }
        if (eq == std::string::npos || !readLog(arg.substr(eq + 1), log)) {
            std::printf("%s: no frame log\n", log.name.c_str());
            continue;
        }
        for (const Phase& p : phases)
            if (p.program == log.name && p.name == "launch") log.launch = p.from;
        all.push_back(log);
    }
    std::printf("  %-7s %-13s %6s %6s %6s %6s %8s %7s %8s %6s %6s\n", "", "", "", "betw.", "presents",
                "(ms)", "cpu of", "cpu ms", "frames", "tex MB", "RSS MB");
    std::printf("  %-7s %-13s %6s %6s %6s %6s %8s %7s %8s %6s %6s\n", "run", "phase", "pres/s", "p50", "p95",
                "max", "a core", "/pres.", "presented", "held", "peak");
    std::string size;
    for (const Log& log : all) {
        const std::string logSize = log.name.substr(0, log.name.find('/'));
        const std::string program = log.name.substr(log.name.find('/') + 1);
        if (logSize != size) {
            size = logSize;
            std::printf("%s\n", size.c_str());
        }
        for (const Phase& p : phases)
            if (p.program == log.name && p.name != "launch" && p.name != "window") printPhase(program, log, p);
        for (const auto& [where, path] : presses)
            if (where == size && program == "game") printLatency(log, path);
    }
    std::printf("\n%-24s %12s %14s %6s %12s\n", "run", "peak RSS", "first frame", "cores", "client area");
    for (const Log& log : all) {
        std::string area = "?";
        for (const Phase& p : phases)
            if (p.program == log.name && p.name == "window") area = std::to_string(p.from) + "x" + std::to_string(p.to);
        std::printf("%-24s %9.1f MB %11.0f ms %6d %12s\n", log.name.c_str(), static_cast<double>(log.peakKb) / 1024,
                    static_cast<double>(log.frames.front().shown - log.launch) / 1e6, log.cores, area.c_str());
    }
    for (const Log& log : all) {
        if (log.letGo <= 0 && log.textures.empty()) continue;  // the floor draws without the game's textures
        // The textures held at the end, by how long ago they were last drawn (at 60 frames a second).
        const long bounds[] = {60, 300, 600, 1200};
        const char* names[] = {"< 1 s", "1-5 s", "5-10 s", "10-20 s", ">= 20 s"};
        double bytes[5] = {};
        int pictures[5] = {};
        for (const auto& [textureBytes, age] : log.textures) {
            int b = 0;
            while (b < 4 && age >= bounds[b]) ++b;
            bytes[b] += static_cast<double>(textureBytes);
            ++pictures[b];
        }
        std::printf("\n%s: textures held at the end, by the time since last drawn (budget %.0f MB, %ld let go "
                    "and %ld pictures decoded in the run):\n",
                    log.name.c_str(), static_cast<double>(log.budget) / (1 << 20), log.letGo, log.decoded);
        for (int b = 0; b < 5; ++b)
            std::printf("  %-8s %4d pictures %6.1f MB\n", names[b], pictures[b], bytes[b] / (1 << 20));
    }
    return 0;
}

}  // namespace
}  // namespace bench

using namespace bench;

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "summary" && argc >= 3) return summary(argv[2], argc - 3, argv + 3);
    if ((mode == "clear" || mode == "canvas" || mode == "surface") && argc >= 3) {
        std::vector<int> ids;
        for (int i = 3; i < argc; ++i) ids.push_back(std::atoi(argv[i]));
        if (mode == "surface") return runSurfaceFloor(std::atof(argv[2]), ids);
        return runFloor(mode == "canvas", std::atof(argv[2]), ids);
    }
    std::fprintf(stderr, "usage: quarvex-window-floor clear|canvas|surface SECONDS [SPRITE_ID...]\n"
                         "       quarvex-window-floor summary PHASES NAME=LOG...\n");
    return 2;
}
