#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace plyfold {

// Receives the events of animation clips (clips name the three methods below and pass one text)
// and re-raises them as events anyone can subscribe to, with this receiver as sender. A failing
// subscriber is logged and never reaches the animation system.
class AnimationEventReceiver : public engine::Component {
public:
    struct EventTriggeredArgs {
        std::string data;
    };
    struct AnimStartFinishEventArgs {
        std::string name;
    };

    engine::EventHandler<AnimationEventReceiver, EventTriggeredArgs> EventTriggered;
    engine::EventHandler<AnimationEventReceiver, AnimStartFinishEventArgs> AnimStarted;
    engine::EventHandler<AnimationEventReceiver, AnimStartFinishEventArgs> AnimFinished;

    void OnEventTriggered(const std::string& stringData);
    void OnAnimStarted(const std::string& clipName);
    void OnAnimFinished(const std::string& clipName);
};

}  // namespace plyfold
