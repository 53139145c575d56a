/*
 * Receives each kind of pointer event through its handler interface and raises the matching entry
 * in an array of events. Listeners attach through On, which returns the same entry that the
 * handler later raises.
 */
#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

#include <array>

namespace engine {

// Hands every pointer event its object hears to listeners added by kind (authored screens react
// to a press or a drag without a component of their own).
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
public:
    // The values index events_, so they must stay consecutive from 0.
    enum class Type { PointerEnter = 0, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll };

    // The reference points into this component, so it must not be kept beyond the component's
    // life.
    Event<PointerEventData&>& On(Type type) { return events_[static_cast<size_t>(type)]; }

    // Each handler passes its event data on by reference, so a change made by one listener is seen
    // by the later ones and by the caller.
    void OnPointerEnter(PointerEventData& e) override { On(Type::PointerEnter).Raise(e); }
    void OnPointerExit(PointerEventData& e) override { On(Type::PointerExit).Raise(e); }
    void OnPointerDown(PointerEventData& e) override { On(Type::PointerDown).Raise(e); }
    void OnPointerUp(PointerEventData& e) override { On(Type::PointerUp).Raise(e); }
    void OnPointerClick(PointerEventData& e) override { On(Type::PointerClick).Raise(e); }
    void OnBeginDrag(PointerEventData& e) override { On(Type::BeginDrag).Raise(e); }
    void OnDrag(PointerEventData& e) override { On(Type::Drag).Raise(e); }
    void OnEndDrag(PointerEventData& e) override { On(Type::EndDrag).Raise(e); }
    void OnScroll(PointerEventData& e) override { On(Type::Scroll).Raise(e); }

private:
    // One slot per kind: Scroll is 8, hence 9 slots. A new kind needs a larger array, or On would
    // index past its end.
    std::array<Event<PointerEventData&>, 9> events_;
};

}  // namespace engine

// The names here have to follow the enum when a kind is added.
ENGINE_DESCRIBE_ENUM(engine::EventTrigger::Type, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
                     BeginDrag, Drag, EndDrag, Scroll)
