// icon.cpp -- the program's icon: the boy pushing a crate onto a goal, on a rounded green tile.
#include <cairo-svg.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <string>

#include "draw.h"
#include "sprites.h"

namespace art_world {
namespace {

constexpr int iconWidth = 800, iconHeight = 735;  // the layout the art is drawn in

// The whole art in its 800 x 735 layout, into any cairo context.
void drawIcon(cairo_t* cr) {
    const Colour base = frameBase(1);
    // The tile, with its shadow and the one outline, scaled up like everything on it.
    roundedRect(cr, 36, 48, 728, 672, 130);
    setColour(cr, withAlpha(ink::plum, 0.35));
    cairo_fill(cr);
    roundedRect(cr, 36, 24, 728, 672, 130);
    fillVertical(cr, 24, 696, lighter(base, 0.22), darker(base, 0.18));
    glossTopLeft(cr, 36, 24, 728, 672, 0.35);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    // A floor strip of glass tiles the two stand on.
    roundedRect(cr, 96, 500, 608, 140, 40);
    setColour(cr, rgb(0x2B2140, 0.35));
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    setColour(cr, withAlpha(ink::white, 0.12));
    for (double x = 96 + 152; x < 700; x += 152) {
        cairo_move_to(cr, x, 508);
        cairo_line_to(cr, x, 632);
    }
    cairo_stroke(cr);
    // The goal the crate is sliding onto, seen flat on the floor.
    cairo_save(cr);
    cairo_translate(cr, 640, 598);
    cairo_scale(cr, 6.2, 2.6);
    cairo_translate(cr, -10, -10);
    drawGoalMarker(cr);
    cairo_restore(cr);
    // The crate.
    cairo_save(cr);
    cairo_translate(cr, 388, 318);
    cairo_scale(cr, 5.7, 5.7);
    drawCrate(cr, false);
    cairo_restore(cr);
    // The boy, pushing it to the right.
    cairo_save(cr);
    cairo_translate(cr, 96, 212);
    cairo_scale(cr, 8.3, 8.3);
    drawCharacter(cr, 1, 1, 4);
    cairo_restore(cr);
    // Motion marks behind him.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 3; ++k) {
        const double y = 330 + k * 62;
        cairo_move_to(cr, 92 + k * 10, y);
        cairo_line_to(cr, 150 + k * 10, y);
        setColour(cr, ink::plum);
        cairo_set_line_width(cr, 26);
        cairo_stroke_preserve(cr);
        setColour(cr, ink::white);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
}

// Fits the layout into a side x side square, centred, the way the desktop shows icons.
void placeOnSquare(cairo_t* cr, double side) {
    const double scale = side / iconWidth;
    cairo_translate(cr, 0, (iconWidth - iconHeight) * scale / 2);
    cairo_scale(cr, scale, scale);
}

}  // namespace

Picture paintIcon() {
    Picture p(iconWidth, iconHeight);
    drawIcon(p.cr());
    return p;
}

Picture paintDesktopIcon(int side) {
    Picture p(side, side);
    cairo_t* cr = p.cr();
    placeOnSquare(cr, side);
    drawIcon(cr);
    return p;
}

std::string desktopIconName(int side) { return "quarvex-" + std::to_string(side) + ".png"; }

bool writeDesktopIconSvg(const std::string& path) {
    std::string svg;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(append, &svg, desktopIconSvgSide, desktopIconSvgSide);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    placeOnSquare(cr, desktopIconSvgSide);
    drawIcon(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool painted = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // cairo names the drawing after a counter of every surface made so far; a fixed name keeps
    // the file the same however many pictures were painted before it.
    static const std::regex surfaceName("id=\"surface[0-9]+\"");
    svg = std::regex_replace(svg, surfaceName, "id=\"icon\"", std::regex_constants::format_first_only);
    std::ofstream out(path, std::ios::binary);
    out << svg;
    return painted && static_cast<bool>(out.flush());
}

}  // namespace art_world
