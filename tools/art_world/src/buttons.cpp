// buttons.cpp -- the round toolbar buttons with their white icons, the red close button and the editor palette.
#include <cmath>

#include "draw.h"
#include "sprites.h"
#include "text.h"

namespace art_world {

namespace {

// Paints the current path as a white icon shape with the plum outline around it.
void whiteIcon(cairo_t* cr, double y0, double y1) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, ink::plum);
    // Half of this stroke falls inside the shape, where the fill covers it, so outlineWidth
    // remains visible outside. The stroke must therefore come first and keep the path.
    cairo_set_line_width(cr, 2 * outlineWidth);
    cairo_stroke_preserve(cr);
    setVertical(cr, y0, y1, ink::white, rgb(0xE6E1F2));
    cairo_fill(cr);
}

// A white stroke (a bar, an arc) with the plum outline.
void whiteStroke(cairo_t* cr, double width, double y0, double y1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, ink::plum);
    // The same path is stroked twice, first wider by outlineWidth on each side and then at its
    // real width on top. The second stroke uses the path up.
    cairo_set_line_width(cr, width + 2 * outlineWidth);
    cairo_stroke_preserve(cr);
    setVertical(cr, y0, y1, ink::white, rgb(0xE6E1F2));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Builds the button from back to front, each layer lying over the one before. It needs an empty
