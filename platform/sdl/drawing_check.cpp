// drawing_check.cpp -- every frame drawn with a shortcut is read back, drawn again plainly (every
// call a texture, no backdrop) and read back again, and the pixels that differ are counted.
#include "platform/sdl/drawing_check.h"

#include "platform/sdl/options.h"
#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {
namespace {

struct DrawingCheck {
    long frames = 0, differingPixels = 0;
    std::vector<uint32_t> drawn, plain;
};
DrawingCheck drawingCheck;

}  // namespace

bool drawingChecked() { return options().checkDrawing; }

void checkDrawing(const FrameList& list) {
    SDL_Renderer* r = screen().renderer;
    DrawingCheck& c = drawingCheck;
    const SDL_Rect whole{0, 0, platform::screenWidth, platform::screenHeight};
    c.drawn.resize(static_cast<size_t>(platform::screenWidth) * platform::screenHeight);
    c.plain.resize(c.drawn.size());
    SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, c.drawn.data(), platform::screenWidth * 4);
    clearIn(list);
    drawCalls(list.calls.data(), list.calls.data() + list.calls.size(), true);
    SDL_RenderReadPixels(r, &whole, SDL_PIXELFORMAT_ARGB8888, c.plain.data(), platform::screenWidth * 4);
    countCheckedPixels(c.drawn, c.plain);
}

void countCheckedPixels(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& plain) {
    ++drawingCheck.frames;
    for (size_t i = 0; i < drawn.size() && i < plain.size(); ++i)
        drawingCheck.differingPixels += (drawn[i] & 0xFFFFFF) != (plain[i] & 0xFFFFFF);
}

void writeDrawingCheckReport(std::FILE* f) {
    if (drawingChecked())
        std::fprintf(f, "shortcut_frames_checked %ld\nshortcut_differing_pixels %ld\n", drawingCheck.frames,
                     drawingCheck.differingPixels);
}

}  // namespace sdlplatform
