// embedded.cpp -- looks up the pictures, sounds and levels that the build put into the program.
#include "core/embedded.h"

#include "levelformat/asset_pack.h"

// Defined by embedded_levels.S and embedded_assets.S, which include the packed files byte for
// byte, with their sizes.
extern "C" const uint8_t quarvexLevelStore[];
extern "C" const uint64_t quarvexLevelStoreSize;
extern "C" const uint8_t quarvexAssetPack[];
extern "C" const uint64_t quarvexAssetPackSize;

namespace {

std::span<const uint8_t> findEmbedded(AssetKind kind, int id) {
    return findAsset({quarvexAssetPack, static_cast<size_t>(quarvexAssetPackSize)}, kind, static_cast<uint32_t>(id));
}

}  // namespace

std::span<const uint8_t> embeddedLevelStore() {
    return {quarvexLevelStore, static_cast<size_t>(quarvexLevelStoreSize)};
}
std::span<const uint8_t> embeddedSprite(int id) { return findEmbedded(AssetKind::Picture, id); }
std::span<const uint8_t> embeddedSound(int id) { return findEmbedded(AssetKind::Sound, id); }
std::span<const uint8_t> embeddedIcon() { return findEmbedded(AssetKind::Icon, 0); }
