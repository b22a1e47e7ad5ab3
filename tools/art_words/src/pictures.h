// pictures.h -- the catalogue of word pictures, by sprite id, and how each one is painted.
#pragma once

#include "layout.h"
#include "paint.h"
#include "wording.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace art_words {

enum class Kind { Answer, WideButton, RandomWord, SetName, Credit, FileButton, ToolbarLabel, PaletteLabel, Panel };

struct PictureEntry {
    int id = 0;
    Kind kind = Kind::Panel;
    std::string what;                   // a few words for the contact sheet
    std::vector<Lang> langs;            // languages that show this picture
    std::optional<Dialog> dialog;       // panels only
    std::optional<Placement> placedAt;  // pictures the game places over a panel itself
    int labelRole = -1;                 // hover labels: role within the language's block
    std::function<std::unique_ptr<Canvas>()> make;
};

// Every picture this generator makes, in id order.
const std::vector<PictureEntry>& catalogue();
const PictureEntry* findPicture(int id);

// Sprite file name inside assets/sprites: the id padded to four digits.
std::string spriteFileName(int id);

// Sprite ids of the roles per language (the game's language packs).
int yesId(Lang lang, bool pressed);
int noId(Lang lang, bool pressed);
int startId(Lang lang, bool pressed);
int continueId(Lang lang, bool pressed);  // Portuguese shows the English button
int randomId(Lang lang);
int classicId(Lang lang);
int quarvexId(Lang lang);
int editorId(Lang lang);
int panelId(Lang lang, Dialog dialog);
int saveId(Lang lang);
int loadId(Lang lang);
int toolbarLabelId(Lang lang, int role);  // English role 1 is the game's copy of the Czech picture
int paletteLabelId(Lang lang, int role);
inline constexpr int creditId = 300;
inline constexpr int copiedMenuLabelId = 238;  // made by the game from 228, not by us

}  // namespace art_words
