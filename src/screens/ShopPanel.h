#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

namespace plyfold {

struct ShopPackageConfig;

// The shop page: the packages on offer; a click on one is reported for the popup layer to buy.
class ShopPanel : public ViewPanel {
public:
    // The package list is stale (a purchase happened); the next load rebuilds it.
    static inline bool shouldReloadShopPackage = false;

    engine::rx::Observable<const ShopPackageConfig*> PackageClickedAsObservable() const {
        return packageClicked_.AsObservable();
    }
    // What a package cell does when tapped.
    void ClickPackage(const ShopPackageConfig& package) { packageClicked_.OnNext(&package); }
    // Rebuilds the package list when forced or stale.
    void LoadShopPackages(bool force) {
        if (force || shouldReloadShopPackage) ++loads_;
        shouldReloadShopPackage = false;
    }
    int loads() const { return loads_; }

private:
    engine::rx::Subject<const ShopPackageConfig*> packageClicked_;
    int loads_ = 0;
};

}  // namespace plyfold
