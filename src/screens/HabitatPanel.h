#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewPanel.h"

#include <string>
#include <vector>

namespace plyfold {

class HabitatCurrencyGenerator;
struct HabitatConfig;

// The habitat list page of the popup layer: one table row per offered habitat, in unlock order,
// and a strip of shortcut icons above it that scrolls the table to a habitat. A row offers the
// unlock of a habitat the player does not own, or shows an owned habitat's income with its next
// upgrade and evolution and their prices. The page only reports the row's button (unlock 0,
// upgrade 1, evolve 2); the popup layer acts and then tells the row what to show.
class HabitatPanel : public ViewPanel {
public:
    enum class HabitatButtonAction : int { Unlock = 0, Upgrade = 1, Evolve = 2 };
    struct HabitatButtonArgs {
        std::string id;
        HabitatButtonAction action = HabitatButtonAction::Unlock;
        // The row's cell; none when the row is not shown.
        UIElementTableCell* cell = nullptr;
    };
    // Page switches: the counts of habitats whose upgrade or evolution can be paid now.
    static constexpr int kUpgradeBadgeSwitch = 0;
    static constexpr int kEvolveBadgeSwitch = 1;

    engine::Ref<UIElementCellContainer> shortCuts;
    engine::Ref<UIElementTableViewController> habitatTableViewController;

    engine::rx::Observable<HabitatButtonArgs> HabitatTableCellButtonAsObservable() const {
        return cellButton_.AsObservable();
    }
    // What a row's button does.
    void ClickCellButton(const std::string& habitatId, HabitatButtonAction action, UIElementTableCell* cell) {
        cellButton_.OnNext({habitatId, action, cell});
    }

    // The offered habitats by unlock order, built once from the table.
    const std::vector<const HabitatConfig*>& HabitatConfigList();
    // Puts the habitat's row at the top of the table; nothing for a habitat the list lacks.
    virtual void HighlightHabitat(const std::string& habitatId);
    // The habitat last asked to be highlighted.
    std::string highlightedHabitat;
    // Each scrolls to the first row that can be unlocked, upgraded or evolved now and tells
    // whether there was one.
    bool HighlightCanUnlockHabitat();
    bool HighlightCanUpgradeHabitat();
    bool HighlightCanEvoHabitat();
    void RefreshHabitatCell();
    // Counts, over the owned habitats, the upgrades and evolutions that can be paid now into the
    // page's two badges.
    void OnCoinOrHeartChanged();

    void Initialize() override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("shortCuts", shortCuts);
        v.Field("habitatTableViewController", habitatTableViewController);
    }

protected:
    void OnTweenShowStart() override;

private:
    void OnSetupHabitatCell(int row, UIElementTableCell* cell);
    void SetupHabitatCellData(UIElementTableCell& cell, const HabitatConfig& habitat, int row);
    void SetupHabitatCellStatRelatedUI(UIElementTableCell& cell, const HabitatCurrencyGenerator& generator);
    void SetupShortcuts();
    // Scrolls to the first row that `matches` and tells whether there was one.
    template <class Match>
    bool HighlightFirst(Match&& matches);
    void ScrollToRow(int row);
    bool Owned(const std::string& id) const;

    engine::rx::Subject<HabitatButtonArgs> cellButton_;
    std::vector<const HabitatConfig*> habitatConfigList_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::HabitatPanel::HabitatButtonAction, Unlock, Upgrade, Evolve)
