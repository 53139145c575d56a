#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"

namespace engine {

void AnimatorController::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    for (auto& c : clips_)
        if (c->name() == clip->name()) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    int i = FindClipIndex(name);
    return i < 0 ? nullptr : clips_[static_cast<size_t>(i)];
}

int AnimatorController::FindClipIndex(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i]->name() == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::AddState(AnimatorState state) {
    for (auto& s : states_)
        if (s.name == state.name) {
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::AddMissingClipStates() {
    for (const auto& clip : clips_) {
        if (FindState(clip->name()) >= 0) continue;
        AnimatorState state;
        state.name = clip->name();
        state.clip = clip->name();
        AddState(std::move(state));
    }
}

int AnimatorController::defaultState() const {
    if (states_.empty()) return -1;
    int named = defaultName_.empty() ? -1 : FindState(defaultName_);
    return named >= 0 ? named : 0;
}

bool AnimatorController::set_defaultState(std::string_view name) {
    if (FindState(name) < 0) return false;
    defaultName_ = std::string(name);
    return true;
}

std::vector<std::shared_ptr<Asset>> AnimatorController::SubAssets() const {
    return std::vector<std::shared_ptr<Asset>>(clips_.begin(), clips_.end());
}

}  // namespace engine
