// asset_pack.cpp -- the asset pack read and written (see asset_pack.h).
#include "levelformat/asset_pack.h"

#include <algorithm>
#include <cstring>

#include "levelformat/little_endian.h"

// Looks a file up in a pack held in memory, and writes such a pack to a stream. Both sides share
// one layout: header, entry table, then the files' bytes. The lookup walks the table from the
// start and returns a view into the caller's bytes, not a copy, so the pack must outlive the
// result.
std::span<const uint8_t> findAsset(std::span<const uint8_t> pack, AssetKind kind, uint32_t id) {
    const size_t size = pack.size();
    if (size < assetPackHeaderSize || std::memcmp(pack.data(), assetPackMagic, sizeof assetPackMagic) != 0) return {};
    const uint32_t count = wordAt(pack.data() + sizeof assetPackMagic);
    if (assetPackHeaderSize + static_cast<size_t>(count) * assetEntrySize > size) return {};
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = pack.data() + assetPackHeaderSize + i * assetEntrySize;
        if (wordAt(entry) != static_cast<uint32_t>(kind) || wordAt(entry + 4) != id) continue;
        const size_t offset = wordAt(entry + 8), length = wordAt(entry + 12);
        // Comparing the length with what is left after the offset avoids a sum that could wrap.
        if (offset > size || length > size - offset) return {};
        return pack.subspan(offset, length);
    }
    return {};
}

void writeAssetPack(std::ostream& out, std::vector<AssetFile> files) {
    std::sort(files.begin(), files.end(), [](const AssetFile& a, const AssetFile& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.id < b.id;
    });
    out.write(assetPackMagic, sizeof assetPackMagic);
    putWord(out, static_cast<uint32_t>(files.size()));
    // The first file starts right behind the table: with 2 files, at 8 + 2 * 16 = 40.
    uint32_t offset = static_cast<uint32_t>(assetPackHeaderSize + assetEntrySize * files.size());
    for (const AssetFile& file : files) {
        putWord(out, static_cast<uint32_t>(file.kind));
        putWord(out, file.id);
        putWord(out, offset);
        putWord(out, static_cast<uint32_t>(file.bytes.size()));
        offset += static_cast<uint32_t>(file.bytes.size());
    }
    // Same order as the table, or the offsets would point at other files.
    for (const AssetFile& file : files) out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
}
