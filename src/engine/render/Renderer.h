#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DrawList;
class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of the components that draw something: the material slots (shared, or this renderer's own
// copies), shadow settings, world bounds for culling, and whether any camera saw it last frame.
// Every enabled renderer of an active object is listed in Renderer::All(), which the render
// pipeline walks instead of searching the scenes.
//
// Drawing is open to renderers defined elsewhere (particles, canvases): the pipeline culls each
// renderer by bounds() against the camera's layers and frustum, then asks CollectDraws to add
// what it draws to the pass's DrawList (meshes, instanced meshes, vertices made this frame).
class Renderer : public Component {
public:
    ~Renderer() override;

    // Shared materials: the same objects other renderers may hold.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void set_sharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copies: made on first use from the shared ones, put in their slots,
    // owned by the renderer and freed with it.
    std::shared_ptr<Material> material();
    const std::vector<std::shared_ptr<Material>>& materials();

    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void set_shadowCastingMode(ShadowCastingMode m) { shadowCasting_ = m; }
    bool receiveShadows() const { return receiveShadows_; }
    void set_receiveShadows(bool v) { receiveShadows_ = v; }
    // Drawn after the others of its queue when greater (and before when smaller).
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    bool forceRenderingOff() const { return forceOff_; }
    void set_forceRenderingOff(bool v) { forceOff_ = v; }

    // Bounds in world space (what culling tests) and in the renderer's local space.
    virtual Bounds bounds() const = 0;
    virtual Bounds localBounds() const = 0;

    // Adds this renderer's draws for the pass `list` is filling (list.view() tells which: a
    // camera, the shadow map). Called only for renderers that passed culling.
    virtual void CollectDraws(DrawList& list) = 0;

    // Seen by a camera in the last rendered frame.
    bool isVisible() const { return visible_; }
    // Told when isVisible changes (true: became visible). Returns a token for removal.
    int AddVisibilityListener(std::function<void(bool visible)> listener);
    void RemoveVisibilityListener(int token);
    // The render pipeline reports what culling found.
    void SetVisibleFromCulling(bool visible);

    // Every enabled renderer whose object is active, in the order they were enabled.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;
    // The settings scene files store, for the Fields of derived renderers (which include
    // engine/render/RenderAssetJson.h for the materials).
    template <class V>
    void RendererFields(V& v) {
        v.Field("materials", materials_);
        v.Field("shadowCastingMode", shadowCasting_);
        v.Field("receiveShadows", receiveShadows_);
        v.Field("sortingOrder", sortingOrder_);
    }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderPipeline;
    int64_t seenInFrame_ = -1;  // the pipeline's frame in which a camera last saw it

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;  // per slot: the material in it is this renderer's own copy (may be
                                 // shorter than materials_ after a scene file set them)
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    int sortingOrder_ = 0;
    bool forceOff_ = false;
    bool visible_ = false;
    bool listed_ = false;
    struct VisibilityListener {
        int token;
        std::function<void(bool)> fn;
    };
    std::vector<VisibilityListener> visibilityListeners_;
    int nextToken_ = 1;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)
