/*
 * Registers the layer with the running input manager while it is enabled; with no manager, nothing
 * happens.
 */
#include "engine/input/InputLayer.h"

#include "engine/input/InputManager.h"

namespace engine {

void InputLayer::OnEnabled() {
    if (auto* input = InputManager::CurrentOrNull()) input->AddLayer(this);
}

void InputLayer::OnDisabled() {
    if (auto* input = InputManager::CurrentOrNull()) input->RemoveLayer(this);
}

}  // namespace engine
