#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/UiMesh.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of everything a canvas draws: a colour, an optional material (the canvas's default UI
// material otherwise), the texture it samples and the geometry it makes in its rectangle. The
// geometry is made again only after SetVerticesDirty (changes of the graphic's own settings and
// of its rectangle's size call it); the canvas then re-batches. A graphic that is a raycast
// target takes presses inside its rectangle.
class Graphic : public Component {
public:
    ~Graphic() override;

    const Color& color() const { return color_; }
    virtual void set_color(const Color& value);
    // A colour multiplied over the graphic's own, without changing it (selectables' transitions).
    const Color& tint() const { return tint_; }
    void set_tint(const Color& value);
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool value) { raycastTarget_ = value; }
    // Whether a rectangular mask above it may clip it.
    bool maskable() const { return maskable_; }
    void set_maskable(bool value);

    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> material);
    // The texture the geometry samples; none: plain white.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object; nullptr outside any canvas.
    Canvas* canvas() const;

    void SetVerticesDirty();
    void SetMaterialDirty();
    bool verticesDirty() const { return dirty_; }
    // The geometry in the rectangle's units, made now when it is dirty.
    const UiMesh& mesh();
    // How many times the geometry has been made (tests and diagnostics).
    int rebuildCount() const { return rebuildCount_; }

    // Whether the point (world units, the canvas's pixels for screen-space canvases) hits it.
    virtual bool Raycast(glm::vec2 worldPoint) const;

    // Culled: wholly outside its mask, so it is not drawn. Told with the new state on changes.
    bool culled() const { return culled_; }
    Event<bool> onCullStateChanged;

    template <class V>
    void Fields(V& v) {
        v.Field("color", color_);
        v.Field("raycastTarget", raycastTarget_);
    }

protected:
    // Makes the geometry; the default fills the rectangle with the colour.
    virtual void OnPopulateMesh(UiMesh& mesh);

    void OnEnabled() override;
    void OnDisabled() override;

    Color color_;

private:
    friend class Canvas;
    void SetCulled(bool culled);
    void Attach();
    void Detach();

    Color tint_;
    bool raycastTarget_ = true;
    bool maskable_ = true;
    bool dirty_ = true;
    bool culled_ = false;
    int rebuildCount_ = 0;
    std::shared_ptr<Material> material_;
    UiMesh mesh_;
    // The rectangle's dimension listener while enabled.
    Ref<RectTransform> listened_;
    uint64_t listenToken_ = 0;
    // Bumped on every new geometry, so the canvas knows its transformed copy is stale.
    uint64_t meshVersion_ = 0;
};

}  // namespace engine
