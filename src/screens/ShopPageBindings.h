#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace plyfold {

class PopupViewController;
struct ShopPackageConfig;

// The shop's side of the popup layer: a package click (the detail page, a direct purchase or a
// gacha pull), the direct purchase itself, and the gacha offer page with its advert chest and
// countdown. One per popup layer, made by its controller.
class ShopPageBindings {
public:
    explicit ShopPageBindings(PopupViewController& popups) : popups_(popups) {}

    // Binds the shop page into the group of one showing of the layer.
    void Subscribe(engine::rx::CompositeDisposable& group);
    void OnPackageClicked(const ShopPackageConfig& package);
    // Buys a package whose content the purchase-result page shows; a refusal becomes a toast.
    engine::Task<void> DirectPurchase(std::string packageId);
    // The gacha offer page for `shown`, with the advert chest `adPackageId` when offered.
    void ShowGachaPackagePopup(const ShopPackageConfig& shown, bool showAdBtn, const std::string& adPackageId);
    // The ticket chest when it can be paid, else the gem chest; the advert chest is the
    // tutorial's while the painting tutorial exists and its chest is within its limit.
    void ShowGachaPackagePopup();
    // Ends the offer page's button and countdown groups.
    void EndOffer();

private:
    void StartAdChestCountdown(const std::string& adPackageId, const std::string& shownId);
    void UpdateAdButton(const std::string& adPackageId);

    PopupViewController& popups_;
    std::shared_ptr<engine::rx::CompositeDisposable> offerButtons_;
    std::shared_ptr<engine::rx::CompositeDisposable> offerTimers_;
    // The advert chest's look follows its advert's events in the button group of the offer.
    bool adButtonFollowing_ = false;
};

}  // namespace plyfold
