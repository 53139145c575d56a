#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/rx/ReactiveProperty.h"
#include "foundation/VectorJsonTraits.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Animator;
class Collider;
class Renderer;
class Transform;
}  // namespace engine

namespace plyfold {

class ParticlePlayer;

// The component of every decoration object: which decoration and which copy it is, the parts
// decoration mode works on, the activation signal, and the animation a tap toggles outside
// decoration mode.
class PlyfoldDeco : public engine::Component {
public:
    // Empty until set; when the component starts an empty id takes the object's name.
    std::string DecoId;
    std::string RenderId;
    bool pressToggleAnimator = false;
    // Effect played while the toggled animation runs; empty for none.
    std::string pressPlayVFX;
    glm::vec3 vfxOffset{0.0f};
    engine::rx::Subject<engine::rx::Unit> OnActivated;
    engine::rx::ReactiveProperty<bool> animatorEnableProperty{false};

    // Its collider: the only one in its children, or with several the first named with "_bottom"
    // (none when no name has it), none when there are none.
    engine::Collider* DecoCollider();
    engine::Renderer* DecoRenderer();
    engine::Transform* DecoTransform();
    engine::Animator* animator() const { return animator_.get(); }

    void Activate() { OnActivated.OnNext(engine::rx::Unit{}); }
    // Sets up the tap-to-toggle animation; ends with the next disable.
    void HandlePressToggleAnimator();

    template <class V>
    void Fields(V& v) {
        v.Field("DecoId", DecoId);
        v.Field("RenderId", RenderId);
        v.Field("pressToggleAnimator", pressToggleAnimator);
        v.Field("pressPlayVFX", pressPlayVFX);
        v.Field("vfxOffset", vfxOffset);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    void OnAnimatorEnabled(bool on);
    void OnTapped();

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Collider> decoCollider_;
    engine::Ref<engine::Renderer> decoRenderer_;
    engine::rx::Disposable animatorDisposable_;
    engine::Ref<ParticlePlayer> vfx_;
    engine::rx::CompositeDisposable enabledSubscriptions_;
};

}  // namespace plyfold
