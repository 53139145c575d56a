#pragma once

#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

#include <vector>

namespace engine {

// Drags and pinches on the screen: one pointer pans, two (or more) pan, pinch and spread about their
// centre. It begins once the pointers' centre has moved, or their spread has changed, by more than
// the slop since they went down; the first event then carries everything since the press, so that
// the deltas of a gesture add up to the whole movement. After that it fires once per frame in which
// the pointers moved, and once more for a movement that arrived together with the last lift.
//
// Each pointer is measured from where it was at the previous event (or where it went down), so a
// finger landing or lifting never makes the centre jump: only movement counts.
class TransformGesture : public Gesture {
public:
    float slopDp = 10;

    // Pointers this change was measured over; 2 for the mouse wheel's pinch.
    int PointerCount() const { return count_; }
    // Movement of the pointers' centre, in screen pixels.
    glm::vec2 DeltaPosition() const { return deltaPosition_; }
    // The pinch factor of this change: the spread now over the spread before; 1 for no change,
    // above 1 when the fingers spread.
    float DeltaScale() const { return deltaScale_; }
    // The focus point: the pointers' centre now, and at the previous event.
    glm::vec2 ScreenPosition() const { return screenPosition_; }
    glm::vec2 PreviousScreenPosition() const { return screenPosition_ - deltaPosition_; }

    Event<TransformGesture&> Transformed;

    // One pinch step about `focus` (the mouse wheel): fired at once as a two-pointer change that
    // scales by `scale` and does not move; the recogniser's state stays as it is.
    void ApplyScale(glm::vec2 focus, float scale);

    template <class V>
    void Fields(V& v) {
        v.Field("slopDp", slopDp);
    }

protected:
    void OnPointerAdded(const Held& pointer) override;
    void OnFlush() override;
    void OnFrame() override;
    void OnReset() override;

private:
    struct Track {
        int id;
        glm::vec2 last;
    };
    // Takes this frame's movement into the pending change; fires it once the gesture has begun.
    void Measure();
    void Emit();

    std::vector<Track> tracks_;  // each held pointer's position at the last measure (or its press)
    glm::vec2 pendingDelta_{0};
    float pendingScale_ = 1;
    float pendingSpreadChange_ = 0;
    int pendingCount_ = 0;
    glm::vec2 pendingPosition_{0};
    bool pending_ = false;

    int count_ = 0;
    glm::vec2 deltaPosition_{0};
    float deltaScale_ = 1;
    glm::vec2 screenPosition_{0};
};

}  // namespace engine
