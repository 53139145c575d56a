#pragma once

#include "engine/core/Event.h"
#include "painting/daubwork/DaubModel.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Renderer;
}

namespace plyfold {

class DaubPaintableTexture;

// A model whose paint textures live on it and on its children that have no paintable of their
// own. Enabling one makes sure the scene has the command executor.
class DaubPaintable : public DaubModel {
public:
    DaubPaintable();

    DaubActivation activation = DaubActivation::Start;
    glm::vec3 baseScale{0.0f};
    std::vector<engine::Renderer*> otherRenderers;
    engine::Event<> onActivating;
    engine::Event<> onActivated;

    bool activated() const { return activated_; }
    // In the order they were collected at activation.
    const std::vector<DaubPaintableTexture*>& paintableTextures() const { return paintableTextures_; }

    void Activate();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Start() override;

private:
    void Collect(engine::GameObject& object, bool root);

    bool activated_ = false;
    bool enabledOnce_ = false;
    std::vector<DaubPaintableTexture*> paintableTextures_;
};

}  // namespace plyfold
