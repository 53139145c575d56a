#pragma once

#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

namespace engine {

// The last pointer lifting: fires when the recogniser's last pointer lifts (not when it is
// cancelled), with the number of pointers that lifted in that frame.
class ReleaseGesture : public Gesture {
public:
    int PointerCount() const { return count_; }
    // Where the last pointer lifted.
    glm::vec2 ScreenPosition() const { return position_; }

    Event<ReleaseGesture&> Released;

protected:
    void OnPointerAdded(const Held& pointer) override;
    void OnPointerReleased(const Held& pointer) override;
    void OnFrame() override { liftedThisFrame_ = 0; }
    void OnReset() override { liftedThisFrame_ = 0; }

private:
    int liftedThisFrame_ = 0;
    int count_ = 0;
    glm::vec2 position_{0};
};

}  // namespace engine
