#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace plyfold::tools {

// Builds the content bundles from a content folder:
//
//   <content>/Bundles/<bundle name>/bundle.json   marks a folder as a bundle; optional members
//                                                 "dependencies" (bundle names) and "assets"
//                                                 (asset name -> {"type": type name})
//   <content>/Bundles/<bundle name>/<asset>.<ext> one asset per file, named by the file name
//                                                 without its extension; the type comes from the
//                                                 extension (.png Sprite, .wav AudioClip,
//                                                 .txt/.bytes/.json TextAsset, .template and
//                                                 .scene ObjectTemplate, .glb and .gltf Model)
//                                                 unless bundle.json says; a .gltf's buffers and
//                                                 images beside it are embedded into it
//   <content>/AssetBundleMetadataCollections.json the tags; every bundle it names must exist
//
// Bundle names are the folder paths below Bundles, in lower case ("ui/icon"). Output: every
// bundle file named by its content hash, the manifest bundle "manifest", and the install-time
// pack "assetbundles" (a bundle holding the text asset "AssetBundles", a ZIP of those files).
// Bundles whose name ends in ".encrypted" are stored encrypted with the build's key pair.
class BundleBuilder {
public:
    struct Output {
        std::map<std::string, std::vector<uint8_t>> folderFiles;  // file name -> bytes
        std::vector<uint8_t> assetPack;
        std::vector<std::string> bundleNames;
    };

    // Throws std::runtime_error with a message naming the file at fault. `extraBundleFolders`
    // are more folders laid out like <content>/Bundles (made by the generators at build time);
    // a bundle name may come from one folder only.
    static Output Build(const std::filesystem::path& contentFolder, const std::vector<std::filesystem::path>& extraBundleFolders = {});
    // Writes <out>/assetbundles and the folder files under <out>/AssetBundles (for inspection).
    static void Write(const Output& output, const std::filesystem::path& outFolder);
};

}  // namespace plyfold::tools
