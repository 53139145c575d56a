#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCellContainer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

namespace plyfold {

struct PlyfoldAnimalData;
struct PlyfoldAnimalInstanceData;
class UIElementCell;

// The animal picker of the exploration page: one selectable cell per animal instance the page
// offers, filtered by a tab strip (all, one per island, event animals, gacha animals). Chosen
// cells are numbered in the order they were chosen, and at most `selectLimit` can be chosen. The
// page feeds it and hears every change of a cell's selection.
class PlyfoldSelectList : public engine::Component {
public:
    static inline const std::string kAllTab = "all";
    static inline const std::string kEventTab = "event";
    static inline const std::string kGachaTab = "gacha";

    engine::Ref<UIElementCellContainer> paintableFilterTabs;
    engine::Ref<UIElementCellContainer> paintableCellContainer;
    // The current tab key; empty means "all".
    std::string selectedPaintableType;
    // Hide the instances standing in the world (their appearance record is active).
    bool filterActivedAnimal = false;

    // Once, before first use.
    void Initialize();
    // The instances that may be chosen, those chosen already (in order) and how many may be.
    void Setup(const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& datas,
               const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& selected, int limit);
    // (cell index, selected) for every change of an animal cell's selection.
    engine::rx::Observable<std::pair<int, bool>> SelectPlyfoldAsObservable() const;
    engine::rx::Observable<std::pair<std::string, UIElementCell*>> SetupPlyfoldCellAsObservable() const {
        return setupPlyfoldCellSuject_.AsObservable();
    }
    void ChangePaintableTypeTab(const std::string& type);

    // What each animal cell shows: (kind id, instance id), index = cell.
    const std::vector<std::pair<std::string, std::string>>& displayAnimalDataList() const { return displayAnimalDataList_; }
    const std::vector<std::string>& paintableFilterList() const { return paintableFilterList_; }
    const std::vector<std::string>& selectedAnimalInstanceIdList() const { return selectedAnimalInstanceIdList_; }
    int selectLimit() const { return selectLimit_; }
    // The instance a cell shows; none for a cell past the list.
    std::shared_ptr<PlyfoldAnimalInstanceData> InstanceAt(int cellIndex) const;

    // The icon of an animal instance: its painted icon when one is cached, else its kind's icon.
    static std::shared_ptr<engine::Sprite> AnimalInstanceIcon(const PlyfoldAnimalInstanceData& instance);
    // The tab key of an animal kind's category: its island, "event" or "gacha"; empty for none.
    static std::string TabKeyOf(const PlyfoldAnimalData& animal);

    template <class V>
    void Fields(V& v) {
        v.Field("paintableFilterTabs", paintableFilterTabs);
        v.Field("paintableCellContainer", paintableCellContainer);
        v.Field("selectedPaintableType", selectedPaintableType);
        v.Field("filterActivedAnimal", filterActivedAnimal);
    }

protected:
    void Teardown() override;

private:
    void RefreshPaintable(bool updateTabs);
    void RefreshPaintableTypes();
    bool ShouldShowAnimal(const PlyfoldAnimalData& animal) const;
    void SetupAnimalCell(int index, UIElementCell& cell);
    void OnSelectPlyfold(int cellIndex, bool selected);
    void WritePositions();
    std::string PositionText(const std::string& instanceId) const;

    std::vector<std::string> paintableFilterList_;
    std::vector<std::pair<std::string, std::string>> displayAnimalDataList_;
    // The offered instances by id, in the order they were given.
    std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>> availableAnimalInstances_;
    std::vector<std::string> selectedAnimalInstanceIdList_;
    int selectLimit_ = -1;
    bool initialized_ = false;
    engine::rx::Subject<std::pair<std::string, UIElementCell*>> setupPlyfoldCellSuject_;
    engine::rx::CompositeDisposable lifetime_;
};

}  // namespace plyfold
