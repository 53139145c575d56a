/*
 * Looks up the currency's icon at start and gives the image its name; without an icon the name is
 * empty.
 */
#include "app/AutoLoadCurrencyIcon.h"

namespace plyfold {

void AutoLoadCurrencyIcon::Start() {
    if (!target) target = GetComponent<engine::Image>();
    if (!target) return;
    auto* resources = UIResourceManager::Instance();
    auto sprite = resources ? resources->GetCurrencyIcon(currencyKey) : nullptr;
    target->set_sprite(sprite ? sprite->name() : std::string());
}

}  // namespace plyfold
