#pragma once

#include "animals/events/AnimationEventHandler.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
}

namespace plyfold {

// Plays the sounds clips name in "play_sfx" events on the global sound player. A sound whose id
// contains "loop" plays once until the animation changes or the player is disabled.
class PlyfoldAnimSfxPlayer : public engine::Component {
public:
    // Sound id to the play id of a loop that is playing.
    engine::OrderedMap<std::string, int> loopSfx;
    // The animation last reported finished.
    std::string currentAnim;

    void ClearLoopingSfx();

    // Makes the "play_sfx" events of a model's clips heard: the event relay, its handler and a
    // player go beside the animator, each when missing and in that order, since each finds the
    // one before it when it is created. Our models carry their events but not these listeners.
    static void ListenTo(engine::Animator& animator);

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    void OnSfxEvent(const AnimationEventData& data);

    AnimationEventHandler::ActionHandle action_;
    engine::rx::Disposable finished_;
};

}  // namespace plyfold
