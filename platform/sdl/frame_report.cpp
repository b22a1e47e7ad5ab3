// frame_report.cpp -- records when each frame ended and what processor time it had used, in
// memory, and writes it all at the end, so that the log itself costs nothing while running.
#include "platform/sdl/frame_report.h"

#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/common/picture_cache.h"
#include "platform/common/process.h"
#include "platform/sdl/drawing_check.h"
#include "platform/sdl/options.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/texture_store.h"

namespace sdlplatform {
namespace {

struct FrameRecord {
    int64_t slotNs;  // CLOCK_REALTIME, so that a script can mark phases with `date +%s%N`
    int64_t shownNs;
    int64_t cpuNs;   // the process's processor time, every thread
    bool drawn;
    int64_t textureBytes;  // the pixels held as textures after the frame
    long peakRssKb;        // the peak resident memory so far
};

std::string reportPath;
bool logWanted = false;
unsigned long framesLogged = 0;
int64_t startNs = 0;
int64_t slotNs = 0;
std::vector<FrameRecord> frames;
std::chrono::steady_clock::time_point startTime;  // for the start-up report

int64_t nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

void startFrameReport() {
    logWanted = options().frameLog;
    if (options().frameReport.empty()) return;
    reportPath = options().frameReport;
    startNs = nanoseconds(CLOCK_REALTIME);
    frames.reserve(60 * 600);  // ten minutes at 60 frames a second before the vector grows
}

void markFrameSlot() {
    if (!reportPath.empty()) slotNs = nanoseconds(CLOCK_REALTIME);
}

void noteFrame(bool drawn) {
    if (logWanted) {
        std::printf("quarvex: frame %lu\n", ++framesLogged);
        std::fflush(stdout);
    }
    if (reportPath.empty()) return;
    const int64_t now = nanoseconds(CLOCK_REALTIME);
    frames.push_back({slotNs != 0 ? slotNs : now, now, nanoseconds(CLOCK_PROCESS_CPUTIME_ID), drawn,
                      static_cast<int64_t>(textureBytesHeld()), platform::peakResidentKb()});
    slotNs = 0;
}

void noteSound(int id) {
    if (!logWanted) return;
    std::printf("quarvex: sound %d\n", id);
    std::fflush(stdout);
}

void writeFrameReport() {
    if (reportPath.empty()) return;
    std::FILE* f = std::fopen(reportPath.c_str(), "w");
    if (f == nullptr) return;
    const unsigned cores = platform::usableCores();
    std::fprintf(f, "cores %u\nstart %lld\npeak_rss_kb %ld\n", cores, static_cast<long long>(startNs),
                 platform::peakResidentKb());
    for (const FrameRecord& r : frames)
        std::fprintf(f, "frame %lld %lld %lld %d %lld %ld\n", static_cast<long long>(r.slotNs),
                     static_cast<long long>(r.shownNs), static_cast<long long>(r.cpuNs), r.drawn ? 1 : 0,
                     static_cast<long long>(r.textureBytes), r.peakRssKb);
    writeTextureTotals(f);
    writeDrawingCheckReport(f);
    writeTexturesHeld(f);
    std::fclose(f);
    reportPath.clear();
}

void noteProgramStart() { startTime = std::chrono::steady_clock::now(); }

void reportStartUp(SDL_Renderer* renderer) {
    if (!options().startupReport) return;
    SDL_RendererInfo info;
    const char* name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime).count();
    const char* sound = soundDriver();
    // Pictures are decoded when first drawn; the first frame decoded only those it draws.
    const std::string decoding = std::to_string(platform::pictureDecodeCount()) + " pictures decoded";
    std::string drawing = name;
    if (!replacedRenderer().empty())
        drawing += std::string(", in place of ") + replacedDrawing() + " drawn by the processor (" + replacedRenderer() + ")";
    std::printf("quarvex: first frame after %lld ms (%s; renderer %s, sound %s)\n", static_cast<long long>(ms),
                decoding.c_str(), drawing.c_str(), sound != nullptr ? sound : "none");
    std::fflush(stdout);
}

}  // namespace sdlplatform
