#pragma once

#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

namespace engine {

// A single tap: one pointer that goes down and lifts within the time limit without moving further
// than the slop from where it went down. A second pointer, a longer hold or a larger movement fail it.
class TapGesture : public Gesture {
public:
    float slopDp = 10;
    double timeLimit = 0.5;

    // Where the tap lifted, when it fires.
    glm::vec2 ScreenPosition() const { return position_; }

    Event<TapGesture&> Tapped;

    template <class V>
    void Fields(V& v) {
        v.Field("slopDp", slopDp);
        v.Field("timeLimit", timeLimit);
    }

protected:
    void OnPointerAdded(const Held& pointer) override;
    void OnPointerMoved(const Held& pointer) override;
    void OnPointerReleased(const Held& pointer) override;
    void OnFrame() override;

private:
    glm::vec2 position_{0};
};

}  // namespace engine
