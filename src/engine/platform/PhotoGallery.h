#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine {

// The device's picture gallery. On the desktop it is the user's pictures folder (the XDG
// pictures directory, else ~/Pictures); an album is a folder in it.
class PhotoGallery {
public:
    // (success, full path of the saved picture; empty on failure)
    using SaveCallback = std::function<void(bool, const std::string&)>;

    // The pictures folder: $XDG_PICTURES_DIR, else its entry in $XDG_CONFIG_HOME/user-dirs.dirs
    // (~/.config when unset), else ~/Pictures. Relative answers are not trusted and skipped.
    static std::filesystem::path PicturesFolder();

    // Saves the image bytes under album/fileName and reports the result on the calling thread.
    // A gallery keeps every picture it is given, so a name already taken gets a numbered
    // neighbour instead of replacing the older photo. Names with folder parts are refused.
    static void SaveImage(std::span<const uint8_t> bytes, const std::string& album, const std::string& fileName,
                          const SaveCallback& callback);
};

}  // namespace engine
