#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// Decoration mode. The full version creates the scene root "DecoRoot", loads the active decorations from the
// save and subscribes the selection taps and controls.
class DecorationController : public Singleton<DecorationController> {
public:
    // Spelled so by the callers.
    // A start-up step of the main scene.
    void Initialiaze() {}

    enum class DecoState : int { None = 0, Select = 1, AddDeco = 2, EditDeco = 3, PrintDeco = 4, SelectAnimal = 5, EditAnimal = 6 };
    DecoState State() const { return state_; }
    // Least form until the mode exists: only the state changes, so the HUD and the back key can
    // tell that the mode is open.
    void StartDecoration() { state_ = DecoState::Select; }
    void EndDecoration() { state_ = DecoState::None; }

private:
    DecoState state_ = DecoState::None;
};

}  // namespace plyfold
