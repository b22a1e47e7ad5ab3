// sound.cpp -- the clips through SDL_mixer, one mixer channel per sound id; silent without a device.
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/platform.h"
#include "platform/sdl/sdl_screen.h"

namespace sdlplatform {
namespace {

constexpr int soundCount = 19;  // ids 1..18; channel n plays sound n, so a new play restarts it

struct Clip {
    Mix_Chunk* chunk = nullptr;
    const uint8_t* data = nullptr;  // what it was loaded from: loading the same again keeps it
    size_t size = 0;
};

Clip clips[soundCount];
bool audioOpen = false;

void freeClip(int id) {
    Clip& c = clips[id];
    if (c.chunk != nullptr) {
        Mix_HaltChannel(id);
        Mix_FreeChunk(c.chunk);
    }
    c = Clip{};
}

}  // namespace

void openSound() {
    if (audioOpen) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(soundCount);
    audioOpen = true;
}

void closeSound() {
    if (!audioOpen) return;
    Mix_HaltChannel(-1);
    for (int id = 0; id < soundCount; ++id) freeClip(id);
    Mix_CloseAudio();
    Mix_Quit();
    audioOpen = false;
}

}  // namespace sdlplatform

namespace platform {

using sdlplatform::clips;

void loadSoundFromMemory(int id, const uint8_t* wav, size_t size) {
    if (id < 1 || id >= sdlplatform::soundCount || !sdlplatform::audioOpen) return;
    sdlplatform::Clip& c = clips[id];
    if (c.chunk != nullptr && c.data == wav && c.size == size) return;  // the program's own clip again
    sdlplatform::freeClip(id);
    if (wav == nullptr || size == 0) return;
    // SDL reads PCM WAV of 8, 16, 24 and 32 bits and skips chunks it does not know (JUNK, iXML);
    // the mixer converts every clip to the device's rate and format once, here.
    SDL_RWops* in = SDL_RWFromConstMem(wav, static_cast<int>(size));
    c.chunk = in != nullptr ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (c.chunk != nullptr) {
        c.data = wav;
        c.size = size;
    }
}

void setSoundVolume(int id, int volume) {
    if (id < 1 || id >= sdlplatform::soundCount || clips[id].chunk == nullptr) return;
    Mix_VolumeChunk(clips[id].chunk, MIX_MAX_VOLUME * std::clamp(volume, 0, 100) / 100);
}

void playSound(int id) {
    if (id < 1 || id >= sdlplatform::soundCount || clips[id].chunk == nullptr) return;
    Mix_PlayChannel(id, clips[id].chunk, 0);  // on its own channel: halts a play still running
}

}  // namespace platform
