#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/model/Model.h"
#include "engine/scene/Component.h"

namespace engine {

// Puts a copy of a model under its object when first enabled ("engine.ModelInstance" in scene
// files, field "model": the content path of a "Model" asset), so a scene file can place glTF
// models. The copy stays when the component is disabled; destroying the object destroys it.
class ModelInstance final : public Component {
public:
    const std::shared_ptr<Model>& model() const { return model_.asset; }
    // Takes effect at the first enable, when nothing was built yet.
    void set_model(std::shared_ptr<Model> model) { model_.asset = std::move(model); }
    // The copy's root object; nullptr before the first enable or without a model.
    GameObject* instance() const { return instance_; }

    template <class V>
    void Fields(V& v) {
        v.Field("model", model_);
    }

protected:
    void OnEnabled() override;

private:
    AssetRef<Model> model_;
    GameObject* instance_ = nullptr;
    bool built_ = false;
};

}  // namespace engine
