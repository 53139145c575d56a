/*
 * Fills the popup for one shop package, borrowing the content list, item cells, store price and
 * amount format from ShopPackageCellSource. Setup clears the optional slots, picks a layout by the
 * package's group, then sets the icons, price and main button. While it runs, SetText only
 * collects texts, so a later step can replace an earlier one and each slot is written once at the
 * end. Outside Setup, SetText writes straight through.
 */
#include "screens/ShopPackagePopupPanel.h"

#include "app/UIResourceManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/CurrencyManager.h"
#include "economy/IAPManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "engine/core/TimeSpan.h"
#include "foundation/NumberUtil.h"
#include "screens/GameUIUtils.h"
#include "screens/ShopPackageCellSource.h"
#include "ui/UIElementCell.h"

namespace plyfold {

namespace {

// Texts.
constexpr int kNameText = 0;
// Texts, icons and switches are numbered separately here as well, so 4 is both the info text and
// the x-value switch. The numbers are the popup's own and differ from the list cells': the pattern
// switch is 3 here and 0 there.
constexpr int kDescText = 1;
constexpr int kMainButtonText = 2;
constexpr int kPriceText = 3;
constexpr int kInfoDescText = 4;
constexpr int kInfoValueText = 5;
constexpr int kQtyText = 8;
// Icons.
constexpr int kPriceIcon = 1;
constexpr int kInfoIcon = 2;
// Switches.
constexpr int kMainButtonEnableSwitch = 0;
constexpr int kMainButtonTypeSwitch = 1;
constexpr int kPatternSwitch = 3;
constexpr int kXValueSwitch = 4;
constexpr int kDateSwitch = 5;
constexpr int kBgSwitch = 6;
constexpr int kQtySwitch = 7;
constexpr int kRestoreSwitch = 8;
// Main button looks, numbered like the price buttons' patterns.
constexpr int kAdvertLook = 0;
// The looks are values for the main button's type switch, not slot numbers.
constexpr int kCouponLook = 2;
constexpr int kTextLook = 4;
constexpr int kCurrencyLook = 5;

}  // namespace

void ShopPackagePopupPanel::SetText(const std::string& text, int index) {
    // The last text given for a slot during Setup wins, which lets a group's layout replace the
    // default name and description without a second write to the slot.
    if (gathering_)
        gathered_[index] = text;
    else
        ViewPanel::SetText(text, index);
}

void ShopPackagePopupPanel::ClearSlots() {
    SetIcon(nullptr, kInfoIcon);
    SetIcon(nullptr, kPriceIcon);
    SetSwitch(false, kXValueSwitch);
    // Switched on here because Setup only ever switches it off, for a package without a period.
    SetSwitch(true, kDateSwitch);
    // An empty list takes away the previous package's items; most groups never fill the container
    // themselves.
    if (itemContainer) SetItems({});
}

void ShopPackagePopupPanel::ShowQty(bool show, int qty) {
    SetSwitch(show, kQtySwitch);
    // Goes to the text object directly and so bypasses the collected texts. That is why this slot
    // is not in the list of slots blanked at the end of Setup.
    LocalizedTextExtensions::SetKeyText(GetText(kQtyText), "shop_qty_x", {std::to_string(qty)});
}

void ShopPackagePopupPanel::SetItems(const std::vector<std::pair<VirtualItem, int>>& items) {
    // The container is optional; without one the contents are simply not shown.
    if (!itemContainer) return;
    GameUIUtils::UIElement::SetItems(*itemContainer, items, [](const auto& entry) {
        if (UIElementCell* cell = std::get<2>(entry))
            ShopPackageCellSource::SetupItemCell(std::get<0>(entry), std::get<1>(entry), *cell);
    });
}

void ShopPackagePopupPanel::SetPrice(VirtualItemCostType costType, const std::string& currencyType, const std::string& valueString) {
    switch (costType) {
        case VirtualItemCostType::Free:
            SetSwitch(kTextLook, kMainButtonTypeSwitch);
            // A given text takes the place of "free". Setup uses this to show the caption of an
            // active buff on the button.
            SetText(valueString.empty() ? LocalizationManager::Localize("free") : valueString, kMainButtonText);
            // This look enables the button itself, so a caller that wants it disabled must write
            // the switch after this call.
            SetSwitch(true, kMainButtonEnableSwitch);
            break;
        case VirtualItemCostType::Currency:
            // Advert coupons have a look of their own and get neither icon nor amount, so the
            // price text stays unset and Setup blanks it at the end.
            if (currencyType == "ADCOUPON") {
                SetSwitch(kCouponLook, kMainButtonTypeSwitch);
                break;
            }
            SetSwitch(kCurrencyLook, kMainButtonTypeSwitch);
            if (UIResourceManager* resources = UIResourceManager::Instance())
                SetIcon(resources->GetVirtualItemCostTypeIcon(VirtualItemCostType::Currency, currencyType), kPriceIcon);
            SetText(valueString, kPriceText);
            break;
        case VirtualItemCostType::Video:
            SetSwitch(kAdvertLook, kMainButtonTypeSwitch);
            // The value passed in is ignored for an advert, and the button always reads "free".
            SetText(LocalizationManager::Localize("free"), kMainButtonText);
            break;
        case VirtualItemCostType::IAP:
            SetSwitch(kTextLook, kMainButtonTypeSwitch);
            SetText(valueString, kMainButtonText);
            break;
        default: break;
    }
}

void ShopPackagePopupPanel::Setup(const ShopPackageConfig& packageConfig) {
    packageId_ = packageConfig.id;
    // Comes before the group's layout is applied, since clearing later would remove the info icon
    // and items that the layout sets.
    ClearSlots();
    gathered_.clear();
    gathering_ = true;
    const std::vector<std::pair<VirtualItem, int>> contents = ShopPackageCellSource::ContentItems(packageConfig);
    // The quantity starts hidden, and only the skip_ad_coupon case turns it on.
    ShowQty(false, 0);
    SetText(packageConfig.displayName(), kNameText);
    SetText(packageConfig.desc(), kDescText);
    std::string captionOverride;
    bool enable = true;

    const ShopPackageVisualSetupConfig* look = packageConfig.visualconfig();
    // Points into contents, which stays unchanged until the method returns. It is null for a
    // package without items, so each use has to test it.
    const VirtualItem* first = contents.empty() ? nullptr : &contents.front().first;
    UIResourceManager* resources = UIResourceManager::Instance();
    // Shared by the time and heart token groups. The texts move down one place: the title takes
    // the name slot, the package's name the description slot, and its description the info slot.
    // The name and description set above are replaced in the collected texts.
    auto tokenLook = [&](const char* title) {
        SetSwitch(3, kPatternSwitch);
        SetText(title, kNameText);
        SetText(packageConfig.displayName(), kDescText);
        SetText(packageConfig.desc(), kInfoDescText);
        // Without an item there is nothing to value, so the info icon stays cleared and the info
        // value ends up blank.
        if (!first) return;
        if (VirtualItemManager* items = VirtualItemManager::Instance())
            SetText(NumberUtil::ToFriendlyString(items->GetVirtualItemValue(*first)), kInfoValueText);
        if (resources) SetIcon(resources->GetVirtualItemIcon(first->type, first->metadataString), kInfoIcon);
    };
    // A package without a look is treated as special, which has no case below, so it keeps the
    // plain name and description and the pattern switch is not touched.
    switch (look ? look->group : ShopPackageGroup::special) {
        case ShopPackageGroup::package_featured:
        case ShopPackageGroup::growth:
        case ShopPackageGroup::seasonal:
        case ShopPackageGroup::limited_edition:
            SetSwitch(0, kPatternSwitch);
            SetItems(contents);
            break;
        case ShopPackageGroup::gem_featured: break;
        case ShopPackageGroup::gem_special:
        case ShopPackageGroup::item_feature: SetSwitch(1, kPatternSwitch); break;
        case ShopPackageGroup::gem_normal:
        case ShopPackageGroup::treasure_chest:
            SetSwitch(2, kPatternSwitch);
            SetText("purchase_msg", kDescText);
            break;
        case ShopPackageGroup::skip_ad_coupon:
            SetSwitch(2, kPatternSwitch);
            SetText("purchase_msg", kDescText);
            if (first) ShowQty(true, static_cast<int>(first->quantity.ToInt64()));
            break;
        case ShopPackageGroup::skip_ad_featured:
            SetSwitch(5, kPatternSwitch);
            // The key is built from the package id, so each package of this group needs its own
            // text: an id of "abc" looks for "abc_subscription_info".
            SetText(packageConfig.id + "_subscription_info", kInfoDescText);
            break;
        case ShopPackageGroup::time_tokens:
        case ShopPackageGroup::super_time_tokens: tokenLook("time_tokens_title"); break;
        case ShopPackageGroup::heart_tokens:
        case ShopPackageGroup::super_heart_tokens: tokenLook("heart_tokens_title"); break;
        case ShopPackageGroup::buff_coupons:
            // The first item's quantity is the buff's length in seconds, so 3600 makes the
            // description a span of one hour; the package's own description moves to the info
            // slot.
            SetSwitch(4, kPatternSwitch);
            if (first)
                SetText(LocalizationManager::LocalizeTimeSpan(
                            engine::TimeSpan::FromSeconds(static_cast<double>(first->quantity.ToInt64())), false),
                        kDescText);
            SetText(packageConfig.desc(), kInfoDescText);
            if (first)
                if (PlyfoldWorld* world = PlyfoldWorld::Instance(); world && world->FindBuff(first->metadataString)) {
                    // A running buff blocks a second purchase: its caption replaces the price and
                    // the button is disabled even if the wallet could pay.
                    captionOverride = "btn_buff_active";
                    enable = false;
                }
            break;
        default: break;
    }

    std::shared_ptr<engine::Sprite> icon = resources ? resources->LoadIcon(packageConfig.packageIcon) : nullptr;
    // All three slots get the same icon, written whatever the pattern, so none of them keeps the
    // previous package's picture.
    for (int slot : {0, 3, 4}) SetIcon(icon, slot);
    SetSwitch(false, kRestoreSwitch);

    if (packageConfig.costType == VirtualItemCostType::IAP) {
        std::string price = ShopPackageCellSource::StorePrice(packageConfig.costMetadataId);
        IAPManager* store = IAPManager::Instance();
        // The product is looked up first, so the fallback text for an unlisted product is never
        // wrapped in the monthly format.
        if (store && store->GetProduct(packageConfig.costMetadataId) && store->isSubscription(packageConfig.costMetadataId))
            price = LocalizationManager::Localize("subs_monthly_format", {price});
        SetPrice(VirtualItemCostType::IAP, "", price);
        SetSwitch(enable, kMainButtonEnableSwitch);
    } else {
        // The caption goes through the free look because that one shows any text on the button;
        // the real cost type would bring its own icon and amount.
        if (!captionOverride.empty())
            SetPrice(VirtualItemCostType::Free, "", LocalizationManager::Localize(captionOverride));
        else
            SetPrice(packageConfig.costType, packageConfig.costMetadataId,
                     ShopPackageCellSource::AmountText(packageConfig.costMetadataId, packageConfig.cost.Value()));
        CurrencyManager* wallet = CurrencyManager::Instance();
        const bool affordable = wallet && wallet->IsCostAffordable(Currency(packageConfig.costMetadataId, packageConfig.cost.Value()));
        // Has to follow SetPrice, whose free look switches the button on. With a buff active,
        // enable is false and this turns it off again. A missing wallet counts as not affordable.
        SetSwitch(enable && affordable, kMainButtonEnableSwitch);
    }

    if (packageConfig.duration < 1 && packageConfig.startDate.empty()) SetSwitch(false, kDateSwitch);
    SetSwitch(look ? look->bgSwitch : 0, kBgSwitch);

    // Collecting ends here, so later SetText calls on the popup take effect at once.
    gathering_ = false;
    // Every slot a package may use is written, so nothing of the package before stays.
    for (int slot : {kNameText, kDescText, kMainButtonText, kPriceText, kInfoDescText, kInfoValueText}) gathered_.try_emplace(slot);
    // Calls the base version, as this is the point where the collected texts reach the slots.
    for (const auto& [slot, text] : gathered_) ViewPanel::SetText(text, slot);
}

}  // namespace plyfold
