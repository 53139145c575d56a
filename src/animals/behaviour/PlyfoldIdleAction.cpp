/*
 * Plays random idle clips one after another while a one-second timer raises boredness. When
 * boredness reaches the endurance, Bored sends the animal to look for a target. The clip loop and
 * the timer start together in OnEnter and share only the action's running state.
 */
#include "animals/behaviour/PlyfoldIdleAction.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "engine/rx/FrameStreams.h"
#include "foundation/RandomUtil.h"

namespace plyfold {

std::function<float()> PlyfoldIdleAction::borednessRateMultiplier;

float PlyfoldIdleAction::borednessEndurance() const { return static_cast<float>(behaviourSettings().borednessEndurance); }
float PlyfoldIdleAction::borednessRate() const { return behaviourSettings().borednessRate; }

void PlyfoldIdleAction::Init() {
    PlyfoldStateAction::Init();
    // A random start makes animals that spawn together leave their first idle stay at different
    // times.
    behaviourData().boredness = static_cast<float>(RandomUtil::GetRandomInt(0, behaviourSettings().borednessEndurance));
}

void PlyfoldIdleAction::OnEnter() {
    PlyfoldStateAction::OnEnter();
    // Tiredness starts afresh with each idle stay, while boredness is not touched here.
    behaviourData().tiredness = 0;
    disposables().Add(engine::rx::Interval(1.0).Subscribe([this](std::int64_t) { UpdateSecond(); }));
    IdleLoop(cancellationToken()).Forget();
}

engine::Task<void> PlyfoldIdleAction::IdleLoop(engine::CancellationToken stay) {
    engine::Ref<PlyfoldIdleAction> self(this);
    // The loop belongs to this stay: once the stay is over it starts no further clip, even when
    // the state has been entered again meanwhile (that stay runs its own loop).
    while (self && self->isRunning && !stay.IsCancellationRequested()) {
        co_await self->PlayAnimatonAsync(self->GetRandomAnim());
    }
}

// At rate 1 and multiplier 1 a tick adds 0.5 to 1, so going from 0 to an endurance of 5 takes 5 to
// 10 seconds.
void PlyfoldIdleAction::UpdateSecond() {
    const float multiplier = borednessRateMultiplier ? borednessRateMultiplier() : 1.0f;
    const float rate = borednessRate() * multiplier;
    behaviourData().boredness += RandomUtil::GetRandomFloat(0.5f * rate, rate);
    if (behaviourData().boredness >= borednessEndurance()) Fire(PlyfoldTrigger::Bored);
}

std::string PlyfoldIdleAction::GetRandomAnim() {
    if (!animWeight.empty()) return GetRandomAnimWeighted();
    return PlyfoldStateAction::GetRandomAnim();
}

std::string PlyfoldIdleAction::GetRandomAnimWeighted() {
    auto pick = RandomUtil::GetRandomElementWeighted(animWeight);
    // A draw that picks nothing gives an empty clip name.
    return pick ? *pick : std::string();
}

}  // namespace plyfold
