#pragma once

#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

namespace engine {

// Press and hold: one pointer held for the press time without moving further than the slop. It
// fires while the pointer is still down; lifting earlier, moving or a second pointer fail it.
class LongPressGesture : public Gesture {
public:
    float slopDp = 10;
    double timeToPress = 0.5;

    int PointerCount() const { return 1; }
    // Where the pointer was held, when it fires.
    glm::vec2 ScreenPosition() const { return position_; }

    Event<LongPressGesture&> LongPressed;

    template <class V>
    void Fields(V& v) {
        v.Field("slopDp", slopDp);
        v.Field("timeToPress", timeToPress);
    }

protected:
    void OnPointerAdded(const Held& pointer) override;
    void OnPointerMoved(const Held& pointer) override;
    void OnFrame() override;

private:
    glm::vec2 position_{0};
};

}  // namespace engine
