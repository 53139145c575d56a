#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace plyfold::spritegen {

// Turns the sprite catalogue into bundle folders the bundle tool packs (see SpriteCatalogue.h):
// one PNG per sprite, the atlases ("spriteatlas/<tag>.json", {"sprites": [paths]}), the asset
// sets ({"keys": [...], "values": [...]}) and a bundle.json per folder naming the types the
// extensions do not give. The same bytes on every run.
class SpriteBundleWriter {
public:
    // Relative path below the bundles folder -> bytes.
    using Files = std::map<std::string, std::vector<uint8_t>>;

    static Files Make();
    // Writes the files under `bundlesFolder`, first removing what an earlier run left there.
    static void Write(const Files& files, const std::filesystem::path& bundlesFolder);
};

}  // namespace plyfold::spritegen
