#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

struct HabitatConfig;

// The habitat detail popup in three layouts: the offer to unlock a habitat (with its price, kept
// current while the coins change, and the unlock button 0), and the news that a habitat was
// unlocked or evolved (with a message and the confirmation button 1).
class HabitatDetailPopupPanel : public ViewPanel {
public:
    enum class PopupType : int { UnlockHabitat = 0, UnlockComplete = 1, EvolveComplete = 2 };
    // Slots.
    static constexpr int kNameText = 0;
    static constexpr int kMessageText = 1;
    static constexpr int kCostText = 3;
    static constexpr int kCostCurrencyImage = 2;
    static constexpr int kAffordableSwitch = 0;
    static constexpr int kLayoutSwitch = 1;

    HabitatDetailPopupPanel();

    void Setup(const HabitatConfig& config, PopupType type);
    // Shows the unlock price and whether it can be paid now.
    void UpdateCost();
    engine::rx::Observable<const HabitatConfig*> ClickUnlockButtonAsObservable() const {
        return clickUnlockButton_.AsObservable();
    }
    const std::string& configId() const { return configId_; }
    PopupType type() const { return type_; }

private:
    engine::rx::Subject<const HabitatConfig*> clickUnlockButton_;
    std::string configId_;
    PopupType type_ = PopupType::UnlockHabitat;
};

}  // namespace plyfold
