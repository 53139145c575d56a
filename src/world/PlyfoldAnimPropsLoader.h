#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "world/CreatePropsEventData.h"
#include "world/PlyfoldPropsLoader.h"

#include <set>
#include <string>

namespace engine {
class Animator;
}

namespace plyfold {

class AnimationEventReceiver;

// A props loader whose props appear when a clip of the model's animator fires a create-props
// event ("OnEventTriggered" with eventName "animation_start") naming a marker object, so props
// unfold in step with the model's paper fold.
class PlyfoldAnimPropsLoader : public PlyfoldPropsLoader {
public:
    engine::Animator* animator = nullptr;
    AnimationEventReceiver* animationEventHandler = nullptr;
    // Give an event's prop back when its animation is over.
    bool destroyPropsAfterAnimFinished = true;
    PropsCallback PostProcessProps;

    // Listens to the create-props events of every clip of the animator that has events.
    void AddAnimationEventListener();
    virtual void OnCreatePropsAnimationEvent(const CreatePropsEventData& data);

    // Seconds a prop made by an event waits for the host's clip to finish when its own clip table
    // does not give the length.
    static constexpr float kDefaultPropsLife = 10.0f;

    template <class V>
    void Fields(V& v) {
        PlyfoldPropsLoader::Fields(v);
        v.Field("destroyPropsAfterAnimFinished", destroyPropsAfterAnimFinished);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    void OnEventTriggered(const std::string& parameter);

    std::set<std::string> listenedClips_;
    int eventToken_ = 0;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
