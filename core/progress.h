// progress.h -- the player's progress through the built-in levels: solved flags, time bonuses
// and the score's bound, each looked up in one place.
#pragma once

#include <cstdint>

#include "core/game_state.h"

constexpr int32_t largestScore = 999999;  // six digit places on the HUD; there is no digit above 9

// True for the two built-in sets, which have numbered levels, solved flags and time bonuses.
constexpr bool isBuiltInSet(int set) { return set == ClassicSet || set == QuarvexSet; }

// The solved flag and the time bonus of a built-in level; null for the editor set or a level
// outside 1..100.
const uint8_t* solvedFlag(const GameState& g, int set, int level);
uint8_t* solvedFlag(GameState& g, int set, int level);
const int32_t* timeBonus(const GameState& g, int set, int level);
int32_t* timeBonus(GameState& g, int set, int level);

inline bool levelSolved(const GameState& g, int set, int level) {
    const uint8_t* flag = solvedFlag(g, set, level);
    return flag != nullptr && *flag == 1;
}
inline bool currentLevelSolved(const GameState& g) { return levelSolved(g, g.levelSet, g.levelNumber); }

// The score as the digits show it: the running shownScore within 0..largestScore.
int32_t shownScoreInRange(const GameState& g);
