#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DateTime;
}

namespace plyfold {

class ExplorationAreaTableCell;
class UIElementTableCell;
struct ExplorationAreaConfig;
struct ExplorationData;
struct PlyfoldAnimalInstanceData;

// The exploration areas page: one table row per area with its icon and name, its lock and unlock
// condition, or its state (idle, exploring with a countdown and bar, finished) and the animals on
// the way. A tap on a row reports the area and its saved record (none before its first
// exploration); the popup layer opens the area or says why it is locked.
class ExplorationPanel : public ViewPanel {
public:
    // Row switch 0.
    enum class AreaState : int { Idle = 0, Exploring = 1, Finished = 2 };
    struct AreaClickArgs {
        const ExplorationAreaConfig* config = nullptr;
        std::shared_ptr<ExplorationData> data;
    };

    // Not driven by the page.
    engine::Ref<UIElementCellContainer> tabs;
    engine::Ref<UIElementTableViewController> verticalTableViewController;

    engine::rx::Observable<AreaClickArgs> AreaClickedAsObservable() const { return areaClicked_.AsObservable(); }
    // What a tap on row `row` reports.
    void ClickArea(int row);

    // An area's or option's unlock condition holds; an empty id is open.
    static bool IsUnlocked(const std::string& unlockId);

    // Every area of the configuration, in table order; row i is area i.
    const std::vector<const ExplorationAreaConfig*>& AreaList();

    void Initialize() override;
    // Re-sets the visible rows.
    void Refresh() override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("tabs", tabs);
        v.Field("verticalTableViewController", verticalTableViewController);
    }

protected:
    void OnTweenShowStart() override;
    void OnTweenHideStart() override;
    void OnApplicationResumedWhileShowing() override;

private:
    void OnAreaCellSetup(int row, UIElementTableCell* cell);
    void OnExplorationDataUpdated(const ExplorationData& data);
    static void SetPlyfold(ExplorationAreaTableCell& cell, const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& animals,
                           int slots);
    static void SetTimer(ExplorationAreaTableCell& cell, engine::DateTime start, engine::DateTime finish);
    static void UpdateTimer(ExplorationAreaTableCell& cell, double total, double timeLeft);

    engine::rx::Subject<AreaClickArgs> areaClicked_;
    std::vector<const ExplorationAreaConfig*> areaConfig_;
};

}  // namespace plyfold
