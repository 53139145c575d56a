#pragma once

#include "animals/events/AnimationEventAction.h"
#include "animals/events/AnimationEventData.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plyfold {

class AnimationEventReceiver;

// Sits beside the event relay on an animator's object: parses each clip event's text once and
// hands it to the registered filters in order; republishes finished clips as a stream.
class AnimationEventHandler : public engine::Component {
public:
    // When false, clip events are ignored (finished clips are still published).
    bool handleAnimEvent = true;
    engine::rx::Subject<std::string> AnimationFinished;

    // Filters are kept by handle; the handle removes its filter.
    using ActionHandle = std::shared_ptr<AnimationEventAction>;
    ActionHandle AddAction(AnimationEventAction action);
    void RemoveAction(const ActionHandle& action);

    // One clip event. Text that is not JSON throws (the relay logs it) and is not cached.
    void OnAnimationEventTriggered(const std::string& parameter);
    void OnAnimationFinished(const std::string& clipName);
    // Replays the "OnEventTriggered" events of the clip up to the time, as a skipped clip would
    // have sent them.
    void SendAnimationEventsImmediately(const std::string& animName, float time);
    // The parsed parameter (cached, a null text too); none for a null text.
    std::shared_ptr<const AnimationEventData> GetAnimEventData(const std::string& parameter);

    template <class V>
    void Fields(V& v) {
        v.Field("handleAnimEvent", handleAnimEvent);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    std::vector<ActionHandle> actions_;
    std::unordered_map<std::string, std::shared_ptr<const AnimationEventData>> eventDataCache_;
    engine::Ref<AnimationEventReceiver> receiver_;
    uint64_t triggeredToken_ = 0;
    uint64_t finishedToken_ = 0;
};

}  // namespace plyfold
