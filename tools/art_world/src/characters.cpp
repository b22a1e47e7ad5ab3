// characters.cpp -- the two walking characters (white-haired boy in blue, blonde girl in red) in four facings.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "draw.h"
#include "sprites.h"

namespace art_world {

namespace {

// Draws a character as vector shapes in a 48 by 48 space, with y growing downwards.
// drawCharacter() picks a Look for the colours and a Pose for the frame, then paints the shadow,
// the body and the head in that order, so each covers the one before. Bodies and heads collect
// Piece values and hand them to drawGroup(), which merges them under one outline; small details
// are then painted straight on top. The helpers share cairo's current path, so each expects it
// empty on entry and leaves it empty after painting.
struct Look {
    Colour hairTop, hairBottom, hairLine;
    Colour clothTop, clothBottom, clothLine;
    Colour legTop, legBottom;
    Colour shoe;
    bool girl;
};

constexpr Colour skinTop = rgb(0xFFE2C8);
constexpr Colour skinBottom = rgb(0xF3B993);
constexpr Colour skinLine = rgb(0xC98A6A);

const Look boy{rgb(0xFFFFFF), rgb(0xC6D0E6), rgb(0x8A96B8), rgb(0x6DB4FF), rgb(0x2D62D2), rgb(0x1F3F8F),
               rgb(0x34509C), rgb(0x223672), rgb(0x3B2D5E), false};
// The girl's leg colours are the skin colours, so her legs look bare below the dress.
const Look girl{rgb(0xFFE888), rgb(0xEDB33C), rgb(0xB07A22), rgb(0xFF7A7A), rgb(0xD5303F), rgb(0x8E1F2C),
                skinTop, skinBottom, rgb(0x8E1F2C), true};

// One piece of the figure: a filled path or a round-capped stroke, with its vertical gradient.
struct Piece {
    // Only appends to the current path and must not paint, because drawGroup() calls it twice,
    // once for the outline and once for the face.
    std::function<void(cairo_t*)> path;
    Colour top, bottom;
    // The gradient's top and bottom in drawing coordinates, not relative to the shape, so they
    // have to move with the bob just as the path does.
    double y0, y1;
    double line = 0;  // stroke width for limbs; 0 for filled shapes
};

// A group of pieces shares one outline: all outlines first, then all faces, so the pieces merge.
void drawGroup(cairo_t* cr, const std::vector<Piece>& pieces) {
    // Round joins and caps give limbs rounded ends and keep the outline even around corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, ink::plum);
    for (const Piece& p : pieces) {
        cairo_new_path(cr);
        p.path(cr);
        // The stroke is centred on the path, so the extra width shows as outlineWidth on each side
        // of a limb. On a filled shape the inner half is later covered by its face.
        cairo_set_line_width(cr, p.line + 2 * outlineWidth);
        // The fill must preserve the path, or the stroke after it would have nothing to draw.
        if (p.line == 0) cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
    // Faces are painted in list order, so a later piece hides the parts of earlier ones it
    // overlaps. Callers therefore put what lies behind first.
    for (const Piece& p : pieces) {
        cairo_new_path(cr);
        p.path(cr);
        setVertical(cr, p.y0, p.y1, p.top, p.bottom);
        if (p.line == 0) {
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, p.line);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

// These helpers return closures that run after the helper has returned, so they must capture their
// numbers by value.
auto circle(double x, double y, double r) {
    return [=](cairo_t* cr) { cairo_arc(cr, x, y, r, 0, 2 * M_PI); };
}
auto ellipse(double x, double y, double rx, double ry) {
    return [=](cairo_t* cr) {
        // The scale is undone before anyone strokes the path. The points keep their stretched
        // shape, but the line width stays even all round.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
}
auto segment(double x0, double y0, double x1, double y1) {
    return [=](cairo_t* cr) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
    };
}
auto box(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) { roundedRect(cr, x, y, w, h, r); };
}

// The walk: frame 0 stands, 1 strides with the left leg, 2 passes with the body up, 3 strides with the right.
struct Pose {
    double bob;          // body moves down by this
    double liftLeft;     // front and back views: how far each foot is raised
    double liftRight;
    double swing;        // side view: leg angle in radians, arms swing the other way
    double reach = 0;    // side view: when not 0, both arms held out forward at this angle (pushing)
};
// Frames outside 1 to 4 get the standing pose. Frame 4 sets reach, which bodySide() tests against
// 0 to choose between pushing and swinging arms.
Pose poseOf(int frame) {
    switch (frame) {
        case 1: return {0.8, 3.0, 0.0, 0.50};
        case 2: return {-0.8, 0.0, 0.0, 0.0};
        case 3: return {0.8, 0.0, 3.0, -0.50};
        case 4: return {0.8, 0.0, 0.0, 0.45, 1.45};  // pushing, for the icon only
        default: return {0.0, 0.0, 0.0, 0.0};
    }
}

// At rest the head spans y 3 to 26 while the torso starts at 24. That overlap hides the neck, so
// keep it when moving either one.
constexpr double headX = 24, headY = 14.5, headR = 11.5;

void shadow(cairo_t* cr, double width) {
    ellipse(24, 45.3, width, 2.6)(cr);
    setColour(cr, withAlpha(ink::plum, 0.28));
    cairo_fill(cr);
}

// ----- Heads -----

// The boy's spiky hair: pointed locks standing out of the top of the head at the given angles.
void spikes(cairo_t* cr, double y, std::initializer_list<double> angles) {
    for (double a : angles) {
        const double spread = 0.33, tip = headR + 4.2;
        // Starts every lock as its own subpath, so it does not join the hair outline or the lock
        // before it.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, headX + std::cos(a - spread) * (headR - 2), y + std::sin(a - spread) * (headR - 2));
        cairo_line_to(cr, headX + std::cos(a + 0.12) * tip, y + std::sin(a + 0.12) * tip);
        cairo_line_to(cr, headX + std::cos(a + spread) * (headR - 2), y + std::sin(a + spread) * (headR - 2));
        cairo_close_path(cr);
    }
}

// Runs from the left temple over the crown to the right temple and back along the fringe. It is
// called with spikes for the filled shape and without them for the thin hair line, which would
// otherwise also trace the spikes' bases across the hair.
void hairFrontPath(cairo_t* cr, const Look& look, double dy, bool withSpikes = true) {
    const double y = headY + dy;
    cairo_move_to(cr, headX - headR - 0.4, y + 3.5);
    cairo_curve_to(cr, headX - headR - 1.5, y - 9, headX - 6, y - headR - 2.5, headX, y - headR - 1.2);
    cairo_curve_to(cr, headX + 6, y - headR - 2.5, headX + headR + 1.5, y - 9, headX + headR + 0.4, y + 3.5);
    // The fringe, as a row of locks across the forehead.
    if (look.girl) {
        cairo_curve_to(cr, headX + 9, y - 2, headX + 6, y - 3.5, headX + 3.5, y - 3.2);
        cairo_curve_to(cr, headX + 1.5, y - 1.2, headX - 1.5, y - 1.2, headX - 3, y - 3.6);
        cairo_curve_to(cr, headX - 6, y - 3.2, headX - 9, y - 2, headX - headR - 0.4, y + 3.5);
    } else {
        // Offsets from the head centre, running right to left and alternating low and high points
        // to make the zigzag. The last one, at -10, is joined to the left temple by closing the
        // path.
        const double tips[][2] = {{9.0, -0.5}, {7.0, -3.5}, {4.5, -0.8}, {2.0, -4.2}, {-0.5, -1.2},
                                  {-3.0, -4.4}, {-5.5, -1.0}, {-8.0, -3.6}, {-10.0, 0.0}};
        for (const auto& t : tips) cairo_line_to(cr, headX + t[0], y + t[1]);
    }
    cairo_close_path(cr);
    if (!look.girl && withSpikes) spikes(cr, y, {-2.55, -2.0, -1.45, -0.95, -0.45});
}

// Added to the group before the head, so the head and hair cover the inner side of each tail and
// only the outer part shows.
void pigtails(std::vector<Piece>& group, const Look& look, double dy, bool left, bool right) {
    const double y = headY + 2 + dy;
    if (left) group.push_back({ellipse(headX - headR - 1.5, y, 4.2, 5.4), look.hairTop, look.hairBottom, y - 5, y + 5});
    if (right) group.push_back({ellipse(headX + headR + 1.5, y, 4.2, 5.4), look.hairTop, look.hairBottom, y - 5, y + 5});
}

void hairTies(cairo_t* cr, double dy, bool left, bool right) {
    const double y = headY - 1 + dy;
    for (int side : {-1, 1}) {
        // Skips a side that was not asked for; side -1 is the left of the picture.
        if ((side < 0 && !left) || (side > 0 && !right)) continue;
        cairo_arc(cr, headX + side * (headR - 0.5), y, 1.9, 0, 2 * M_PI);
        setColour(cr, ink::plum);
        cairo_set_line_width(cr, 1.5);
        // Stroked first and filled second on the same path, so the fill hides the inner half of
        // the line and a 0.75 wide rim remains.
        cairo_stroke_preserve(cr);
        setColour(cr, rgb(0xFF4F7B));
        cairo_fill(cr);
    }
}

void eye(cairo_t* cr, double x, double y) {
    ellipse(x, y, 1.7, 2.4)(cr);
    setColour(cr, ink::plum);
    cairo_fill(cr);
    cairo_arc(cr, x - 0.5, y - 0.9, 0.75, 0, 2 * M_PI);
    setColour(cr, ink::white);
    cairo_fill(cr);
}

void cheek(cairo_t* cr, double x, double y) {
    ellipse(x, y, 2.0, 1.2)(cr);
    setColour(cr, withAlpha(rgb(0xFF7A8A), 0.45));
    cairo_fill(cr);
}

void headFront(cairo_t* cr, const Look& look, double dy) {
    std::vector<Piece> g;
    if (look.girl) pigtails(g, look, dy, true, true);
    g.push_back({circle(headX, headY + dy, headR), skinTop, skinBottom, headY + dy - headR, headY + dy + headR});
    // The lambda holds look by reference, which works because drawGroup() runs it before this
    // function returns.
    g.push_back({[&, dy](cairo_t* c) { hairFrontPath(c, look, dy); }, look.hairTop, look.hairBottom,
                 headY + dy - headR - 3, headY + dy + 2});
    drawGroup(cr, g);
    // Where the fringe meets the face.
    hairFrontPath(cr, look, dy, false);
    setColour(cr, withAlpha(look.hairLine, 0.9));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (look.girl) hairTies(cr, dy, true, true);
    const double y = headY + dy;
    eye(cr, headX - 4.3, y + 2.3);
    eye(cr, headX + 4.3, y + 2.3);
    cheek(cr, headX - 7, y + 6);
    cheek(cr, headX + 7, y + 6);
    // With y downwards, the angles from 0.15 to 0.85 pi run along the lower part of the circle,
    // which makes a smile.
    cairo_arc(cr, headX, y + 5.3, 2.2, 0.15 * M_PI, 0.85 * M_PI);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Light on the upper left of the hair.
    cairo_arc(cr, headX - 5.5, y - 7.5, 2.2, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.6));
    cairo_fill(cr);
}

void headBack(cairo_t* cr, const Look& look, double dy) {
    std::vector<Piece> g;
    const double y = headY + dy;
    if (look.girl) pigtails(g, look, dy, true, true);
    // Ears peeping out at the sides.
    g.push_back({ellipse(headX - headR + 0.3, y + 2.5, 2.2, 2.8), skinTop, skinBottom, y, y + 5});
    g.push_back({ellipse(headX + headR - 0.3, y + 2.5, 2.2, 2.8), skinTop, skinBottom, y, y + 5});
    g.push_back({[=](cairo_t* c) {
                     cairo_arc(c, headX, y, headR, 0, 2 * M_PI);
                     if (!look.girl) spikes(c, y, {-2.7, -2.15, -1.6, -1.05, -0.5});
                 },
                 look.hairTop, look.hairBottom, y - headR - 2, y + headR});
    drawGroup(cr, g);
    if (look.girl) hairTies(cr, dy, true, true);
    // Locks of hair down the back of the head.
    cairo_set_line_width(cr, 1.0);
    setColour(cr, withAlpha(look.hairLine, 0.8));
    // Each strand starts nearer the middle than it ends: for 5.0 it goes from 3 to 4.5 right of
    // the centre, so the hair fans out downwards.
    for (double dx : {-5.0, 0.0, 5.0}) {
        cairo_move_to(cr, headX + dx * 0.6, y - 6);
        cairo_curve_to(cr, headX + dx, y, headX + dx * 1.1, y + 5, headX + dx * 0.9, y + 9.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, headX - 5.5, y - 6.5, 2.4, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.6));
    cairo_fill(cr);
}

// Side view facing right; the left facing is its mirror image.
void hairSidePath(cairo_t* cr, const Look& look, double dy, bool withSpikes = true) {
    const double y = headY + dy;
    cairo_move_to(cr, headX + 9.5, y - 3.5);
    cairo_curve_to(cr, headX + 9, y - headR - 1.5, headX - 6, y - headR - 3, headX - headR - 1, y - 1);
    cairo_curve_to(cr, headX - headR - 1.2, y + 4, headX - 9.5, y + 9, headX - 5, y + 10);
    cairo_curve_to(cr, headX - 3.5, y + 6, headX - 3, y + 2, headX - 1, y - 1.5);
    if (look.girl) {
        cairo_curve_to(cr, headX + 2, y - 3, headX + 6, y - 1, headX + 9.5, y - 3.5);
    } else {
        cairo_line_to(cr, headX + 2.5, y - 2.2);
        cairo_line_to(cr, headX + 4.5, y - 4.8);
        cairo_line_to(cr, headX + 7, y - 1.8);
        cairo_line_to(cr, headX + 9.5, y - 3.5);
    }
    cairo_close_path(cr);
    if (!look.girl && withSpikes) spikes(cr, y, {-3.1, -2.6, -2.05, -1.5, -0.95});
}

void headSide(cairo_t* cr, const Look& look, double dy) {
    const double y = headY + dy;
    std::vector<Piece> g;
    if (look.girl) g.push_back({ellipse(headX - headR - 1.2, y + 3, 4.2, 5.6), look.hairTop, look.hairBottom, y - 3, y + 9});
    g.push_back({circle(headX, y, headR), skinTop, skinBottom, y - headR, y + headR});
    // A small nose at the front.
    g.push_back({circle(headX + headR - 0.2, y + 3.2, 1.8), skinTop, skinBottom, y + 1, y + 5});
    g.push_back({[&, dy](cairo_t* c) { hairSidePath(c, look, dy); }, look.hairTop, look.hairBottom, y - headR - 3, y + 10});
    drawGroup(cr, g);
    hairSidePath(cr, look, dy, false);
    setColour(cr, withAlpha(look.hairLine, 0.9));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (look.girl) {
        cairo_arc(cr, headX - headR + 1.5, y + 0.5, 1.9, 0, 2 * M_PI);
        setColour(cr, ink::plum);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke_preserve(cr);
        setColour(cr, rgb(0xFF4F7B));
        cairo_fill(cr);
    }
    // Ear.
    ellipse(headX - 2.2, y + 3.2, 1.5, 2.0)(cr);
    setVertical(cr, y, y + 6, skinTop, skinBottom);
    cairo_fill_preserve(cr);
    setColour(cr, skinLine);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    eye(cr, headX + 6, y + 2.3);
    cheek(cr, headX + 5.5, y + 6.2);
    cairo_arc(cr, headX + 8.3, y + 6.2, 1.5, 0.2 * M_PI, 0.8 * M_PI);
    setColour(cr, ink::plum);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, headX - 3.5, y - 7.5, 2.2, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.6));
    cairo_fill(cr);
}

// ----- Bodies -----

void torsoPieces(std::vector<Piece>& g, const Look& look, double dy, double halfWidth) {
    const double top = 24 + dy;
    if (look.girl) {
        // A dress: bodice and a flared skirt.
        g.push_back({[=](cairo_t* c) {
                         cairo_move_to(c, 24 - halfWidth + 1, top + 1.5);
                         cairo_curve_to(c, 24 - halfWidth + 1, top - 0.5, 24 + halfWidth - 1, top - 0.5, 24 + halfWidth - 1, top + 1.5);
                         cairo_line_to(c, 24 + halfWidth + 2.5, top + 13.5);
                         cairo_curve_to(c, 24 + 4, top + 15, 24 - 4, top + 15, 24 - halfWidth - 2.5, top + 13.5);
                         cairo_close_path(c);
                     },
                     look.clothTop, look.clothBottom, top, top + 14});
    } else {
        g.push_back({box(24 - halfWidth, top, 2 * halfWidth, 13, 5), look.clothTop, look.clothBottom, top, top + 13});
    }
}

void bodyFront(cairo_t* cr, const Look& look, const Pose& pose, bool back) {
    const double dy = pose.bob;
    std::vector<Piece> g;
    // Legs and shoes; a raised foot is drawn higher and its leg shorter.
    for (int side : {-1, 1}) {
        const double lift = side < 0 ? pose.liftLeft : pose.liftRight;
        const double x = 24 + side * 2.9;
        const double footY = 43 - lift;
        g.push_back({segment(x, 34 + dy, x, footY - 1.5), look.legTop, look.legBottom, 34 + dy, footY, look.girl ? 3.6 : 4.6});
        g.push_back({ellipse(x + side * 0.6, footY + 0.5, 3.2, 2.3), lighter(look.shoe, 0.2), look.shoe, footY - 2, footY + 3});
    }
    // Arms swing with the opposite foot.
    for (int side : {-1, 1}) {
        const double lift = side < 0 ? pose.liftRight : pose.liftLeft;
        const double handY = 34.5 + dy - lift * 0.8;
        g.push_back({segment(24 + side * 7.6, 27 + dy, 24 + side * 9.6, handY - 1.5), look.clothTop, look.clothBottom,
                     26 + dy, handY, 4.2});
        g.push_back({circle(24 + side * 9.8, handY, 2.3), skinTop, skinBottom, handY - 2, handY + 2});
    }
    // The torso goes last, so it covers the tops of the legs and the shoulder ends of the arms.
    torsoPieces(g, look, dy, 8);
    drawGroup(cr, g);
    if (!look.girl) {
        // Belt line and, from the front, a little badge on the shirt.
        cairo_rectangle(cr, 16.5, 33.2 + dy, 15, 1.3);
        setColour(cr, withAlpha(look.clothLine, 0.8));
        cairo_fill(cr);
        if (!back) {
            cairo_arc(cr, 27.5, 28.5 + dy, 1.6, 0, 2 * M_PI);
            setColour(cr, rgb(0xFFD25A));
            cairo_fill(cr);
        }
    } else if (!back) {
        // White collar of the dress.
        cairo_move_to(cr, 20.5, 24.6 + dy);
        cairo_curve_to(cr, 22, 28 + dy, 26, 28 + dy, 27.5, 24.6 + dy);
        setColour(cr, ink::white);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // Light on the upper left of the clothes.
    cairo_arc(cr, 19.5, 27 + dy, 1.8, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.45));
    cairo_fill(cr);
}

// Draws three layers from back to front: the far arm and leg, then the near leg with the torso,
// then the near arm. Angle 0 hangs straight down and positive angles point forward, to the right.
void bodySide(cairo_t* cr, const Look& look, const Pose& pose) {
    const double dy = pose.bob;
    const double hipX = 24, hipY = 34.5 + dy, leg = 8.8;
    std::vector<Piece> g;
    // The far arm and leg are darker, behind the body.
    auto legPieces = [&](double angle, bool far) {
        // The foot is held at 43 at the lowest, so it does not sink into the ground. Standing,
        // 34.5 + 8.8 = 43.3 becomes 43; in frame 2 the raised body gives 42.5 and the limit has no
        // effect.
        const double fx = hipX + std::sin(angle) * leg, fy = std::min(43.0, hipY + std::cos(angle) * leg);
        const Colour top = far ? darker(look.legTop, 0.2) : look.legTop;
        const Colour bottom = far ? darker(look.legBottom, 0.2) : look.legBottom;
        g.push_back({segment(hipX, hipY - 1, fx, fy - 1.2), top, bottom, hipY, fy, look.girl ? 3.6 : 4.6});
        const Colour shoe = far ? darker(look.shoe, 0.2) : look.shoe;
        g.push_back({ellipse(fx + 1.6, fy + 0.6, 3.6, 2.3), lighter(shoe, 0.2), shoe, fy - 2, fy + 3});
    };
    auto armPieces = [&](double angle, bool far) {
        const double sx = 24.5, sy = 27 + dy, len = 7.5;
        const double hx = sx + std::sin(angle) * len, hy = sy + std::cos(angle) * len;
        const Colour top = far ? darker(look.clothTop, 0.2) : look.clothTop;
        const Colour bottom = far ? darker(look.clothBottom, 0.2) : look.clothBottom;
        g.push_back({segment(sx, sy, hx, hy), top, bottom, sy, hy, 4.2});
        g.push_back({circle(hx + std::sin(angle) * 1.2, hy + 1.0, 2.3), far ? darker(skinTop, 0.1) : skinTop,
                     far ? darker(skinBottom, 0.1) : skinBottom, hy - 2, hy + 3});
    };
    std::vector<Piece> farGroup;
    // The piece lambdas always append to g. Swapping before and after the two calls moves the far
    // limbs into farGroup and leaves g empty for the near ones.
    std::swap(g, farGroup);
    // While pushing, the far arm is 0.1 radians higher than the near one, so it is not hidden
    // exactly behind it. Otherwise it swings against the far leg, at 0.8 of the leg's angle.
    armPieces(pose.reach != 0 ? pose.reach + 0.1 : pose.swing * 0.8, true);
    legPieces(-pose.swing, true);
    std::swap(g, farGroup);
    // Drawn as a separate group, so the near leg and torso get their own outline over the far
    // limbs instead of merging with them.
    drawGroup(cr, farGroup);
    legPieces(pose.swing, false);
    torsoPieces(g, look, dy, 5.8);
    drawGroup(cr, g);
    if (!look.girl) {
        cairo_rectangle(cr, 18.8, 33.2 + dy, 10.4, 1.3);
        setColour(cr, withAlpha(look.clothLine, 0.8));
        cairo_fill(cr);
    }
    cairo_arc(cr, 21, 27 + dy, 1.6, 0, 2 * M_PI);
    setColour(cr, withAlpha(ink::white, 0.45));
    cairo_fill(cr);
    // The near arm lies over the body: drawn on its own, with a thin darker edge where it crosses the clothes.
    g.clear();
    armPieces(pose.reach != 0 ? pose.reach : -pose.swing * 0.8, false);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    g[0].path(cr);
    setColour(cr, look.clothLine);
    // Leaves an edge of 1.2 on each side of the 4.2 wide arm once the arm colour is painted over
    // it.
    cairo_set_line_width(cr, g[0].line + 2.4);
    cairo_stroke(cr);
    g[0].path(cr);
    setVertical(cr, g[0].y0, g[0].y1, g[0].top, g[0].bottom);
    cairo_set_line_width(cr, g[0].line);
    cairo_stroke(cr);
    g[1].path(cr);
    setColour(cr, skinLine);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke_preserve(cr);
    setVertical(cr, g[1].y0, g[1].y1, g[1].top, g[1].bottom);
    cairo_fill(cr);
}

}  // namespace

