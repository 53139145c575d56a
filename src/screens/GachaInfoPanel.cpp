/*
 * Turns a gacha, given directly or reached through an area, a shop package or a scratch ticket,
 * into rows of outcome and probability and fills the three sections with them. The Setup forms
 * find the gacha and hand it to ReloadGachaPull, which sorts the outcomes into fixed, possible and
 * bonus rows; SetOutcomeCell draws each row. ShowSections only stores flags: the containers are
 * hidden when the show tween starts, and the flagged ones appear when it completes.
 */
#include "screens/GachaInfoPanel.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaPullConfig.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "modes/PlyfoldScratchTicketMode.h"
#include "modes/config/ScratchTicketConfig.h"
#include "screens/GameUIUtils.h"
#include "ui/UIElementCell.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/config/ExplorationAreaConfig.h"

#include <algorithm>
#include <set>

namespace plyfold {

namespace {

constexpr const char* kBonusTag = "bonus";

// The bonus loot the animals that may explore the area bring along.
std::set<std::string> AllowedBonusIds(const std::string& areaId) {
    // Without a manager the set stays empty and lets no bonus outcome through. That differs from
    // having no area, where the caller applies no filter.
    std::set<std::string> allowed;
    PlyfoldExplorationManager* explorations = PlyfoldExplorationManager::Instance();
    if (!explorations) return allowed;
    for (const PlyfoldAnimalConfig& animal : GameConfigManager::Instance().plyfoldAnimalConfig)
        if (explorations->IsAnimalValidForExploration(&animal, areaId)) allowed.insert(animal.explorationBonusLoot);
    return allowed;
}

}  // namespace

void GachaInfoPanel::SetKey(const std::string& key, int index) {
    // An empty key clears the slot instead of being looked up.
    ViewPanel::SetText(key.empty() ? std::string() : LocalizationManager::Localize(key), index);
}

std::string GachaInfoPanel::ProbabilityText(float probability) {
    // The format multiplies by 100, so 0.0125 reads as 1.2500 percent.
    return engine::NumberFormat::Format(static_cast<double>(probability), "P4");
}

// Leaves the section flags as they are, so the area and ticket forms that build on this one call
// ShowSections themselves.
void GachaInfoPanel::Setup(const GachaConfig& gacha, const std::vector<VirtualItem>* fixedReward) {
    SetTitle(gacha.displayName());
    SetSwitch(true, 3);
    SetDesc(gacha.desc());
    ReloadGachaPull(gacha, fixedReward);
}

void GachaInfoPanel::Setup(const ExplorationAreaConfig& area) {
    // Set before the gacha is loaded, because ReloadGachaPull filters the bonus rows by it.
    explorationAreaId_ = area.id;
    // Only the keys count: the rows show the two currencies' icons.
    std::vector<VirtualItem> fixed(2);
    fixed[0].type = fixed[1].type = VirtualItemType::Currency;
    fixed[0].metadataString = "COIN";
    fixed[1].metadataString = "HEART";
    // The list can be a local: ReloadGachaPull copies what it needs into the rows.
    if (const GachaConfig* loot = GameConfigManager::Instance().gachaConfig[area.lootGachaId])
        Setup(*loot, &fixed);
    else
        engine::Log::Error("GachaInfoPanel: the area " + area.id + " names no known loot gacha: " + area.lootGachaId);
    SetFixedRewardTitle("fixed_reward");
    SetPossibleRewardTitle("possible_reward");
    SetBonusRewardRewardTitle("bonus_reward");
    ShowSections(true, true, true);
}

void GachaInfoPanel::Setup(const ShopPackageConfig& package) {
    GameConfigManager& configs = GameConfigManager::Instance();
    const GachaConfig* gacha = nullptr;
    // Only the first entry of the package is looked at: its key names a virtual item, whose
    // metadata string names the gacha. A link missing on the way leaves gacha null and ends in the
    // error below.
    if (auto first = package.content.begin(); first != package.content.end())
        if (const VirtualItemConfig* item = configs.virtualItemConfig[first->first])
            gacha = configs.gachaConfig[item->metadataString];
    SetPossibleRewardTitle("gacha_possible_reward");
    // Title and flags are set before the check, so a package without a known gacha still gets
    // them.
    ShowSections(false, true, false);
    if (!gacha) {
        engine::Log::Error("GachaInfoPanel: the package " + package.id + " holds no known gacha");
        return;
    }
    SetTitle(gacha->displayName());
    // This form sets no description, so its switch goes off.
    SetSwitch(false, 3);
    ReloadGachaPull(*gacha, nullptr);
}

void GachaInfoPanel::Setup(const ScratchTicketConfig& ticket) {
    if (const GachaConfig* gacha = PlyfoldScratchTicketMode::gachaConfig(ticket))
        Setup(*gacha, nullptr);
    else
        engine::Log::Error("GachaInfoPanel: the ticket " + ticket.id + " names no known gacha: " + ticket.gachaId);
    SetPossibleRewardTitle("scratch_possible_reward");
    ShowSections(false, true, false);
}

void GachaInfoPanel::ShowSections(bool fixed, bool possible, bool bonus) {
    showFixedReward_ = fixed;
    showPossibleReward_ = possible;
    showBonusReward_ = bonus;
}

void GachaInfoPanel::ReloadGachaPull(const GachaConfig& gacha, const std::vector<VirtualItem>* fixedRewardList) {
    fixedRows_.clear();
    possibleRows_.clear();
    bonusRows_.clear();
    // These rewards are certain, so their rows carry a probability of 1. They have no quantity
    // settings, which leaves their amount text empty.
    if (fixedRewardList) {
        for (const VirtualItem& item : *fixedRewardList) {
            GachaOutcomeContent outcome;
            outcome.virtualItemType = item.type;
            outcome.currencyType = item.metadataString;
            fixedRows_.emplace_back(std::move(outcome), 1.0f);
        }
    }

    GameConfigManager& configs = GameConfigManager::Instance();
    for (const auto& [pullId, pullCount] : gacha.gachaPullDict) {
        const GachaPullConfig* pull = configs.gachaPullConfig[pullId];
        if (!pull) {
            engine::Log::Error("GachaInfoPanel: the gacha " + gacha.id + " names an unknown pull: " + pullId);
            continue;
        }
        // Unset, the filter admits every bonus outcome; set, it admits only the listed ids, and
        // none at all if the set is empty.
        std::optional<std::set<std::string>> allowedBonus;
        if (explorationAreaId_) allowedBonus = AllowedBonusIds(*explorationAreaId_);
        // A pull drawn n times can give each of its outcomes n times, so it is listed n times.
        for (int i = 0; i < pullCount; ++i) {
            for (auto& [outcome, probability] : GachaManager::FindAllGachaPullRewards(pull)) {
                if (outcome.virtualItemType == VirtualItemType::None) continue;
                // The tag is checked before the odds, so a bonus outcome with probability 1 still
                // lands in the bonus rows. The others split at 1: an outcome at 1.0 is fixed, one
                // at 0.25 is possible.
                if (outcome.tag != kBonusTag) {
                    (probability >= 1 ? fixedRows_ : possibleRows_).emplace_back(outcome, probability);
                } else if (!allowedBonus || allowedBonus->count(outcome.id)) {
                    bonusRows_.emplace_back(outcome, probability);
                }
            }
        }
    }

    // Most likely first; rows of equal odds come in the reverse of their collection order.
    std::stable_sort(possibleRows_.begin(), possibleRows_.end(),
                     [](const Row& a, const Row& b) { return a.second < b.second; });
    // For A 0.1, B 0.3, C 0.1 the sort gives A, C, B and the reversal B, C, A.
    std::reverse(possibleRows_.begin(), possibleRows_.end());

    // The switches follow the rows alone, whereas the show flags decide whether a container
    // appears.
    SetSwitch(!fixedRows_.empty(), 0);
    Fill(fixedRewardContainer.get(), fixedRows_);
    SetSwitch(!possibleRows_.empty(), 1);
    Fill(possibleRewardContainer.get(), possibleRows_);
    SetSwitch(!bonusRows_.empty(), 2);
    Fill(bonusRewardContainer.get(), bonusRows_);
}

void GachaInfoPanel::Fill(UIElementCellContainer* container, const std::vector<Row>& rows) {
    if (!container) return;
    GameUIUtils::UIElement::SetItems(*container, rows, [](const Row& row, UIElementCell* cell) {
        SetOutcomeCell(row.first, row.second, cell);
    });
}

void GachaInfoPanel::SetOutcomeCell(const GachaOutcomeContent& outcome, float probability, UIElementCell* cell) {
    if (!cell || !cell->gameObject()) return;
    // Cells are reused: one hidden for a zero chance before may show a real outcome now.
    cell->gameObject()->SetActive(true);
    cell->gameObject()->set_name(outcome.currencyType);
    engine::Log::Debug("SetGachaOutcomeContent " + engine::Enum::GetName(outcome.virtualItemType) + " : " +
                       outcome.currencyType);
    UIResourceManager* resources = UIResourceManager::Exists() ? UIResourceManager::Instance() : nullptr;
    // Without a resource manager the icon is passed as null and the rest of the cell is still
    // filled.
    cell->SetIcon(resources ? resources->GetVirtualItemIcon(outcome.virtualItemType, outcome.currencyType) : nullptr, 0);
    if (outcome.virtualItemType != VirtualItemType::Currency) {
        // Cleared because a reused cell may still hold the amount of a currency.
        cell->SetText(std::string(), 1);
        // A collectable shows the badge of its collection.
        CollectionType collection = PlyfoldCollectableManager::GetCollectionType(outcome.virtualItemType, outcome.currencyType);
        if (collection != CollectionType::plyfold) {
            cell->SetSwitch(true, 1);
            // The numeric value of the collection picks the badge, so the enum order has to match
            // the states of switch 0.
            cell->SetSwitch(static_cast<int>(collection), 0);
        } else {
            cell->SetSwitch(false, 1);
        }
    } else {
        cell->SetSwitch(false, 1);
        // Only the first quantity setting is shown, and front() must not be called on an empty
        // list.
        cell->SetText(outcome.quantitySettings.empty() ? std::string()
                                                       : outcome.quantitySettings.front().quantity.ToString(),
                      1);
    }
    cell->SetText(ProbabilityText(probability), 0);
    // An outcome that can never be drawn keeps its place but does not show.
    if (probability == 0) cell->gameObject()->SetActive(false);
}

void GachaInfoPanel::OnTweenShowStart() {
    ViewPanel::OnTweenShowStart();
    // Hides all three whatever the flags say, so no list shows while the page is still tweening
    // in.
    for (UIElementCellContainer* container :
         {fixedRewardContainer.get(), possibleRewardContainer.get(), bonusRewardContainer.get()})
        if (container && container->gameObject()) container->gameObject()->SetActive(false);
}

void GachaInfoPanel::OnTweenShowComplete() {
    ViewPanel::OnTweenShowComplete();
    const std::pair<UIElementCellContainer*, bool> sections[] = {{fixedRewardContainer.get(), showFixedReward_},
                                                                 {possibleRewardContainer.get(), showPossibleReward_},
                                                                 {bonusRewardContainer.get(), showBonusReward_}};
    // The flags are read at this moment, so a later ShowSections call changes nothing until the
    // show tween completes again.
    for (const auto& [container, show] : sections)
        if (container && show && container->gameObject()) container->gameObject()->SetActive(true);
}

}  // namespace plyfold