// path on entry, because cairo_arc draws a line from an existing current point, and it leaves an
// empty one.
void roundFace(cairo_t* cr, double cx, double cy, double r, Face face) {
    // Soft shadow to the lower right, away from the light.
    cairo_arc(cr, cx + 4, cy + 2.5, r + 0.5, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::plum, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillVertical(cr, cy - r, cy + r, face.top, face.bottom);
    // Darker lower rim, lighter upper rim: the face bulges toward the light.
    cairo_save(cr);
    // This relies on fillVertical leaving the circle as the current path; with no path the clip
    // would shut out everything drawn under it.
    cairo_clip_preserve(cr);
    // The clip kept the circle, which would otherwise join the arcs that follow.
    cairo_new_path(cr);
    cairo_arc(cr, cx + 1.5, cy + 2.5, r - 2.5, 0, 2 * M_PI);
    // Running against the first arc makes the two cancel inside the inner circle, so only the ring
    // between them is filled. The clip removes what lies beyond the face.
    cairo_arc_negative(cr, cx, cy, r + 4, 2 * M_PI, 0);
    setColour(cr, withAlpha(darker(face.bottom, 0.3), 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // The fill used up the path and cairo_restore does not bring a path back, so the circle is
    // laid down again for the outline.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    glossTopLeft(cr, cx - r, cy - r, 2 * r, 2 * r, 0.5);
    strokeOutline(cr);
    cairo_new_path(cr);
    // A curved glint on the upper left.
    cairo_arc(cr, cx, cy, r - 5, 1.08 * M_PI, 1.38 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.75));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Only builds the path, leaving the painting to the caller: one closed outline for the teeth and a
// second sub-path for the hole in the middle.
void gearPath(cairo_t* cr, double cx, double cy) {
    const int teeth = 8;
    const double outer = 14.5, inner = 10.5;
    for (int k = 0; k < teeth; ++k) {
        const double a = k * 2 * M_PI / teeth;
        // Eight teeth stand 45 degrees apart, so half is 22.5. The first one rises from about
        // -21.4 degrees on the inner radius to -11.25 on the outer, and comes down again from
        // 11.25 to 21.4.
        const double half = M_PI / teeth;
        auto pt = [&](double ang, double rad) { return std::pair{cx + std::cos(ang) * rad, cy + std::sin(ang) * rad}; };
        auto [x0, y0] = pt(a - half * 0.95, inner);
        auto [x1, y1] = pt(a - half * 0.5, outer);
        auto [x2, y2] = pt(a + half * 0.5, outer);
        if (k == 0) cairo_move_to(cr, x0, y0);
        else cairo_line_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        // Cairo joins the arc to the current point with a line, which forms the falling side of
        // the tooth. The arc itself spans only 2.25 degrees and ends where the next tooth begins.
        cairo_arc(cr, cx, cy, inner, a + half * 0.95, a + 2 * half - half * 0.95);
    }
    cairo_close_path(cr);
    // Without a new sub-path a line would run from the outline to the hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, 4.8, 2 * M_PI, 0);
}

// dir must be 1 or -1, as it multiplies the x offsets: the tip lies at cx - 14 for 1 and at cx +
// 14 for -1.
void arrowPath(cairo_t* cr, double cx, double cy, int dir) {
    // Points drawn for the left arrow; the right one is mirrored.
    const double pts[][2] = {{-14, 0}, {-2, -12}, {-2, -5.5}, {13, -5.5}, {13, 5.5}, {-2, 5.5}, {-2, 12}};
    for (std::size_t i = 0; i < 7; ++i) {
        const double x = cx + dir * pts[i][0], y = cy + pts[i][1];
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void speakerPath(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx - 14, cy - 5.5);
    cairo_line_to(cr, cx - 7.5, cy - 5.5);
    cairo_line_to(cr, cx + 1, cy - 12.5);
    cairo_line_to(cr, cx + 1, cy + 12.5);
    cairo_line_to(cr, cx - 7.5, cy + 5.5);
    cairo_line_to(cr, cx - 14, cy + 5.5);
    cairo_close_path(cr);
}

void padlock(cairo_t* cr, double cx, double cy, bool held) {
    // Shackle, then the body with a keyhole.
    cairo_new_path(cr);
    // With y pointing down, this is the upper half circle, ending on the right. The right leg
    // simply continues from it, while the left leg needs a move of its own.
    cairo_arc(cr, cx, cy - 4, 7.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 7.2, cy + 1);
    cairo_move_to(cr, cx - 7.2, cy + 1);
    cairo_line_to(cr, cx - 7.2, cy - 4);
    whiteStroke(cr, 4.2, cy - 12, cy);
    // Painted after the shackle, so that the body, whose top is at cy - 1.5, covers the ends of
    // the legs at cy + 1.
    roundedRect(cr, cx - 12, cy - 1.5, 24, 17, 4);
    whiteIcon(cr, cy - 1.5, cy + 15.5);
    cairo_arc(cr, cx, cy + 5, 2.6, 0, 2 * M_PI);
    cairo_move_to(cr, cx - 1.4, cy + 6);
    cairo_line_to(cr, cx - 2, cy + 11);
    cairo_line_to(cr, cx + 2, cy + 11);
    cairo_line_to(cr, cx + 1.4, cy + 6);
    cairo_close_path(cr);
    setColour(cr, ink::plum);
    cairo_fill(cr);
    if (held) {
        // A red dot: a position is held in the memory.
        cairo_arc(cr, cx + 12, cy - 10, 6, 0, 2 * M_PI);
        fillVertical(cr, cy - 16, cy - 4, rgb(0xFF6B5E), rgb(0xD7263A));
        strokeOutline(cr, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, cx + 10.3, cy - 12, 1.6, 0, 2 * M_PI);
        setColour(cr, withAlpha(ink::white, 0.85));
        cairo_fill(cr);
    }
}

// Most cases build a path round (cx, cy) and pass it to whiteIcon for a filled shape or to
// whiteStroke for lines. The two y values given there span the gradient and follow the height of
// the icon.
void drawToolIcon(cairo_t* cr, ToolIcon icon, double cx, double cy) {
    switch (icon) {
        case ToolIcon::Gear:
            gearPath(cr, cx, cy);
            // Cuts the hole out of the gear. The rule stays set in the context, so it is put back
            // for the shapes drawn later.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            whiteIcon(cr, cy - 15, cy + 15);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        case ToolIcon::Menu:
            // All three bars go into one path, so a single gradient runs over them and no bar's
            // outline can cover another bar.
            for (double dy : {-8.5, 0.0, 8.5}) {
                cairo_move_to(cr, cx - 10.5, cy + dy);
                cairo_line_to(cr, cx + 10.5, cy + dy);
            }
            whiteStroke(cr, 4.6, cy - 11, cy + 11);
            break;
        case ToolIcon::ArrowLeft:
        case ToolIcon::ArrowRight:
            arrowPath(cr, cx, cy, icon == ToolIcon::ArrowLeft ? 1 : -1);
            whiteIcon(cr, cy - 12, cy + 12);
            break;
        case ToolIcon::Question: {
            cairo_set_font_face(cr, fontFace(Font::Bold));
            cairo_set_font_size(cr, 36);
            cairo_text_extents_t e;
            cairo_text_extents(cr, "?", &e);
            // Centres the ink of the glyph by taking off its bearing and half its size.
            cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
            // The glyph becomes a path, so whiteIcon can outline it like any other shape.
            cairo_text_path(cr, "?");
            whiteIcon(cr, cy - 14, cy + 14);
            break;
        }
        case ToolIcon::Padlock:
        case ToolIcon::PadlockHeld:
            padlock(cr, cx, cy, icon == ToolIcon::PadlockHeld);
            break;
        case ToolIcon::Speaker:
        case ToolIcon::SpeakerOff:
            // Shifted left by 2, the cone ends at cx - 1 and leaves the right side to the sound
            // waves.
            speakerPath(cr, cx - 2, cy);
            whiteIcon(cr, cy - 12, cy + 12);
            if (icon == ToolIcon::Speaker) {
                for (double r : {6.5, 12.0}) {
                    cairo_new_path(cr);
                    // Each wave opens to the right and spans 54 degrees above and below the
                    // horizontal.
                    cairo_arc(cr, cx + 0.5, cy, r, -0.3 * M_PI, 0.3 * M_PI);
                    whiteStroke(cr, 3.2, cy - r, cy + r);
                }
            } else {
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 14, cy + 13);
                cairo_line_to(cr, cx + 14, cy - 13);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                // The same two strokes as in whiteStroke, written out because the upper one is
                // red. The bar is drawn last and crosses the speaker.
                setColour(cr, ink::plum);
                cairo_set_line_width(cr, 4.5 + 2 * outlineWidth);
                cairo_stroke_preserve(cr);
                setColour(cr, rgb(0xF2433A));
                cairo_set_line_width(cr, 4.5);
                cairo_stroke(cr);
            }
            break;
        case ToolIcon::Cross:
            cairo_move_to(cr, cx - 9.5, cy - 9.5);
            cairo_line_to(cr, cx + 9.5, cy + 9.5);
            cairo_move_to(cr, cx + 9.5, cy - 9.5);
            cairo_line_to(cr, cx - 9.5, cy + 9.5);
            whiteStroke(cr, 6, cy - 10, cy + 10);
            break;
    }
    // Leaves no path behind that could join the next drawing.
    cairo_new_path(cr);
}

}  // namespace

Picture paintRoundButton(ToolIcon icon, bool highlighted) {
    Picture p(70, 62);
    cairo_t* cr = p.cr();
    // The face sits at the left of the picture, its shadow fills the right: the game's hit boxes fit the face.
    const double cx = 31, cy = 29.5;
    // The face covers x from 3.5 to 58.5. Its shadow, 4 to the right and half a pixel larger,
    // reaches x = 63 and y = 60, inside the 70 by 62 picture.
    roundFace(cr, cx, cy, 27.5, highlighted ? purpleFace : orangeFace);
    drawToolIcon(cr, icon, cx, cy);
    return p;
}

Picture paintCloseButton() {
    Picture p(50, 51);
    cairo_t* cr = p.cr();
    const double cx = 23, cy = 23;
    roundFace(cr, cx, cy, 20, redFace);
    // The arms reach 7.5 here, shorter than the 9.5 of ToolIcon::Cross, on a face of radius 20
    // instead of 27.5.
    cairo_move_to(cr, cx - 7.5, cy - 7.5);
    cairo_line_to(cr, cx + 7.5, cy + 7.5);
    cairo_move_to(cr, cx + 7.5, cy - 7.5);
    cairo_line_to(cr, cx - 7.5, cy + 7.5);
    whiteStroke(cr, 5, cy - 8, cy + 8);
    cairo_new_path(cr);
    return p;
}

namespace {

void eraser(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // About 31.5 degrees anticlockwise, which lifts the right end. Everything below is drawn level
    // round the origin, so the gradients tilt along with the shapes.
    cairo_rotate(cr, -0.55);
    roundedRect(cr, -14, -7.5, 28, 15, 3.5);
    fillVertical(cr, -7.5, 7.5, rgb(0xFFB3C7), rgb(0xF0708F));
    strokeOutline(cr);
    cairo_new_path(cr);
    // The paper sleeve around its back half.
    cairo_rectangle(cr, -1, -7.5, 15, 15);
    fillVertical(cr, -7.5, 7.5, rgb(0x8CC8FF), rgb(0x3E7FD6));
    strokeOutline(cr);
    cairo_new_path(cr);
    // The sleeve has covered the right part of the rounded outline, so the whole outline is
    // stroked once more on top.
    roundedRect(cr, -14, -7.5, 28, 15, 3.5);
    strokeOutline(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -11, -4.5);
    cairo_line_to(cr, -4, -4.5);
    setColour(cr, withAlpha(ink::white, 0.8));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void circularArrow(cairo_t* cr, double cx, double cy) {
    // Three quarters and more of a turn, clockwise, ending in a head that points on round.
    const double r = 10.5;
    // Starts 31.5 degrees past the top and sweeps 279 degrees clockwise, leaving a gap of 81
    // degrees for the head.
    const double start = -M_PI / 2 + 0.55, end = start + 1.55 * M_PI;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, start, end);
    whiteStroke(cr, 4.5, cy - r, cy + r);
    const double ex = cx + std::cos(end) * r, ey = cy + std::sin(end) * r;
    const double tx = -std::sin(end), ty = std::cos(end);  // along the turn
    const double nx = std::cos(end), ny = std::sin(end);   // away from the middle
    // The tip lies 8 ahead along the turn; the base lies 1.5 behind the end of the arc and 7 to
    // each side. Painted after the arc, the head covers its round end.
    cairo_move_to(cr, ex + tx * 8, ey + ty * 8);
    cairo_line_to(cr, ex + nx * 7 - tx * 1.5, ey + ny * 7 - ty * 1.5);
    cairo_line_to(cr, ex - nx * 7 - tx * 1.5, ey - ny * 7 - ty * 1.5);
    cairo_close_path(cr);
    whiteIcon(cr, ey - 8, ey + 8);
}

// draw must paint in a square of the given size starting at the origin; the middle of that square
// lands on (cx, cy). A size of 50 at scale 0.72 puts the corner 18 to the left of and above the
// middle.
void drawScaled(cairo_t* cr, double cx, double cy, double size, double scale, auto draw) {
    cairo_save(cr);
    cairo_translate(cr, cx - size * scale / 2, cy - size * scale / 2);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

}  // namespace

Picture paintPaletteButton(PaletteIcon icon, bool highlighted) {
    Picture p(60, 53);
    cairo_t* cr = p.cr();
    const Face face = highlighted ? purpleFace : orangeFace;
    // Shadow, face, rim shade, gloss and outline, as on the round buttons.
    // Like the round buttons, the face keeps to the upper left and its shadow to the lower right.
    roundedRect(cr, 5.5, 5, 53, 46.5, 11);
    setColour(cr, withAlpha(ink::plum, 0.35));
    cairo_fill(cr);
    roundedRect(cr, 1.5, 1.5, 53, 46.5, 11);
    fillVertical(cr, 1.5, 48, face.top, face.bottom);
    glossTopLeft(cr, 1.5, 1.5, 53, 46.5, 0.45);
    strokeOutline(cr);
    cairo_new_path(cr);
    // This is the middle of the face, which runs from 1.5 to 54.5, and not of the 60-wide picture.
    const double cx = 28, cy = 24.5;
    switch (icon) {
        case PaletteIcon::Character:
            drawScaled(cr, cx, cy + 1.5, 48, 0.76, [&] { drawCharacter(cr, 1, 4, 0); });
            break;
        case PaletteIcon::CharacterOnGoal:
            // The goal shows round the character's feet.
            // The goal lies flat on the floor under the character's feet.
            cairo_save(cr);
            // The transforms apply to the marker from the last to the first: its middle (10, 10)
            // moves to the origin, is stretched to 1.75 by 0.8, and lands 13.5 below the icon's
            // middle.
            cairo_translate(cr, cx, cy + 13.5);
            cairo_scale(cr, 1.75, 0.8);
            cairo_translate(cr, -10, -10);
            drawGoalMarker(cr);
            cairo_restore(cr);
            // Drawn after the goal so that the character stands on it, a little smaller and higher
            // than on the plain character button.
            drawScaled(cr, cx, cy - 2.5, 48, 0.68, [&] { drawCharacter(cr, 1, 4, 0); });
            break;
        case PaletteIcon::Wall:
            cairo_save(cr);
            roundedRect(cr, cx - 16, cy - 16, 32, 32, 4);
            // The tile comes out at 50 * 0.64 = 32, the size of the clip, which therefore only
            // rounds its corners.
            cairo_clip(cr);
            drawScaled(cr, cx, cy, 50, 0.64, [&] { drawWallTile(cr); });
            // The clip has to go before the outline is stroked, or it would cut off the outer half
            // of the line.
            cairo_restore(cr);
            roundedRect(cr, cx - 16, cy - 16, 32, 32, 4);
            strokeOutline(cr, 2.5);
            cairo_new_path(cr);
            break;
        case PaletteIcon::Box:
            drawScaled(cr, cx, cy, 50, 0.72, [&] { drawCrate(cr, false); });
            break;
        case PaletteIcon::Goal:
            drawScaled(cr, cx, cy, 20, 1.45, [&] { drawGoalMarker(cr); });
            break;
        case PaletteIcon::BoxOnGoal:
            drawScaled(cr, cx, cy, 50, 0.72, [&] { drawCrate(cr, true); });
            break;
        case PaletteIcon::Eraser:
            eraser(cr, cx, cy);
            break;
        case PaletteIcon::Clear:
            circularArrow(cr, cx, cy);
            break;
    }
    return p;
}

}  // namespace art_world
