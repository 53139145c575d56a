#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

class UIElementCell;

// The quest and research page: the active quest with its claim button (0), one cell per research
// of the current tier, and the tier upgrade button (1).
class QuestPopupPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Claim = 0, UpgradeTier = 1 };
    struct ResearchCellArgs {
        std::string id;
        UIElementCell* cell = nullptr;
    };

    QuestPopupPanel();

    engine::rx::Observable<ResearchCellArgs> ResearchCellButtonAsObservable() const { return researchCell_.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> UpgradeTierButtonAsObservable() const { return upgradeTier_.AsObservable(); }
    // What a research cell's button does.
    void ClickResearchCell(const std::string& researchId, UIElementCell* cell) { researchCell_.OnNext({researchId, cell}); }
    // Shows the active quest of the group "default" again.
    void UpdateQuest();
    int questUpdates() const { return questUpdates_; }

private:
    engine::rx::Subject<ResearchCellArgs> researchCell_;
    engine::rx::Subject<engine::rx::Unit> upgradeTier_;
    int questUpdates_ = 0;
};

}  // namespace plyfold
