#include "animals/behaviour/PlyfoldWanderMover.h"

#include "animals/behaviour/WanderArea.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/RandomUtil.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace plyfold {

void PlyfoldWanderMover::OnCreated() { wanderArea = GetComponent<WanderArea>(); }

void PlyfoldWanderMover::GetDestination() {
    if (getDestinationStarted) return;
    ChooseDestination().Forget();
}

engine::Task<void> PlyfoldWanderMover::ChooseDestination() {
    getDestinationStarted = true;
    if (!std::isinf(destination.x)) {
        getDestinationStarted = false;
        co_return;
    }
    for (int i = 0;; ++i) {
        if ((wanderArea && wanderArea->IsInside(destination)) || i > 9) break;
        // A uniform point inside the unit circle gives the direction.
        glm::vec2 s;
        do {
            s = {RandomUtil::GetRandomFloat(-1, 1), RandomUtil::GetRandomFloat(-1, 1)};
        } while (glm::dot(s, s) > 1 || glm::dot(s, s) == 0);
        const glm::vec3 direction = glm::normalize(glm::vec3(s.x, 0, s.y));
        destination = transform().position() + wanderRadius * direction;
    }
    if (pauseDurationMin > 0) {
        engine::Ref<PlyfoldWanderMover> self(this);
        // The destination is already set: the mover walks during the pause, which only delays
        // the next choice.
        co_await engine::Delay(RandomUtil::GetRandomFloat(pauseDurationMin, pauseDurationMax));
        if (!self) co_return;
    }
    getDestinationStarted = false;
}

}  // namespace plyfold
