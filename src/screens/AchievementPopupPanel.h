#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

class UIElementCell;

// The achievements page: one cell per achievement whose button claims its reward. The page
// reports the cell and the achievement; the popup layer claims and flies the reward from the
// cell's button.
class AchievementPopupPanel : public ViewPanel {
public:
    struct CellButtonArgs {
        UIElementCell* cell = nullptr;
        std::string id;
    };
    engine::rx::Observable<CellButtonArgs> AchievementCellButtonAsObservable() const { return cellButton_.AsObservable(); }
    // What a cell's claim button does.
    void ClickCellButton(UIElementCell* cell, const std::string& achievementId) { cellButton_.OnNext({cell, achievementId}); }

private:
    engine::rx::Subject<CellButtonArgs> cellButton_;
};

}  // namespace plyfold
