#include "screens/HabitatUnlockPanel.h"

#include "world/config/HabitatConfig.h"

namespace plyfold {

void HabitatUnlockPanel::Setup(const HabitatConfig& habitat, engine::Transform* anchor, engine::Transform* addAnimalAnchor) {
    habitatId_ = habitat.id;
    anchor_ = anchor ? anchor->gameObject() : nullptr;
    addAnimalAnchor_ = addAnimalAnchor ? addAnimalAnchor->gameObject() : nullptr;
    unlockButtonShown_ = true;
}

void HabitatUnlockPanel::Setup(engine::Transform* addAnimalAnchor) {
    habitatId_.clear();
    anchor_ = nullptr;
    addAnimalAnchor_ = addAnimalAnchor ? addAnimalAnchor->gameObject() : nullptr;
    unlockButtonShown_ = false;
}

void HabitatUnlockPanel::Reset() { anchor_ = nullptr; }

}  // namespace plyfold
