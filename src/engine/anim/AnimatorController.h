#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

// One state of an animator: the clip it plays at its speed, the label its state hooks report
// ("start"), and the state it moves on to when its clip has played once (a cross-fade over
// `nextDuration`, in normalised time of the next state).
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
    std::string label;
    std::string next;
    float nextDuration = 0;
};

// A move to the state `to` when `trigger` is set while the current state is `from` (empty: any
// state), cross-fading over `duration` in normalised time of `to`.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    float duration = 0;
};

// What an animator plays: the model's clips, its states (one per clip, named like it, unless the
// content says otherwise), trigger transitions, the default state and the node whose motion
// moves the whole object (root motion). Shared by every copy of a model; animators keep their
// own playing state.
class AnimatorController final : public Asset {
public:
    explicit AnimatorController(std::string name = {}) : Asset(std::move(name)) {}

    std::string AssetTypeName() const override { return "AnimatorController"; }

    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }
    // Replaces a clip of the same name.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    int FindClipIndex(std::string_view name) const;

    const std::vector<AnimatorState>& states() const { return states_; }
    // Replaces a state of the same name. The first state added is the default until one is named.
    void AddState(AnimatorState state);
    int FindState(std::string_view name) const;
    // Adds a state named like each clip that has none, so every clip plays by its name.
    void AddMissingClipStates();

    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

    // -1 without states.
    int defaultState() const;
    // False when there is no such state.
    bool set_defaultState(std::string_view name);

    // The path of the node whose ground motion and turn move the animator's object (empty: none).
    const std::string& rootMotionNode() const { return rootMotionNode_; }
    void set_rootMotionNode(std::string path) { rootMotionNode_ = std::move(path); }

    // Clips first: a state's clip is a sub-asset of its controller.
    std::vector<std::shared_ptr<Asset>> SubAssets() const override;

private:
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultName_;
    std::string rootMotionNode_;
};

}  // namespace engine
