/*
 * Adds one button per configured animal and a last one that gives cards for all gacha animals.
 * What an animal's button does depends on its type, looked up when pressed: a purchase call for
 * three types, cards for gacha ones.
 */
#include "debug/developer/DebugPlyfold.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "economy/Currency.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"

namespace plyfold::devtools {

namespace {

void AddCards(const std::string& animalId, int amount) {
    CurrencyManager::Instance()->AddCurrency(Currency(CurrencyKeys::GetCardCurrencyKeys(animalId), amount));
}

}  // namespace

void DebugPlyfold::Init() {
    for (const std::string& id : GameConfigManager::Instance().plyfoldAnimalConfig.GetIds()) {
        AddMenuButton([id] {
            const PlyfoldAnimalConfig* animal = GameConfigManager::Instance().plyfoldAnimalConfig[id];
            // An id without a config entry, or an animal without a template path, makes the press
            // do nothing.
            if (!animal || animal->templatePath().empty()) return;
            switch (animal->type) {
                case PlyfoldAnimalType::Normal:
                case PlyfoldAnimalType::Special:
                case PlyfoldAnimalType::Event:
                    PlyfoldAnimalManager::Instance()->PurchaseAnimal(id, true);
                    break;
                case PlyfoldAnimalType::Gacha:
                    // Cards are a currency with a key per animal, so this adds 10 to that animal's
                    // own balance.
                    AddCards(id, 10);
                    break;
                default:
                    break;
            }
        }, "Purchase " + id);
    }
    AddMenuButton([] {
        for (const PlyfoldAnimalConfig* animal : GameConfigManager::Instance().plyfoldAnimalConfig.GetValues())
            if (animal && animal->type == PlyfoldAnimalType::Gacha) AddCards(animal->id, 99999);
    }, "All gacha 99999");
}

}  // namespace plyfold::devtools
