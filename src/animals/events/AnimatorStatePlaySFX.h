#pragma once

#include "app/audio/PlaySFX.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Animator;
}  // namespace engine

namespace plyfold {

// Plays its sound setups when animator states are entered or left: a setup named "enter_walk"
// sounds when the state labelled walk is entered, "exit_walk" (or plain "walk") when it is left;
// each at most once per enabling.
class AnimatorStatePlaySFX : public PlaySFX {
public:
    std::string enterPrefex = "enter_";
    std::string exitPrefex = "exit_";

    engine::Animator* animator() const { return animator_.get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Ref<engine::Animator> animator_;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
