#pragma once

#include "animals/movement/PathAwaiter.h"
#include "engine/nav/NavNode.h"
#include "engine/tasks/CancellationToken.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace plyfold {

// Awaitable requests of the navigation queue.
class PathAsyncExtensions {
public:
    // A queued reachable-area search from `start` within `maxCost` world units of path; the
    // awaiter completes with the answer (in `nodes`), or with a cancellation when the token is
    // cancelled first, which also takes the request off the queue.
    struct ReachableRequest {
        PathAwaiter awaiter;
        std::shared_ptr<std::vector<engine::NavNode>> nodes = std::make_shared<std::vector<engine::NavNode>>();
        PathAwaiter GetAwaiter() const { return awaiter; }
    };
    static ReachableRequest RequestReachable(const glm::vec3& start, float maxCost, engine::CancellationToken token = {});
};

}  // namespace plyfold
