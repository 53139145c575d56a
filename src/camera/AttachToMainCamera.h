#pragma once

#include "camera/IMainCameraEffect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

namespace plyfold {

// Hangs its object under the main camera just beyond the near clip plane, at a constant apparent
// size whatever the zoom: authored d behind the authored near plane, it stays d behind the current
// one. It dies with the parent it was authored under.
class AttachToMainCamera : public engine::Component, public IMainCameraEffect {
public:
    bool disableOnMinimapMode = false;

    const glm::vec3& initPosition() const { return initPosition_; }
    const glm::vec3& initScale() const { return initScale_; }

    void OnCamPropertiesUpdated(engine::Camera* camera) override;

    template <class V>
    void Fields(V& v) {
        v.Field("disableOnMinimapMode", disableOnMinimapMode);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void LateUpdate() override;
    void Teardown() override;

private:
    glm::vec3 initPosition_{0.0f};
    glm::vec3 initScale_{1.0f};
    engine::Ref<engine::GameObject> formerParent_;
    bool hadFormerParent_ = false;
    bool registered_ = false;
};

}  // namespace plyfold
