/*
 * Parse turns the stored JSON into a list of content paths, and RegisterAssetType ties it to the
 * type name so that the asset system can build atlases. GetSprite searches the paths in order,
 * resolves the match and keeps the result for later calls.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/SceneReferences.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <mutex>

namespace engine {
namespace {

struct StoredAtlas {
    std::vector<std::string> sprites;
    template <class V>
    void Fields(V& v) {
        v.Field("sprites", sprites);
    }
};

// "ui_main2/rating_pic" gives "rating_pic"; a path without a slash is its own name.
std::string LastPart(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::string> spritePaths)
    : Asset(std::move(name)), paths_(std::move(spritePaths)) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string name, std::span<const uint8_t> bytes) {
    try {
        auto stored = json::Deserialize<StoredAtlas>(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // The name is moved only after the JSON has been read, so the warning below can still
        // print it when reading fails.
        return std::make_shared<SpriteAtlas>(std::move(name), std::move(stored.sprites));
    } catch (const std::exception& e) {
        Log::Warning("[Content] The sprite atlas " + name + " cannot be read: " + e.what());
        return nullptr;
    }
}

void SpriteAtlas::RegisterAssetType() {
    static std::once_flag once;
    std::call_once(once, [] {
        AssetTypes::Register("SpriteAtlas", [](AssetSource s) -> AssetPtr { return Parse(std::move(s.name), s.bytes); });
    });
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) {
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    for (const std::string& path : paths_) {
        if (LastPart(path) != name) continue;
        auto sprite = AssetAs<Sprite>(SceneReferences::ResolveAssetPath(path));
        // The result is kept as it came, null included, so a name is resolved once. Of two paths
        // with the same last part, the first wins.
        resolved_[name] = sprite;
        return sprite;
    }
    return nullptr;
}

void SpriteAtlas::FreeData() {
    paths_.clear();
    resolved_.clear();
}

}  // namespace engine
