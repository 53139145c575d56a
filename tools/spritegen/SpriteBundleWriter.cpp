/*
 * Builds the sprite bundles from the catalogue in two stages: Make draws and encodes everything
 * into a map from relative path to bytes, and Write puts such a map on disk. Make throws on
 * inconsistent catalogue data before any file is touched. Sprites are handled first, because the
 * atlas and asset set manifests list the sprite bundles gathered there as dependencies.
 */
#include "spritegen/SpriteBundleWriter.h"

#include "engine/render/ImageEncoding.h"
#include "spritegen/SpriteCatalogue.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace plyfold::spritegen {
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Only quotes and backslashes are escaped; other characters pass through unchanged, so names must
// not contain control characters if the JSON is to be valid.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    // The comma goes before each item but the first, so none trails; an empty list becomes [] on
    // one line.
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ",\n    " : "\n    ") + Quoted(items[i]);
    return out + (items.empty() ? "]" : "\n  ]");
}

std::string BundleJson(const std::vector<std::string>& dependencies, const std::map<std::string, std::string>& types) {
    std::string out = "{\n  \"dependencies\": " + List(dependencies);
    // A bundle with no typed assets gets no "assets" key at all, which is the form plain sprite
    // bundles take.
    if (!types.empty()) {
        out += ",\n  \"assets\": {";
        bool first = true;
        for (const auto& [name, type] : types) {
            out += std::string(first ? "\n" : ",\n") + "    " + Quoted(name) + ": {\"type\": " + Quoted(type) + "}";
            first = false;
        }
        out += "\n  }";
    }
    return out + "\n}\n";
}

}  // namespace

SpriteBundleWriter::Files SpriteBundleWriter::Make() {
    Files files;
    std::set<std::string> spriteBundles;
    for (const SpriteCatalogue::Sprite& sprite : SpriteCatalogue::Sprites()) {
        PaperPainter painter = sprite.draw();
        // The encoder is given the catalogue's size with the painter's pixels, so the two must
        // agree before the call.
        if (painter.width() != sprite.width || painter.height() != sprite.height)
            throw std::runtime_error(sprite.path() + ": drawn at a size other than its catalogue entry's");
        auto png = engine::ImageEncoding::EncodeToPNG(sprite.width, sprite.height, painter.Render());
        if (png.empty()) throw std::runtime_error(sprite.path() + ": could not be encoded");
        // emplace refuses an existing key, which exposes a duplicate path that plain assignment
        // would silently overwrite.
        if (!files.emplace(sprite.path() + ".png", std::move(png)).second) throw std::runtime_error("two sprites named " + sprite.path());
        spriteBundles.insert(sprite.bundle);
    }
    // The set holds each bundle once however many sprites it has, so one manifest is made per
    // bundle.
    for (const std::string& bundle : spriteBundles) files[bundle + "/bundle.json"] = Bytes(BundleJson({}, {}));

    std::map<std::string, std::string> atlasTypes;
    for (const auto& atlas : SpriteCatalogue::Atlases()) {
        for (const std::string& path : atlas.spritePaths)
            if (!SpriteCatalogue::Find(path)) throw std::runtime_error("atlas " + atlas.tag + " names the missing sprite " + path);
        files["spriteatlas/" + atlas.tag + ".json"] = Bytes("{\n  \"sprites\": " + List(atlas.spritePaths) + "\n}\n");
        atlasTypes[atlas.tag] = "SpriteAtlas";
    }
    // The atlas bundle depends on every sprite bundle, not just those its atlases name.
    files["spriteatlas/bundle.json"] = Bytes(BundleJson({spriteBundles.begin(), spriteBundles.end()}, atlasTypes));

    // Types are grouped by bundle first, since several sets may share a bundle and its single
    // manifest must name them all.
    std::map<std::string, std::map<std::string, std::string>> setTypes;
    for (const auto& set : SpriteCatalogue::AssetSets()) {
        std::vector<std::string> keys, values;
        for (const auto& [key, path] : set.entries) {
            if (!SpriteCatalogue::Find(path)) throw std::runtime_error("asset set " + set.name + " names the missing sprite " + path);
            // Key and path are pushed together, so the entry at one index in "keys" belongs to the
            // same index in "values".
            keys.push_back(key);
            values.push_back(path);
        }
        files[set.bundle + "/" + set.name + ".json"] =
            Bytes("{\n  \"keys\": " + List(keys) + ",\n  \"values\": " + List(values) + "\n}\n");
        setTypes[set.bundle][set.name] = "GameAssetSet";
    }
    // This runs after the sprite manifests are made, so a bundle with both sprites and sets ends
    // up with the manifest that names its sets.
    for (const auto& [bundle, types] : setTypes)
        files[bundle + "/bundle.json"] = Bytes(BundleJson({spriteBundles.begin(), spriteBundles.end()}, types));
    return files;
}

void SpriteBundleWriter::Write(const Files& files, const fs::path& bundlesFolder) {
    // The whole folder is deleted so that files of removed sprites do not linger; anything else
    // kept in it is lost too.
    if (fs::exists(bundlesFolder)) fs::remove_all(bundlesFolder);
    for (const auto& [relative, bytes] : files) {
        const fs::path file = bundlesFolder / relative;
        fs::create_directories(file.parent_path());
        // Binary mode keeps PNG bytes and line ends exactly as built on platforms that translate
        // newlines.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open also ends up here, because writing to a stream that did not open leaves it
        // in a failed state. Files written before the failure stay on disk.
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace plyfold::spritegen
