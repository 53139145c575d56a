/*
 * Hands out string keys for assets and turns such strings back into assets, through one
 * process-wide table behind a mutex. KeyFor returns the recorded key or path of a live asset, or
 * makes a new "#n" key. Resolve goes by the leading '#' to choose between the table and a content
 * lookup, and records the path it used so that KeyFor later gives it back.
 */
#include "engine/render/RuntimeAssetTable.h"

#include "engine/assets/SceneReferences.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
struct Table {
    std::mutex mutex;
    // Keyed by address, which a later asset may reuse once the first is gone; the weak_ptr tells
    // whether the entry still belongs to a live asset, without keeping it alive.
    std::map<const Asset*, std::pair<std::string, std::weak_ptr<Asset>>> keyOf;
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> byKey;
    uint64_t next = 1;
    size_t pruneAt = 64;
};
Table& Get() {
    static Table t;
    return t;
}
}  // namespace

std::string RuntimeAssetTable::KeyFor(const std::shared_ptr<Asset>& asset) {
    if (!asset) return {};
    Table& t = Get();
    std::lock_guard lock(t.mutex);
    if (auto it = t.keyOf.find(asset.get()); it != t.keyOf.end()) {
        if (!it->second.second.expired()) return it->second.first;
        t.byKey.erase(it->second.first);
        t.keyOf.erase(it);
    }
    if (t.keyOf.size() >= t.pruneAt) {
        for (auto it = t.keyOf.begin(); it != t.keyOf.end();) {
            if (it->second.second.expired()) {
                t.byKey.erase(it->second.first);
                it = t.keyOf.erase(it);
            } else {
                ++it;
            }
        }
        // The next sweep waits until the survivors have doubled: 50 left gives 100, 10 left gives
        // the minimum of 64.
        t.pruneAt = std::max<size_t>(64, t.keyOf.size() * 2);
    }
    // Not "#" + number: that concatenation makes GCC 12 report a false -Wrestrict (bug 105651).
    std::string key = std::to_string(t.next++);
    key.insert(key.begin(), '#');
    t.keyOf[asset.get()] = {key, asset};
    t.byKey[key] = asset;
    return key;
}

std::shared_ptr<Asset> RuntimeAssetTable::Resolve(const std::string& keyOrPath) {
    if (keyOrPath.empty()) return nullptr;
    if (keyOrPath.front() == '#') {
        Table& t = Get();
        std::lock_guard lock(t.mutex);
        auto it = t.byKey.find(keyOrPath);
        return it == t.byKey.end() ? nullptr : it->second.lock();
    }
    std::shared_ptr<Asset> asset = Primitives::Named(keyOrPath);
    if (!asset) {
        if (SceneReferences* refs = SceneReferences::Current())
            asset = refs->ResolveAsset(keyOrPath);
        else
            asset = SceneReferences::ResolveAssetPath(keyOrPath);
    }
    if (asset) {
        // Written back under the path it came from.
        Table& t = Get();
        // Locked only after the lookup above: the mutex is not recursive, so a KeyFor call from
        // inside a load would deadlock.
        std::lock_guard lock(t.mutex);
        // Paths stay out of byKey, which Resolve consults for '#' keys only.
        t.keyOf[asset.get()] = {keyOrPath, asset};
    }
    return asset;
}

}  // namespace engine
