#pragma once

#include "engine/core/BigInteger.h"
#include "engine/rx/Disposable.h"

#include <functional>
#include <string>

namespace plyfold {

struct HabitatCurrencyGeneratorData;
class ViewPanel;

// Questions the feature pages and the HUD ask about the player's things.
class GameUIUtils {
public:
    class Habitat {
    public:
        // The evolution level plus `count` is below the number of the habitat's evolution levels.
        static bool CanEvolve(const HabitatCurrencyGeneratorData& data, int count);
        // The extra income per payout after `count` more income levels, grown from the income the
        // habitat pays now; 0 for a habitat without its table record or its generator.
        static engine::BigInteger CalculateUpgradeEffectValue(const HabitatCurrencyGeneratorData& data, int count);
    };

    class UIElement {
    public:
        // Runs `action` whenever the advert of the placement is loaded or opens, while the page
        // lives and until the returned handle is disposed.
        static engine::rx::Disposable SetupRewardedAdButtonSubscription(ViewPanel& page, const std::string& placement,
                                                                       std::function<void()> action);
    };
};

}  // namespace plyfold
