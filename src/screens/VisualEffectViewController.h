#pragma once

#include "economy/VirtualItem.h"
#include "engine/core/BigInteger.h"
#include "screens/VisualEffectView.h"
#include "ui/TypedViewController.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace plyfold {

// The reward presentation around every visible currency grant, so the HUD numbers never jump:
//   PreAddCurrencyAnimation();              // hold the displayed balances, snapshot the real ones
//   ...grant...
//   PlayAddCurrencyAnimation(start, "COIN", 5);   // or PlayGotVirtualItemAnimation, per currency
//   CleanupAddCurrencyAnimation(true);      // release the others with a sync
// Each landing icon raises the displayed value by a share of the recorded change; the last one
// adds the remainder, so a flight always ends on the real balance.
class VisualEffectViewController : public TypedViewController<VisualEffectView> {
public:
    // Places the template pages, then sets the pages up.
    void Initialize() override {
        if (VisualEffectView* view = GetView()) view->EnsurePages();
        TypedViewController<VisualEffectView>::Initialize();
    }
    using TypedViewController<VisualEffectView>::Initialize;
    // What the presentation needs of the HUD's displayed balances and currency icons. The HUD
    // fills it in; without it the presentation still grants and flies, it just has nothing to hold.
    struct Hud {
        std::function<void(bool)> setAllValueCoupling;
        std::function<void()> forceSyncAllValue;
        std::function<void(const std::string&)> forceSyncValue;
        // Raises the displayed value of a currency by the amount.
        std::function<void(const std::string&, const engine::BigInteger&)> addDisplayValue;
        // The HUD icon a currency's flight lands on; none when the HUD has none for it.
        std::function<engine::Transform*(const std::string&)> currencyTarget;
    };
    static void SetHud(Hud hud);
    static const Hud& hud();

    // The controller of the main scene's presentation layer; none without one.
    static VisualEffectViewController* Instance();

    void PreAddCurrencyAnimation();
    // To the HUD icon of the currency, with its icon and its sound.
    void PlayAddCurrencyAnimation(engine::Transform* start, const std::string& currencyKey, int count);
    void PlayAddCurrencyAnimation(glm::vec3 start, const std::string& currencyKey, int count);
    void PlayAddCurrencyAnimation(engine::Transform* start, engine::Transform* endTrans,
                                  const std::shared_ptr<engine::Sprite>& icon, const std::string& sfx,
                                  const std::string& currencyKey, int count);
    void PlayAddCurrencyAnimation(glm::vec3 start, engine::Transform* endTrans, const std::shared_ptr<engine::Sprite>& icon,
                                  const std::string& sfx, const std::string& currencyKey, int count);
    // A normal currency flies (5 icons above a quantity of 5, else one per unit); anything else
    // gets confetti only.
    void PlayGotVirtualItemAnimation(engine::Transform* start, const VirtualItem& item);
    void PlayGotVirtualItemAnimation(glm::vec3 start, const VirtualItem& item);
    void PlayConfettiEffect(glm::vec3 position);
    void CleanupAddCurrencyAnimation(bool forceSync);
    void MarkCurrencyAsChanged(const std::string& currencyKey);

    // The icons a quantity flies as: the quantity itself up to `cap`, else `cap`. Compared as a big
    // integer first, so an amount beyond any machine integer never wraps into a small or negative count.
    static int IconCount(const engine::BigInteger& quantity, int cap);

    bool displayValueDecoupled() const { return displayValueDecoupled_; }
    const std::map<std::string, bool>& playingAnimCurrency() const { return playingAnimCurrency_; }
    // Kept for the callers that ask whether a presentation is open.
    bool presenting() const { return presenting_; }
    // Flights whose last icon has not landed yet.
    int flightsInAir() const { return flightsInAir_; }

private:
    std::map<std::string, bool> playingAnimCurrency_;
    bool displayValueDecoupled_ = false;
    bool presenting_ = false;
    int flightsInAir_ = 0;
    int presentationId_ = 0;
    int flightsOfPresentation_ = 0;
    // What the flights of this presentation already carry, per currency: the recording runs
    // from the presentation's start, so a second grant of one currency flies only what the
    // first flight did not already carry.
    std::map<std::string, engine::BigInteger> flownThisPresentation_;
};

}  // namespace plyfold
