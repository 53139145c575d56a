/*
 * Feeds the ticket table from the game configuration. ReloadData sorts the kinds and derives the
 * groups with their leading kinds; BeforeSetupCell builds one header per group from those lists,
 * and GetCellContainer then places each ticket under its group's header, so the lists and headers
 * have to exist before tickets are placed. SetupCell fills a ticket from the mode's current state.
 * Each running header countdown is a per-frame subscription held in one shared set, which Reset
 * empties and Teardown ends; when a countdown runs out, it reloads the lists and sets the headers
 * up again.
 */
#include "screens/ScratchTicketCellSource.h"

#include "app/GlobalVar.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/GachaManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/rx/FrameStreams.h"
#include "foundation/RandomUtil.h"
#include "engine/scene/GameObject.h"
#include "foundation/StringFormat.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"
#include "services/AdButtonControl.h"
#include "ui/UIElementCell.h"

#include <algorithm>
#include <memory>

namespace plyfold {

// Loads on first use; an empty list counts as not loaded. The returned reference shows the new
// contents after a later ReloadData, so don't iterate over it across a reload.
const std::vector<const ScratchTicketConfig*>& ScratchTicketCellSource::TicketList() {
    if (ticketList_.empty()) ReloadData();
    return ticketList_;
}

const ScratchTicketConfig* ScratchTicketCellSource::LeadingKind(const std::string& group) const {
    auto it = ticketGroupMainConfigList_.find(group);
    return it == ticketGroupMainConfigList_.end() ? nullptr : it->second;
}

// The list holds pointers into the configuration table, not copies, so the table's entries must
// stay in place while the list is used. The stable sort keeps table order for kinds with equal
// `order`.
void ScratchTicketCellSource::ReloadData() {
    ticketList_.clear();
    for (const ScratchTicketConfig& config : GameConfigManager::Instance().scratchTicketConfig) ticketList_.push_back(&config);
    std::stable_sort(ticketList_.begin(), ticketList_.end(),
                     [](const ScratchTicketConfig* a, const ScratchTicketConfig* b) { return a->order < b->order; });
    ticketGroupList_.clear();
    ticketGroupMainConfigList_.clear();
    PlyfoldScratchTicketMode* mode = PlyfoldScratchTicketMode::Instance();
    // Groups appear in the order of their first kind. With kinds 1 (locked), 2 and 3 (both
    // unlocked) in one group, 1 leads at first, 2 replaces it, and 3 changes nothing because the
    // leader is already unlocked.
    for (const ScratchTicketConfig* config : ticketList_) {
        auto found = ticketGroupMainConfigList_.find(config->group);
        if (found == ticketGroupMainConfigList_.end()) {
            ticketGroupList_.push_back(config->group);
            ticketGroupMainConfigList_[config->group] = config;
        } else if (!mode->IsScratchTicketUnlocked(*found->second) && mode->IsScratchTicketUnlocked(*config)) {
            found->second = config;
        }
    }
}

// Clear stops the running countdowns but leaves the set usable for new ones, unlike the Dispose in
// Teardown.
void ScratchTicketCellSource::Reset() {
    disposable_.Clear();
}

void ScratchTicketCellSource::Teardown() {
    disposable_.Dispose();
    EnhancedUIElementCellSource::Teardown();
}

void ScratchTicketCellSource::BeforeSetupCell() {
    if (!cellGroupContainer) return;
    // Reads the group list directly without loading it, so ReloadData must have run by now, either
    // directly or through TicketList.
    cellGroupContainer->numberOfCell = static_cast<int>(ticketGroupList_.size());
    cellGroupContainer->ReloadCell();
    SetupAllGroupCells();
}

void ScratchTicketCellSource::SetupAllGroupCells() {
    if (!cellGroupContainer) return;
    for (int i = 0; i < static_cast<int>(ticketGroupList_.size()); ++i)
        HandleSetupTicketGroupCell(i, cellGroupContainer->GetCell<UIElementCell>(i));
}

void ScratchTicketCellSource::HandleSetupTicketGroupCell(int index, UIElementCell* cell) {
    if (!cell || index < 0 || index >= static_cast<int>(ticketGroupList_.size())) return;
    const std::string& group = ticketGroupList_[static_cast<size_t>(index)];
    cell->SetText(group, kGroupNameText);
    const ScratchTicketConfig* leading = LeadingKind(group);
    PlyfoldScratchTicketMode* mode = PlyfoldScratchTicketMode::Instance();
    // A group whose leading kind is unavailable or locked has no refresh to wait for, so its
    // header stays in state 0 and starts no countdown.
    if (!leading || !leading->available || !mode->IsScratchTicketUnlocked(*leading)) {
        cell->SetSwitch(0, kCountdownSwitch);
        return;
    }
    cell->SetSwitch(1, kCountdownSwitch);
    // A fixed point in time in seconds, captured once; each tick subtracts the current device time
    // from it.
    const double next = mode->GetScratchTicketNextRefreshTime(leading->id);
    engine::Ref<UIElementCell> target(cell);
    engine::Ref<ScratchTicketCellSource> self(this);
    // The tick has to end its own subscription, which exists only after Subscribe returns. Both
    // therefore share this holder, which is filled afterwards.
    auto subscription = std::make_shared<engine::rx::Disposable>();
    auto tick = [target, self, next, subscription](std::int64_t) {
        // With next at 5000 and the clock at 4940, left is 60 and the text is updated; at 5000
        // left is 0 and the tick moves on to the rebuild.
        const double left = next - DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
        if (left > 0) {
            if (target) target->SetText(StringFormat::TimeFormatHourMinSec(static_cast<float>(left)), kCountdownText);
            return;
        }
        // The section's day is over: rebuild the sections; the ticket cells wait for the next showing.
        subscription->Dispose();
        if (!self) return;
        // Reloading comes first because the headers are filled from these lists, and a group's
        // leading kind may have changed through an unlock.
        self->ReloadData();
        self->SetupAllGroupCells();
    };
    *subscription = engine::rx::EveryUpdate().Subscribe(tick);
    // Ties the countdown to the shared set, so Reset or Teardown stops it before it runs out.
    disposable_.Add(engine::rx::Disposable([subscription] { subscription->Dispose(); }));
}

// A group's position in the group list is also its header's cell index. TicketList is called first
// so both lists are loaded, and since they are built together, each ticket's group is found.
engine::Transform* ScratchTicketCellSource::GetCellContainer(int cellIndex) {
    const auto& list = TicketList();
    if (!cellGroupContainer || cellIndex < 0 || cellIndex >= static_cast<int>(list.size())) return nullptr;
    const auto group = std::find(ticketGroupList_.begin(), ticketGroupList_.end(), list[static_cast<size_t>(cellIndex)]->group);
    UICell* header = cellGroupContainer->GetCell(static_cast<int>(group - ticketGroupList_.begin()));
    return header ? &header->transform() : nullptr;
}

// All tickets share the first template, whatever their index.
UICell* ScratchTicketCellSource::GetCellTemplate(int) { return cellTemplates.empty() ? nullptr : cellTemplates.front().get(); }

int ScratchTicketCellSource::GetNumberOfCell() { return static_cast<int>(TicketList().size()); }

std::string ScratchTicketCellSource::GetReuseableId(int) { return std::string(); }

// The order of the tests sets the priority: unavailable beats locked, and a kind with both a
// ticket and a video ticket shows as Playable.
ScratchTicketCellSource::Pattern ScratchTicketCellSource::CellPattern(const ScratchTicketConfig& config, std::string& descKey) {
    descKey.clear();
    PlyfoldScratchTicketMode* mode = PlyfoldScratchTicketMode::Instance();
    if (!config.available) return Pattern::Unavailable;
    if (!mode->IsScratchTicketUnlocked(config)) {
        // Without an unlock condition the key stays empty and the cell is still Locked.
        if (const UnlockConditionConfig* condition = PlyfoldScratchTicketMode::unlockCondition(config)) descKey = condition->desc();
        return Pattern::Locked;
    }
    if (mode->HasScratchTicketAvailable(config)) {
        descKey = "scratch_available_desc";
        return Pattern::Playable;
    }
    if (mode->HasVideoTicketAvailable(config)) return Pattern::VideoTicket;
    return Pattern::SoldOut;
}

void ScratchTicketCellSource::SetupCell(int cellIndex, UIElementCell* cell) {
    const auto& list = TicketList();
    auto* ticket = dynamic_cast<ScratchTicketCell*>(cell);
    if (!ticket || cellIndex < 0 || cellIndex >= static_cast<int>(list.size())) return;
    const ScratchTicketConfig& config = *list[static_cast<size_t>(cellIndex)];
    if (UIResourceManager* resources = UIResourceManager::Instance()) ticket->SetIcon(resources->LoadSprite(config.icon));
    ticket->SetColor(config.colorIndex);
    ticket->SetIndex(config.order);
    std::string descKey;
    const Pattern pattern = CellPattern(config, descKey);
    // The reward preview is drawn at random on each setup, so the amounts shown can differ between
    // showings of the same ticket.
    if (pattern != Pattern::Unavailable) ticket->SetItems(GetGachaItemList(PlyfoldScratchTicketMode::gachaConfig(config)));
    ticket->SetPattern(pattern);
    if (pattern == Pattern::Locked || pattern == Pattern::Playable) ticket->SetDesc(descKey);
    // The video ticket's button shows the advert's readiness or the coupons.
    if (pattern == Pattern::VideoTicket)
        if (AdButtonControl* control = ticket->adButtonControl()) control->Setup(GlobalVar::AdPlacementId::ScratchTicketNew, false);
}

std::vector<VirtualItem> ScratchTicketCellSource::GetGachaItemList(const GachaConfig* gacha) {
    std::vector<VirtualItem> items;
    if (!gacha) return items;
    for (const auto& [pullId, pulls] : gacha->gachaPullDict) {
        // A pull listed with a count below 1 adds nothing, and neither does an id without a
        // configuration.
        if (pulls < 1) continue;
        const GachaPullConfig* pull = GameConfigManager::Instance().gachaPullConfig[pullId];
        if (!pull) continue;
        // Each repetition adds its outcomes again with fresh quantities: a count of 2 with three
        // outcomes gives up to six items.
        for (int32_t n = 0; n < pulls; ++n) {
            GachaManager::Odds odds = GachaManager::FindAllGachaPullRewards(pull);
            // Sorts by ascending share, so 0.5, 0.1, 0.4 becomes 0.1, 0.4, 0.5. This holds within
            // one pull; the combined list is not sorted again.
            std::stable_sort(odds.begin(), odds.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            for (const auto& [outcome, share] : odds) {
                (void)share;
                auto quantity = RandomUtil::GetRandomElementWeighted(
                    outcome.quantitySettings, [](const GachaOutcomeQuantity& q) { return q.probability; });
                // An outcome without quantities (an absolute pull's filler) shows nothing.
                if (!quantity) continue;
                items.emplace_back(outcome.virtualItemType, outcome.currencyType, quantity->quantity.Value());
            }
        }
    }
    return items;
}

}  // namespace plyfold
