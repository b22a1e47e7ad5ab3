// soak_dice.h -- the soak's random source: every draw in an order the code fixes, not the compiler.
//
// Two draws inside one function call (setPointer(roll(), roll())) come in whatever order the
// compiler evaluates the arguments, and gcc and clang differ; a seed would then play another game
// in a sanitizer build than in the release build that found a break. Each draw here is a
// statement of its own.
#pragma once

#include <cstdint>
#include <random>

namespace soak {

struct SoakPoint {
    int x, y;
};

class SoakDice {
public:
    explicit SoakDice(uint64_t seed) : engine_(seed) {}

    uint64_t next() { return engine_(); }

    // 0..n-1.
    int roll(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }

    // A point of the rectangle at (left, top), width by height: x is drawn first, then y.
    SoakPoint pointIn(int left, int top, int width, int height) {
        const int x = left + roll(width);
        const int y = top + roll(height);
        return {x, y};
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace soak
