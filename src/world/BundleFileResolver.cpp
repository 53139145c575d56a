/*
 * Splits a path at its last slash into a bundle folder and a file name, then probes that folder
 * for a model or a template and parses the first file that opens.
 */
#include "world/BundleFileResolver.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/model/Model.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace plyfold {

engine::AssetPtr BundleFileResolver::Load(const std::filesystem::path& contentDir, const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return nullptr;
    std::string bundle = path.substr(0, slash);
    // Only the folder part is lowercased, and only A to Z: "Box/box_A" looks in "box" for
    // "box_A.glb", so the file name must match the disk's case where the file system is
    // case-sensitive.
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    // Only names below the bundle folders: no way up and out.
    if (bundle.find("..") != std::string::npos || path.find("..") != std::string::npos) return nullptr;
    std::string name = path.substr(slash + 1);
    std::filesystem::path folder = contentDir / "Bundles" / bundle;
    // A model hides a template of the same name, and a .glb that opens but fails to parse ends the
    // search.
    for (const char* extension : {".glb", ".template"}) {
        std::ifstream in(folder / (name + extension), std::ios::binary);
        if (!in) continue;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        try {
            if (std::string(extension) == ".glb") return engine::Model::Read(name, bytes);
            return engine::ObjectTemplate::Parse(name, bytes);
        } catch (const std::exception&) {
            return nullptr;  // unreadable content is no content
        }
    }
    return nullptr;
}

}  // namespace plyfold
