#include "animals/behaviour/PlyfoldWanderRestAction.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/RandomUtil.h"

namespace plyfold {

int PlyfoldWanderRestAction::wanderDistance() const { return behaviourSettings().wanderDistance; }
int PlyfoldWanderRestAction::tirednessEndurance() const { return behaviourSettings().tirednessEndurance; }
float PlyfoldWanderRestAction::restIntervalMin() const { return behaviourSettings().restIntervalMin; }
float PlyfoldWanderRestAction::restIntervalMax() const { return behaviourSettings().restIntervalMax; }

void PlyfoldWanderRestAction::StartAction() { Rest().Forget(); }

engine::Task<void> PlyfoldWanderRestAction::Rest() {
    engine::Ref<PlyfoldWanderRestAction> self(this);
    PlayAnimaton(GetRandomAnim());
    const float d = RandomUtil::GetRandomFloat(restIntervalMin(), restIntervalMax());
    // Not tied to the stay: a rest cut short still ends with RestFinished, which the machine
    // ignores unless the animal rests again (and then ends that rest early).
    co_await engine::Delay(d);
    if (self) self->Fire(PlyfoldTrigger::RestFinished);
}

}  // namespace plyfold
