/*
 * Decides which shop packages are listed and fills one cell for each. ReloadData drops packages
 * whose look names no template or group container, and the per-index getters and SetupCell rely on
 * that filter when they index without checking. SetupCell then hands the cell to one of three
 * fillers by cell kind; they draw on shared helpers for icons, localized keys, ticket balances and
 * amounts. A table row whose buff is running also gets a per-frame countdown, which is held in
 * disposable_ and fills the row again once the buff ends. AfterSetupCells runs on the finished
 * containers, because it judges a group by the children it then has.
 */
#include "screens/ShopPackageCellSource.h"

#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/IAPManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/ShopManager.h"
#include "economy/ShopPackageData.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/NumberUtil.h"
#include "foundation/StringFormat.h"
#include "screens/CostButtonHelper.h"
#include "screens/GameUIUtils.h"
#include "screens/ShopPackageCell.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace plyfold {

namespace {

// Vertical and special cell slots.
constexpr int kPatternSwitch = 0;
// Switches, texts and icons are numbered separately, so equal numbers do not collide: 2 is both
// the x-value switch and the price text of a vertical cell.
constexpr int kVerticalBgSwitch = 1;
constexpr int kVerticalXValueSwitch = 2;
constexpr int kVerticalDateSwitch = 3;
constexpr int kVerticalPriceText = 2;
constexpr int kVerticalXValueText = 3;
constexpr int kSpecialButtonLookSwitch = 3;
constexpr int kSpecialTicketSwitch = 4;
constexpr int kSpecialCaptionText = 3;
// Table cell slots.
constexpr int kTableExtraSwitch = 1;
constexpr int kTableDateSwitch = 2;
constexpr int kTableBgSwitch = 3;
constexpr int kTableTicketSwitch = 7;
constexpr int kTableQuantityText = 2;
constexpr int kTableExtraText = 3;
constexpr int kTableCouponText = 6;
// A value for the pattern switch, not a slot. FollowActiveBuff writes it over the pattern from the
// package's look.
constexpr int kTableBuffPattern = 5;

std::string Lower(std::string text) {
    // The character goes in as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An icon slot without a sprite is put away rather than drawn as a blank square.
void ShowIcon(UIElementCell& cell, int slot, const std::shared_ptr<engine::Sprite>& sprite) {
    // The active state is written both ways, so a slot hidden for one package comes back when the
    // recycled cell gets a sprite again.
    cell.SetIcon(sprite, slot);
    if (engine::Image* image = cell.GetImage(slot)) image->gameObject()->SetActive(sprite != nullptr);
}

void SetKey(UIElementCell& cell, int slot, const std::string& key, std::vector<engine::FormatArg> parameters = {}) {
    LocalizedTextExtensions::SetKeyText(cell.GetText(slot), key, std::move(parameters));
}

std::shared_ptr<engine::Sprite> PackageIcon(const ShopPackageConfig& package) {
    UIResourceManager* resources = UIResourceManager::Instance();
    return resources ? resources->LoadIcon(package.packageIcon) : nullptr;
}

std::shared_ptr<engine::Sprite> ItemIcon(const VirtualItem& item) {
    UIResourceManager* resources = UIResourceManager::Instance();
    return resources ? resources->GetVirtualItemIcon(item.type, item.metadataString) : nullptr;
}

int TicketBalance(const std::string& key) {
    CurrencyManager* wallet = CurrencyManager::Instance();
    // No wallet and no entry for the key both count as a balance of 0. Callers pass the result on
    // as a switch value, so it selects a look rather than being printed.
    auto balance = wallet ? wallet->GetCurrency(key) : nullptr;
    return balance ? static_cast<int>(balance->Value().ToInt64()) : 0;
}

// The date badge is only put away for a package without a period.
void SetDate(UIElementCell& cell, int slot, const ShopPackageConfig& package) {
    // Both conditions must hold: a package with a start date but a duration of 0 keeps its badge,
    // and so does one with a duration and no start date.
    if (package.duration < 1 && package.startDate.empty()) cell.SetSwitch(false, slot);
}

}  // namespace

std::vector<std::pair<VirtualItem, int>> ShopPackageCellSource::ContentItems(const ShopPackageConfig& package) {
    std::vector<std::pair<VirtualItem, int>> items;
    VirtualItemManager* manager = VirtualItemManager::Instance();
    if (!manager) return items;
    // One entry can yield several items, and each of them carries that entry's count: an entry
    // with count 2 that expands to three items gives three pairs, all with 2. Without the item
    // manager the list is empty, so callers must cope with no items.
    for (const auto& entry : package.content)
        for (VirtualItem& item : manager->GetVirtualItems(entry.first)) items.emplace_back(std::move(item), entry.second);
    return items;
}

void ShopPackageCellSource::SetupItemCell(const VirtualItem& item, int count, UIElementCell& cell) {
    cell.SetIcon(ItemIcon(item), 0);
    // Cleared first because several paths below return without writing an amount, and a recycled
    // cell would otherwise keep the previous item's number.
    cell.SetText("", 0);
    switch (item.type) {
        case VirtualItemType::Currency:
        case VirtualItemType::Gacha:
        case VirtualItemType::Animal:
        case VirtualItemType::Deco: {
            // The shown amount is the item's own quantity times the entry's count, so a quantity
            // of 50 with a count of 3 shows 150. Only a product of exactly 1 leaves the text
            // blank.
            const engine::BigInteger amount = item.quantity * engine::BigInteger(count);
            if (amount == engine::BigInteger(1)) return;
            const bool gems = item.type == VirtualItemType::Currency && item.metadataString == "GEM";
            cell.SetText(gems ? amount.ToString() : NumberUtil::ToFriendlyString(amount), 0);
            return;
        }
        case VirtualItemType::TimeToken:
        case VirtualItemType::HeartToken:
        case VirtualItemType::Effect:
        case VirtualItemType::PaintTool:
            // For these kinds the item's own quantity plays no part and only the entry's count is
            // shown, from 2 upwards: a quantity of 1800 with a count of 2 reads "2", and with a
            // count of 1 nothing.
            if (count >= 2) cell.SetText(std::to_string(count), 0);
            return;
        default: engine::Log::Error("ShopItemCell SetItems " + engine::Enum::GetName(item.type)); return;
    }
}

std::string ShopPackageCellSource::StorePrice(const std::string& productId) {
    IAPManager* store = IAPManager::Instance();
    // A missing store manager is handled like a product the store does not list, so both end in
    // the localized fallback text.
    const StoreProduct* product = store ? store->GetProduct(productId) : nullptr;
    return product ? product->metadata.localizedPriceString : LocalizationManager::Localize("cash value");
}

std::string ShopPackageCellSource::AmountText(const std::string& currency, const engine::BigInteger& amount) {
    return currency == "GEM" ? amount.ToString() : NumberUtil::ToFriendlyString(amount);
}

void ShopPackageCellSource::ReloadData() {
    ShopManager* shop = ShopManager::Instance();
    // The list holds plain pointers to the configs and owns none of them. Without a shop manager
    // it becomes empty, which gives a list of no cells.
    packages_ = shop ? shop->GatAvailablePackages(false) : std::vector<const ShopPackageConfig*>{};
    // A package without its look cannot be placed; leaving it out keeps the page usable.
    std::erase_if(packages_, [this](const ShopPackageConfig* package) {
        // The casts to size_t let one comparison catch both ends of the range, since a negative
        // enum value turns into a huge index. With three templates, cell types 0 to 2 pass and 3
        // is refused. Null packages go as well, so the rest of the class may dereference every
        // entry and its visualconfig() directly.
        const ShopPackageVisualSetupConfig* look = package ? package->visualconfig() : nullptr;
        const bool placeable = look && static_cast<size_t>(look->cellType) < cellTemplates.size() &&
                               static_cast<size_t>(look->group) < groupContainers.size() &&
                               groupContainers[static_cast<size_t>(look->group)];
        if (!placeable) engine::Log::Error("[ShopPanel] No place for the package " + (package ? package->id : std::string()));
        return !placeable;
    });
}

void ShopPackageCellSource::Teardown() {
    // The countdowns call back into this object and its cells, so they are stopped before the base
    // class takes its part down.
    disposable_.Dispose();
    EnhancedUIElementCellSource::Teardown();
}

engine::Transform* ShopPackageCellSource::GetCellContainer(int cellIndex) {
    // Needs an index within packages_. The group lookup has no check of its own because ReloadData
    // has already dropped groups that are out of range or have no container.
    const auto group = static_cast<size_t>(packages_[static_cast<size_t>(cellIndex)]->visualconfig()->group);
    return &groupContainers[group]->transform();
}

UICell* ShopPackageCellSource::GetCellTemplate(int cellIndex) {
    // The cell type is the template's position, so the order of cellTemplates has to follow the
    // enum's values.
    return cellTemplates[static_cast<size_t>(packages_[static_cast<size_t>(cellIndex)]->visualconfig()->cellType)].get();
}

std::string ShopPackageCellSource::GetReuseableId(int cellIndex) {
    UICell* templ = GetCellTemplate(cellIndex);
    // An absent template, or one that is not a ShopPackageCell, gives an empty id. The index
    // itself must still be valid, as GetCellTemplate uses it unchecked.
    auto* cell = templ ? dynamic_cast<ShopPackageCell*>(templ) : nullptr;
    return cell ? cell->reuseId : std::string();
}

void ShopPackageCellSource::AfterSetupCells() {
    for (size_t group = 0; group < groupContainers.size(); ++group) {
        engine::RectTransform* container = groupContainers[group].get();
        if (!container) continue;
        engine::GameObject* object = container->gameObject();
        // Only the groups of the shown tab; a group put away before comes back once it has cells.
        engine::Transform* tab = object->transform().parent();
        // The parent is asked rather than the container, because a container switched off by an
        // earlier pass would itself report inactive and could then never be shown again.
        if (tab && !tab->gameObject()->activeInHierarchy()) continue;
        const bool filled = object->transform().childCount() > 0;
        object->SetActive(filled);
        // The title list may be shorter than the container list or have gaps. A title present
        // follows its container, so an empty group leaves no heading behind.
        if (group < groupTitles.size() && groupTitles[group]) groupTitles[group]->SetActive(filled);
    }
}

void ShopPackageCellSource::SetupCell(int cellIndex, UIElementCell* cell) {
    auto* shopCell = dynamic_cast<ShopPackageCell*>(cell);
    // A cell of another class or an index outside the list is ignored without a message, which
    // keeps the unchecked access below within bounds.
    if (!shopCell || cellIndex < 0 || static_cast<size_t>(cellIndex) >= packages_.size()) return;
    const ShopPackageConfig& package = *packages_[static_cast<size_t>(cellIndex)];
    // Gives the object a name that follows from the package id alone: an id of "ABC" becomes
    // "package_abc". A recycled object is renamed with each package it shows.
    shopCell->gameObject()->set_name("package_" + Lower(package.id));
    switch (package.visualconfig()->cellType) {
        case ShopCellType::vertical: SetupVerticalCell(package, *shopCell); break;
        case ShopCellType::table: SetupTableCell(package, *shopCell); break;
        case ShopCellType::special: SetupSpecialCell(package, *shopCell); break;
    }
}

void ShopPackageCellSource::SetupVerticalCell(const ShopPackageConfig& package, ShopPackageCell& cell) {
    const ShopPackageVisualSetupConfig& look = *package.visualconfig();
    cell.SetSwitch(look.patternSwitch, kPatternSwitch);
    cell.SetSwitch(look.bgSwitch, kVerticalBgSwitch);
    cell.SetIcon(PackageIcon(package), 0);
    SetKey(cell, 0, package.displayName());
    SetKey(cell, 1, package.desc());
    // This look shows the store's price text only; for another cost type the package is logged and
    // the price slot is not written.
    if (package.costType == VirtualItemCostType::IAP)
        cell.SetText(StorePrice(package.costMetadataId), kVerticalPriceText);
    else
        engine::Log::Error("SetupVerticalCell : :" + package.id + " not IAP ??");
    // The badge starts at a multiple of 2. A value of 3 passes "3" into the localized text, while
    // 0 or 1 switches the badge off and leaves its text alone.
    cell.SetSwitch(package.xValue >= 2, kVerticalXValueSwitch);
    if (package.xValue >= 2) SetKey(cell, kVerticalXValueText, "shop_x_value", {std::to_string(package.xValue)});
    SetDate(cell, kVerticalDateSwitch, package);
    cell.SetSwitch(look.bgSwitch, kVerticalBgSwitch);
    if (UIElementCellContainer* items = cell.itemContainer.get())
        GameUIUtils::UIElement::SetItems(*items, ContentItems(package), [](const auto& entry) {
            // Each entry is the item, its count and the cell made for it; an entry that comes
            // without a cell is skipped.
            if (UIElementCell* itemCell = std::get<2>(entry)) SetupItemCell(std::get<0>(entry), std::get<1>(entry), *itemCell);
        });
}

// Runs for a fresh or recycled row, and again from FollowActiveBuff when a countdown ends. It
// therefore has to set the ordinary look over whatever the row showed before, including the buff
// pattern.
void ShopPackageCellSource::SetupTableCell(const ShopPackageConfig& package, ShopPackageCell& cell) {
    const ShopPackageVisualSetupConfig& look = *package.visualconfig();
    cell.SetSwitch(look.patternSwitch, kPatternSwitch);
    cell.SetSwitch(look.bgSwitch, kTableBgSwitch);
    cell.SetIcon(PackageIcon(package), 0);
    // Put back to 0 up front, because only a ticket price further down writes the balance here; a
    // row that showed a ticket price before would otherwise keep it.
    cell.SetSwitch(0, kTableTicketSwitch);
    std::vector<VirtualItem> items;
    // The counts are dropped here, since the row's texts read only the items' own quantities.
    for (auto& entry : ContentItems(package)) items.push_back(std::move(entry.first));
    // The row has room for a main item and one extra. A package with five items is logged and
    // shown with its first two.
    if (items.size() > 2) {
        engine::Log::Error("ShopTableItemCell: do not support more than two item. ID:" + package.id);
        items.resize(2);
    }
    // Must come before front() is taken below, which is undefined on an empty vector.
    if (items.empty()) {
        engine::Log::Error("ShopTableItemCell: no item in package. ID:" + package.id);
        return;
    }
    // A recycled row may have shown another group's package, so every text slot is written, each
    // once (a text emptied and refilled within one frame is not redrawn).
    const VirtualItem& first = items.front();
    // Resolves a key to finished text instead of handing the key to the text slot, so that the
    // slots can be filled together by plain writes after the switch.
    auto localized = [](const std::string& key, std::vector<engine::FormatArg> parameters = {}) {
        return engine::FormatArgs(nullptr, LocalizationManager::Localize(key), parameters);
    };
    // Whatever a group does not fill stays empty, and the writes after the switch then blank that
    // slot. A new group needs only its own case, not any clearing.
    std::string name, desc, quantity, coupons;
    std::shared_ptr<engine::Sprite> itemIcon;
    switch (look.group) {
        case ShopPackageGroup::gem_normal:
            itemIcon = ItemIcon(first);
            quantity = first.quantity.ToString();
            break;
        case ShopPackageGroup::skip_ad_coupon:
            itemIcon = ItemIcon(first);
            name = localized(package.displayName());
            desc = localized(package.desc());
            // A negative quantity stands for no limit and reads "unlimited"; a quantity of 5 goes
            // as "5" into the "reward_x" text.
            coupons = first.quantity < engine::BigInteger(0) ? localized("unlimited")
                                                               : localized("reward_x", {first.quantity.ToString()});
            break;
        case ShopPackageGroup::treasure_chest:
            name = localized(package.displayName());
            desc = localized(package.desc());
            break;
        case ShopPackageGroup::time_tokens:
        case ShopPackageGroup::heart_tokens: name = localized(package.displayName()); break;
        case ShopPackageGroup::buff_coupons:
            name = localized(package.displayName());
            // For a buff the first item's quantity is a length in seconds, so 1800 is shown as a
            // span of 30 minutes.
            desc = LocalizationManager::LocalizeTimeSpan(engine::TimeSpan::FromSeconds(static_cast<double>(first.quantity.ToInt64())),
                                                         false);
            break;
        default: break;
    }
    cell.SetText(name, 0);
    cell.SetText(desc, 1);
    cell.SetText(quantity, kTableQuantityText);
    cell.SetText(coupons, kTableCouponText);
    // Groups that set no item icon pass null here, which hides the slot.
    ShowIcon(cell, 1, itemIcon);

    if (items.size() == 2) {
        const VirtualItem& second = items[1];
        if (second.type == VirtualItemType::Currency) {
            cell.SetSwitch(true, kTableExtraSwitch);
            if (UIResourceManager* resources = UIResourceManager::Instance())
                cell.SetIcon(resources->GetCurrencyIcon(second.metadataString), 2);
            SetKey(cell, kTableExtraText, "shop_extra_value", {AmountText(second.metadataString, second.quantity)});
        }
    } else {
        cell.SetSwitch(false, kTableExtraSwitch);
    }

    CostButtonHelper* price = cell.costButton.get();
    // The helper follows advert events; only an advert price should.
    if (price) price->set_enabled(package.costType == VirtualItemCostType::Video);
    if (price) {
        switch (package.costType) {
            case VirtualItemCostType::IAP:
                // Passed as affordable outright, since the wallet's balances have no bearing on a
                // store payment.
                price->SetupCost(VirtualItemCostType::IAP, package.costMetadataId, StorePrice(package.costMetadataId), true);
                break;
            case VirtualItemCostType::Video: {
                // Only read: a package never bought has no record and shows the advert look.
                std::shared_ptr<ShopPackageData>* saved = ShopManager::shopPackageDataDict().find(package.id);
                // Without a saved record the time is 0, which fails the test below and leads to
                // the plain advert look.
                const double refreshTime = saved && *saved ? (*saved)->refreshTime : 0.0;
                DeviceTimeManager* clock = DeviceTimeManager::Instance();
                // The timer needs a purchase limit, a refresh interval, a recorded refresh time
                // and a clock; if one is missing, the plain advert look is used. With a refresh
                // time of 1000 and an interval of 600 the timer's target is 1600.
                if (package.purchaseLimit > 0 && package.limitRefreshInterval > 0 && refreshTime > 0 && clock)
                    price->SetupAdTimer(package.costMetadataId, clock->QueryDeviceTimeInSecond(),
                                        refreshTime + package.limitRefreshInterval);
                else
                    price->SetupAd(package.costMetadataId, false);
                break;
            }
            default: {
                CurrencyManager* wallet = CurrencyManager::Instance();
                // Without a wallet the price counts as not affordable.
                const bool affordable = wallet && wallet->IsCostAffordable(Currency(package.costMetadataId, package.cost.Value()));
                price->SetupCost(package.costType, package.costMetadataId, AmountText(package.costMetadataId, package.cost.Value()),
                                 affordable);
                if (CurrencyKeys::IsTicket(package.costMetadataId))
                    cell.SetSwitch(TicketBalance(package.costMetadataId), kTableTicketSwitch);
                // Comes after SetupCost because a running buff replaces the price just set with
                // its countdown. If no buff runs, the call changes nothing and the price stays.
                if (look.group == ShopPackageGroup::buff_coupons) FollowActiveBuff(package, cell, first.metadataString);
                break;
            }
        }
    }
    SetDate(cell, kTableDateSwitch, package);
}

// Lays the countdown over a row that SetupTableCell has just filled. It uses the row's cost button
// unchecked, so it may only be called for a row that has one, as its one caller ensures.
void ShopPackageCellSource::FollowActiveBuff(const ShopPackageConfig& package, ShopPackageCell& cell, const std::string& effectId) {
    PlyfoldWorld* world = PlyfoldWorld::Instance();
    std::shared_ptr<PlyfoldBuff> buff = world ? world->FindBuff(effectId) : nullptr;
    // Without a buff that still has time left the method returns before touching the cell, which
    // keeps the normal look.
    if (!buff || !buff->timer || buff->timer->TimeRemaining() <= 0.0) return;
    cell.SetSwitch(kTableBuffPattern, kPatternSwitch);
    CostButtonHelper* price = cell.costButton.get();
    price->SetTimer();
    // The callback outlives this call, so it captures references it can test on each frame. The
    // buff is held weakly, so the countdown does not keep it alive after the world lets go of it.
    engine::Ref<ShopPackageCellSource> self(this);
    engine::Ref<ShopPackageCell> cellRef(&cell);
    std::weak_ptr<PlyfoldBuff> weakBuff = buff;
    // The id is copied and the config looked up again at the end, so no reference to the config is
    // held across frames.
    const std::string packageId = package.id;
    // The text changes once a second; the frames between only compare.
    auto shown = std::make_shared<long long>(-1);
    // Its own group, so the countdown can end itself while the other cells' go on.
    auto own = std::make_shared<engine::rx::CompositeDisposable>();
    // The group owns the subscription, whose callback holds the end function. A strong pointer in
    // there would close a cycle and keep the group alive, hence the weak one.
    std::weak_ptr<engine::rx::CompositeDisposable> weakOwn = own;
    auto end = [weakOwn] {
        if (auto group = weakOwn.lock()) group->Dispose();
    };
    own->Add(engine::rx::EveryUpdate().Subscribe([self, cellRef, weakBuff, packageId, shown, end](std::int64_t) {
        std::shared_ptr<PlyfoldBuff> running = weakBuff.lock();
        if (!self || !cellRef) {
            end();
            return;
        }
        const double left = running && running->timer ? running->timer->TimeRemaining() : 0.0;
        PlyfoldWorld* now = PlyfoldWorld::Instance();
        // A buff also counts as ended when the world now holds a different one for the same
        // effect. The refill below then finds the new buff and starts a countdown for that one.
        const bool ended = !running || left <= 0.0 || !now || now->FindBuff(running->attributeEffectId) != running;
        if (ended) {
            // Stopped before the refill, because SetupTableCell may start a new countdown on the
            // same cell and two would then write to one button.
            end();
            const ShopPackageConfig* config = GameConfigManager::Instance().shopPackageConfig[packageId];
            if (config) self->SetupTableCell(*config, *cellRef);
            return;
        }
        // Rounded up, so 59.2 seconds left shows 60 and the last 0.4 shows 1. Zero never appears,
        // as that case has ended above. The stored value starts at -1, which no result here
        // equals, so the first frame writes the text.
        const long long seconds = static_cast<long long>(std::ceil(left));
        if (seconds == *shown) return;
        *shown = seconds;
        if (CostButtonHelper* button = cellRef->costButton.get())
            button->SetTimerText(StringFormat::TimeFormatMinSec(static_cast<float>(seconds)));
    }));
    // This entry holds the strong pointer that keeps the countdown's group alive after the method
    // returns. Clearing or disposing disposable_ ends the countdown through it.
    disposable_.Add(engine::rx::Disposable([own] { own->Dispose(); }));
}

void ShopPackageCellSource::SetupSpecialCell(const ShopPackageConfig& package, ShopPackageCell& cell) {
    const ShopPackageVisualSetupConfig& look = *package.visualconfig();
    cell.SetSwitch(look.patternSwitch, kPatternSwitch);
    cell.SetSwitch(look.bgSwitch, kVerticalBgSwitch);
    // The one package icon fills both icon slots of this look.
    cell.SetIcon(PackageIcon(package), 0);
    cell.SetIcon(PackageIcon(package), 1);
    SetKey(cell, 0, package.displayName());
    SetKey(cell, 1, package.desc());
    if (CurrencyKeys::IsTicket(package.costMetadataId)) cell.SetSwitch(TicketBalance(package.costMetadataId), kSpecialTicketSwitch);
    // The look's background value also picks the button's appearance, so changing it in the config
    // changes both.
    cell.SetSwitch(look.bgSwitch, kSpecialButtonLookSwitch);
    // This kind shows a fixed caption and no price text, unlike the other two.
    SetKey(cell, kSpecialCaptionText, "purchase");
}

}  // namespace plyfold
