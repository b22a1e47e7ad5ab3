// embedded.h -- the data built into the executable: the level store, the pictures and sounds.
#pragma once

#include <cstdint>
#include <span>

std::span<const uint8_t> embeddedLevelStore();
// The PNG of a sprite id, the WAV of a sound id, the program icon; empty when absent.
std::span<const uint8_t> embeddedSprite(int id);
std::span<const uint8_t> embeddedSound(int id);
std::span<const uint8_t> embeddedIcon();
