// window_way.h -- the frame's way onto the window: one interface, one implementation per way,
// chosen once with the renderer (renderer_choice.cpp). Through the renderer's own textures, kept
// from frame to frame (kept_canvas.cpp), or through a canvas in memory copied into the window's
// pixels (software_frame.cpp).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/sdl/screen_fit.h"
#include "platform/sdl/solid_area.h"

namespace sdlplatform {

// Each way draws the frame list (frame_list.h) with screen().renderer, only where the frame
// changed where it can, and keeps what it needs for that between frames.
class WindowWay {
public:
    virtual ~WindowWay() = default;  // lets go of what it holds; before the renderer is destroyed
    // The window's client area in pixels, as this way draws into it.
    virtual void windowPixelSize(int& width, int& height) = 0;
    // The collected frame, or the one on screen again (shownOne), where the fit puts the picture;
    // in fullscreen the bars beside it in their colour.
    virtual void draw(bool shownOne, const ScreenFit& fit, SDL_Color bars) = 0;
    virtual void present() = 0;  // what was drawn, onto the display
    // A rectangle of one colour blended at alpha straight onto the way's own canvas, in one pass,
    // where the renderer draws onto it (not into a texture): the same pixels as the renderer's
    // blended fill, at a fraction of the cost. False where it cannot (the caller then fills it).
    virtual bool blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha) {
        (void)rect, (void)colour, (void)alpha;
        return false;
    }
    // An area of the way's own canvas where the frame shows only its backdrop (pixels: the
    // area's, row after row) and pictures of one colour over it, drawn there in one pass
    // (solid_area.h), where the renderer draws onto that canvas. False where it cannot (the
    // caller then draws the area with the renderer).
    virtual bool drawSolidArea(const SDL_Rect& area, const uint32_t* pixels, std::span<const SolidRect> rects) {
        (void)area, (void)pixels, (void)rects;
        return false;
    }
    // A picture's texture, at its own size and full opacity, blended with its alpha straight onto
    // the way's own canvas at rect, where the renderer draws onto it: the same pixels as the
    // renderer's blended copy. False where it cannot (the caller then copies it).
    virtual bool blendPictureOntoCanvas(SDL_Texture* texture, const SDL_Rect& rect) {
        (void)texture, (void)rect;
        return false;
    }
    // What is shown is lost (the renderer lost its targets, the window its pixels or its size):
    // nothing it holds stands for the frame on screen any more, and the next draw is whole.
    virtual void lost() = 0;
};

// A renderer and the way onto the window that draws with it; both null where none could be made.
struct ChosenWay {
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<WindowWay> way;
};

}  // namespace sdlplatform
