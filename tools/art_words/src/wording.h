// wording.h -- every word the game shows, per interface language, exactly as painted.
#pragma once

#include <array>
#include <string>

namespace art_words {

// Interface languages in the game's own order (Language 1..6).
enum class Lang { Czech, English, Spanish, French, Russian, Portuguese };
constexpr int languageCount = 6;
constexpr std::array<Lang, languageCount> allLanguages = {
    Lang::Czech, Lang::English, Lang::Spanish, Lang::French, Lang::Russian, Lang::Portuguese};

constexpr int languageIndex(Lang lang) { return static_cast<int>(lang); }  // 0-based

struct Words {
    const char* code;  // short tag used in file names of the mock-ups: cs, en, es, fr, ru, pt

    // Dialog panels.
    const char* unsolvableTitle;
    const char* unsolvableBody1;
    const char* unsolvableBody2;
    const char* quitTitle;
    const char* quitBody;
    const char* completeTitle;
    const char* completeBody;
    const char* scoreCaption;
    const char* settingsTitle;
    std::array<const char*, 3> settingsHeadings;  // speed, background colour, character
    const char* selectBody;

    // Buttons.
    const char* yes;
    const char* no;
    const char* start;
    const char* continueWord;  // nullptr: the language shows the English continue button
    const char* save;
    const char* load;

    // Words that sit in the value slots of the dialogs.
    const char* random;
    const char* classicSet;
    const char* editorSet;

    // Hover labels, in the order of each language's label block.
    std::array<const char*, 10> toolbar;  // settings, menu, undo, redo, random level, save, load, sound off, sound on, quit
    std::array<const char*, 8> palette;   // wall, box, player, player on goal, eraser, clear, box on goal, goal
};

const Words& words(Lang lang);

// The product's name as painted in Latin and in Cyrillic letters.
inline constexpr const char* productName = "QUARVEX";
inline constexpr const char* productNameCyrillic = "КВАРВЕКС";
// The level-select title: the product's name without its last letter, which the game draws
// itself as a separate picture with eyes.
inline constexpr const char* selectTitle = "QUARVE";
// The line on the credit banner of the quit question, the same in every language.
// The credit banner is one picture for every language: the name and the year, and a heart drawn
// after them, no word of any one language.
inline constexpr const char* creditLine = "QUARVEX · 2026 ·";

}  // namespace art_words
