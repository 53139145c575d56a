#pragma once

#include "economy/VirtualItem.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "ui/EnhancedUIElementCellSource.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace plyfold {

class ShopPackageCell;
class UICell;
class UIElementCell;
struct ShopPackageConfig;

// The shop list's data: the packages the shop offers now, each made from the template of its
// visual set-up's cell kind inside the container of its group, and filled with its price.
class ShopPackageCellSource : public EnhancedUIElementCellSource {
public:
    // Templates by ShopCellType: tall store product, table row, special offer.
    std::vector<engine::Ref<UICell>> cellTemplates;
    // By ShopPackageGroup value: where its cells go and the title above them (either may be missing).
    std::vector<engine::Ref<engine::RectTransform>> groupContainers;
    std::vector<engine::Ref<engine::GameObject>> groupTitles;

    const std::vector<const ShopPackageConfig*>& packages() const { return packages_; }
    // The subscriptions of the current cells (buff countdowns); the next reload ends them.
    engine::rx::CompositeDisposable& Disposable() { return disposable_; }

    // The contents of a package: every item of every content entry (bundles expanded) with the
    // entry's count, in the content's order.
    static std::vector<std::pair<VirtualItem, int>> ContentItems(const ShopPackageConfig& package);
    // One content item in a cell: its icon, and its amount where it says more than "one".
    static void SetupItemCell(const VirtualItem& item, int count, UIElementCell& cell);
    // The store's price text of a product, or "cash value" when the store does not list it.
    static std::string StorePrice(const std::string& productId);
    // A currency price as shown: gems in full digits, other currencies in the short form.
    static std::string AmountText(const std::string& currency, const engine::BigInteger& amount);

    void AfterSetupCells() override;
    void BeforeSetupCell() override {}
    engine::Transform* GetCellContainer(int cellIndex) override;
    UICell* GetCellTemplate(int cellIndex) override;
    int GetNumberOfCell() override { return static_cast<int>(packages_.size()); }
    std::string GetReuseableId(int cellIndex) override;
    void ReloadData() override;
    void Reset() override { disposable_.Clear(); }
    void SetupCell(int cellIndex, UIElementCell* cell) override;

    void SetupVerticalCell(const ShopPackageConfig& package, ShopPackageCell& cell);
    void SetupTableCell(const ShopPackageConfig& package, ShopPackageCell& cell);
    void SetupSpecialCell(const ShopPackageConfig& package, ShopPackageCell& cell);

    template <class V>
    void Fields(V& v) {
        v.Field("cellTemplates", cellTemplates);
        v.Field("groupContainers", groupContainers);
        v.Field("groupTitles", groupTitles);
    }

protected:
    void Teardown() override;

private:
    // Pattern 5 with a "mm:ss" countdown while the buff the package grants runs; the normal
    // look again when it ends.
    void FollowActiveBuff(const ShopPackageConfig& package, ShopPackageCell& cell, const std::string& effectId);

    std::vector<const ShopPackageConfig*> packages_;
    engine::rx::CompositeDisposable disposable_;
};

}  // namespace plyfold
