#pragma once

#include "economy/config/ShopPackageConfig.h"
#include "engine/tasks/Task.h"

namespace plyfold {

class GachaPanel;
class PopupViewController;

// Buys a gacha package and reveals what it gave on the gacha stage under the gacha page, then
// offers the next chest. Every way out of a flow whose stage or page is up shows the main screen
// again and cleans the stage up, so the world camera never stays off behind a dead page.
class GachaPurchaseFlow {
public:
    // `replacePackage` is offered next when `mainPackage` can no longer be bought. Without a
    // popup layer the flow skips its pages and drives `panel` alone.
    static engine::Task<void> PurchaseGachaPackage(ShopPackageConfig mainPackage, ShopPackageConfig replacePackage,
                                                   bool showGachaAgain, GachaPanel* panel, PopupViewController* popups);

    // Whether the finished page may offer this package again: it can be paid now and it is
    // within its purchase limit.
    static bool CanOfferAgain(const ShopPackageConfig& package);

private:
    static engine::Task<void> Run(ShopPackageConfig mainPackage, ShopPackageConfig replacePackage, bool showGachaAgain,
                                  GachaPanel* panel, PopupViewController* popups, bool stageUp);
};

}  // namespace plyfold
