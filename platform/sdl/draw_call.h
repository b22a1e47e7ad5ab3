// draw_call.h -- one drawing call of a frame as the game made it: a picture, where it is drawn and
// how opaque. Plain data, shared by the frame list, the change finder and the drawing.
#pragma once

namespace sdlplatform {

struct Image;  // the picture (texture_store.h); a call only names it

// One drawing call as the game made it, with the display size in effect at that moment.
struct DrawCall {
    Image* image;
    int x, y, width, height, opacity;
    bool operator==(const DrawCall&) const = default;
};

}  // namespace sdlplatform
