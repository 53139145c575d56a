/*
 * Pointer events, enabling and the interactable flag feed a small set of inputs, which Evaluate
 * reduces to one selection state. Refresh stores that state and shows it on the target graphic,
 * either by starting a tint fade or by swapping a sprite at once. Update runs each frame: it
 * catches state changes that came without an event and moves a running fade forward. Code that
 * changes an input must call Refresh afterwards, or the change shows only at the next Update.
 */
#include "engine/ui/Selectable.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {
namespace {

// The clamp covers alpha too, so a multiplier above 1 saturates: 0.78 times 2 gives 1, not 1.56.
Color Scaled(const Color& c, float m) {
    return Color{std::clamp(c.r * m, 0.0f, 1.0f), std::clamp(c.g * m, 0.0f, 1.0f), std::clamp(c.b * m, 0.0f, 1.0f),
                 std::clamp(c.a * m, 0.0f, 1.0f)};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Selectable::set_interactable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    Refresh(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::IsInteractable(gameObject()); }

void Selectable::set_targetGraphic(Graphic* graphic) {
    target_ = graphic;
    Refresh(true);
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return GetComponent<Graphic>();
}

// The order of the tests is the priority. A press dragged off the control reads Normal because
// inside_ is false, and reads Pressed again when the pointer comes back while still down.
Selectable::SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (down_ && inside_) return SelectionState::Pressed;
    if (inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Refresh(bool instant) {
    SelectionState now = Evaluate();
    // An instant refresh goes on even in an unchanged state, because a new target graphic or a
    // fresh enable needs the look applied again.
    if (now == state_ && !instant) return;
    state_ = now;
    Graphic* g = targetGraphic();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        const Color* c = &colors.normalColor;
        switch (now) {
            case SelectionState::Highlighted: c = &colors.highlightedColor; break;
            case SelectionState::Pressed: c = &colors.pressedColor; break;
            case SelectionState::Selected: c = &colors.selectedColor; break;
            case SelectionState::Disabled: c = &colors.disabledColor; break;
            default: break;
        }
        // Starting from the tint shown now, not from the old state's colour, keeps an interrupted
        // fade from jumping.
        fadeFrom_ = g->tint();
        fadeTo_ = Scaled(*c, colors.colorMultiplier);
        fadeTime_ = 0;
        fadeLength_ = instant ? 0.0f : std::max(colors.fadeDuration, 0.0f);
        // Update skips fades of zero length, so the final tint has to be set here.
        if (fadeLength_ <= 0) g->set_tint(fadeTo_);
    } else if (transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) return;
        // The image's own sprite is kept once, before the first swap overwrites it. The separate
        // flag is needed because that sprite may itself be null.
        if (!haveNormalSprite_) {
            normalSprite_ = image->spriteAsset();
            haveNormalSprite_ = true;
        }
        std::shared_ptr<Sprite> s;
        switch (now) {
            case SelectionState::Highlighted: s = spriteState.highlightedSprite; break;
            case SelectionState::Pressed: s = spriteState.pressedSprite; break;
            case SelectionState::Selected: s = spriteState.selectedSprite; break;
            case SelectionState::Disabled: s = spriteState.disabledSprite; break;
            default: break;
        }
        image->set_spriteAsset(s ? s : normalSprite_);
    }
}

void Selectable::Update() {
    // Canvas groups above may switch interaction without telling: look each frame.
    if (Evaluate() != state_) Refresh(false);
    if (fadeLength_ > 0 && fadeTime_ < fadeLength_) {
        float dt = Engine::CurrentOrNull() ? static_cast<float>(Engine::Current().UnscaledDeltaTime()) : 0.0f;
        // The cap makes the last step land on a ratio of 1: a fade of 0.1 seconds at 0.03 per
        // frame runs 0.03, 0.06, 0.09, 0.1 and then stops.
        fadeTime_ = std::min(fadeTime_ + dt, fadeLength_);
        if (Graphic* g = targetGraphic()) g->set_tint(Lerp(fadeFrom_, fadeTo_, fadeTime_ / fadeLength_));
    }
}

void Selectable::OnEnabled() { Refresh(true); }

// Clearing both pointer flags keeps a press or hover that was cut short from showing when the
// control is enabled again.
void Selectable::OnDisabled() {
    inside_ = down_ = false;
    state_ = SelectionState::Normal;
    if (Graphic* g = targetGraphic(); g && transition == Transition::ColorTint) g->set_tint(Color{});
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    Refresh(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    Refresh(false);
}
void Selectable::OnPointerDown(PointerEventData&) {
    down_ = true;
    Refresh(false);
}
void Selectable::OnPointerUp(PointerEventData&) {
    down_ = false;
    Refresh(false);
}

}  // namespace engine
