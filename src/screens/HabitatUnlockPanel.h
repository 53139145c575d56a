#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

struct HabitatConfig;

// The world-anchored unlock marker (page 0 of the game view): the next habitat's icons and
// unlock cost over its anchor with the unlock button, or only the add-animal anchor when no
// habitat can be unlocked next.
class HabitatUnlockPanel : public ViewPanel {
public:
    // The habitat, its anchor and the add-animal anchor; the unlock button shows.
    void Setup(const HabitatConfig& habitat, engine::Transform* anchor, engine::Transform* addAnimalAnchor);
    // No habitat: the unlock button hides and only the add-animal anchor stays.
    void Setup(engine::Transform* addAnimalAnchor);
    // Forgets the anchor it follows.
    void Reset();
    void ShowUnlockHabitatButton(bool show) { unlockButtonShown_ = show; }

    // The habitat offered; empty for none.
    const std::string& habitatId() const { return habitatId_; }
    engine::GameObject* anchor() const { return anchor_.get(); }
    engine::GameObject* addAnimalAnchor() const { return addAnimalAnchor_.get(); }
    bool unlockButtonShown() const { return unlockButtonShown_; }

private:
    std::string habitatId_;
    engine::Ref<engine::GameObject> anchor_;
    engine::Ref<engine::GameObject> addAnimalAnchor_;
    bool unlockButtonShown_ = false;
};

}  // namespace plyfold
