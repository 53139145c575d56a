#pragma once

#include "animals/IPlyfoldAnimalComponent.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationClip;
class Collider;
}  // namespace engine

namespace plyfold {

class PlyfoldAnimalEntity;

// An animal's reaction to the player's tap in the world: a random poke clip and a poke effect;
// an animal walking or wandering is stopped first.
class PlyfoldAnimalTapAnimation : public engine::Component, public IPlyfoldAnimalComponent {
public:
    // A clip whose name contains one of these is a tap clip.
    std::vector<std::string> tapAnimKeywords{"poke"};

    engine::Collider* animCollider() const { return animCollider_.get(); }
    const std::vector<std::shared_ptr<engine::AnimationClip>>& animList() const { return animList_; }
    // Where the poke effect shows: the head accessory bone, else the animal itself.
    engine::GameObject* tapSfxMarker();

    void Initialize() override;

    // Reacts as to a tap on the animal.
    void OnTapped();

    template <class V>
    void Fields(V& v) {
        v.Field("tapAnimKeywords", tapAnimKeywords);
    }

protected:
    void Teardown() override;

private:
    engine::Task<void> PlayTapAnim(bool waitAFrame);

    engine::Ref<PlyfoldAnimalEntity> entity_;
    engine::Ref<engine::Collider> animCollider_;
    std::vector<std::shared_ptr<engine::AnimationClip>> animList_;
    engine::Ref<engine::GameObject> tapSfxMarker_;
    // One tap subscription however often the pooled animal is set up again.
    engine::rx::Disposable tapped_;
    bool subscribed_ = false;
};

}  // namespace plyfold
