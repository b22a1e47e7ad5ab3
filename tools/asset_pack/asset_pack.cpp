// asset_pack.cpp -- packs assets/sprites/NNNN.png, assets/sounds/NN.wav and assets/icon.png
// into one file (levelformat/asset_pack.h) that the build includes in the executable.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "levelformat/asset_pack.h"

namespace fs = std::filesystem;

namespace asset_pack {
namespace {

// Reads until the stream iterator reaches its end state; a file that cannot be opened gives an
// empty vector, not an error.
std::vector<char> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Adds every file NAME.ext of a folder whose name is all digits.
void collect(const fs::path& folder, const std::string& extension, AssetKind kind, std::vector<AssetFile>& files) {
    // A missing folder adds nothing and the run goes on.
    if (!fs::is_directory(folder)) return;
    for (const auto& item : fs::directory_iterator(folder)) {
        const fs::path& p = item.path();
        const std::string stem = p.stem().string();
        // The extension must match exactly, dot and case included. all_of is true for an empty
        // range, hence the separate test for an empty stem.
        if (p.extension() != extension || stem.empty() ||
            !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // stoul reads base 10, so leading zeros drop out: 0012.png gets id 12. Entries arrive in
        // no specified order.
        files.push_back({kind, static_cast<uint32_t>(std::stoul(stem)), bytesOf(p)});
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
    std::vector<AssetFile> files;
    collect(root / "sprites", ".png", AssetKind::Picture, files);
    collect(root / "sounds", ".wav", AssetKind::Sound, files);
    // The icon is optional and takes the fixed id 0, as it has no number in its name.
    if (fs::exists(root / "icon.png")) files.push_back({AssetKind::Icon, 0, bytesOf(root / "icon.png")});

    std::ofstream out(argv[2], std::ios::binary);
    writeAssetPack(out, std::move(files));
    // Closing flushes the buffered bytes, so a write that fails only then still shows in the test
    // below.
    out.close();
    if (!out) {
        std::cerr << "quarvex-asset-pack: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
