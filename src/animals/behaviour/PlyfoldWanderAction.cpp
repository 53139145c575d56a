/*
 * Sends the animal on a random leg and decides afterwards whether it rests or is tired.
 * GetDestination takes an island point for flying kinds or else searches the reachable navigation
 * nodes, adding the leg's tiredness as it does so. The inherited loop walks the leg, and
 * OnPathCompleted compares the sum with the settings' endurance.
 */
#include "animals/behaviour/PlyfoldWanderAction.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/movement/PathAsyncExtensions.h"
#include "engine/core/Exception.h"
#include "engine/Engine.h"
#include "engine/nav/NavigationService.h"
#include "foundation/RandomUtil.h"

#include <glm/geometric.hpp>

namespace plyfold {

std::function<std::optional<glm::vec3>(PlyfoldBehaviour&)> PlyfoldWanderAction::islandPosition;

int PlyfoldWanderAction::wanderDistance() const { return behaviourSettings().wanderDistance; }
int PlyfoldWanderAction::tirednessEndurance() const { return behaviourSettings().tirednessEndurance; }
float PlyfoldWanderAction::restIntervalMin() const { return behaviourSettings().restIntervalMin; }
float PlyfoldWanderAction::restIntervalMax() const { return behaviourSettings().restIntervalMax; }

void PlyfoldWanderAction::OnEnter() {
    PlyfoldMovementAction::OnEnter();
    behaviourData().boredness = 0;
}

engine::Task<glm::vec3> PlyfoldWanderAction::GetDestination() {
    if (behaviourSettings().movementType == PlyfoldMovementType::Flying && islandPosition && behaviour()) {
        // This returns before tiredness is added, so a leg to an island point costs none. With no
        // point the search below is used.
        if (auto point = islandPosition(*behaviour())) co_return *point;
    }
    engine::Ref<PlyfoldWanderAction> self(this);
    const glm::vec3 from = position();
    auto request = PathAsyncExtensions::RequestReachable(from, static_cast<float>(wanderDistance()), cancellationToken());
    co_await request.GetAwaiter();
    // MovementLoop takes this exception as the normal end of a stay; going on would touch an
    // action that is gone.
    if (!self) throw engine::OperationCanceledException();
    const auto& nodes = *request.nodes;
    // Nodes with areas 3 and 1 are picked three times and once in four on average.
    auto node = RandomUtil::GetRandomElementWeighted(nodes, [](const engine::NavNode& n) { return n.area; });
    engine::NavigationService* service = engine::Engine::CurrentOrNull() ? &engine::Engine::Current().navigation() : nullptr;
    glm::vec3 point(0.0f);
    // The exception reaches MovementLoop, which logs it and fires Reset.
    if (!node || !service ||
        !service->RandomPointOnNode(*node, point, [] { return RandomUtil::GetRandomFloat(0.0f, 1.0f); }))
        throw engine::InvalidOperationException("Wander search from the animal reached no ground");
    // The straight line, not the walked path, and counted even when the leg then fails.
    behaviourData().tiredness += glm::distance(from, point) * behaviourSettings().tirednessRate;
    co_return point;
}

void PlyfoldWanderAction::SearchPath() {
    PlyfoldMovementAction::SearchPath();
    // Picked anew for each leg.
    PlayAnimaton(GetRandomAnim());
}

void PlyfoldWanderAction::OnPathCompleted(bool success) {
    // With an endurance of 10 and a rate of 1, a first leg of 5 units from zero tiredness leads to
    // RestNeeded; a second brings 10, which is no longer below the limit, and fires Tired. A
    // failed leg fires Tired at any tiredness.
    if (behaviourData().tiredness < static_cast<float>(tirednessEndurance()) && success) Fire(PlyfoldTrigger::RestNeeded);
    else Fire(PlyfoldTrigger::Tired);
}

}  // namespace plyfold
