#include "screens/QuestPopupPanel.h"

#include "data/localization/LocalizationManager.h"
#include "economy/QuestManager.h"
#include "economy/config/QuestConfig.h"

namespace plyfold {

QuestPopupPanel::QuestPopupPanel() {
    // The page's own event serves pointer and scripted presses; it goes with the page.
    onClickButton.Add([this](int index) {
        if (index == static_cast<int>(ButtonIndex::UpgradeTier)) upgradeTier_.OnNext(engine::rx::Unit{});
    });
}

void QuestPopupPanel::UpdateQuest() {
    ++questUpdates_;
    QuestManager* quests = QuestManager::Instance();
    const QuestConfig* active = quests ? quests->GetActiveQuest("default") : nullptr;
    SetText(active ? LocalizationManager::Localize(active->displayName()) : "", 0);
    SetSwitch(active && quests->IsQuestCompleted("default"), 0);
}

}  // namespace plyfold
