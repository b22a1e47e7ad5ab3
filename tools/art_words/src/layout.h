// layout.h -- where the game draws its live elements over the dialogs, and where our slots sit.
//
// Positions are those the game uses: x is relative to the panel's left edge, y is a window row.
// The panel itself is drawn at window row 9, so a panel pixel row is the window row minus 9.
#pragma once

#include "paint.h"
#include "wording.h"

#include <vector>

namespace art_words {

inline constexpr int panelWidth = 450;
inline constexpr int panelHeight = 640;
inline constexpr int panelTop = 9;

enum class Dialog { Unsolvable = 1, QuitConfirm, LevelComplete, Settings, LevelSelect };
inline constexpr Dialog allDialogs[] = {Dialog::Unsolvable, Dialog::QuitConfirm, Dialog::LevelComplete,
                                        Dialog::Settings, Dialog::LevelSelect};
const char* dialogName(Dialog d);

// Converts a game position (panel-relative x, window y) into panel pixels.
inline Rect onPanel(Rect game) { return game.moved(0, -panelTop); }

// Something the game draws over a panel.
struct LiveSpot {
    const char* what;
    Rect game;  // game position and size
};

std::vector<LiveSpot> liveSpots(Dialog dialog);

// Recessed slots painted into the panels under the values the game draws (game positions).
namespace slots {
// The speed and colour slots are a little shorter than the 110 px digits (whose glow fades out
// at the edges), which leaves the colour heading a usable gap between the two rows.
inline constexpr Rect speed{106, 128, 210, 100};
inline constexpr Rect theme{106, 255, 210, 100};
inline constexpr Rect character{106, 404, 210, 56};
inline constexpr Rect score{112, 344, 216, 84};
inline constexpr Rect levelSet{119, 287, 178, 46};
inline constexpr Rect levelNumber{119, 372, 178, 102};
inline constexpr Rect flags{27, 587, 366, 52};
}  // namespace slots

// Where a word picture that the game places itself is drawn (window position of its top-left),
// as the game's language packs place them.
struct Placement {
    int x, y;
};
Placement randomLabelAt(Lang lang);
Placement classicLabelAt(Lang lang);
Placement quarvexLabelAt(Lang lang);
Placement editorLabelAt(Lang lang);

// Toolbar and palette hover labels: the x of each button's label, per language, from the game's
// table of its buttons (core/controls.h).
inline constexpr int windowWidth = 1037;
int toolbarLabelX(Lang lang, int item);  // item 1..8
int paletteLabelX(Lang lang, int item);  // item 1..8
// The button whose hover shows label role r of a language's block.
int toolbarItemOfRole(int role);
int paletteItemOfRole(int role);

}  // namespace art_words
