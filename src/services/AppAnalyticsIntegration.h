#pragma once

#include "engine/scene/Component.h"

#include <atomic>

namespace plyfold {

// Starts the app-analytics service when its scene object becomes active (start-up activates it
// only once the player has accepted the terms): the service checks its dependencies and, once it
// reports them available, its copy of every event is sent. Without an installed service there is
// nothing to wait for, and it counts as ready at once.
class AppAnalyticsIntegration : public engine::Component {
public:
    // Set from the service's completion, which may come on another thread.
    static inline std::atomic<bool> ready{false};

protected:
    void OnCreated() override;
};

}  // namespace plyfold
