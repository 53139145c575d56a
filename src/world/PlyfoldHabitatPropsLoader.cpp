/*
 * Plays an island's fold clips and filters the props that the clips' create-props events ask for.
 * PlayFoldAnimation stores the predicate and speed, which the event handler and CreateProps read
 * later, so a new call also changes how events still to come are treated.
 * SendAnimationEventsImmediately feeds the same path without playing the clip.
 */
#include "world/PlyfoldHabitatPropsLoader.h"

#include "animals/events/PlyfoldAnimSfxPlayer.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "world/ModelMarkerDataHolder.h"

namespace plyfold {

void PlyfoldHabitatPropsLoader::OnCreated() {
    PlyfoldAnimPropsLoader::OnCreated();
    FoldClips::Initialize(*gameObject());
    destroyPropsAfterAnimFinished = false;
}

void PlyfoldHabitatPropsLoader::PlayFoldAnimation(const std::string& clipName, LoadPredicate predicate, float playSpeed,
                                                  bool handleEvents) {
    foldAnimName = clipName;
    loadTargetPredicate = std::move(predicate);
    speed = playSpeed;
    // The fields are set before the clip starts, because its events read them. An empty name just
    // stores them, which prepares a later replay.
    if (!clipName.empty()) FoldClips::Play(*gameObject(), clipName, playSpeed, handleEvents).Forget();
}

bool PlyfoldHabitatPropsLoader::ShouldPlayFoldAnimation(const std::string& clipName, const LoadPredicate& predicate) {
    // Without a predicate the answer is true even if the clip does not exist; with one, a missing
    // clip or missing marker tables gives false.
    if (!predicate) return true;
    engine::Animator* host = FoldClips::AnimatorOf(*gameObject());
    auto clip = host ? host->GetClip(clipName) : nullptr;
    if (!clip || !modelMarkerDataHolder) return false;
    for (const auto& event : clip->events()) {
        if (event.functionName != CreatePropsEventData::EventFunction || event.stringParameter.empty()) continue;
        auto data = CreatePropsEventData::Parse(event.stringParameter);
        if (!data) continue;
        auto marker = modelMarkerDataHolder->Find(data->objectName);
        if (marker && predicate(*marker)) return true;
    }
    return false;
}

float PlyfoldHabitatPropsLoader::GetFoldAnimationDuration(const std::string& clipName, float playSpeed) {
    return FoldClips::Duration(*gameObject(), clipName, playSpeed);
}

int PlyfoldHabitatPropsLoader::SendAnimationEventsImmediately(const std::string& clipName, float upToTime) {
    engine::Animator* host = FoldClips::AnimatorOf(*gameObject());
    if (!host || !host->GetClip(clipName)) return 0;
    return host->ReplayEvents(clipName, upToTime);
}

void PlyfoldHabitatPropsLoader::OnCreatePropsAnimationEvent(const CreatePropsEventData& data) {
    if (!modelMarkerDataHolder) return;
    auto marker = modelMarkerDataHolder->Find(data.objectName);
    if (!marker) return;
    // A rejected marker ends here, so the base class never hears of the event.
    if (loadTargetPredicate && !loadTargetPredicate(*marker)) return;
    PlyfoldAnimPropsLoader::OnCreatePropsAnimationEvent(data);
}

engine::GameObject* PlyfoldHabitatPropsLoader::CreateProps(const ModelMarkerData& marker) {
    engine::GameObject* prop = CreatePropsBase(marker);
    if (!prop) return nullptr;
    engine::Animator* propAnimator = FoldClips::AnimatorOf(*prop);
    if (!propAnimator || !propAnimator->GetClip("fold")) return prop;
    // A habitat's fold names its sound in its clip ("play_sfx" "fold").
    PlyfoldAnimSfxPlayer::ListenTo(*propAnimator);
    // The exact float comparison works because speed holds the constant unchanged when a caller
    // passes kInstant.
    if (speed == FoldClips::kInstant)
        FoldClips::ShowEndState(*prop, "fold");
    else
        FoldClips::Play(*prop, "fold", speed, true).Forget();
    return prop;
}

}  // namespace plyfold
