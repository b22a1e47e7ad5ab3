// draw.h -- the shared look of the world pictures: colours, outlines, gradients and common shapes.
#pragma once

#include <cairo.h>

#include "picture.h"

namespace art_world {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour rgb(unsigned hex, double alpha = 1.0) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}
Colour mix(Colour a, Colour b, double t);   // t = 0 gives a, 1 gives b
Colour lighter(Colour c, double amount);    // toward white
Colour darker(Colour c, double amount);     // toward black
Colour withAlpha(Colour c, double alpha);

// The colours every picture of the game shares.
namespace ink {
inline constexpr Colour plum = rgb(0x2B2140);         // the one outline colour
inline constexpr Colour white = rgb(0xFFFFFF);
inline constexpr Colour orangeTop = rgb(0xFFD25A);    // button faces at rest
inline constexpr Colour orangeBottom = rgb(0xF39A1E);
inline constexpr Colour greenTop = rgb(0x7EDB6E);     // yes buttons
inline constexpr Colour greenBottom = rgb(0x2F9E4A);
inline constexpr Colour purpleTop = rgb(0xB78AF0);    // highlighted and pressed faces
inline constexpr Colour purpleBottom = rgb(0x6C3FB8);
inline constexpr Colour redTop = rgb(0xFF7A5E);       // close button, title letters
inline constexpr Colour redBottom = rgb(0xD93A30);
inline constexpr Colour slotTop = rgb(0x241B3A);      // recessed wells for live numbers
inline constexpr Colour slotBottom = rgb(0x3D3063);
}  // namespace ink

inline constexpr double outlineWidth = 3.0;       // every picture of 24 px and more
inline constexpr double smallOutlineWidth = 2.0;  // the pictures under 24 px

// The five colour variants of the window frame and its HUD bars (background variant 1..5).
Colour frameBase(int variant);

void setColour(cairo_t* cr, Colour c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Sets a vertical linear gradient from top (at y0) to bottom (at y1) as the source.
void setVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
// Fills the current path with a vertical gradient and keeps the path.
void fillVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
// Strokes the current path with the plum outline and keeps the path.
void strokeOutline(cairo_t* cr, double width = outlineWidth);
// A soft white sheen over the upper-left of the current path, clipped to it; keeps the path.
void glossTopLeft(cairo_t* cr, double x, double y, double w, double h, double strength);

// Gaussian-like blur (three box passes) of the whole surface, every channel.
void blurSurface(cairo_surface_t* surface, double radius);

// A plain round button face: outline, gradient, gloss and a soft shadow below.
struct Face {
    Colour top, bottom;
};
inline constexpr Face orangeFace{ink::orangeTop, ink::orangeBottom};
inline constexpr Face purpleFace{ink::purpleTop, ink::purpleBottom};
inline constexpr Face redFace{ink::redTop, ink::redBottom};

}  // namespace art_world
