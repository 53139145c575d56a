/*
 * Carries a granted amount from the wallet to the displayed balances by way of flying icons.
 * PreAddCurrencyAnimation decouples the display and starts a recording, each flight takes its
 * currency's recorded change, and the landing icons hand that change to the HUD in shares.
 * CleanupAddCurrencyAnimation couples the display again and, when forced, also syncs and closes
 * the presentation. The HUD hooks are shared by the whole program and each is optional, while the
 * counters and the presentation id let flights of an older presentation end without disturbing a
 * newer one.
 */
#include "screens/VisualEffectViewController.h"

#include "app/UIResourceManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/NumberUtil.h"
#include "ui/ViewManager.h"

#include <algorithm>

namespace plyfold {
namespace {

// A function-local static, built at first use, so SetHud works however early it is called.
VisualEffectViewController::Hud& HudHooks() {
    static VisualEffectViewController::Hud hooks;
    return hooks;
}

// The currencies whose displayed balances the HUD shows.
const char* const kDisplayedCurrencies[] = {"COIN", "HEART", "RESEARCHPOINT", "GEM"};

void SetCoupling(bool coupled) {
    if (HudHooks().setAllValueCoupling) HudHooks().setAllValueCoupling(coupled);
}

}  // namespace

void VisualEffectViewController::SetHud(Hud hud) { HudHooks() = std::move(hud); }
const VisualEffectViewController::Hud& VisualEffectViewController::hud() { return HudHooks(); }

VisualEffectViewController* VisualEffectViewController::Instance() {
    ViewManager* views = ViewManager::Instance();
    return views ? views->GetVisualEffectViewController() : nullptr;
}

// With a cap of 5, a quantity of 3 gives 3 and 12 gives 5; a zero or negative quantity or cap
// gives 0. The conversion is reached only for values from 1 to the cap, so it always fits an int.
int VisualEffectViewController::IconCount(const engine::BigInteger& quantity, int cap) {
    if (cap <= 0 || quantity <= engine::BigInteger(0)) return 0;
    if (quantity > engine::BigInteger(cap)) return cap;
    return static_cast<int>(quantity.ToInt64());
}

// The forced cleanup comes first, so a presentation still open is synced and closed before the
// display is held again. Recording starts before the caller grants anything, otherwise the grant
// would be missing from the change. The new id cuts off the flights still in the air: their end no
// longer touches flightsOfPresentation_, which starts again at zero.
void VisualEffectViewController::PreAddCurrencyAnimation() {
    CleanupAddCurrencyAnimation(true);
    displayValueDecoupled_ = true;
    SetCoupling(false);
    if (CurrencyManager* wallet = CurrencyManager::Instance()) wallet->StartRecordCurrency();
    presenting_ = true;
    ++presentationId_;
    flightsOfPresentation_ = 0;
    flownThisPresentation_.clear();
}

void VisualEffectViewController::MarkCurrencyAsChanged(const std::string& currencyKey) {
    playingAnimCurrency_[currencyKey] = true;
}

// Works in two stages. Without forceSync it only couples the display again, once per hold, and
// leaves the presentation open with its marks. With forceSync it also closes the presentation,
// syncs the currencies that did not fly and forgets the marks.
void VisualEffectViewController::CleanupAddCurrencyAnimation(bool forceSync) {
    if (displayValueDecoupled_) {
        SetCoupling(true);
        displayValueDecoupled_ = false;
    }
    if (!forceSync) return;
    presenting_ = false;
    // A marked currency is left out because its landing icons still add their shares; a sync to
    // the real balance now would count those shares twice. The marks are cleared only after this
    // loop has read them.
    if (HudHooks().forceSyncValue)
        for (const char* key : kDisplayedCurrencies)
            if (!playingAnimCurrency_.count(key)) HudHooks().forceSyncValue(key);
    playingAnimCurrency_.clear();
}

void VisualEffectViewController::PlayConfettiEffect(glm::vec3 position) {
    VisualEffectView* view = GetView();
    if (FlyingCurrencyEffectPanel* panel = view ? view->GetFlyingCurrencyEffectPanel() : nullptr)
        panel->PlayConfettiEffect(position);
}

void VisualEffectViewController::PlayAddCurrencyAnimation(engine::Transform* start, const std::string& currencyKey, int count) {
    PlayAddCurrencyAnimation(start ? start->position() : glm::vec3(0.0f), currencyKey, count);
}

// Fills in the HUD icon of the currency as the target and the currency key as the sound. Without
// the hook or the resource manager, target or icon stay null and are passed on so.
void VisualEffectViewController::PlayAddCurrencyAnimation(glm::vec3 start, const std::string& currencyKey, int count) {
    engine::Transform* target = HudHooks().currencyTarget ? HudHooks().currencyTarget(currencyKey) : nullptr;
    std::shared_ptr<engine::Sprite> icon;
    if (UIResourceManager* resources = UIResourceManager::Instance()) icon = resources->GetCurrencyIcon(currencyKey);
    PlayAddCurrencyAnimation(start, target, icon, currencyKey, currencyKey, count);
}

void VisualEffectViewController::PlayAddCurrencyAnimation(engine::Transform* start, engine::Transform* endTrans,
                                                          const std::shared_ptr<engine::Sprite>& icon, const std::string& sfx,
                                                          const std::string& currencyKey, int count) {
    // Read once, at the call: the start may be a cell that moves or goes away during the flight.
    PlayAddCurrencyAnimation(start ? start->position() : glm::vec3(0.0f), endTrans, icon, sfx, currencyKey, count);
}

void VisualEffectViewController::PlayAddCurrencyAnimation(glm::vec3 start, engine::Transform* endTrans,
                                                          const std::shared_ptr<engine::Sprite>& icon, const std::string& sfx,
                                                          const std::string& currencyKey, int count) {
    // From here on the displayed balances follow later changes again; the grant's own change is
    // what the icons carry.
    CleanupAddCurrencyAnimation(false);
    // Marked before any early return, so a closing sync skips this currency even when no flight
    // starts here.
    MarkCurrencyAsChanged(currencyKey);
    engine::BigInteger diff;
    if (CurrencyManager* wallet = CurrencyManager::Instance()) {
        // A currency absent from the recording leaves diff at zero, which ends in the error branch
        // below unless an earlier flight is on record.
        auto recorded = wallet->StopAndGetRecordedCurrency();
        if (const engine::BigInteger* found = recorded.find(currencyKey)) diff = *found;
    }
    const auto flown = flownThisPresentation_.find(currencyKey);
    if (flown != flownThisPresentation_.end()) {
        // If the recording reads 150 and an earlier flight took 100, this one carries 50.
        diff = diff - flown->second;
        // An earlier flight of this presentation already carries the whole change.
        if (diff == engine::BigInteger(0)) return;
    }
    if (diff == engine::BigInteger(0)) {
        engine::Log::Error("Add currency anim error");
        if (HudHooks().forceSyncAllValue) HudHooks().forceSyncAllValue();
        return;
    }
    // Kept as a running sum: after flights of 100 and 50 the entry is 150, which is what the next
    // recorded total is compared with.
    flownThisPresentation_[currencyKey] = flownThisPresentation_[currencyKey] + diff;
    VisualEffectView* view = GetView();
    FlyingCurrencyEffectPanel* panel = view ? view->GetFlyingCurrencyEffectPanel() : nullptr;
    if (!panel) {
        // Nothing to fly with: the change is shown at once rather than lost.
        if (HudHooks().addDisplayValue) HudHooks().addDisplayValue(currencyKey, diff);
        return;
    }
    struct Flight {
        std::string currencyKey;
        int currencyCount = 0;
        engine::BigInteger diff;
        engine::BigInteger total;
        int idx = 0;
    };
    // Shared by pointer, so every copy of the landing callback advances the same index and total.
    auto flight = std::make_shared<Flight>(Flight{currencyKey, count, diff, engine::BigInteger(0), 0});
    engine::Ref<VisualEffectViewController> self(this);
    auto landed = [flight](int flying) {
        engine::BigInteger share;
        // The last icon takes what is left instead of a scaled share, which absorbs the rounding.
        // For a change of 10 over 3 icons, if Scale gives 3, the shares are 3, 3 and 4. A single
        // icon takes the whole change at once.
        if (flight->idx >= flying - 1) {
            share = flight->diff - flight->total;
        } else {
            share = NumberUtil::Scale(flight->diff, 1.0 / flying);
            flight->total = flight->total + share;
        }
        flight->idx += 1;
        if (HudHooks().addDisplayValue) HudHooks().addDisplayValue(flight->currencyKey, share);
    };
    // Raised before the panel is called, so the counts are already right if the end callback runs
    // inside that call.
    ++flightsInAir_;
    ++flightsOfPresentation_;
    const int presentation = presentationId_;
    auto ended = [self, presentation] {
        if (!self) return;
        // Counted down for flights of any presentation, before the id check, since flightsInAir_
        // spans them all.
        --self->flightsInAir_;
        if (presentation != self->presentationId_) return;  // a newer presentation is open
        // A caller that never closed its presentation must not leave the balances held until the
        // next reward: the last flight of the presentation closes it.
        if (--self->flightsOfPresentation_ == 0 && self->presenting_) self->CleanupAddCurrencyAnimation(true);
    };
    panel->PlayAddCurrencyAnimation(start, endTrans, icon, sfx, count, landed, ended);
}

void VisualEffectViewController::PlayGotVirtualItemAnimation(engine::Transform* start, const VirtualItem& item) {
    PlayGotVirtualItemAnimation(start ? start->position() : glm::vec3(0.0f), item);
}

// Flying needs both the currency type and a normal currency key. Anything else has no amount to
// carry, so after the confetti the display is coupled again without a sync and the presentation
// stays open for further items.
void VisualEffectViewController::PlayGotVirtualItemAnimation(glm::vec3 start, const VirtualItem& item) {
    if (item.type == VirtualItemType::Currency && CurrencyKeys::IsNormalCurrency(item.metadataString)) {
        PlayAddCurrencyAnimation(start, item.metadataString, IconCount(item.quantity, 5));
        return;
    }
    PlayConfettiEffect(start);
    CleanupAddCurrencyAnimation(false);
}

}  // namespace plyfold
