/*
 * Resolves an animal's config into what pages put on screen, and helps write it there. A missing
 * asset set, effect, table or card price ends a lookup early with null, zero or an empty string,
 * so callers test the result and not the steps before it. The level count is read through the
 * level table, and the held-card balance through the card key. The text and tint helpers accept a
 * null widget and then do nothing.
 */
#include "screens/AnimalPageUtils.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizeText.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/config/AttributeEffectConfig.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace plyfold {

std::shared_ptr<engine::Sprite> AnimalPageUtils::Icon(const PlyfoldAnimalConfig& config) {
    UIResourceManager* resources = UIResourceManager::Instance();
    std::shared_ptr<GameAssetSet> set = resources ? resources->LoadPlyfoldAssetSet(config.assetId()) : nullptr;
    return set ? set->icon() : nullptr;
}

const GachaAnimalEffectLevelTableConfig* AnimalPageUtils::LevelTable(const PlyfoldAnimalConfig& config) {
    const AttributeEffectConfig* effect = config.effectConfig();
    // An empty table id is answered here, so it does not reach the table lookup.
    if (!effect || effect->levelTableId.empty()) return nullptr;
    return GameConfigManager::Instance().gachaAnimalEffectLevelTableConfig[effect->levelTableId];
}

int AnimalPageUtils::LevelCount(const PlyfoldAnimalConfig& config) {
    const GachaAnimalEffectLevelTableConfig* table = LevelTable(config);
    return table ? static_cast<int>(table->animalCount.size()) : 0;
}

std::string AnimalPageUtils::CardKey(const PlyfoldAnimalConfig& config) {
    const auto* card = config.GetParameters<PlyfoldAnimalConfig::PlyfoldAnimalCardCostParams>();
    return card ? CurrencyKeys::GetCardCurrencyKeys(card->animalId) : std::string();
}

int AnimalPageUtils::CardsHeld(const PlyfoldAnimalConfig& config) {
    const std::string key = CardKey(config);
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (key.empty() || !wallet) return 0;
    const int64_t held = wallet->GetCurrency(key)->Value().ToInt64();
    // The balance is 64-bit and a bare cast could wrap: 3000000000 comes out as 2147483647, and a
    // negative balance as 0.
    return static_cast<int>(std::clamp<int64_t>(held, 0, kNoLimit));
}

std::string AnimalPageUtils::Fraction(long long have, long long of) { return std::to_string(have) + "/" + std::to_string(of); }

void AnimalPageUtils::SetParameter(engine::Text* text, const std::string& value) {
    // The more specific type has to be tried first, because set_text on a localised text would
    // replace its words instead of filling in {0}. A null text fails both tests.
    if (auto* localized = dynamic_cast<LocalizeText*>(text))
        localized->SetParameters(std::vector<engine::FormatArg>{value});
    else if (text)
        text->set_text(value);
}

void AnimalPageUtils::Tint(engine::Image* image, bool white) {
    if (image) image->set_color(white ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

}  // namespace plyfold
