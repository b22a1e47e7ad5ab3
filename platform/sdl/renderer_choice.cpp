// renderer_choice.cpp -- the window's renderer, chosen once when its drawing surface is made.
// Where OpenGL itself is drawn by the processor (Mesa's llvmpipe or softpipe), every frame through
// it costs a pass over the whole window, and a stretched one several: there the game draws with
// the software canvas (software_frame.cpp), which costs in proportion to what changed. Only where
// the player named no renderer, and the window's pixels go to an X server as they are; everywhere
// else the renderer draws into the window through the kept canvas (kept_canvas.cpp).
#include "platform/sdl/renderer_choice.h"

#include <cstring>
#include <string>
#include <utility>

#include <SDL_opengl.h>

#include "platform/sdl/graphics_device.h"
#include "platform/sdl/kept_canvas.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/software_frame.h"

namespace sdlplatform {
namespace {

std::string replaced;  // the OpenGL renderer's name, where the software canvas replaced it

// OpenGL that the processor draws (its renderer's name; empty where a graphics card draws it):
// the software canvas does less work for the same picture.
std::string drawnByProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
    if (std::strcmp(info.name, "opengl") != 0 && std::strcmp(info.name, "opengles2") != 0) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const GLubyte* name = getString(GL_RENDERER);
    if (name == nullptr) return {};
    const std::string n(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (n.find(software) != std::string::npos) return n;
    return {};
}

bool softwareMayBeChosen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && driver != nullptr && std::strcmp(driver, "x11") == 0;
}

// The software canvas at once, where no graphics device may be opened: OpenGL's driver alone
// would hold some 40 MB.
ChosenWay softwareFirst() {
    if (!softwareMayBeChosen() || graphicsDeviceOpens()) return {};
    ChosenWay software = softwareFrame();
    if (software.renderer != nullptr) replaced = "no graphics device";
    return software;
}

// The renderer made with the kept canvas, or, where its OpenGL is drawn by the processor, the
// software canvas instead (the one made is then destroyed).
ChosenWay softwareInstead(SDL_Renderer* renderer) {
    std::string name = softwareMayBeChosen() ? drawnByProcessor(renderer) : std::string();
    if (name.empty()) return {renderer, keptCanvas()};
    ChosenWay software = softwareFrame();
    if (software.renderer == nullptr) return {renderer, keptCanvas()};
    replaced = std::move(name);
    SDL_DestroyRenderer(renderer);
    return software;
}

}  // namespace

ChosenWay chooseWindowWay() {
    SDL_Window* window = screen().window;
    ChosenWay chosen = softwareFirst();
    if (chosen.renderer == nullptr) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer != nullptr) chosen = softwareInstead(renderer);
    }
    if (chosen.renderer == nullptr) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer != nullptr) chosen = {renderer, keptCanvas()};
    }
    return chosen;
}

const std::string& replacedRenderer() { return replaced; }

}  // namespace sdlplatform
