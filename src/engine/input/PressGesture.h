#pragma once

#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

namespace engine {

// The first pointer touching down: fires once in the frame the recogniser goes from no pointer to
// some, with every pointer that went down in that frame. Later fingers of the same touch do not fire.
class PressGesture : public Gesture {
public:
    int PointerCount() const { return count_; }
    // The centre of the pressing pointers.
    glm::vec2 ScreenPosition() const { return position_; }

    Event<PressGesture&> Pressed;

protected:
    void OnPointerAdded(const Held& pointer) override;
    void OnFrame() override;
    void OnReset() override { pending_ = false; }
    // Whatever reacts to a touch beginning hears of it before that touch's drag.
    bool ReportsFirst() const override { return true; }

private:
    bool pending_ = false;
    int count_ = 0;
    glm::vec2 position_{0};
};

}  // namespace engine
