/*
 * Converts one file path between its absolute, project-relative and resource-relative forms by
 * plain text substitution on strings joined with "/". The object stores only the absolute form,
 * and the other forms are derived from it on request. Both root folders come from the engine's
 * content path; they are computed on first use and then kept, so a later change of that path has
 * no effect here.
 */
#include "foundation/AssetPath.h"

#include "engine/platform/Platform.h"

#include <filesystem>

namespace plyfold {
namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty `from` is found at whatever position the search starts, so without this exit the
    // loop would not end.
    if (from.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continuing after the inserted text keeps a `to` that contains `from` from being replaced
        // again.
        pos += to.size();
    }
    return text;
}

}  // namespace

const std::string& AssetPath::assetFolderPath() {
    static const std::string path = engine::Platform::ContentPath().string();
    return path;
}

const std::string& AssetPath::projectPath() {
    static const std::string path = ReplaceAll(assetFolderPath(), "/Assets", "");
    return path;
}

AssetPath AssetPath::CreateWithAbsolutePath(const std::string& path) { return AssetPath{path}; }
AssetPath AssetPath::CreateWithAssetPath(const std::string& path) { return AssetPath{projectPath() + "/" + path}; }
AssetPath AssetPath::CreateWithResourcePath(const std::string& path) {
    return AssetPath{assetFolderPath() + "/Resources/" + path};
}

std::string AssetPath::assetPath() const { return ReplaceAll(absolutePath, assetFolderPath(), "Assets"); }

std::string AssetPath::resourcePath() const {
    std::string prefix = assetFolderPath() + "/Resources/";
    // A path outside the resources folder has no resource form and gives the empty string.
    if (absolutePath.find(prefix) == std::string::npos) return {};
    std::string rest = ReplaceAll(absolutePath, prefix, "");
    std::string ext = std::filesystem::path(absolutePath).extension().string();
    return ReplaceAll(rest, ext, "");
}

std::string AssetPath::fileNameWithoutExtension() const { return std::filesystem::path(absolutePath).stem().string(); }

bool AssetPath::DirectoryExists(const std::string& p) {
    return std::filesystem::is_directory(std::filesystem::path(projectPath()) / p);
}

bool AssetPath::FileExist(const std::string& p) {
    return std::filesystem::is_regular_file(std::filesystem::path(projectPath()) / p);
}

void AssetPath::CreateDirectory(const std::string& p) {
    std::filesystem::create_directories(std::filesystem::path(projectPath()) / p);
}

}  // namespace plyfold
