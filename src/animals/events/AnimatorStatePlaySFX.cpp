/*
 * Ties sound setups to animator state reports by name. Each enabling finds or adds the listener
 * beside the animator and makes one subscription per setup, and disabling drops them all.
 */
#include "animals/events/AnimatorStatePlaySFX.h"

#include "animals/events/AnimatorStateBehaviourListener.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

namespace {
std::string RemoveAll(std::string text, const std::string& part) {
    // An empty part would be found at position 0 forever, so the loop below would not end.
    if (part.empty()) return text;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}
}  // namespace

void AnimatorStatePlaySFX::OnCreated() {
    PlaySFX::OnCreated();
    animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void AnimatorStatePlaySFX::OnEnabled() {
    disposables_.Clear();
    engine::Animator* anim = animator_.get();
    if (!anim) return;
    auto* listener = anim->GetComponent<AnimatorStateBehaviourListener>();
    if (!listener) listener = anim->gameObject()->AddComponent<AnimatorStateBehaviourListener>();
    for (const PlaySFXSetup& setup : SfxSetups()) {
        // The prefix may stand anywhere in the name. With the default prefixes "enter_walk" gives
        // state "walk" on the enter stream, while "exit_walk" and "walk" both give "walk" on the
        // exit stream.
        const bool onEnter = setup.name.find(enterPrefex) != std::string::npos;
        const std::string stateName = onEnter ? RemoveAll(setup.name, enterPrefex) : RemoveAll(setup.name, exitPrefex);
        const std::string setupName = setup.name;
        auto& stream = onEnter ? listener->OnStateEnter : listener->OnStateExit;
        // Where comes before First so that reports of other states do not use up the setup's
        // single play.
        disposables_.Add(stream.AsObservable()
                             .Where([anim, stateName](const AnimatorStateBehaviourListener::OnStateInfo& info) {
                                 return info.Animator == anim && info.State == stateName;
                             })
                             .First()
                             .Subscribe([this, setupName](const AnimatorStateBehaviourListener::OnStateInfo&) {
                                 // Plays by the full setup name, prefix included, not by the state
                                 // name.
                                 Play(setupName, true);
                             }));
    }
}

void AnimatorStatePlaySFX::OnDisabled() { disposables_.Clear(); }

}  // namespace plyfold
