#include "screens/GameUIUtils.h"

#include "data/config/GameConfigManager.h"
#include "foundation/NumberUtil.h"
#include "engine/rx/CompositeDisposable.h"
#include "services/RewardedAdManager.h"
#include "ui/ViewPanel.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatMultiplierConfig.h"

#include <cmath>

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
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    std::shared_ptr<HabitatCurrencyGenerator> generator =
        config && habitats ? habitats->GetHabitatCurrencyGenerator(data.configId) : nullptr;
    if (!generator) return engine::BigInteger(0);
    // From the income paid now, with every effect on it, and without asking the income formula
    // for other levels: its power cache keeps one level per habitat, so a preview of the next one
    // would change what the habitat itself is paid afterwards.
    const engine::BigInteger income = generator->finalIncome();
    const float factor = std::pow(config->incomeExponent, static_cast<float>(count));
    return NumberUtil::Scale(income, factor) - income;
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
