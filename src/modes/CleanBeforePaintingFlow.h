#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <memory>

namespace plyfold {

class PlyfoldAnimalEntity;
class ViewController;
struct PowerupRewardVisualData;

// The way from the dirty-animal dialog of decoration mode to a clean animal: the pages make way
// for the cleaning panel, the animal's photo-mission pickup is collected through the cleaning
// mode, its reward is shown, and the pages and screens come back as they were.
class CleanBeforePaintingFlow {
public:
    static constexpr const char* kPhotoMission = "photoMission";
    // The decoration view's page ids the flow moves between.
    struct Pages {
        int selection = 0;
        int animalSelected = 2;
        int cleaning = 4;
    };

    // The photo-mission pickup carried by that animal; none when it carries none.
    static std::shared_ptr<PowerupRewardVisualData> FindPhotoMissionOf(const PlyfoldAnimalEntity* animal);

    // `progress` reads the cleaning progress when the reward is paid (0 without one). The pages
    // come back on every way out, also when the animal carries nothing to collect.
    static engine::Task<void> Run(ViewController& view, PlyfoldAnimalEntity* animal, Pages pages,
                                  std::function<float()> progress);

    // The reward of a finished cleaning: its popup and icon flight, or the presentation closed
    // with a sync when it pays nothing. The world markers' own cleaning ends the same way.
    static void RewardStep(float progress);

private:
    static void Restore(ViewController& view, const Pages& pages);
};

}  // namespace plyfold
