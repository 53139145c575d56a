#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of the components that draw something: the material slots (shared, or this renderer's own
// copies), shadow settings, world bounds for culling, and whether any camera saw it last frame.
// Every enabled renderer of an active object is listed in Renderer::All(), which the render
// pipeline walks instead of searching the scenes.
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
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;  // per slot: the material in it is this renderer's own copy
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
