// sound.cpp -- the clips through SDL_mixer, one mixer channel per sound id; silent without a device.
// The device opens in the background while the window is made; clips loaded before it is ready
// are kept as wishes and loaded at the next frame once it is.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/common/process.h"
#include "platform/platform.h"
#include "platform/sdl/frame_report.h"
#include "platform/sound_count.h"
#include "platform/sdl/program_pages.h"
#include "platform/sdl/sound.h"

namespace sdlplatform {
namespace {

constexpr int channelCount = platform::soundCount + 1;  // channel n plays sound n, so a new play restarts it

struct Clip {
    const uint8_t* data = nullptr;  // what the game loaded
    size_t size = 0;
    int volume = 100;
    Mix_Chunk* chunk = nullptr;
    const uint8_t* chunkData = nullptr;  // what the chunk was made from
    size_t chunkSize = 0;
};

Clip clips[channelCount];
bool audioOpen = false;
int deviceRate = 0, deviceChannels = 0;  // what the device opened with
Uint16 deviceFormat = 0;
std::thread opener;
std::atomic<bool> openerDone{false};

// ALSA's library writes every failure of its own to stderr (eight lines of "cannot find card '0'"
// where there is no sound card); the game says once that it plays without sound instead. The
// library is the one SDL loads for its ALSA driver, loaded first here and kept (on a system
// without it, nothing is loaded).
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(quietAlsa);
}

void openDevice() {
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            Mix_AllocateChannels(channelCount);
            if (Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) == 0) deviceRate = 0;
            audioOpen = true;
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!audioOpen) std::fputs("quarvex: no sound device could be opened; playing without sound\n", stderr);
    openerDone = true;
}

void freeChunk(int id) {
    Clip& c = clips[id];
    if (c.chunk != nullptr) {
        Mix_HaltChannel(id);
        Mix_FreeChunk(c.chunk);
    }
    c.chunk = nullptr;
    c.chunkData = nullptr;
    c.chunkSize = 0;
}

uint32_t littleEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// A clip already in the device's own form (PCM, 16 bits, stereo at the device's rate) is played
// straight from the program's data: a chunk over its samples, with nothing decoded or copied.
// Null for any other clip.
Mix_Chunk* chunkInPlace(const uint8_t* wav, size_t size) {
    if (deviceRate <= 0 || deviceFormat != AUDIO_S16LSB || deviceChannels != 2) return nullptr;
    if (size < 12 || SDL_memcmp(wav, "RIFF", 4) != 0 || SDL_memcmp(wav + 8, "WAVE", 4) != 0) return nullptr;
    bool deviceForm = false;
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t length = littleEndian32(wav + at + 4);
        const uint8_t* body = wav + at + 8;
        if (length > size - at - 8) return nullptr;
        if (SDL_memcmp(wav + at, "fmt ", 4) == 0) {
            if (length < 16) return nullptr;
            const auto half = [body](int i) { return body[i] | body[i + 1] << 8; };
            deviceForm = half(0) == 1 && half(2) == 2 && littleEndian32(body + 4) == static_cast<uint32_t>(deviceRate) &&
                         half(12) == 4 && half(14) == 16;
        } else if (SDL_memcmp(wav + at, "data", 4) == 0) {
            // The mixer only reads the samples: the program's data stays as it is.
            return deviceForm ? Mix_QuickLoad_RAW(const_cast<uint8_t*>(body), length / 4 * 4) : nullptr;
        }
        at += 8 + length + (length & 1);
    }
    return nullptr;
}

// Makes the mixer's chunk match what the game asked for. Loading the same data again (a restart)
// keeps the chunk.
void apply(int id) {
    Clip& c = clips[id];
    if (!audioOpen) return;
    if (c.chunk == nullptr || c.chunkData != c.data || c.chunkSize != c.size) {
        freeChunk(id);
        if (c.data == nullptr || c.size == 0) return;
        // SDL reads PCM WAV of 8, 16, 24 and 32 bits and skips the chunks it does not know (JUNK,
        // iXML); the mixer converts each clip of another form to the device's rate and format
        // once, here.
        c.chunk = chunkInPlace(c.data, c.size);
        SDL_RWops* in = c.chunk == nullptr ? SDL_RWFromConstMem(c.data, static_cast<int>(c.size)) : nullptr;
        if (in != nullptr) c.chunk = Mix_LoadWAV_RW(in, 1);
        if (c.chunk == nullptr) return;
        c.chunkData = c.data;
        c.chunkSize = c.size;
    }
    Mix_VolumeChunk(c.chunk, MIX_MAX_VOLUME * std::clamp(c.volume, 0, 100) / 100);
}

// The clips' data has been read (a converted clip has its own copy; one played in place reads its
// pages again when it plays): its pages can go.
void forgetClipPages() {
    std::vector<ByteRange> data;
    for (const Clip& c : clips)
        if (c.chunk != nullptr) data.push_back({c.data, c.size});
    forgetProgramPages(data);
}

void applyAll() {
    for (int id = 1; id <= platform::soundCount; ++id) apply(id);
    forgetClipPages();
}

// True once the device's fate is known; never waits.
bool deviceSettled() {
    if (!opener.joinable()) return true;
    if (!openerDone) return false;
    opener.join();
    applyAll();
    return true;
}

void awaitDevice() {
    if (!opener.joinable()) return;
    opener.join();
    applyAll();
}

bool validSound(int id) { return id >= 1 && id <= platform::soundCount; }

}  // namespace

void openSound() {
    awaitDevice();
    if (audioOpen) return;
    if (!platform::workerThreads()) {
        openDevice();  // at once, where there is one thread (the page: silent until the first click)
        return;
    }
    openerDone = false;
    opener = std::thread(openDevice);
}

void settleSound() { deviceSettled(); }

const char* soundDriver() {
    awaitDevice();
    return audioOpen ? SDL_GetCurrentAudioDriver() : nullptr;
}

void closeSound() {
    awaitDevice();
    for (int id = 0; id < channelCount; ++id) {
        if (audioOpen) freeChunk(id);
        clips[id] = Clip{};
    }
    if (!audioOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    audioOpen = false;
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::clips;

void loadSoundFromMemory(int id, const uint8_t* wav, size_t size) {
    if (!sdlplatform::validSound(id)) return;
    clips[id].data = wav;
    clips[id].size = size;
    if (sdlplatform::deviceSettled()) {
        sdlplatform::apply(id);
        sdlplatform::forgetClipPages();
    }
}

void setSoundVolume(int id, int volume) {
    if (!sdlplatform::validSound(id)) return;
    clips[id].volume = volume;
    if (sdlplatform::deviceSettled()) sdlplatform::apply(id);
}

void playSound(int id) {
    if (!sdlplatform::validSound(id)) return;
    sdlplatform::noteSound(id);
    sdlplatform::awaitDevice();
    if (clips[id].chunk != nullptr) Mix_PlayChannel(id, clips[id].chunk, 0);  // halts a play still running
}

}  // namespace platform
