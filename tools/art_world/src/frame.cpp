// frame.cpp -- the window frame (toolbar band, glass play area, gauge channel, HUD bar) and the HUD word bars.
#include <algorithm>
#include <cmath>

#include "draw.h"
#include "hud_layout.h"
#include "sprites.h"

namespace art_world {

std::array<std::string, 3> hudWords(int language) {
    switch (language) {
        case 2: return {"SCORE:", "LEVEL:", "DIFFICULTY:"};
        case 3: return {"PUNT.", "NIVEL:", "DIFICULTAD:"};
        case 4: return {"BUT:", "NIVEAU:", "DIFFICULTÉ:"};
        case 5: return {"СЧЕТ:", "УРОВЕНЬ:", "СЛОЖНОСТЬ:"};
        case 6: return {"PLACAR:", "NÍVEL:", "DIFICULDADE:"};
        default: return {"SKÓRE:", "LEVEL:", "OBTÍŽNOST:"};
    }
}

std::array<Lettering, 3> hudLettering(cairo_t* cr, int language) {
    const auto words = hudWords(language);
    std::array<Lettering, 3> out;
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = fitRightAligned(cr, words[i], hudWordSize, wordSlots[i].right - wordSlots[i].left, wordSlots[i].right,
                                 hudWordCentreY, outlineWidth);
    return out;
}

namespace {

double smooth(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The glass over the play area: a dark plum tint that lets the clear colour through, as a floor of
// 50 px tiles lit from the upper left, darker toward the rim and shaded under the bezel.
void paintGlass(Picture& pic) {
    cairo_surface_flush(pic.surface());
    unsigned char* data = cairo_image_surface_get_data(pic.surface());
    const int stride = cairo_image_surface_get_stride(pic.surface());
    const double cx = (glass.x0 + glass.x1) / 2, cy = (glass.y0 + glass.y1) / 2;
    const double hw = (glass.x1 - glass.x0) / 2, hh = (glass.y1 - glass.y0) / 2;
    for (int sy = static_cast<int>(glass.y0); sy < static_cast<int>(glass.y1); ++sy) {
        for (int sx = static_cast<int>(glass.x0); sx < static_cast<int>(glass.x1); ++sx) {
            const int ix = sx - frameOriginX, iy = sy - frameOriginY;
            const int tx = (sx - static_cast<int>(glass.x0)) % 50, ty = (sy - static_cast<int>(glass.y0)) % 50;
            // Tint, thicker toward the rim.
            const double dx = (sx + 0.5 - cx) / hw, dy = (sy + 0.5 - cy) / hh;
            const double rim = std::sqrt(dx * dx * 0.8 + dy * dy * 0.8);
            double a = 78 + 48 * smooth(0.55, 1.25, rim);
            // Each floor tile is lit from its upper left and falls off toward its lower right.
            a += (tx + ty - 49) * 0.16;
            // Shade under the bezel along the top and the left.
            const double fromTop = sy - glass.y0, fromLeft = sx - glass.x0;
            a += 95 * std::pow(std::max(0.0, 1 - fromTop / 14), 2) + 70 * std::pow(std::max(0.0, 1 - fromLeft / 12), 2);
            double r = 22, g = 16, b = 38;
            double light = 0;  // white laid over the tint, 0..1
            // Grout between the tiles: dark on the lower right of a tile, a lit bevel on its upper left.
            if (tx == 49 || ty == 49) a += 40;
            else if (tx == 48 || ty == 48) a += 14;
            else if (tx == 0 || ty == 0) light = 0.10;
            else if (tx == 1 || ty == 1) light = 0.05;
            // A broad soft reflection across the upper left of the glass.
            const double band = (sx - glass.x0) * 0.55 + (sy - glass.y0);
            light += 0.045 * smooth(40, 110, band) * (1 - smooth(150, 290, band));
            // The lit lip of the bezel along the bottom and the right.
            if (glass.x1 - sx <= 2) light += 0.16;
            a = std::clamp(a, 0.0, 235.0) / 255.0;
            // Premultiplied: the tint, then the white over it.
            double pr = r * a, pg = g * a, pb = b * a, pa = a;
            pr = 255 * light + pr * (1 - light);
            pg = 255 * light + pg * (1 - light);
            pb = 255 * light + pb * (1 - light);
            pa = light + pa * (1 - light);
            auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
            reinterpret_cast<uint32_t*>(data + iy * stride)[ix] =
                (byte(pa * 255) << 24) | (byte(pr) << 16) | (byte(pg) << 8) | byte(pb);
        }
    }
    cairo_surface_mark_dirty(pic.surface());
}

void slot(cairo_t* cr, const ScreenRect& r, double radius) {
    const double w = r.x1 - r.x0, h = r.y1 - r.y0;
    // The lit lip below the well.
    roundedRect(cr, r.x0 - 1, r.y0, w + 2, h + 2.5, radius);
    setColour(cr, withAlpha(ink::white, 0.28));
    cairo_fill(cr);
    roundedRect(cr, r.x0, r.y0, w, h, radius);
    fillVertical(cr, r.y0, r.y1, ink::slotTop, ink::slotBottom);
    // Inner shadow along the top edge.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setVertical(cr, r.y0, r.y0 + 12, withAlpha(rgb(0x120C20), 0.65), withAlpha(rgb(0x120C20), 0));
    cairo_paint(cr);
    cairo_restore(cr);
    strokeOutline(cr);
    cairo_new_path(cr);
}

void paintFrameBody(Picture& pic, int variant, bool hudSlots) {
    cairo_t* cr = pic.cr();
    const Colour base = frameBase(variant);
    cairo_save(cr);
    cairo_translate(cr, -frameOriginX, -frameOriginY);  // draw in screen coordinates
    const double top = frameOriginY, bottom = frameOriginY + frameHeight;
    const double left = frameOriginX, right = frameOriginX + frameWidth;

    // The outer rim of the window: plum beyond a rounded edge just inside the screen.
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    setColour(cr, ink::plum);
    cairo_fill(cr);
    roundedRect(cr, 2.5, 1.5, 1033, 674, 12);
    fillVertical(cr, 0, 600, lighter(base, 0.16), darker(base, 0.12));
    cairo_clip(cr);
    // Soft light from the upper left over the whole body.
    cairo_pattern_t* light = cairo_pattern_create_radial(120, 20, 0, 120, 20, 900);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // A faint pattern of diagonal stripes in the body.
    cairo_set_line_width(cr, 14);
    setColour(cr, withAlpha(ink::white, 0.035));
    for (double x = -700; x < 1100; x += 44) {
        cairo_move_to(cr, x, 700);
        cairo_line_to(cr, x + 700, 0);
    }
    cairo_stroke(cr);

    // Toolbar rail: a recessed track the round buttons sit in.
    roundedRect(cr, 36, 16, 952, 70, 35);
    fillVertical(cr, 16, 86, darker(base, 0.42), darker(base, 0.22));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setVertical(cr, 16, 30, withAlpha(rgb(0x120C20), 0.4), withAlpha(rgb(0x120C20), 0));
    cairo_paint(cr);
    cairo_restore(cr);
    strokeOutline(cr);
    cairo_new_path(cr);
    roundedRect(cr, 36.5, 18, 951, 70, 35);
    setColour(cr, withAlpha(ink::white, 0.18));
    cairo_set_line_width(cr, 1.5);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 60, 1100, 40);
    cairo_clip(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);

    // Bottom bar: a darker shelf below the glass.
    cairo_rectangle(cr, left, barTop, right - left, bottom - barTop);
    fillVertical(cr, barTop, 677, darker(base, 0.10), darker(base, 0.34));
    cairo_new_path(cr);
    cairo_rectangle(cr, left, barTop + 3, right - left, 2);
    setColour(cr, withAlpha(ink::white, 0.22));
    cairo_fill(cr);
    cairo_rectangle(cr, left, barTop, right - left, 3);
    setColour(cr, ink::plum);
    cairo_fill(cr);

    // Bezel around the glass: a lit lip outside a plum edge, open at the bottom where the bar begins.
    const double gx = glass.x0, gy = glass.y0, gw = glass.x1 - glass.x0;
    roundedRect(cr, gx - 8, gy - 8, gw + 16, barTop - gy + 20, 16);
    fillVertical(cr, gy - 8, barTop, lighter(base, 0.30), darker(base, 0.05));
    strokeOutline(cr);
    cairo_new_path(cr);
    roundedRect(cr, gx - 3, gy - 3, gw + 6, barTop - gy + 20, 11);
    setColour(cr, ink::plum);
    cairo_fill(cr);
    // The bar's plum line and shelf again over the bezel's lower ends.
    cairo_rectangle(cr, left, barTop, right - left, bottom - barTop);
    fillVertical(cr, barTop, 677, darker(base, 0.10), darker(base, 0.34));
    cairo_new_path(cr);
    cairo_rectangle(cr, left, barTop + 3, right - left, 2);
    setColour(cr, withAlpha(ink::white, 0.22));
    cairo_fill(cr);
    cairo_rectangle(cr, left, barTop, right - left, 3);
    setColour(cr, ink::plum);
    cairo_fill(cr);

    // The gauge channel at the right edge.
    const ScreenRect& c = gaugeChannel;
    roundedRect(cr, c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0, 7);
    fillVertical(cr, c.y0, c.y1, ink::slotTop, ink::slotBottom);
    strokeOutline(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, c.x0 + 3, c.y0 + 3, 2, c.y1 - c.y0 - 6);
    setColour(cr, withAlpha(rgb(0x000000), 0.3));
    cairo_fill(cr);

    if (hudSlots) {
        slot(cr, scoreSlot, 16);
        slot(cr, levelSlot, 16);
    }
    cairo_restore(cr);
    // The window's outer rim line.
    cairo_save(cr);
    cairo_translate(cr, -frameOriginX, -frameOriginY);
    roundedRect(cr, 2.5, 1.5, 1033, 674, 12);
    strokeOutline(cr);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Cut the glass out last, so nothing painted above leaks into it.
    paintGlass(pic);
}

void paintHudWords(cairo_t* cr, int language) {
    const auto words = hudWords(language);
    const auto letters = hudLettering(cr, language);
    for (std::size_t i = 0; i < 3; ++i) paintLettering(cr, words[i], letters[i], outlineWidth);
}

}  // namespace

Picture paintFrame(int variant, FrameKind kind) {
    Picture pic(frameWidth, frameHeight);
    paintFrameBody(pic, variant, kind != FrameKind::Editor);
    if (kind == FrameKind::CzechHud) {
        cairo_save(pic.cr());
        cairo_translate(pic.cr(), -frameOriginX, -frameOriginY);
        paintHudWords(pic.cr(), 1);
        cairo_restore(pic.cr());
    }
    return pic;
}

Picture paintHudBar(int language, int variant) {
    const Picture frame = paintFrame(variant, FrameKind::EmptyHud);
    Picture bar(barWidth, barHeight);
    cairo_t* cr = bar.cr();
    // The same bar as the frame's, row for row, kept only where the words lie.
    cairo_set_source_surface(cr, frame.surface(), frameOriginX - barOriginX, frameOriginY - barOriginY);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    bar.maskAlpha([](int x, int) {
        const double sx = x + barOriginX;
        for (const WordSlot& p : barPatches)
            if (sx >= p.left && sx < p.right) return 1.0;
        return 0.0;
    });
    cairo_save(cr);
    cairo_translate(cr, -barOriginX, -barOriginY);
    paintHudWords(cr, language);
    cairo_restore(cr);
    return bar;
}

}  // namespace art_world
