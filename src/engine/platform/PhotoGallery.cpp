/*
 * Finds the user's pictures folder from the environment or the XDG user-dirs file and writes
 * images into album folders below it. SaveImage checks both names before it touches the disk, then
 * creates the folder, looks for a free name and writes the bytes. Refused names, a folder that
 * cannot be created and exceptions from the write are logged and reported to the callback as a
 * failure.
 */
#include "engine/platform/PhotoGallery.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace engine {
namespace {

std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    return std::filesystem::temp_directory_path();
}

// One value line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" (the file's own shell form:
// double quotes, an optional leading $HOME).
std::optional<std::filesystem::path> PicturesFromUserDirs(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    const std::string key = "XDG_PICTURES_DIR=";
    std::string line;
    std::optional<std::filesystem::path> found;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        // Skips blank lines and comments; leading blanks before the key are allowed.
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t')) value.pop_back();
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        const std::string homeVar = "$HOME";
        std::filesystem::path path;
        // Joined as text on purpose: with HOME=/home/me, "$HOME/Pictures" leaves "/Pictures" and
        // gives /home/me/Pictures, whereas the path operator / would drop the home folder before
        // an absolute right side.
        if (value.compare(0, homeVar.size(), homeVar) == 0)
            path = Home().string() + value.substr(homeVar.size());
        else
            path = value;
        // A relative entry is passed over and does not undo an earlier absolute one.
        if (path.is_absolute()) found = path;  // the last entry wins, as when the shell sources it
    }
    return found;
}

// Accepts a single path component only. A separator or ".." would put the picture outside its
// album, and a NUL would cut the name short in system calls.
bool SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::filesystem::path PhotoGallery::PicturesFolder() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) {
        std::filesystem::path path(env);
        if (path.is_absolute()) return path;
    }
    std::filesystem::path config;
    if (const char* env = std::getenv("XDG_CONFIG_HOME"); env && *env && std::filesystem::path(env).is_absolute())
        config = env;
    else
        config = Home() / ".config";
    if (auto fromFile = PicturesFromUserDirs(config / "user-dirs.dirs")) return *fromFile;
    return Home() / "Pictures";
}

void PhotoGallery::SaveImage(std::span<const uint8_t> bytes, const std::string& album, const std::string& fileName,
                             const SaveCallback& callback) {
    // The callback is optional; calling an empty std::function would throw.
    auto report = [&](bool success, const std::string& path) {
        if (callback) callback(success, path);
    };
    if (!SafeName(album) || !SafeName(fileName) || bytes.empty()) {
        Log::Error("[PhotoGallery] Refused to save \"" + album + "/" + fileName + "\"");
        report(false, "");
        return;
    }
    const std::filesystem::path folder = PicturesFolder() / album;
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("[PhotoGallery] Cannot create " + folder.string() + ": " + ec.message());
        report(false, "");
        return;
    }
    std::filesystem::path target = folder / fileName;
    // Split once from the wanted name, so numbers do not pile up: with photo.png and photo_1.png
    // taken, the next is photo_2.png, not photo_1_2.png.
    const std::string stem = target.stem().string();
    const std::string extension = target.extension().string();
    for (int n = 1; std::filesystem::exists(target, ec) && n < 1000; ++n)
        target = folder / (stem + "_" + std::to_string(n) + extension);
    try {
        AtomicFile::Write(target, bytes);
    } catch (const std::exception& e) {
        Log::Error(std::string("[PhotoGallery] ") + e.what());
        report(false, "");
        return;
    }
    report(true, target.string());
}

}  // namespace engine
