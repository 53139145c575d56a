/*
 * Keeps the shop page's tabs, badges and package cells in step with the shop and the coupon
 * balance. Initialize wires the events into the page's disposable group and picks the first tab;
 * each showing then reloads the cells and selects the remembered tab. A tab tap ends in ChangeTab,
 * which shows the tab and decides whether the empty notice is needed. A package tap is only
 * reported to subscribers, while finished purchases and timers come back as shop events that
 * refresh the badges.
 */
#include "screens/ShopPanel.h"

#include "economy/CurrencyManager.h"
#include "economy/ShopManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageTab.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/ShopPackageCellSource.h"
#include "ui/UIElementCell.h"

#include <algorithm>
#include <cctype>

namespace plyfold {

namespace {

// Cell indexes 0 to 3 are cast straight to ShopPackageTab, so the enum's values must stay in that
// range and match the order of the cells.
constexpr int kTabCount = 4;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The enum's name is used as the tab's caption and, in lower case, in its object name and log
// event, so renaming a value changes all three.
std::string TabName(int tab) { return engine::Enum::GetName(static_cast<ShopPackageTab>(tab)); }

}  // namespace

// Null when there is no list or its data source is of another type; callers test for it.
ShopPackageCellSource* ShopPanel::source() const {
    EnhancedUIElementCellContainer* list = packageElementCellContainer.get();
    return list ? dynamic_cast<ShopPackageCellSource*>(list->DataSource()) : nullptr;
}

void ShopPanel::Initialize() {
    ViewPanel::Initialize();
    engine::Ref<ShopPanel> self(this);
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        if (auto coupons = wallet->adCoupon())
            Disposable().Add(coupons->Subscribe([self](const engine::BigInteger& balance) {
                if (self) self->SetText("x" + balance.ToString(), kCouponText);
            }));

    if (UIElementCellContainer* tabCells = tabs.get()) {
        // Texts and count are set before ReloadCell, which works from them. The names and captions
        // follow after it, when the cells are there to visit.
        tabCells->valueTexts.clear();
        for (int tab = 0; tab < kTabCount; ++tab) tabCells->valueTexts.push_back(TabName(tab));
        tabCells->numberOfCell = kTabCount;
        tabCells->ReloadCell();
        tabCells->ForeachCell([](int index, UIElementCell* cell) {
            if (!cell) return;
            cell->gameObject()->set_name("tab_" + Lower(TabName(index)));
            cell->SetText(TabName(index), 0);
        });
        Disposable().Add(tabCells->CellButtonClicked.Subscribe([self](const ButtonUICellContainer::ButtonEventArgs& args) {
            if (!self || args.cellIndex < 0 || args.cellIndex >= kTabCount) return;
            self->LogUIButtonEvent(Lower(TabName(args.cellIndex)) + "_tab");
            self->ChangeTab(args.cellIndex);
        }));
    }

    // Any button of a package cell is a tap on its package.
    if (EnhancedUIElementCellContainer* list = packageElementCellContainer.get())
        Disposable().Add(list->CellButtonClicked.Subscribe([self](const ButtonUICellContainer::ButtonEventArgs& args) {
            // The cell index is a position in the source's current package list, so the source is
            // fetched at the tap and the index checked against its size.
            ShopPackageCellSource* cells = self ? self->source() : nullptr;
            if (!cells || args.cellIndex < 0 || static_cast<size_t>(args.cellIndex) >= cells->packages().size()) return;
            self->ClickPackage(*cells->packages()[static_cast<size_t>(args.cellIndex)]);
        }));

    // A finished timer can make a package free again and a purchase can use one up, so both events
    // recompute the badges.
    if (ShopManager* shop = ShopManager::Instance()) {
        Disposable().Add(shop->packageTimerCompleteSubject.Subscribe([self](const std::string&) {
            if (self) self->UpdateTabBadges();
        }));
        Disposable().Add(shop->onPackagePurchased.Subscribe([self](const std::string&) {
            if (self) self->UpdateTabBadges();
        }));
    }
    UpdateTabBadges();

    LoadShopPackages(true);
    // The Gem tab is the default, but a single available package of the Package tab is enough to
    // open there instead.
    currentTab = static_cast<int>(ShopPackageTab::Gem);
    if (ShopManager* shop = ShopManager::Instance())
        for (const ShopPackageConfig* package : shop->GatAvailablePackages(true)) {
            const ShopPackageVisualSetupConfig* look = package ? package->visualconfig() : nullptr;
            if (look && look->tab == ShopPackageTab::Package) {
                currentTab = static_cast<int>(ShopPackageTab::Package);
                break;
            }
        }
}

void ShopPanel::OnTweenShowStart() {
    ViewPanel::OnTweenShowStart();
    LoadShopPackages(true);
    // Selecting the remembered tab acts as a tap on it.
    if (UIElementCellContainer* tabCells = tabs.get(); tabCells && tabCells->Select(currentTab)) return;
    // Reached when there is no tab bar or Select returns false, so the page still shows the
    // remembered tab.
    ChangeTab(currentTab);
}

void ShopPanel::UpdateTabBadges() {
    UIElementCellContainer* tabCells = tabs.get();
    ShopManager* shop = ShopManager::Instance();
    if (!tabCells || !shop) return;
    if (auto* gem = tabCells->GetCell<UIElementCell>(static_cast<int>(ShopPackageTab::Gem)))
        gem->SetSwitch(shop->IsAnyFreeGemPackageAvailable(), kTabBadgeSwitch);
    if (auto* item = tabCells->GetCell<UIElementCell>(static_cast<int>(ShopPackageTab::Item)))
        item->SetSwitch(shop->IsAnyFreeGachaPackageAvailable(), kTabBadgeSwitch);
}

void ShopPanel::LoadShopPackages(bool forceReload) {
    if (!forceReload && !shouldReloadShopPackage) return;
    // The flag is static, so it can be set while no shop page exists. It is cleared on forced
    // loads too, which saves a second rebuild later.
    shouldReloadShopPackage = false;
    if (EnhancedUIElementCellContainer* list = packageElementCellContainer.get()) list->ReloadCell();
}

// The order matters: the switch and AfterSetupCells come first, because the scan below reads which
// objects are active.
void ShopPanel::ChangeTab(int tab) {
    currentTab = tab;
    SetSwitch(tab, kTabSwitch);
    if (ShopPackageCellSource* cells = source()) cells->AfterSetupCells();
    bool anyShown = false;
    // The shown tab's content is the one active child of the scroll content.
    if (engine::RectTransform* content = tableViewContentTransform.get())
        for (size_t i = 0; i < content->transform().childCount() && !anyShown; ++i) {
            engine::Transform* tabContent = content->transform().GetChild(i);
            if (!tabContent->gameObject()->activeSelf()) continue;
            // One active group is enough. A shown tab whose groups are all inactive leaves
            // anyShown false and turns the empty notice on, as does a missing content transform.
            for (size_t g = 0; g < tabContent->childCount(); ++g)
                if (tabContent->GetChild(g)->gameObject()->activeSelf()) {
                    anyShown = true;
                    break;
                }
        }
    SetSwitch(!anyShown, kEmptySwitch);
}

}  // namespace plyfold