// Any who other than 2 gives the boy, and any facing other than 1 to 3 gives the front view. The
// saved state keeps the mirroring, colours and line settings from reaching the caller.
void drawCharacter(cairo_t* cr, int who, int facing, int frame) {
    const Look& look = who == 2 ? girl : boy;
    const Pose pose = poseOf(frame);
    // The head bobs a little less than the body, which keeps the walk soft.
    const double headDy = pose.bob * 0.7;
    cairo_save(cr);
    if (facing == 2) {
        // Maps x to 48 - x, so a point at 30 lands at 18. The translation has to come before the
        // flip, or the figure would end up left of the picture.
        cairo_translate(cr, 48, 0);
        cairo_scale(cr, -1, 1);
    }
    switch (facing) {
        case 1:
        case 2:
            shadow(cr, 10.5);
            bodySide(cr, look, pose);
            headSide(cr, look, headDy);
            break;
        case 3:
            shadow(cr, 11.5);
            bodyFront(cr, look, pose, true);
            headBack(cr, look, headDy);
            break;
        default:
            shadow(cr, 11.5);
            bodyFront(cr, look, pose, false);
            headFront(cr, look, headDy);
            break;
    }
    cairo_restore(cr);
}

// The size must match both the 48 by 48 drawing space and the size listed for these ids in
// worldSprites().
Picture paintCharacter(int who, int facing, int frame) {
    Picture p(48, 48);
    drawCharacter(p.cr(), who, facing, frame);
    return p;
}

}  // namespace art_world
