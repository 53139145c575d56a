/*
 * Plays fold clips by switching a model's animator on for the clip and off afterwards. Play takes
 * its waiting time from Duration and finishes through ShowEndState, so timed and instant playback
 * end in the same pose. Nothing is stored between calls: the animator is looked up anew each time.
 */
#include "world/FoldClips.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

engine::Animator* FoldClips::AnimatorOf(engine::GameObject& model) {
    if (auto* own = model.GetComponent<engine::Animator>()) return own;
    return model.GetComponentInChildren<engine::Animator>(true);
}

void FoldClips::Initialize(engine::GameObject& model) {
    if (auto* animator = AnimatorOf(model)) animator->set_enabled(false);
}

float FoldClips::Duration(engine::GameObject& model, const std::string& clip, float speed) {
    constexpr float kLeast = 0.02f;
    engine::Animator* animator = AnimatorOf(model);
    std::shared_ptr<engine::AnimationClip> found = animator ? animator->GetClip(clip) : nullptr;
    if (!found) {
        engine::Log::Warning("Anim " + clip + " on " + model.name() + " not found");
        return kLeast;
    }
    // The negated test also catches NaN, which a plain `speed <= 0` would let through to the
    // division.
    if (!(speed > 0) || !std::isfinite(speed)) return kLeast;
    // A 1.5 s clip at speed 3 lasts 0.5 s; a 0.03 s clip at speed 3 would last 0.01 s and is
    // raised to 0.02 s.
    return std::max(kLeast, found->length() / speed);
}

void FoldClips::ShowEndState(engine::GameObject& model, const std::string& clip) {
    engine::Animator* animator = AnimatorOf(model);
    if (!animator) return;
    std::shared_ptr<engine::AnimationClip> found = animator->GetClip(clip);
    if (!found) return;
    // The animator is normally off between clips, so its settings are saved, changed for one
    // evaluation and put back.
    bool wasEnabled = animator->enabled();
    bool fired = animator->fireEvents();
    engine::AnimatorCullingMode culling = animator->cullingMode();
    animator->set_enabled(true);
    animator->set_fireEvents(false);
    // An unseen model still takes its end pose.
    animator->set_cullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
    // Starting at the clip's full length and evaluating with zero elapsed time applies the last
    // pose without playing the frames before it.
    animator->PlayInFixedTime(clip, found->length());
    animator->Evaluate(0);
    animator->set_cullingMode(culling);
    animator->set_fireEvents(fired);
    animator->set_enabled(wasEnabled);
}

engine::Task<void> FoldClips::Play(engine::GameObject& model, std::string clip, float speed, bool handleEvents) {
    engine::Animator* animator = AnimatorOf(model);
    // Asked before the clip check, so a missing clip still logs its warning although nothing
    // plays.
    float duration = Duration(model, clip, speed);
    if (!animator || !animator->GetClip(clip)) co_return;
    // kInstant is the largest finite float, so the finite checks below would accept it as a real
    // speed; it has to be caught here.
    if (speed == kInstant) {
        // End states at once: nothing to wait for and no events.
        ShowEndState(model, clip);
        co_return;
    }
    // The model can be destroyed during the wait. After it, only this reference is consulted, and
    // `model` is not touched again.
    engine::Ref<engine::Animator> alive(animator);
    animator->set_enabled(true);
    animator->set_fireEvents(handleEvents);
    animator->set_speed(std::isfinite(speed) && speed > 0 ? speed : 1.0f);
    animator->Play(clip, 0);
    co_await engine::Delay(duration);
    if (!alive.alive()) co_return;
    ShowEndState(*alive->gameObject(), clip);
    alive->set_speed(1.0f);
    alive->set_fireEvents(true);
    // Comes after ShowEndState, which restores the enabled state it found, here still on.
    alive->set_enabled(false);
}

}  // namespace plyfold
