#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

class UIElementCell;

// The habitat list page of the popup layer: one row per habitat whose button unlocks, upgrades or
// evolves it. The page reports the row's button; the popup layer acts and then tells the row (its
// cell) what to show.
class HabitatPanel : public ViewPanel {
public:
    enum class HabitatButtonAction : int { Unlock = 0, Upgrade = 1, Evolve = 2 };
    struct HabitatButtonArgs {
        std::string id;
        HabitatButtonAction action = HabitatButtonAction::Unlock;
        UIElementCell* cell = nullptr;
    };

    engine::rx::Observable<HabitatButtonArgs> HabitatTableCellButtonAsObservable() const {
        return cellButton_.AsObservable();
    }
    // What a row's button does: the rows call it with their habitat.
    void ClickCellButton(const std::string& habitatId, HabitatButtonAction action, UIElementCell* cell) {
        cellButton_.OnNext({habitatId, action, cell});
    }
    // Remembers the habitat it was asked to highlight; the rows scroll to it.
    virtual void HighlightHabitat(const std::string& habitatId) { highlightedHabitat = habitatId; }
    std::string highlightedHabitat;

private:
    engine::rx::Subject<HabitatButtonArgs> cellButton_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::HabitatPanel::HabitatButtonAction, Unlock, Upgrade, Evolve)
