#pragma once

#include "engine/scene/Component.h"

#include <atomic>

namespace plyfold {

// Starts the app-analytics service when its scene object becomes active (start-up activates it
// only once the player has accepted the terms). On the desktop the service has no dependencies
// to check, so it reports ready at once. The full version runs the SDK's asynchronous dependency
// check and keeps the SDK's application handle.
class AppAnalyticsIntegration : public engine::Component {
public:
    // True once the service's dependencies are available; set from the service's completion,
    // which may come on another thread.
    static inline std::atomic<bool> ready{false};

protected:
    void OnCreated() override;
};

}  // namespace plyfold
