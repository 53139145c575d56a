#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/EnhancedUIElementCellContainer.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

namespace engine {
class RectTransform;
}

namespace plyfold {

class ShopPackageCellSource;
struct ShopPackageConfig;

// The shop page: the packages on offer, sorted into four tabs and, inside a tab, into titled
// groups. It shows prices, the ad-coupon balance, a running buff's time left and a badge on the
// Gem and Item tabs while a free package waits. It never pays: a tapped package is reported
// and the popup layer buys it.
class ShopPanel : public ViewPanel {
public:
    // Page slots.
    static constexpr int kCouponText = 0;
    static constexpr int kTabSwitch = 0;
    static constexpr int kEmptySwitch = 1;
    // Tab cell slot.
    static constexpr int kTabBadgeSwitch = 1;

    // The package list is stale (a purchase happened); the next load rebuilds it.
    static inline bool shouldReloadShopPackage = false;

    engine::Ref<UIElementCellContainer> tabs;
    engine::Ref<EnhancedUIElementCellContainer> packageElementCellContainer;
    engine::Ref<engine::RectTransform> tableViewContentTransform;
    // The selected tab (ShopPackageTab); kept while the page hides.
    int currentTab = 0;

    engine::rx::Observable<const ShopPackageConfig*> PackageClickedAsObservable() const {
        return packageClicked_.AsObservable();
    }
    // What a package cell does when tapped.
    void ClickPackage(const ShopPackageConfig& package) { packageClicked_.OnNext(&package); }
    // Rebuilds every cell when forced or stale.
    void LoadShopPackages(bool forceReload);
    void ChangeTab(int tab);
    void UpdateTabBadges();
    ShopPackageCellSource* source() const;

    void Initialize() override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("tabs", tabs);
        v.Field("packageElementCellContainer", packageElementCellContainer);
        v.Field("tableViewContentTransform", tableViewContentTransform);
    }

protected:
    void OnTweenShowStart() override;

private:
    engine::rx::Subject<const ShopPackageConfig*> packageClicked_;
};

}  // namespace plyfold
