#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerHandlers.h"

#include <memory>

namespace engine {

class Graphic;
class Sprite;

// Base of the controls a player presses (buttons, toggles, sliders): interactable or not (also
// through the canvas groups above), and a visible state (normal, highlighted under the mouse,
// pressed, disabled) shown on its target graphic by a colour tint that fades over fadeDuration
// or by swapping the sprite of its image.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };

    bool interactable() const { return interactable_; }
    void set_interactable(bool value);
    // Interactable itself and under no canvas group that forbids it.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // What shows the state; the graphic on its own object when unset.
    Graphic* targetGraphic() const;
    void set_targetGraphic(Graphic* graphic);

    SelectionState currentSelectionState() const { return state_; }
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    // Shows the state now (instant: no fade).
    void Refresh(bool instant);

private:
    SelectionState Evaluate() const;

    bool interactable_ = true;
    bool inside_ = false;
    bool down_ = false;
    SelectionState state_ = SelectionState::Normal;
    Ref<Graphic> target_;
    std::shared_ptr<Sprite> normalSprite_;
    bool haveNormalSprite_ = false;
    Color fadeFrom_{1, 1, 1, 1}, fadeTo_{1, 1, 1, 1};
    float fadeTime_ = 0, fadeLength_ = 0;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::Selectable::Transition, None, ColorTint, SpriteSwap)
ENGINE_DESCRIBE_ENUM(engine::Selectable::SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)
