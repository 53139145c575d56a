#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class UiRaycaster;
}  // namespace engine

namespace plyfold {

class SetCanvasOverrideSorting;

// Lifts one UI element above an overlay that blocks the rest of the screen (the tutorial's
// finger overlay), and gives it back: the element gets a canvas of its own that overrides the
// sorting at order 101, taps of its own (a canvas group that blocks and ignores the groups
// above, a hit tester) and the sorting component that applies the order again when it starts.
// Only what the lift added is taken away again; a canvas the element had keeps the sorting it
// was given, as the overlay's content expects.
class CanvasLift {
public:
    static constexpr int kSortingOrder = 101;

    CanvasLift() = default;
    CanvasLift(const CanvasLift&) = delete;
    CanvasLift& operator=(const CanvasLift&) = delete;
    ~CanvasLift() { Restore(); }

    // Lifts `target`, giving back an earlier lift first; none lifts nothing.
    void Lift(engine::GameObject* target);
    // Takes away what the lift added; nothing when nothing is lifted.
    void Restore();
    // Switches tap hit-testing of every graphic under the lifted canvas (a tap meant for another
    // button must not be caught by the lifted element).
    void SetRaycast(bool on);

    bool lifted() const;
    engine::Canvas* canvas() const { return canvas_.get(); }

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Canvas> addedCanvas_;
    engine::Ref<engine::CanvasGroup> addedGroup_;
    engine::Ref<engine::UiRaycaster> addedRaycaster_;
    engine::Ref<SetCanvasOverrideSorting> addedSorting_;
};

}  // namespace plyfold
