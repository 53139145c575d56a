#pragma once

#include "engine/scene/Ref.h"
#include "foundation/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace plyfold {

// Hands out a renderer's own material instances for a temporary change (fold animations, the edit
// gizmo) and gives it back the materials it had before.
class RendererMaterialCache : public Singleton<RendererMaterialCache> {
public:
    struct Entry {
        engine::Ref<engine::Renderer> renderer;
        std::vector<std::shared_ptr<engine::Material>> materials;
    };
    // By renderer instance id: the materials it held at the last ChangeMaterial.
    std::map<int, Entry> cache;

    // Remembers what the renderer holds now (replacing what was remembered), then calls the action
    // with its own instances.
    void ChangeMaterial(engine::Renderer* r, const std::function<void(const std::vector<std::shared_ptr<engine::Material>>&)>& action);
    // Puts the remembered materials back when the renderer still exists; forgets it in any case.
    void RevertMaterialToShared(engine::Renderer* r);
    void RevertMaterialToShared(int rendererInstanceId);
};

}  // namespace plyfold
