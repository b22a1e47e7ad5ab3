// sprites.h -- the painters of every world picture, one function per kind of picture.
#pragma once

#include <string>

#include "picture.h"

namespace art_world {

Picture paintCursor();           // 101
Picture paintDimSquare();        // 127
// The window frame: the built-in sets' frame with its HUD wells and the Czech words (128..132), the
// same without the words (the base of the HUD word bars), and the editor's frame (133..137).
enum class FrameKind { CzechHud, EmptyHud, Editor };
Picture paintFrame(int variant, FrameKind kind);
Picture paintHudBar(int language, int variant);    // 102..126, language 2..6
Picture paintWall();             // 139
Picture paintBox();              // 140
Picture paintGoal();             // 141
Picture paintBoxOnGoal();        // 142
Picture paintTrough();           // 217
Picture paintDifficultyFill();   // 218
Picture paintShield();           // 219
Picture paintHoverFrame();       // 226
Picture paintWavyLine();         // 298
Picture paintSolvedTick();       // 299
Picture paintTitleX();           // 302
Picture paintGaugeCap(bool top); // 303, 304
Picture paintGaugeStrip();       // 305
Picture paintWhite();            // 335
Picture paintSeparator();        // 391
Picture paintDigit(int digit);   // 3000..3009
Picture paintFlag(int language); // 7001..7006
Picture paintSmoke(int frame);   // 6001..6036, frame 1..36
Picture paintIcon();             // the program's icon
// The desktop icons: the same art drawn afresh on a square at each size the menus ask for, and as SVG.
inline constexpr int desktopIconSides[] = {16, 32, 48, 64, 128, 256, 512};
inline constexpr int desktopIconSvgSide = 256;  // its nominal size; it scales to any
Picture paintDesktopIcon(int side);
std::string desktopIconName(int side);  // quarvex-NN.png, in assets/icons/
bool writeDesktopIconSvg(const std::string& path);

enum class ToolIcon { Gear, Menu, ArrowLeft, ArrowRight, Question, Padlock, PadlockHeld, Speaker, SpeakerOff, Cross };
Picture paintRoundButton(ToolIcon icon, bool highlighted);  // 143..169
Picture paintCloseButton();                                 // 170

enum class PaletteIcon { Character, CharacterOnGoal, Wall, Box, Goal, BoxOnGoal, Eraser, Clear };
Picture paintPaletteButton(PaletteIcon icon, bool highlighted);  // 307..322

// The two characters: who 1 the boy, 2 the girl; facing 1 right, 2 left, 3 up, 4 down; frame 0..3.
Picture paintCharacter(int who, int facing, int frame);
// The same figure drawn into any cairo context at its 48 x 48 layout (for buttons and the icon);
// frame 4 is a pushing pose that only the icon uses.
void drawCharacter(cairo_t* cr, int who, int facing, int frame);
// The crate drawn into any context at its 50 x 50 layout; onGoal gives the green crate with the clover.
void drawCrate(cairo_t* cr, bool onGoal);
void drawGoalMarker(cairo_t* cr);  // at its 20 x 20 layout
void drawWallTile(cairo_t* cr);    // at its 50 x 50 layout

}  // namespace art_world
