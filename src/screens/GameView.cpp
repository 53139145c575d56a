/*
 * Looks pages up by fixed index and narrows them with dynamic_cast, which passes a null page
 * through as null, so one null test by the caller covers both a failed lookup and a mismatched
 * class.
 */
#include "screens/GameView.h"

#include "screens/HabitatCoinGeneratorPanel.h"
#include "screens/HabitatUnlockPanel.h"
#include "screens/InGameItemCollectPanel.h"

namespace plyfold {

HabitatUnlockPanel* GameView::GetHabitatUnlockPanel() const { return dynamic_cast<HabitatUnlockPanel*>(GetPanel(HABITAT_UNLOCK)); }

HabitatCoinGeneratorPanel* GameView::GetHabitatCoinGeneratorPanel() const {
    return dynamic_cast<HabitatCoinGeneratorPanel*>(GetPanel(HABITAT_COIN));
}

InGameItemCollectPanel* GameView::GetInGameItemCollectPanel() const {
    return dynamic_cast<InGameItemCollectPanel*>(GetPanel(ITEM_COLLECT));
}

}  // namespace plyfold
