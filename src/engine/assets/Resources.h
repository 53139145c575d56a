#pragma once

#include "engine/assets/Asset.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's built-in resources: files under the content folder (Platform::ContentPath), named
// by their path without extension ("GameData/HabitatConfig/HabitatConfigAsset" finds
// "GameData/HabitatConfig/HabitatConfigAsset.json"). Paths are relative and may not leave the
// content folder.
class Resources {
public:
    // The file behind a resource path: the exact name, else the first of the known extensions.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static bool Exists(std::string_view path) { return Find(path).has_value(); }
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    // The resource paths ("Localization/en/Common") of the files of a known extension directly in
    // a folder, in ordinal order of their names; none for a missing folder.
    static std::vector<std::string> List(std::string_view folder);

    // Typed loads. The file's extension gives the stored type: ".png" a Sprite (whose texture is
    // its sub-asset, so Load<Texture2D> gives the texture), ".wav" an AudioClip, ".template" and
    // ".scene" an ObjectTemplate, anything else a TextAsset; a type registered for the extension
    // with RegisterExtension wins (data-asset objects). The same object comes back while
    // anyone holds it. nullptr when there is no such file or it is not a T.
    static AssetPtr Load(std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return AssetAs<T>(Load(path));
    }
    // The stored type of files with that extension (".json" -> a data-asset loader's type name).
    static void RegisterExtension(const std::string& extension, const std::string& typeName);
    // Forgets what nobody holds any more. Completes at once: assets free their data when their
    // last holder lets go.
    static Task<void> UnloadUnusedAssets();
};

}  // namespace engine
