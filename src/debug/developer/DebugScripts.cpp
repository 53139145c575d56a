/*
 * Builds buttons that change the coin balance of the currency manager, plus a per-frame stress
 * run. Init subscribes to a count of animals and registers the commands; most of them act once at
 * the press, while two only flip a flag that Update reads each frame. Amounts are fractions of the
 * current balance, so repeated grants compound. Both subscriptions made here go into the group's
 * disposables.
 */
#include "debug/developer/DebugScripts.h"

#include "animals/PlyfoldAnimalManager.h"
#include "debug/developer/ConditionProgressLog.h"
#include "economy/Currency.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Log.h"
#include "foundation/NumberUtil.h"
#include "screens/DisplayValueManager.h"
#include "screens/VisualEffectViewController.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace plyfold::devtools {

namespace {

// The grant inside the reward presentation: the HUD holds its shown coins, then the icons fly
// from the world's origin and count them up. Without a presentation layer the grant still runs.
void WithCoinPresentation(const std::function<void()>& grant) {
    // The order around the grant matters: the HUD has to hold its shown amount before the balance
    // moves, or it would show the new total before the icons arrive.
    VisualEffectViewController* effects = VisualEffectViewController::Instance();
    if (effects) effects->PreAddCurrencyAnimation();
    grant();
    if (effects) effects->PlayAddCurrencyAnimation(glm::vec3(0.f), "COIN", 5);
}

engine::BigInteger Coins() { return CurrencyManager::Instance()->coin()->Value(); }

void AddCoins(const engine::BigInteger& amount) { CurrencyManager::Instance()->AddCurrency(Currency("COIN", amount)); }

}  // namespace

void DebugScripts::Init() {
    disposables.Add(PlyfoldAnimalManager::Instance()
                        ->AnimalCountByTypeAsObservable(PlyfoldAnimalType::Normal)
                        .Subscribe([](int32_t count) {
                            engine::Log::Info("AnimalCountByTypeAsObservable:" + std::to_string(count));
                        }));

    // Half of the balance at the press is added: 200 coins become 300. An empty wallet gains
    // nothing, since the grant is a share of what is there.
    AddMenuButton([] { WithCoinPresentation([] { AddCoins(NumberUtil::Scale(Coins(), 0.5)); }); }, "send anim");
    AddMenuButton([] { AddCoins(NumberUtil::Scale(Coins(), 0.1)); }, "send normal");
    AddMenuButton([] {
        if (DisplayValueManager* display = DisplayValueManager::Instance()) display->SetAllValueCoupling(true);
    }, "sync");
    AddMenuButton([this] { b = !b; }, "currency add subtract test");
    AddMenuButton([this] { c = !c; }, "currency add subtract test");
    // Adds the balance negated, then 10^15, then spends 10^14. If the wallet takes the negative
    // amount as it stands, the old balance drops out and the log shows 900000000000000.
    auto negativeTest = [] {
        CurrencyManager* wallet = CurrencyManager::Instance();
        wallet->AddCurrency(Currency("COIN", -Coins()));
        WithCoinPresentation([] { AddCoins(engine::BigInteger::Pow(10, 15)); });
        wallet->SubtractCost(Currency("COIN", engine::BigInteger::Pow(10, 14)));
        engine::Log::Info(Coins().ToString());
    };
    AddMenuButton(negativeTest, "negative currency test");
    AddMenuButton(negativeTest, "negative currency test");
    // Each press follows the condition once more, as the command always did; the group ends
    // every such subscription when it goes.
    AddMenuButton([this] {
        disposables.Add(ConditionProgressLog::Follow(
            "test_effect_condition", [](const engine::BigInteger& value) { engine::Log::Info("Test " + value.ToString()); }));
    }, "test");
}

// The earning step runs first, so the spending step takes its ninth from the grown balance: 900
// coins become 990, about 110 are spent, and about 880 remain.
void DebugScripts::Update() {
    if (b) WithCoinPresentation([] { AddCoins(NumberUtil::Scale(Coins(), 0.1)); });
    if (c) {
        const Currency ninth("COIN", NumberUtil::Scale(Coins(), 1.0f / 9.0f));
        // A ninth that comes to zero is skipped, so an empty wallet triggers neither a spend nor
        // the coin effect.
        if (ninth.value != engine::BigInteger(0) && CurrencyManager::Instance()->IsCostAffordable(ninth)) {
            VisualEffectViewController* effects = VisualEffectViewController::Instance();
            if (effects) effects->PreAddCurrencyAnimation();
            CurrencyManager::Instance()->SubtractCost(ninth);
            if (effects) effects->PlayAddCurrencyAnimation(glm::vec3(0.f), "COIN", 5);
        }
    }
}

}  // namespace plyfold::devtools
