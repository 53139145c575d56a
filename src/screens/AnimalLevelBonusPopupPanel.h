#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>

namespace plyfold {

struct GachaAnimalEffectLevelTableConfig;
struct PlyfoldAnimalConfig;
struct PlyfoldAnimalData;
class UIElementCellContainer;
class UIElementTableViewController;

// The level table of a card animal: one row per level with what it brings (and whether it is
// reached and adds animals), and above it a strip of the levels from the one at which the
// current animal count was reached up to the next level that adds animals, the current level
// marked, with that level and the count it brings.
class AnimalLevelBonusPopupPanel : public ViewPanel {
public:
    struct NextIncrease {
        int start = 0;    // the first level with the count the animal has now
        int end = 0;      // the next level that adds animals; 0 at the top
        int animals = 1;  // the count at that level
    };

    engine::Ref<UIElementCellContainer> levelProgress;
    engine::Ref<UIElementTableViewController> levelBonusTableViewController;

    void SetupData(const std::shared_ptr<PlyfoldAnimalData>& data, const PlyfoldAnimalConfig& config);
    NextIncrease FindNextIncreaseAnimalLevel(int currentLevel) const;
    void UpdateLevelProgress(int startLevel, int endLevel, int currentLevel);
    // The look of a level's row (switch 0) and of a strip cell, by the current level.
    static int RowIndex(int level, int currentLevel, bool addsAnimals);
    static int StripIndex(int level, int currentLevel, int endLevel);
    // Developer hooks: fixed strips.
    void Test1() { UpdateLevelProgress(0, 1, 0); }
    void Test2() { UpdateLevelProgress(1, 5, 2); }
    void Test3() { UpdateLevelProgress(6, 10, 9); }

    const std::string& configId() const { return configId_; }
    int currentLevel() const { return currentLevel_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("levelProgress", levelProgress);
        v.Field("levelBonusTableViewController", levelBonusTableViewController);
    }

protected:
    void Teardown() override;

private:
    std::shared_ptr<PlyfoldAnimalData> plyfoldAnimalData_;
    const GachaAnimalEffectLevelTableConfig* levelTableConfig_ = nullptr;
    engine::rx::Disposable disposableSetupData_;
    std::string configId_;
    int currentLevel_ = 0;
};

}  // namespace plyfold
