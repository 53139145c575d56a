#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

enum class GestureState : int {
    Idle = 0,        // no pointers
    Possible = 1,    // pointers held, not recognised yet
    Began = 2,       // a continuous gesture started (its first change)
    Changed = 3,     // a continuous gesture changed again
    Ended = 4,       // a continuous gesture's last pointer lifted
    Recognized = 5,  // a discrete gesture fired
    Cancelled = 6,   // its pointers were taken away (input off, layer or recogniser switched off)
    Failed = 7,      // what the pointers did was not this gesture
};

// Base of the gesture recognisers: a component that receives the pointers an input layer routed to
// its object (or a child of it) and turns them into its own events. A recogniser switched off (or
// whose object goes inactive) cancels at once and drops its pointers; it sees only pointers that go
// down while it is on, so a drag never continues across a switch-off. Events are raised during the
// frame's input pass, before the components' Update; a handler that throws is logged and the pass
// goes on.
class Gesture : public Component {
public:
    GestureState state() const { return state_; }
    // Pointers it holds now.
    int activePointerCount() const { return static_cast<int>(held_.size()); }
    bool HoldsPointer(int id) const;
    // Drops every pointer as cancelled; nothing fires.
    void Cancel();

    // Density-independent pixels to screen pixels with the screen's density (160 dpi is one to
    // one; a screen that reports no density counts as 160).
    static float DpToPixels(float dp);

protected:
    struct Held {
        int id = 0;
        glm::vec2 position{0};
        glm::vec2 startPosition{0};  // where it went down
        double startTime = 0;        // when this recogniser got it
    };
    const std::vector<Held>& held() const { return held_; }
    glm::vec2 Centroid() const;
    // The time of the current input pass.
    double Now() const;
    void SetState(GestureState state) { state_ = state; }
    // Raises one of the recogniser's events, logging a handler's failure.
    template <class G>
    void Raise(Event<G&>& event, G& self) {
        RaiseGuarded([&] { event.Raise(self); });
    }

    // Hooks of the recognisers. Added and moved come after the held list changed; Released comes
    // while the pointer is still held, so activePointerCount() includes it.
    virtual void OnPointerAdded(const Held& pointer) { (void)pointer; }
    virtual void OnPointerMoved(const Held& pointer) { (void)pointer; }
    virtual void OnPointerReleased(const Held& pointer) { (void)pointer; }
    // Before any release of this frame's batch is handed over: changes still pending are reported.
    virtual void OnFlush() {}
    // Once per input pass while it holds pointers or has not come to rest, after the raw input.
    virtual void OnFrame() {}
    // Back to Idle: forget what the last gesture left.
    virtual void OnReset() {}
    // Frame hooks of recognisers that answer true run before the others'.
    virtual bool ReportsFirst() const { return false; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class InputManager;
    void AddPointer(const Pointer& pointer);
    void UpdatePointer(const Pointer& pointer);
    void FlushPointer(const Pointer& pointer);
    void RemovePointer(const Pointer& pointer, bool cancelled);
    void FrameUpdate();
    // At the start of a pass: a gesture that ended and holds nothing rests again.
    void ComeToRest();
    void RaiseGuarded(const std::function<void()>& raise);
    Held* Find(int id);

    std::vector<Held> held_;
    GestureState state_ = GestureState::Idle;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::GestureState, Idle, Possible, Began, Changed, Ended, Recognized, Cancelled, Failed)
