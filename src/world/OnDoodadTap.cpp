/*
 * Collects the tap effects on its object at start and runs them in sequence when the selection
 * control reports a tap on that object. Without effects or a selection control it never
 * subscribes.
 */
#include "world/OnDoodadTap.h"

#include "camera/SelectionControl.h"
#include "modes/DecorationController.h"
#include "world/IDoodadOnTapEffect.h"

#include <optional>

namespace plyfold {

void OnDoodadTap::Start() {
    doodadEffects.clear();
    gameObject()->GetComponents(doodadEffects);
    if (doodadEffects.empty() || !SelectionControl::Exists()) return;
    engine::Ref<OnDoodadTap> self(this);
    subscriptions_.Add(SelectionControl::Instance()->onSelectableTapped.Subscribe([self](engine::GameObject* tapped) {
        // The event carries whichever object was tapped, so taps on other objects are dropped
        // here.
        if (!self || tapped != self->gameObject()) return;
        if (DecorationController::Exists() &&
            DecorationController::Instance()->State() != DecorationController::DecoState::None)
            return;
        self->OnTapped();
    }));
}

void OnDoodadTap::OnTapped() {
    if (played) return;
    // Set before the run starts, so a second tap while an effect is still awaited cannot start
    // another run.
    played = true;
    RunEffects().Forget();
}

engine::Task<void> OnDoodadTap::RunEffects() {
    engine::Ref<OnDoodadTap> self(this);
    // A copy: an effect may deactivate the object, and the list must not change under the loop.
    const std::vector<IDoodadOnTapEffect*> effects = doodadEffects;
    for (IDoodadOnTapEffect* effect : effects) {
        // Checked before each effect because the component may have been destroyed during the
        // previous wait.
        if (!self) co_return;
        std::optional<engine::Task<void>> wait = effect->OnTapped();
        if (wait) co_await std::move(*wait);
    }
}

void OnDoodadTap::Teardown() {
    subscriptions_.Dispose();
    Component::Teardown();
}

}  // namespace plyfold
