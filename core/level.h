// level.h -- the built-in level store and loadLevel, which puts a level on the play board.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/game_state.h"
#include "levelformat/difficulty.h"
#include "levelformat/level_store.h"

// The 200 records embedded in the program: classic levels 1..100, then Quarvex levels 1..100.
std::span<const uint8_t> builtinLevelStore();

// Loads the level chosen by levelSet and levelNumber (the editor set copies editorBoard) and
// resets what belongs to the previous level.
void loadLevel(GameState& g);
// The same from another store of the same layout (tests use small fixture stores).
void loadLevelFrom(GameState& g, std::span<const uint8_t> store);

// Finds the character: the first character cell of each row, the lowest row that has one wins.
// Returns false (and changes nothing) when the board holds no character.
bool findCharacter(GameState& g);
