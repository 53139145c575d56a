/*
 * Maps extensionless resource paths to files below the content folder and turns those files into
 * text, bytes or typed assets. A path is checked before it touches the disk, and Find then settles
 * which file is meant for the text, byte and typed loads alike. Load picks a type from the
 * extension, hands the bytes to AssetTypes and remembers the result by weak pointer, so the cache
 * keeps no asset alive. One mutex guards both the cache and the extension table.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetTypes.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Parts are compared whole, so "a..b/c" passes while "a/../b" is refused even though it would stay
// inside the folder. Backslashes are refused because some platforms treat them as separators.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p(path);
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// Order decides: when "coin.json" and "coin.png" both exist, "coin" finds the JSON file.
constexpr const char* kExtensions[] = {".json", ".txt", ".bytes", ".png", ".wav", ".ogg", ".scene",
                                       ".template", ".material", ".shader", ".glb", ".gltf"};

struct TypedCache {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> loaded;
    std::map<std::string, std::string, std::less<>> extensionTypes{
        {".png", "Sprite"}, {".wav", "AudioClip"}, {".template", "ObjectTemplate"}, {".scene", "ObjectTemplate"},
        {".glb", "Model"}, {".gltf", "Model"}};
};

TypedCache& Cache() {
    static TypedCache cache;
    return cache;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
    if (!IsSafeRelative(path)) {
        Log::Warning("[Resources] Not a resource path: " + std::string(path));
        return std::nullopt;
    }
    std::filesystem::path base = Platform::ContentPath() / std::filesystem::path(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : kExtensions) {
        std::filesystem::path candidate = base;
        // Appended rather than substituted, so "icon.v2" is tried as "icon.v2.json" and not as
        // "icon.json".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    if (!IsSafeRelative(folder)) {
        Log::Warning("[Resources] Not a resource path: " + std::string(folder));
        return paths;
    }
    std::error_code ec;
    std::vector<std::string> names;
    // A missing folder sets ec and ends the loop at once; a later error keeps the names gathered
    // so far.
    for (std::filesystem::directory_iterator it(Platform::ContentPath() / std::filesystem::path(folder), ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = it->path().extension().string();
        if (std::find(std::begin(kExtensions), std::end(kExtensions), ext) == std::end(kExtensions)) continue;
        names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string prefix(folder);
    // back() is valid here because an empty folder name was already refused above.
    if (prefix.back() != '/') prefix += '/';
    for (auto& name : names) paths.push_back(prefix + name);
    return paths;
}

AssetPtr Resources::Load(std::string_view path) {
    auto file = Find(path);
    if (!file) return nullptr;
    // Keyed by the file found, so "UI/coin" and "UI/coin.png" share one entry when both lead to
    // the same file.
    std::string key = file->lexically_normal().string();
    auto& cache = Cache();
    std::string type = "TextAsset";
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.loaded.find(key); it != cache.loaded.end())
            if (auto alive = it->second.lock()) return alive;
        if (auto it = cache.extensionTypes.find(file->extension().string()); it != cache.extensionTypes.end()) type = it->second;
    }
    // The lock is released by now: the mutex is not recursive, and a loader that calls Load for
    // another resource would otherwise block on itself.
    auto bytes = LoadBytes(path);
    if (!bytes) return nullptr;
    AssetSource source;
    source.name = file->stem().string();
    source.typeName = type;
    source.bytes = std::move(*bytes);
    // Files an asset names beside itself (a model's buffers) come from its own folder only.
    source.readRelated = [folder = std::string(path).substr(0, std::string(path).rfind('/') + 1)](
                             const std::string& relative) -> std::optional<std::vector<uint8_t>> {
        // For "Models/ship" the folder is "Models/" and "ship.bin" becomes "Models/ship.bin"; a
        // path without a slash gives an empty folder, as npos + 1 wraps to 0.
        std::string inside = folder + relative;
        if (!IsSafeRelative(inside)) return std::nullopt;
        std::error_code ec;
        std::filesystem::path beside = Platform::ContentPath() / std::filesystem::path(inside);
        if (!std::filesystem::is_regular_file(beside, ec)) return std::nullopt;
        std::ifstream in(beside, std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    AssetPtr asset = AssetTypes::Load(std::move(source));
    if (asset) {
        std::lock_guard lock(cache.mutex);
        cache.loaded[key] = asset;
    }
    return asset;
}

void Resources::RegisterExtension(const std::string& extension, const std::string& typeName) {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    // The key needs its leading dot to match path::extension(). An object already cached keeps its
    // type while it is held, and Find does not start probing for the new extension.
    cache.extensionTypes[extension] = typeName;
}

Task<void> Resources::UnloadUnusedAssets() {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    std::erase_if(cache.loaded, [](const auto& entry) { return entry.second.expired(); });
    return CompletedTask();
}

}  // namespace engine
