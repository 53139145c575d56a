#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

struct PlyfoldAnimalConfig;

// The page after an animal was made: the animal, how many are owned against the maximum, for
// Normal and Special kinds the price of one more with a button (0) to make it, and the player's
// setting whether the add-animal presentation plays (switch 0, a toggle kept in the save).
class AnimalSpawnedPopupPanel : public ViewPanel {
public:
    // The button that flips the presentation toggle.
    static constexpr int kToggleButton = 1;

    AnimalSpawnedPopupPanel();

    void Initialize() override;
    void Setup(const PlyfoldAnimalConfig& config, const std::string& messageKey);
    engine::rx::Observable<const PlyfoldAnimalConfig*> CreateButtonAsObservable() const {
        return createButton_.AsObservable();
    }
    // The toggle's new value: saved and logged when it differs from the saved one; turning the
    // presentation off explains once per showing what that does.
    void ToggleSpawnAnimation(bool value);
    const std::string& configId() const { return configId_; }
    bool spawnAnimation() const { return spawnAnimation_; }

private:
    engine::rx::Subject<const PlyfoldAnimalConfig*> createButton_;
    std::string configId_;
    bool spawnAnimation_ = true;
    bool tipsShown_ = false;
};

}  // namespace plyfold
