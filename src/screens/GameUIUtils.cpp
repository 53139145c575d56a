#include "screens/GameUIUtils.h"

#include "data/config/GameConfigManager.h"
#include "economy/GameFormula.h"
#include "engine/rx/CompositeDisposable.h"
#include "services/RewardedAdManager.h"
#include "ui/ViewPanel.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"

namespace plyfold {

bool GameUIUtils::Habitat::CanEvolve(const HabitatCurrencyGeneratorData& data, int count) {
    const HabitatConfig* config = data.config();
    if (!config) return false;
    const HabitatMultiplierConfig* levels = GameConfigManager::Instance().habitatMultiplierConfig[config->multiplierConfigId];
    if (!levels) return false;
    return static_cast<size_t>(data.incomeMultiplierLevel.Value()) + static_cast<size_t>(count) < levels->multiplier.size();
}

engine::BigInteger GameUIUtils::Habitat::CalculateUpgradeEffectValue(const HabitatCurrencyGeneratorData& data,
                                                                     int count) {
    const HabitatConfig* config = data.config();
    if (!config) return engine::BigInteger(0);
    const int level = data.incomeLevel.Value();
    return GameFormula::Habitat::CalculateIncome(*config, level + count).value -
           GameFormula::Habitat::CalculateIncome(*config, level).value;
}

engine::rx::Disposable GameUIUtils::UIElement::SetupRewardedAdButtonSubscription(ViewPanel& page, const std::string& placement,
                                                                              std::function<void()> action) {
    engine::Ref<ViewPanel> owner(&page);
    auto run = [owner, placement, action = std::move(action)](const RewardedAdManager::AdEventArgs& args) {
        if (owner && args.PlacementId == placement && action) action();
    };
    auto group = std::make_shared<engine::rx::CompositeDisposable>();
    group->Add(RewardedAdManager::didPreloadAsObservable().Subscribe(run));
    group->Add(RewardedAdManager::didStartAsObservable().Subscribe(run));
    return engine::rx::Disposable([group] { group->Dispose(); });
}

}  // namespace plyfold
