/*
 * Plays the sounds named by clip events and keeps track of the looping ones so that they can be
 * stopped. Events arrive through a filter registered with the handler on the same object, which
 * therefore has to exist before this component is created. Loops end when a differently named clip
 * finishes or the component is disabled.
 */
#include "animals/events/PlyfoldAnimSfxPlayer.h"

#include "animals/events/AnimationEventNames.h"
#include "app/audio/GlobalSFX.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/AnimationEventReceiver.h"

namespace plyfold {

void PlyfoldAnimSfxPlayer::ListenTo(engine::Animator& animator) {
    engine::GameObject* go = animator.gameObject();
    if (!go->GetComponent<AnimationEventReceiver>()) go->AddComponent<AnimationEventReceiver>();
    if (!go->GetComponent<AnimationEventHandler>()) go->AddComponent<AnimationEventHandler>();
    if (!go->GetComponent<PlyfoldAnimSfxPlayer>()) go->AddComponent<PlyfoldAnimSfxPlayer>();
}

void PlyfoldAnimSfxPlayer::OnCreated() {
    AnimationEventHandler* handler = GetComponent<AnimationEventHandler>();
    if (!handler) return;
    AnimationEventAction action;
    action.eventName = AnimationEventNames::PlaySfx;
    action.action = [this](const AnimationEventData& data) { OnSfxEvent(data); };
    action_ = handler->AddAction(std::move(action));
    // Loops belong to the animation that started them: another animation stops them.
    finished_ = handler->AnimationFinished.AsObservable().Subscribe([this](const std::string& name) {
        // Another ending of the clip already recorded changes nothing, so loops keep playing while
        // that clip repeats.
        if (name == currentAnim) return;
        ClearLoopingSfx();
        currentAnim = name;
    });
}

void PlyfoldAnimSfxPlayer::OnSfxEvent(const AnimationEventData& data) {
    const std::string& id = data.objectName;
    GlobalSFX* sfx = GlobalSFX::Instance();
    if (!sfx || !sfx->Contains(id)) {
        engine::Log::Error("Sfx " + id + " not setup");
        return;
    }
    if (id.find("loop") == std::string::npos) {
        sfx->PlaySFX(id);
        return;
    }
    // A clip that repeats sends its event again. Starting a second loop would overwrite the stored
    // play id, and the first could no longer be stopped.
    if (loopSfx.contains(id)) return;
    loopSfx[id] = sfx->PlaySFX(id);
}

void PlyfoldAnimSfxPlayer::ClearLoopingSfx() {
    // The sound player may already be gone, for instance at shutdown; the play ids are forgotten
    // either way.
    if (GlobalSFX::Exists())
        for (const auto& entry : loopSfx) GlobalSFX::Instance()->StopSfx(entry.second);
    loopSfx.clear();
}

void PlyfoldAnimSfxPlayer::OnDisabled() { ClearLoopingSfx(); }

void PlyfoldAnimSfxPlayer::Teardown() {
    finished_.Dispose();
    // The filter's action captures this, so it must not stay registered after teardown.
    if (AnimationEventHandler* handler = GetComponent<AnimationEventHandler>()) handler->RemoveAction(action_);
}

}  // namespace plyfold
