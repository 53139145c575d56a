/*
 * Fills a pickup marker from its pickup record and that record's config: name, offset, icon, up to
 * two preview currencies, and a button that follows the pickup's readiness.
 */
#include "screens/PowerupRewardCollectorCell.h"

#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/config/PowerupRewardConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/NumberUtil.h"
#include "world/PowerupRewardVisualData.h"

namespace plyfold {

void PowerupRewardCollectorCell::Bind(engine::rx::CompositeDisposable& disposable) {
    // A record of another type, or none, leaves the marker untouched.
    auto pickup = std::dynamic_pointer_cast<PowerupRewardVisualData>(itemVisualData);
    if (!pickup) return;
    const PowerupRewardConfig* config = GameConfigManager::Instance().powerupRewardConfig[pickup->rewardId];
    if (config) {
        gameObject()->set_name(config->id);
        // A type past the end of the offset table gets no offset instead of reading out of range.
        auto type = static_cast<size_t>(config->powerupType);
        offset = type < offsetForPowerupType.size() ? offsetForPowerupType[type] : glm::vec3(0.0f);
    }
    if (UIResourceManager::Exists()) SetIcon(UIResourceManager::Instance()->GetPowerupRewardIcon(pickup->rewardId), 0);
    std::vector<Currency> preview;
    if (config && PowerupRewardManager::Exists())
        preview = PowerupRewardManager::Instance()->GetPowerupRewardCurrencys(config->id, false, 1.0f);
    // Text slots start at 0, but icon and switch slots start at 1 because slot 0 is used for the
    // power-up icon and the ready state. With one preview currency, switch 1 goes on and switch 2
    // off.
    for (size_t i = 0; i < 2; ++i) {
        bool shown = i < preview.size();
        SetSwitch(shown, static_cast<int>(i) + 1);
        if (!shown) continue;
        SetText(NumberUtil::ToFriendlyString(preview[i].value), static_cast<int>(i));
        if (UIResourceManager::Exists()) SetIcon(UIResourceManager::Instance()->GetCurrencyIcon(preview[i].type), static_cast<int>(i) + 1);
    }
    // The handler holds a bare this, so the disposable must be cleared before the cell goes.
    disposable.Add(pickup->ready.Subscribe([this](bool ready) {
        if (!buttons.empty() && buttons[0]) buttons[0]->gameObject()->SetActive(ready);
        if (ready) SetSwitch(1, 0);
    }));
}

void PowerupRewardCollectorCell::UpdatePosition() { InGameItemCollectorCell::UpdatePosition(); }

}  // namespace plyfold
