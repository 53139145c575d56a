#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable control: a click (press and release over it) while interactable raises onClick.
// Listeners are removed by the token Add gave them.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it as a player would (nothing while not interactable).
    void Press();
};

}  // namespace engine
