#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace animals_test {

// Clips that move nothing, with the given names and lengths: enough for code that plays clips by
// name and waits their length.
inline std::vector<std::shared_ptr<engine::AnimationClip>> MakeClips(
    const std::vector<std::pair<std::string, float>>& namesAndLengths) {
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    for (const auto& [name, length] : namesAndLengths) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->set_length(length);
        clips.push_back(std::move(clip));
    }
    return clips;
}

inline std::shared_ptr<engine::AnimatorController> MakeController(
    const std::vector<std::shared_ptr<engine::AnimationClip>>& clips) {
    auto controller = std::make_shared<engine::AnimatorController>("fixture");
    for (const auto& c : clips) controller->AddClip(c);
    controller->AddMissingClipStates();
    return controller;
}

}  // namespace animals_test
