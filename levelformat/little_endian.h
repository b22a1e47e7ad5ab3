// little_endian.h -- the 32-bit words of the packed files (the level store, the asset pack): low byte first.
#pragma once

#include <cstdint>
#include <ostream>

inline uint32_t wordAt(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline void putWord(std::ostream& out, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>((word >> shift) & 0xFF));
}
