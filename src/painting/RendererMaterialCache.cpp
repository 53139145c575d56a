/*
 * Lends out a renderer's own materials and later restores the set it held before. ChangeMaterial
 * and the two reverts meet in the cache, keyed by the renderer's instance id; reverting an id that
 * has no entry does nothing.
 */
#include "painting/RendererMaterialCache.h"

#include "engine/render/Renderer.h"
#include "foundation/ActionExtensions.h"

namespace plyfold {

void RendererMaterialCache::ChangeMaterial(
    engine::Renderer* r, const std::function<void(const std::vector<std::shared_ptr<engine::Material>>&)>& action) {
    if (!r) return;
    // The shared materials are recorded before materials() is called, since that call gives the
    // renderer its own instances and the record would then hold those.
    cache[r->GetInstanceID()] = Entry{engine::Ref<engine::Renderer>(r), r->sharedMaterials()};
    const std::vector<std::shared_ptr<engine::Material>>& own = r->materials();
    ActionExtensions::SafeInvoke(action, own);
}

void RendererMaterialCache::RevertMaterialToShared(engine::Renderer* r) {
    if (r) RevertMaterialToShared(r->GetInstanceID());
}

void RendererMaterialCache::RevertMaterialToShared(int rendererInstanceId) {
    auto it = cache.find(rendererInstanceId);
    if (it == cache.end()) return;
    if (engine::Renderer* renderer = it->second.renderer.get()) renderer->set_sharedMaterials(it->second.materials);
    cache.erase(it);
}

}  // namespace plyfold
