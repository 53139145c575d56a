/*
 * Builds one tween from the setting and hands playback calls to it. The play calls first make sure
 * an active tween exists, while rewind, pause and complete act on whatever handle is there. Calls
 * by id either walk this object's components or reach the tweens registered under the id.
 */
#include "ui/TweenAnimation.h"

#include "engine/tween/Tweens.h"

namespace plyfold {

void TweenAnimation::OnCreated() {
    if (setting.autoGenerate) CreateTween(autoPlay);
}

void TweenAnimation::CreateTween(bool play) {
    tween.Kill(false);
    engine::GameObject* go = target ? target.get() : gameObject();
    tween = go ? TweenUtils::BuildTween(*go, setting) : engine::Tween();
    if (!tween) return;
    tween.SetDelay(setting.delay)
        .SetLoops(setting.loops, setting.loopType)
        .SetEase(setting.easeType)
        .SetUnscaledTime(setting.isIndependentUpdate)
        .SetAutoKill(false);
    if (!setting.id.empty()) tween.SetId(engine::TweenId(setting.id));
    if (!play) tween.Pause();
}

void TweenAnimation::RecreateTweenAndPlay() {
    // Rewinding before the kill puts the object back at its start values, so the new tween is not
    // built from a half-moved state.
    tween.Rewind(true);
    tween.Kill(false);
    // With an invalid setting the old tween is still killed and nothing replaces it.
    if (isValid()) CreateTween(true);
}

void TweenAnimation::EnsureTween() {
    if (!tween.IsActive()) CreateTween(false);
}

void TweenAnimation::DOPlay() {
    EnsureTween();
    tween.Play();
}
void TweenAnimation::DOPlayForward() {
    EnsureTween();
    tween.PlayForward();
}
void TweenAnimation::DOPlayBackwards() {
    EnsureTween();
    tween.PlayBackwards();
}
void TweenAnimation::DORestart(bool fromHere) {
    // From here: the tween is rebuilt so that it starts from the values its object has now.
    if (fromHere || !tween.IsActive())
        CreateTween(true);
    else
        tween.Restart(true);
}
void TweenAnimation::DORewind() { tween.Rewind(true); }
void TweenAnimation::DOPause() { tween.Pause(); }
void TweenAnimation::DOComplete() { tween.Complete(); }

void TweenAnimation::DOPlayById(const std::string& id) {
    for (auto* a : gameObject()->GetComponents<TweenAnimation>())
        if (a->setting.id == id) a->DOPlay();
}
void TweenAnimation::DORestartById(const std::string& id) {
    for (auto* a : gameObject()->GetComponents<TweenAnimation>())
        if (a->setting.id == id) a->DORestart();
}
// Works on existing tweens directly, so unlike DOPlayById it does not build one for a component
// that has none yet.
void TweenAnimation::DOPlayAllById(const std::string& id) {
    for (engine::Tween t : engine::Tweens::WithId(engine::TweenId(id))) t.Play();
}
void TweenAnimation::DORestartAllById(const std::string& id) {
    for (engine::Tween t : engine::Tweens::WithId(engine::TweenId(id))) t.Restart(true);
}

}  // namespace plyfold
