// renderer_choice.cpp -- the window's renderer, chosen once when its drawing surface is made.
// Where OpenGL or Direct3D is itself drawn by the processor (Mesa's llvmpipe, Windows' basic render
// driver, Wine over llvmpipe), every frame through it costs a pass over the whole window, and a
// stretched one several: there the game draws with the software canvas (software_frame.cpp),
// which costs in proportion to what changed. Only where the player named no renderer, and the
// window's pixels go to the display as they are (an X server, or Windows' own window drawing);
// everywhere else the renderer draws into the window through the kept canvas (kept_canvas.cpp).
#include "platform/sdl/renderer_choice.h"

#include <cstring>
#include <string>
#include <utility>

#include "platform/sdl/graphics_device.h"
#include "platform/sdl/kept_canvas.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/software_frame.h"

namespace sdlplatform {
namespace {

std::string replaced;                // why the software canvas draws: what draws in the processor
const char* replacedInterface = "";  // what it draws in place of: OpenGL or Direct3D

SDL_Renderer* acceleratedRenderer() {
    return SDL_CreateRenderer(screen().window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

bool softwareMayBeChosen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && driver != nullptr &&
           (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "windows") == 0);
}

// The software canvas at once, where the processor would draw whatever renderer is made: OpenGL's
// driver alone would hold some 40 MB.
ChosenWay softwareFirst() {
    if (!softwareMayBeChosen()) return {};
    std::string why = processorDrawsAhead();
    if (why.empty()) return {};
    ChosenWay software = softwareFrame();
    if (software.renderer != nullptr) {
        replaced = std::move(why);
        replacedInterface = systemInterface();
    }
    return software;
}

// The renderer made with the kept canvas, or, where the processor draws it, the software canvas
// instead. The one made goes first (Direct3D holds the window's drawing while it lives) and is
// made again where the canvas cannot be.
ChosenWay softwareInstead(SDL_Renderer* renderer) {
    std::string name = softwareMayBeChosen() ? drawnByProcessor(renderer) : std::string();
    if (name.empty()) return {renderer, keptCanvas()};
    const char* through = drawingInterface(renderer);
    SDL_DestroyRenderer(renderer);
    ChosenWay software = softwareFrame();
    if (software.renderer == nullptr) {
        renderer = acceleratedRenderer();
        return renderer != nullptr ? ChosenWay{renderer, keptCanvas()} : ChosenWay{};
    }
    replaced = std::move(name);
    replacedInterface = through;
    return software;
}

}  // namespace

ChosenWay chooseWindowWay() {
    ChosenWay chosen = softwareFirst();
    if (chosen.renderer == nullptr) {
        SDL_Renderer* renderer = acceleratedRenderer();
        if (renderer != nullptr) chosen = softwareInstead(renderer);
    }
    if (chosen.renderer == nullptr) {
        SDL_Renderer* renderer = SDL_CreateRenderer(screen().window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer != nullptr) chosen = {renderer, keptCanvas()};
    }
    return chosen;
}

const std::string& replacedRenderer() { return replaced; }

const char* replacedDrawing() { return replacedInterface; }

}  // namespace sdlplatform
