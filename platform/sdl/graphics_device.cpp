// graphics_device.cpp -- the part of telling who draws that both systems share: the name of the
// OpenGL renderer, where the processor draws it.
#include "platform/sdl/graphics_device.h"

#include <cstring>
#include <string>

#include <SDL_opengl.h>

namespace sdlplatform {
namespace {

bool drawsOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           (std::strcmp(info.name, "opengl") == 0 || std::strcmp(info.name, "opengles2") == 0);
}

}  // namespace

std::string processorOpenGl() {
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

std::string drawnByProcessor(SDL_Renderer* renderer) {
    return drawsOpenGl(renderer) ? processorOpenGl() : systemDrawnByProcessor(renderer);
}

const char* drawingInterface(SDL_Renderer* renderer) { return drawsOpenGl(renderer) ? "OpenGL" : systemInterface(); }

}  // namespace sdlplatform
