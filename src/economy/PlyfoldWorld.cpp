#include "economy/PlyfoldWorld.h"

#include "data/config/GameConfigManager.h"
#include "economy/AttrDouble.h"
#include "economy/AttrListString.h"
#include "economy/AttributeKeys.h"

namespace plyfold {

namespace {
std::shared_ptr<AttrDouble> DoubleAttribute(double base) {
    auto attribute = std::make_shared<AttrDouble>();
    attribute->SetBaseValue(base);
    return attribute;
}
}  // namespace

void PlyfoldWorld::SingletonInitialize() {
    Singleton<PlyfoldWorld>::SingletonInitialize();
    SetupGlobalAttributes();
}

void PlyfoldWorld::SetupGlobalAttributes() {
    // Read once: later changes of the tuning record do not reach the set.
    const GameFormulaConfig* formula = GameConfigManager::Instance().gameFormulaConfig();
    const double offlineCap = formula ? static_cast<double>(formula->baseMaxOfflineRewardTime) : 0.0;
    const double doubleHeart = formula ? static_cast<double>(formula->baseDoubleHeartChance) : 0.0;

    using Keys = AttributeKeys::Global;
    globalAttributes.Set(Keys::OfflineRewardTime, DoubleAttribute(offlineCap));
    globalAttributes.Set(Keys::DoubleHeartChance, DoubleAttribute(doubleHeart));
    globalAttributes.Set(Keys::BoxRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::PhotoMissionRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::CameraMissionRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::TreasureShipRewardMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::HabitatUpgradeCostMultiplier, DoubleAttribute(1.0));
    globalAttributes.Set(Keys::AnimalPurchaseCostMultiplier, DoubleAttribute(1.0));
    auto unlimited = std::make_shared<AttrListString>();
    globalAttributes.Set(Keys::UnlimitedCurrency, unlimited);
}

}  // namespace plyfold
