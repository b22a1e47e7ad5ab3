// difficulty.cpp -- the difficulty curves of the two built-in sets.
#include "levelformat/difficulty.h"

float difficultyOf(int levelSet, int32_t levelValue) {
    // Downward parabolas: higher values are harder up to the top of the curve. The constants
    // are 32-bit floats; the square of v is exact as a float for every stored value.
    const float v = static_cast<float>(levelValue);
    const double square = static_cast<double>(v * v);
    double d;
    if (levelSet == 1)
        d = static_cast<double>(-2.303e-8f) * square + static_cast<double>(0.0061463f) * v +
            static_cast<double>(-209.00056f);
    else
        d = static_cast<double>(-1.058e-8f) * square + static_cast<double>(0.0034599f) * v +
            static_cast<double>(-85.82797f);
    return static_cast<float>(d);
}
