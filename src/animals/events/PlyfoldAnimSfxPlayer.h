#pragma once

#include "animals/events/AnimationEventHandler.h"
#include "engine/core/OrderedMap.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"

#include <string>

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
