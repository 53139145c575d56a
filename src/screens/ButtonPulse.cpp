/*
 * Runs and pauses a looping scale tween that the caller owns and passes by reference, so the same
 * tween serves repeated starts and stops.
 */
#include "screens/ButtonPulse.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialManager.h"

namespace plyfold {
namespace {

bool GateOpen(const char* gate) {
    // Without a tutorial manager the gate counts as closed.
    auto* tutorials = TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialCompletedOrPassed(gate);
}

}  // namespace

void ButtonPulse::Start(engine::Tween& tween, engine::Button* button, const char* gate) {
    if (!GateOpen(gate) || !button) return;
    if (!tween.valid()) {
        // Reset first, so the tween made next starts from scale 1.
        button->transform().set_localScale(glm::vec3(1));
        // Minus one loops without end, and unscaled time keeps the pulse going while game time is
        // stopped.
        tween = engine::Tweens::Scale(button->transform(), 1.1f, 0.2)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetUnscaledTime()
                    .SetEase(engine::Ease::OutQuad)
                    .SetAutoKill(false);
    }
    tween.Play();
}

void ButtonPulse::Stop(engine::Tween& tween, engine::Button* button, const char* gate) {
    if (!GateOpen(gate)) return;
    if (tween.valid()) tween.Pause();
    // A pause can leave the button anywhere between 1 and 1.1.
    if (button) button->transform().set_localScale(glm::vec3(1));
}

}  // namespace plyfold
