#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "painting/PlyfoldRenderData.h"
#include "painting/PlyfoldSpecialPaintData.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Material;
}

namespace plyfold {

// Keeps the appearance record of `renderId` applied to the world model `target`: paint, paper,
// shading and equipment, once when the component starts and again whenever the record is stored.
class PlyfoldRenderingSetup : public engine::Component {
public:
    std::string renderId;
    // The object that carries the model's renderer; its parent is the model's root.
    engine::Ref<engine::GameObject> target;
    // The stored record found at the last application (the record itself, not a copy).
    std::shared_ptr<PlyfoldRenderData> renderData;
    // The special-paint record read at the last application, for the model's special-paint
    // target, and the material it belongs to.
    std::optional<PlyfoldSpecialPaintData> specialPaintData;
    std::shared_ptr<engine::Material> specialPaintMaterial;

    // Points the component at another instance and applies its record when already started: a
    // pooled animal taken again reuses its one component instead of gaining another that would
    // repaint it with the old look.
    void Setup(const std::string& id, engine::GameObject* targetObject);

    // Applies the stored record of `renderId`; nothing (and nothing undone) without a record or
    // before the instance has been painted.
    void Setup();

    // Sets the cached paint texture of slot `index` into `textureName` of `mat`; false (logged
    // "Texture <path> not found") when the cache has none.
    bool SetTexture(engine::Material& mat, const std::string& paintableId, const std::string& textureName, int index);
    // Reads the special-paint record of the slot into specialPaintData; unchanged when none reads.
    void SetSpecialPaint(const std::string& textureName, int index);

protected:
    void Start() override;
    void Teardown() override;

private:
    void PaintStep();
    engine::rx::Disposable changed_;
    bool started_ = false;
};

}  // namespace plyfold
