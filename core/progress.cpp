// progress.cpp -- solved flags, time bonuses and the shown score's bounds.
#include "core/progress.h"

namespace {

// Finds a level's solved flag or time bonus and bounds the score for display. Both lookups pass
// this test first, then index their array by the level number itself, so level 1 sits at index 1.
bool numbered(int set, int level) { return isBuiltInSet(set) && level >= 1 && level <= 100; }

}  // namespace

const uint8_t* solvedFlag(const GameState& g, int set, int level) {
    if (!numbered(set, level)) return nullptr;
    return set == ClassicSet ? &g.solvedClassic[level] : &g.solvedQuarvex[level];
}

uint8_t* solvedFlag(GameState& g, int set, int level) {
    // The g passed in is not const, so the cast is allowed; range test and array choice stay in
    // the const overload.
    return const_cast<uint8_t*>(solvedFlag(static_cast<const GameState&>(g), set, level));
}

const int32_t* timeBonus(const GameState& g, int set, int level) {
    if (!numbered(set, level)) return nullptr;
    return set == ClassicSet ? &g.timeBonusClassic[level] : &g.timeBonusQuarvex[level];
}

int32_t* timeBonus(GameState& g, int set, int level) {
    return const_cast<int32_t*>(timeBonus(static_cast<const GameState&>(g), set, level));
}

int32_t shownScoreInRange(const GameState& g) {
    if (g.shownScore < 0) return 0;
    return g.shownScore > largestScore ? largestScore : g.shownScore;
}
