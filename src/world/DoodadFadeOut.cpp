/*
 * Starts the fade on a tap and returns a task that the fade's end callback completes; without a
 * fade component there is nothing to wait for.
 */
#include "world/DoodadFadeOut.h"

#include "engine/scene/GameObject.h"
#include "painting/FadeMaterial.h"

namespace plyfold {

void DoodadFadeOut::OnCreated() {
    fadeMaterial = gameObject()->GetComponent<FadeMaterial>();
}

std::optional<engine::Task<void>> DoodadFadeOut::OnTapped() {
    FadeMaterial* fade = fadeMaterial.get();
    if (!fade) return std::nullopt;
    engine::TaskCompletionSource<void> done;
    fade->StartFading(false, [done]() mutable { done.TrySetResult(); });
    return done.GetTask();
}

}  // namespace plyfold
