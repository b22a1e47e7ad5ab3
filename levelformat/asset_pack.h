// asset_pack.h -- the asset pack that quarvex-asset-pack writes and the game reads: the pictures, the sounds and the icon in one file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

// The pack is "QVXA", the count of entries, then an entry for each file, then the files. An
// entry is four 32-bit words, low byte first: the kind, the id, where the file starts in the pack
// and its size.
constexpr char assetPackMagic[4] = {'Q', 'V', 'X', 'A'};
constexpr size_t assetPackWordSize = 4;
constexpr size_t assetPackHeaderSize = sizeof assetPackMagic + assetPackWordSize;
constexpr size_t assetEntrySize = 4 * assetPackWordSize;

enum class AssetKind : uint32_t {
    Picture = 1,  // a sprite's PNG, by its id (core/asset_ids.h)
    Sound = 2,    // a sound's WAV, by its id
    Icon = 3,     // the program's icon, id 0
};

struct AssetFile {
    AssetKind kind;
    uint32_t id;
    std::vector<char> bytes;
};

// The file of that kind and id in the pack; empty when there is none, or when the pack is not
// one or its entry points outside it.
std::span<const uint8_t> findAsset(std::span<const uint8_t> pack, AssetKind kind, uint32_t id);

// Writes the pack of the files, in the order of their kind, then their id.
void writeAssetPack(std::ostream& out, std::vector<AssetFile> files);
