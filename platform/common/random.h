// random.h -- the seeded random source behind platform::randomRange, shared by both platforms.
#pragma once

#include <cstdint>

namespace platform {
void seedRandom(uint64_t seed);
}
