#pragma once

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
};

}  // namespace engine
