// embedded.cpp -- looks up the pictures, sounds and levels that the build put into the program.
#include "core/embedded.h"

#include <cstring>

// Defined by embedded_levels.S and embedded_assets.S, which include the packed files byte for
// byte, with their sizes.
extern "C" const uint8_t quarvexLevelStore[];
extern "C" const uint64_t quarvexLevelStoreSize;
extern "C" const uint8_t quarvexAssetPack[];
extern "C" const uint64_t quarvexAssetPackSize;

namespace {

// The asset pack: "QVXA", a count, then {kind, id, offset, size} entries (little endian, 32-bit),
// then the files. Kinds: 1 picture, 2 sound, 3 icon.
uint32_t readWord(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::span<const uint8_t> findAsset(uint32_t kind, uint32_t id) {
    const uint8_t* pack = quarvexAssetPack;
    const size_t size = static_cast<size_t>(quarvexAssetPackSize);
    if (size < 8 || std::memcmp(pack, "QVXA", 4) != 0) return {};
    const uint32_t count = readWord(pack + 4);
    if (8 + static_cast<size_t>(count) * 16 > size) return {};
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = pack + 8 + i * 16;
        if (readWord(entry) != kind || readWord(entry + 4) != id) continue;
        const size_t offset = readWord(entry + 8), length = readWord(entry + 12);
        if (offset > size || length > size - offset) return {};
        return {pack + offset, length};
    }
    return {};
}

}  // namespace

std::span<const uint8_t> embeddedLevelStore() {
    return {quarvexLevelStore, static_cast<size_t>(quarvexLevelStoreSize)};
}
std::span<const uint8_t> embeddedSprite(int id) { return findAsset(1, static_cast<uint32_t>(id)); }
std::span<const uint8_t> embeddedSound(int id) { return findAsset(2, static_cast<uint32_t>(id)); }
std::span<const uint8_t> embeddedIcon() { return findAsset(3, 0); }
