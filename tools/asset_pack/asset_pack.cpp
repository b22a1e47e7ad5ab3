// asset_pack.cpp -- packs assets/sprites/NNNN.png, assets/sounds/NN.wav and assets/icon.png
// into one file that the build includes in the executable.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace asset_pack {
namespace {

// Kind and id together form the sort key, and both are written to the file's table.
struct Entry {
    uint32_t kind;  // 1 picture, 2 sound, 3 icon
    uint32_t id;
    std::vector<char> bytes;
};

// Writes the lowest byte first on any machine: 0x12345678 becomes 78 56 34 12.
void putWord(std::ostream& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>((v >> shift) & 0xFF));
}

// Adds every file NAME.ext of a folder whose name is all digits.
void collect(const fs::path& folder, const std::string& extension, uint32_t kind,
             std::vector<Entry>& entries) {
    // A missing folder simply adds no entries.
    if (!fs::is_directory(folder)) return;
    for (const auto& item : fs::directory_iterator(folder)) {
        const fs::path& p = item.path();
        const std::string stem = p.stem().string();
        // The empty check is needed because all_of is true for an empty range. The extension must
        // match exactly, dot and letter case included.
        if (p.extension() != extension || stem.empty() ||
            !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::ifstream in(p, std::ios::binary);
        // Leading zeros drop out, so 0101.png gets id 101.
        entries.push_back({kind, static_cast<uint32_t>(std::stoul(stem)),
                           std::vector<char>(std::istreambuf_iterator<char>(in), {})});
    }
}

}  // namespace
}  // namespace asset_pack

using namespace asset_pack;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quarvex-asset-pack ASSETS_DIR OUT.bin\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<Entry> entries;
    collect(root / "sprites", ".png", 1, entries);
    collect(root / "sounds", ".wav", 2, entries);
    if (fs::exists(root / "icon.png")) {
        std::ifstream in(root / "icon.png", std::ios::binary);
        entries.push_back({3, 0, std::vector<char>(std::istreambuf_iterator<char>(in), {})});
    }
    // directory_iterator gives files in no fixed order; sorting makes the same assets produce the
    // same file.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.kind != b.kind ? a.kind < b.kind : a.id < b.id; });

    std::ofstream out(argv[2], std::ios::binary);
    out.write("QVXA", 4);
    putWord(out, static_cast<uint32_t>(entries.size()));
    // Offsets count from the start of the file: 8 bytes of tag and count, then 16 per entry. Two
    // entries of 10 and 30 bytes start at 40 and 50.
    uint32_t offset = 8 + 16 * static_cast<uint32_t>(entries.size());
    for (const auto& e : entries) {
        putWord(out, e.kind);
        putWord(out, e.id);
        putWord(out, offset);
        putWord(out, static_cast<uint32_t>(e.bytes.size()));
        offset += static_cast<uint32_t>(e.bytes.size());
    }
    // Must follow the same order as the table, or the offsets would point at the wrong bytes.
    for (const auto& e : entries) out.write(e.bytes.data(), static_cast<std::streamsize>(e.bytes.size()));
    // Closing flushes the buffer, so a write that fails only then is still seen by the check
    // below.
    out.close();
    if (!out) {
        std::cerr << "quarvex-asset-pack: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
