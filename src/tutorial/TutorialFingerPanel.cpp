#include "tutorial/TutorialFingerPanel.h"

namespace plyfold {

void TutorialFingerPanel::SetTargetOnTop(engine::GameObject* target) { lift_.Lift(target); }

void TutorialFingerPanel::Teardown() {
    lift_.Restore();
    ViewPanel::Teardown();
}

}  // namespace plyfold
