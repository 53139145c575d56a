#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <vector>

namespace plyfold {

struct PlyfoldAnimalConfig;

// The animal catalogue: one row per kind in catalogue order, each with its price and a create and
// a detail button. Row k owns buttons 2k (create) and 2k + 1 (detail), text k (the kind's name),
// text rows + k with image k (the price and its currency or source animal) and switch k (the
// price can be paid now); rows past the authored buttons are not shown. The page only reports
// taps; the popup layer buys.
class CreaturePanel : public ViewPanel {
public:
    engine::rx::Observable<const PlyfoldAnimalConfig*> CellCreateButtonAsObservable() const {
        return cellCreateButton_.AsObservable();
    }
    engine::rx::Observable<const PlyfoldAnimalConfig*> CellDetailButtonAsObservable() const {
        return cellDetailButton_.AsObservable();
    }
    // The coin balance changed while the catalogue shows.
    void OnCurrencyValueUpdate();
    // Fills the rows from the animal table.
    void Refresh() override;
    const std::vector<const PlyfoldAnimalConfig*>& shownConfigs() const { return shownConfigs_; }
    // How many times the rows were walked for a balance change.
    int currencyUpdates() const { return currencyUpdates_; }

    CreaturePanel();

protected:
    void OnTweenShowStart() override;

private:
    void OnButton(int index);
    int RowCount() const { return static_cast<int>(panelButtons.size() / 2); }
    // The price of row `row` as the player will pay it, and whether it can be paid now.
    void ShowPrice(int row, const PlyfoldAnimalConfig& config);

    engine::rx::Subject<const PlyfoldAnimalConfig*> cellCreateButton_;
    engine::rx::Subject<const PlyfoldAnimalConfig*> cellDetailButton_;
    std::vector<const PlyfoldAnimalConfig*> shownConfigs_;
    int currencyUpdates_ = 0;
};

}  // namespace plyfold
