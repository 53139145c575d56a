/*
 * Connects the coin marker cells to the controller: a cell's button index becomes a habitat and
 * its icon object, sent out through onClickCollect. The habitat list and the per-frame placing go
 * the other way, straight to the container, and do nothing until Initialize has found one.
 */
#include "screens/HabitatCoinGeneratorPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/CoinGeneratorCell.h"
#include "screens/CoinGeneratorCellContainer.h"

namespace plyfold {

void HabitatCoinGeneratorPanel::Initialize() {
    ViewPanel::Initialize();
    CoinGeneratorCellContainer* container = coinGeneratorContainer.get();
    // Used when no container was assigned in the page's data; the result is stored back so later
    // calls find it.
    if (!container) container = gameObject()->GetComponentInChildren<CoinGeneratorCellContainer>(true);
    coinGeneratorContainer = container;
    if (!container) return;
    Disposable().Add(container->CellButtonClicked.Subscribe([this](const ButtonUICellContainer::ButtonEventArgs& args) {
        CoinGeneratorCellContainer* coins = coinGeneratorContainer.get();
        auto habitat = coins ? coins->GetPlyfoldHabitat(args.cellIndex) : nullptr;
        // An index without a habitat sends nothing and logs nothing.
        if (!habitat) return;
        LogUIButtonEvent("collect_coin");
        auto* cell = coins->GetCell<CoinGeneratorCell>(args.cellIndex);
        engine::Image* icon = cell ? cell->GetImage(0) : nullptr;
        onClickCollect.OnNext({habitat, icon ? icon->gameObject() : nullptr});
    }));
}

void HabitatCoinGeneratorPanel::UpdateHabitats(const std::vector<std::shared_ptr<HabitatCurrencyGenerator>>& habitats) {
    CoinGeneratorCellContainer* container = coinGeneratorContainer.get();
    if (!container) return;
    container->Habitats = habitats;
    // The cells are rebuilt only after the new list is in place.
    container->ReloadCell();
}

void HabitatCoinGeneratorPanel::UpdatePosition() {
    if (CoinGeneratorCellContainer* container = coinGeneratorContainer.get()) container->UpdatePosition();
}

}  // namespace plyfold
