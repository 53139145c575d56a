#pragma once

#include "engine/scene/Component.h"
#include "world/IDoodadOnTapEffect.h"

#include <string>

namespace engine {
class Animator;
}

namespace plyfold {

class AnimationClipDataHolder;

// Plays an animator state on the tap; unless `concurrent`, the next effect waits for the clip.
class DoodadPlayAnim : public engine::Component, public IDoodadOnTapEffect {
public:
    std::string animName;
    bool concurrent = false;
    engine::Animator* animator = nullptr;
    AnimationClipDataHolder* animationClipDataHolder = nullptr;

    std::optional<engine::Task<void>> OnTapped() override;

    template <class V>
    void Fields(V& v) {
        v.Field("animName", animName);
        v.Field("concurrent", concurrent);
    }

protected:
    void OnCreated() override;
};

}  // namespace plyfold
