// difficulty.h -- how hard a built-in level is, from the value stored with it.
#pragma once

#include <cstdint>

// Difficulty (0..about 200) of a stored value in set 1 (classic) or 2 (Quarvex).
float difficultyOf(int levelSet, int32_t levelValue);
