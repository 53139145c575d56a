#pragma once

#include "animals/config/PlyfoldAnimalType.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <vector>

namespace engine {
class Text;
}

namespace plyfold {

struct PlyfoldAnimalConfig;
class UIElementCellContainer;
class UIElementTableCell;
class UIElementTableViewController;

// The animal catalogue: a tab per animal category (Normal, Special, Event, Gacha), the kinds of
// the selected one as rows of a table (a list for Normal and Special, a grid for Event and Gacha)
// with their price or card progress and a detail and a create button, the owned count of the
// category, and badges counting what can be bought now. The page only reports taps; the popup
// layer buys.
class CreaturePanel : public ViewPanel {
public:
    // Buttons of a row.
    static constexpr int kDetailButton = 0;
    static constexpr int kCreateButton = 1;

    engine::Ref<UIElementCellContainer> creatureTypes;
    engine::Ref<UIElementTableViewController> verticalTableViewController;
    engine::Ref<UIElementTableViewController> gridTableViewController;
    engine::Ref<engine::Text> numberOfPlyfoldText;

    engine::rx::Observable<const PlyfoldAnimalConfig*> CellCreateButtonAsObservable() const {
        return cellCreateButton_.AsObservable();
    }
    engine::rx::Observable<const PlyfoldAnimalConfig*> CellDetailButtonAsObservable() const {
        return cellDetailButton_.AsObservable();
    }

    void Initialize() override;
    // Selects a category; nothing when it is selected already (once the page is initialised).
    void ChangeType(PlyfoldAnimalType type);
    // Rebuilds the rows when the category changed, else sets up the visible rows again; and the
    // owned-count label.
    void ReloadData();
    // A row's button, as the tables relay it: row of the shown list, button kDetailButton or
    // kCreateButton.
    void OnCellButtonClicked(int row, int buttonIndex);

    PlyfoldAnimalType selectType() const { return selectType_; }
    const std::vector<const PlyfoldAnimalConfig*>& shownConfigs() const { return displayPlyfoldList_; }
    // The table that shows the selected category.
    UIElementTableViewController* ActiveTable() const;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("creatureTypes", creatureTypes);
        v.Field("verticalTableViewController", verticalTableViewController);
        v.Field("gridTableViewController", gridTableViewController);
        v.Field("numberOfPlyfoldText", numberOfPlyfoldText);
    }

protected:
    void OnTweenShowStart() override;
    void OnTweenHideStart() override;

private:
    const std::vector<const PlyfoldAnimalConfig*>& PlyfoldList();
    void OnCreatureCellSetup(int row, UIElementTableCell* cell);
    void SetupCreateCell(UIElementTableCell& cell, const PlyfoldAnimalConfig& config);
    void SetupListCell(UIElementTableCell& cell, const PlyfoldAnimalConfig& config);
    void SetupGachaCell(UIElementTableCell& cell, const PlyfoldAnimalConfig& config);
    void SetTabBadge(PlyfoldAnimalType type, int count);
    void MarkSelectedTab();

    engine::rx::Subject<const PlyfoldAnimalConfig*> cellCreateButton_;
    engine::rx::Subject<const PlyfoldAnimalConfig*> cellDetailButton_;
    std::vector<const PlyfoldAnimalConfig*> plyfoldList_;
    std::vector<const PlyfoldAnimalConfig*> displayPlyfoldList_;
    PlyfoldAnimalType selectType_ = PlyfoldAnimalType::Normal;
    int lastShowingType_ = 0;
    bool inited_ = false;
};

}  // namespace plyfold
