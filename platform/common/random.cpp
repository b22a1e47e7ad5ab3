// random.cpp -- a small seeded generator (splitmix64) for randomRange; the game's only randomness.
#include "platform/common/random.h"

#include "platform/platform.h"

namespace platform {
namespace {
uint64_t randomState = 1;

uint64_t nextRandom() {
    uint64_t z = (randomState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void seedRandom(uint64_t seed) { randomState = seed; }

int randomRange(int max, int min) {
    if (max < min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<int64_t>(nextRandom() % span));
}

}  // namespace platform
