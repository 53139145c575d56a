/*
 * Drives a page with two tabs: the active quest of the default group, and the research available
 * at the current tier. Initialize wires the tabs, the table and the managers' events once;
 * afterwards tier, level, point and quest changes each run a small refresh method, while a tab
 * change or a new show reads the visible tab's data again. The shared state is researchConfigList:
 * OnTierChanged replaces it, the table takes its row count from it, and both row setup and row
 * clicks index it by row number. A press on the tier upgrade button is only published through
 * upgradeTier_.
 */
#include "screens/QuestPopupPanel.h"

#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizeText.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/CurrencyManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/ResearchManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/GameFormulaConfig.h"
#include "economy/config/QuestConfig.h"
#include "economy/config/ResearchConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "foundation/NumberUtil.h"
#include "foundation/PlyfoldCustomStringFormatter.h"
#include "screens/GameUIUtils.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementTableCell.h"

#include <algorithm>
#include <cctype>

namespace plyfold {

namespace {

const std::string kQuestGroup = QuestManager::defaultQuestId;

// Research row slots.
constexpr int kResearchIcon = 0;
constexpr int kResearchBar = 1;
constexpr int kResearchCostIcon = 2;
enum ResearchText : int { NameText = 0, DescText = 1, LevelText = 2, CostText = 3 };
constexpr int kResearchStateSwitch = 0;

// The cast to unsigned char matters: std::tolower is undefined for a negative char other than EOF,
// which bytes above 127 can be where char is signed.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

ResearchManager* Research() { return ResearchManager::Instance(); }

int CurrentTier() { return ResearchManager::currentTier().Value(); }

}  // namespace

QuestPopupPanel::QuestPopupPanel() {
    // The page's own event serves pointer and scripted presses; it goes with the page.
    onClickButton.Add([this](int index) {
        // UpgradeTier serves as the upper bound, so an index outside the enum is dropped before it
        // is cast and looked up by name. A button added after it needs this bound moved.
        if (index < 0 || index > static_cast<int>(ButtonIndex::UpgradeTier)) return;
        LogUIButtonEvent(Lower(std::string(engine::Enum::GetName(static_cast<ButtonIndex>(index)))));
        if (index == static_cast<int>(ButtonIndex::UpgradeTier)) upgradeTier_.OnNext(engine::rx::Unit{});
    });
}

// Works in whole percent with big integers, so huge counts never pass through a float: progress 1
// of 3 gives 100 / 3 = 33, a fill of 0.33. Clamping to 0..100 before ToInt64 also keeps the value
// within 64 bits.
float QuestPopupPanel::QuestBarFill(const engine::BigInteger& progress, const engine::BigInteger& target, bool completed) {
    const engine::BigInteger zero(0);
    // Guards the division below; with no positive target only the completed flag can fill the bar.
    if (target <= zero) return completed ? 1.0f : 0.0f;
    engine::BigInteger percent = progress * engine::BigInteger(100) / target;
    percent = std::clamp(percent, zero, engine::BigInteger(100));
    return static_cast<float>(percent.ToInt64()) / 100.0f;
}

// With need 4 and done 3 the fill is 0.75. A need of 0 arises when a tier adds no levels; done 0
// then counts as full, while done -1 counts as empty.
float QuestPopupPanel::LevelBarFill(int done, int need) {
    if (need <= 0) return done >= need ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(done) / static_cast<float>(need), 0.0f, 1.0f);
}

// Tells whether the thing the quest counts is there to be used now. The listed condition types
// each depend on one power-up pickup, which must be ready; a quest without a condition, or of
// another type, counts as available. With no PowerupRewardManager the pickup types answer false.
bool QuestPopupPanel::QuestTargetExists(const QuestConfig& quest) {
    const UnlockConditionConfig* condition = quest.unlockCondition();
    if (!condition) return true;
    const char* powerup = nullptr;
    switch (condition->type) {
        case UnlockConditionType::RewardBoxCount: powerup = "woodenBox"; break;
        case UnlockConditionType::TreasureShipCount: powerup = "treasureShip"; break;
        case UnlockConditionType::PhotoMissionCount: powerup = "photoMission"; break;
        case UnlockConditionType::TreasureChestCount: powerup = "giftBox"; break;
        case UnlockConditionType::CameraMissionReward: powerup = "cameraMission"; break;
        default: return true;
    }
    PowerupRewardManager* powerups = PowerupRewardManager::Instance();
    return powerups && powerups->IsPowerupRewardReady(powerup);
}

void QuestPopupPanel::Initialize() {
    // A second run would subscribe every handler again, so each change would be handled twice.
    if (Initialized()) return;
    ViewPanel::Initialize();
    UpdateQuest();
    engine::Ref<QuestPopupPanel> self(this);
    auto& life = Disposable();

    if (UIElementCellContainer* tabs = panelTabs.get()) {
        // One tab per text entry; the count has to be set before ReloadCell builds the cells.
        tabs->numberOfCell = static_cast<int>(tabs->valueTexts.size());
        tabs->ReloadCell();
        life.Add(tabs->onCellSelected.Subscribe([self](int index) {
            if (!self) return;
            if (UIElementCellContainer* strip = self->panelTabs.get()) self->LogUIButtonEvent(strip->GetValueText(index));
            self->ChangeTab(index);
        }));
    }

    if (UIElementTableViewController* table = researchTableViewController.get()) {
        table->Initialize();
        life.Add(table->OnCellSetupAsObservable().Subscribe([self](const std::pair<int, UIElementTableCell*>& setup) {
            if (self) self->OnSetupResearchCell(setup.first, setup.second);
        }));
        // Every button of a row upgrades that row's research.
        auto token = table->onCellButtonClick.Add([self](int row, int) {
            // The list can be replaced by a tier change, so the row is checked against its present
            // size.
            if (!self || row < 0 || row >= static_cast<int>(self->researchConfigList.size())) return;
            UIElementTableViewController* rows = self->researchTableViewController.get();
            self->ClickResearchCell(self->researchConfigList[static_cast<size_t>(row)]->id, rows ? rows->GetCellAt(row) : nullptr);
        });
        // This event hands back a token, not a disposable, so its removal is wrapped in one to end
        // with the page's other subscriptions. The reference covers a table that is destroyed
        // first.
        engine::Ref<UIElementTableViewController> tableRef(table);
        life.Add(engine::rx::Disposable([tableRef, token] {
            if (tableRef) tableRef->onCellButtonClick.Remove(token);
        }));
    }

    const int tier = CurrentTier();
    LocalizedTextExtensions::SetParameters(GetText(TierText), std::vector<engine::FormatArg>{tier});
    LocalizedTextExtensions::SetParameters(GetText(NextTierText), std::vector<engine::FormatArg>{tier + 1});

    // OnTierChanged is what fills researchConfigList, so the research table depends on this
    // subscription for its rows.
    life.Add(ResearchManager::currentTier().Subscribe([self](int32_t value) {
        if (self) self->OnTierChanged(value);
    }));
    // A level stored for the first time raises the add event and a later change raises replace, so
    // both are needed to catch every upgrade.
    auto& levels = ResearchManager::researchLevel();
    life.Add(levels.ObserveAdd().Subscribe([self](const engine::rx::DictionaryAddEvent<std::string, int32_t>&) {
        if (self) self->OnResearchLevelChanged();
    }));
    life.Add(levels.ObserveReplace().Subscribe([self](const engine::rx::DictionaryReplaceEvent<std::string, int32_t>&) {
        if (self) self->OnResearchLevelChanged();
    }));
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        life.Add(wallet->researchPoint()->Subscribe([self](const engine::BigInteger&) {
            if (self) self->OnResearchPointChanged();
        }));
    if (QuestManager* quests = QuestManager::Instance())
        life.Add(quests->onQuestChange.Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnQuestChange();
        }));
    // Sets the completed badge from the present state, without waiting for the next quest event.
    OnQuestChange();
    SelectQuestTab();
}

// Tab 1 is research; any other index shows the quest tab.
void QuestPopupPanel::ChangeTab(int cellIdx) {
    showingResearchTab = cellIdx == 1;
    // The tab is shown first: the table lays its rows out only while it is active.
    SetSwitch(showingResearchTab, TabSwitch);
    if (showingResearchTab) {
        ReloadResearchTable();
    } else {
        UpdateQuest();
    }
}

// ChangeTab is also called directly, so the content switches even when the panel has no tab strip.
void QuestPopupPanel::SelectQuestTab() {
    if (UIElementCellContainer* tabs = panelTabs.get()) tabs->Select(0);
    ChangeTab(0);
}

void QuestPopupPanel::SelectResearchTab() {
    if (UIElementCellContainer* tabs = panelTabs.get()) tabs->Select(1);
    ChangeTab(1);
}

// The quest event only updates the badge, so progress made while the page was hidden is read again
// here.
void QuestPopupPanel::OnTweenShowStart() {
    ViewPanel::OnTweenShowStart();
    if (!showingResearchTab) {
        UpdateQuest();
        return;
    }
    if (UIElementTableViewController* table = researchTableViewController.get()) table->ReloadData();
    UpdateTierUpgradeCell(CurrentTier());
}

void QuestPopupPanel::UpdateQuest() {
    QuestManager* quests = QuestManager::Instance();
    const QuestConfig* quest = quests ? quests->GetActiveQuest(kQuestGroup) : nullptr;
    // Without an active quest the page keeps what it last showed.
    if (!quest) return;
    // The description is made in code (it may name a habitat): the slot's key only carries the
    // function that gives it, so the text follows a change of language like any keyed text.
    engine::Text* desc = GetText(QuestDescText);
    if (auto* localized = dynamic_cast<LocalizeText*>(desc)) {
        localized->SetParameters(LocalizedTextCore::Parameters{});
        // The function keeps a bare pointer to the quest config, which must therefore stay loaded
        // for as long as this text may be rebuilt.
        localized->set_processTextFunc([quest](const std::string&) { return GameUIUtils::Quest::GetQuestDesc(*quest); });
        localized->set_text("dummy");
    } else if (desc) {
        desc->set_text(GameUIUtils::Quest::GetQuestDesc(*quest));
    }

    const engine::BigInteger progress = quests->GetQuestProgress(kQuestGroup);
    const UnlockConditionConfig* condition = quest->unlockCondition();
    // A quest without a condition gets target 0, which makes QuestBarFill rely on the completed
    // flag.
    const engine::BigInteger target = condition ? condition->target.Value() : engine::BigInteger(0);
    const bool completed = quests->IsQuestCompleted(kQuestGroup);
    // The numbers are not clamped as the bar is: progress 12 of 10 reads "12/10" beside a full
    // bar.
    SetText(NumberUtil::ToFriendlyString(progress) + "/" + NumberUtil::ToFriendlyString(target), QuestProgressText);
    if (engine::Image* bar = barImage.get()) bar->set_fillAmount(QuestBarFill(progress, target, completed));

    std::vector<VirtualItem> rewards;
    if (VirtualItemManager* items = VirtualItemManager::Instance()) rewards = items->GetVirtualItems(quest->rewardItemId);
    // The slot has room for one reward, so only the first item of the bundle is shown.
    if (!rewards.empty()) {
        if (UIResourceManager* resources = UIResourceManager::Instance())
            SetIcon(resources->GetVirtualItemIcon(rewards[0].type, rewards[0].metadataString), 0);
        LocalizedTextExtensions::SetParameters(GetText(RewardText),
                                               std::vector<engine::FormatArg>{NumberUtil::ToFriendlyString(rewards[0].quantity)});
    }
    // Completion wins over the target check, so a finished quest shows its completed state even
    // when its pickup is gone.
    SetSwitch(completed ? Completed : QuestTargetExists(*quest) ? TargetAvailable : GoToTarget, QuestButtonSwitch);
}

void QuestPopupPanel::OnQuestChange() {
    QuestManager* quests = QuestManager::Instance();
    // A missing manager counts as not completed and turns the badge off.
    SetSwitch(quests && quests->IsQuestCompleted(kQuestGroup), QuestBadgeSwitch);
}

void QuestPopupPanel::ReloadResearchTable() {
    if (UIElementTableViewController* table = researchTableViewController.get()) {
        // The row count must match researchConfigList before the reload, because row setup uses
        // the row number as an index into it.
        table->SetNumOfCell(static_cast<int>(researchConfigList.size()));
        table->ReloadData();
    }
}

void QuestPopupPanel::OnTierChanged(int tier) {
    UpdateTierUpgradeCell(tier);
    ResearchManager* research = Research();
    // The list is replaced before the table reloads, so rows are set up from the new tier's
    // research. Without a manager it becomes empty.
    researchConfigList = research ? research->GetAvailableResearhesAtTier(tier) : std::vector<const ResearchConfig*>{};
    ReloadResearchTable();
    // A new tier brings research the badge has not counted yet, though no point was spent.
    UpdateResearchBadge();
}

// The set of rows depends on the tier alone, so a level change redraws the existing rows and
// leaves the list as it is.
void QuestPopupPanel::OnResearchLevelChanged() {
    if (UIElementTableViewController* table = researchTableViewController.get()) table->ReloadData();
    UpdateTierUpgradeCell(CurrentTier());
}

void QuestPopupPanel::UpdateTierUpgradeCell(int tier) {
    ResearchManager* research = Research();
    if (!research) return;
    // Tiers count from 0: with a maximum of 5, the switch comes on at tier 4.
    SetSwitch(tier >= research->GetMaxResearchTier() - 1, MaxTierSwitch);
    LocalizedTextExtensions::SetParameters(GetText(TierText), std::vector<engine::FormatArg>{tier});
    LocalizedTextExtensions::SetParameters(GetText(NextTierText), std::vector<engine::FormatArg>{tier + 1});
    int need = research->GetResearchUpgradedNeededForTier(tier);
    int done = research->GetCurrentResearchUpgradedCount();
    // The needed counts are running totals. If tier 1 needs 18 upgrades, tier 2 needs 30 and 25
    // are done, tier 2 shows 25 - 18 = 7 of 30 - 18 = 12.
    if (tier > 0) {
        // The bar counts only the levels this tier adds.
        const int before = research->GetResearchUpgradedNeededForTier(tier - 1);
        need -= before;
        done -= before;
    }
    const GameFormulaConfig* tuning = GameConfigManager::Instance().gameFormulaConfig();
    SetText(std::to_string(tuning ? tuning->researchTierUpgradeCost : 0), TierCostText);
    if (engine::Image* bar = researchBarImage.get()) bar->set_fillAmount(LevelBarFill(done, need));
    Currency cost;
    // The button is enabled only when the tier's upgrades are done and the cost can be paid;
    // affordability is not asked before that. The cost filled in here is not used.
    SetSwitch(done < need ? 0 : research->IsResearchTierUpgradeAffordable(cost) ? 1 : 0, TierUpgradeSwitch);
}

// Affordability may change for every row, for the tier button and for the badge, so all three are
// refreshed.
void QuestPopupPanel::OnResearchPointChanged() {
    if (UIElementTableViewController* table = researchTableViewController.get()) table->ReloadData();
    UpdateTierUpgradeCell(CurrentTier());
    UpdateResearchBadge();
}

// The badge switch receives a number, not a flag: with three researches, one at its maximum, one
// affordable and one too dear, it gets 1.
void QuestPopupPanel::UpdateResearchBadge() {
    const int tier = CurrentTier();
    ResearchManager* research = Research();
    if (!research) return;
    const std::vector<const ResearchConfig*> available = research->GetAvailableResearhesAtTier(tier);
    int atMax = 0;
    int affordable = 0;
    for (const ResearchConfig* config : available) {
        if (!config) continue;
        Currency cost;
        // A research at its maximum for this tier is counted as done and never as affordable, even
        // if the points would cover another level.
        if (research->GetResearchLevel(config->id) >= research->GetResearchMaxLevelAtTier(config->id, tier))
            ++atMax;
        else if (research->IsResearchUpgradeAffordable(config->id, cost))
            ++affordable;
    }
    int badge = affordable;
    // Nothing affordable is not enough: if one research is merely too dear, the counts differ and
    // the badge stays 0. An empty list passes, as 0 equals 0.
    if (badge == 0 && atMax == static_cast<int>(available.size())) {
        // Everything of the tier is done: the badge points at the tier upgrade instead.
        Currency cost;
        badge = research->IsResearchTierUpgradeAffordable(cost) ? 1 : 0;
    }
    SetSwitch(badge, ResearchBadgeSwitch);
}

void QuestPopupPanel::OnSetupResearchCell(int row, UIElementTableCell* cell) {
    ResearchManager* research = Research();
    if (!cell || !research || row < 0 || row >= static_cast<int>(researchConfigList.size())) return;
    const ResearchConfig& config = *researchConfigList[static_cast<size_t>(row)];
    // Named after its research, so a tutorial can point at a row by path.
    cell->gameObject()->set_name(config.id);
    if (UIResourceManager* resources = UIResourceManager::Instance()) cell->SetIcon(resources->GetResearchIcon(config.iconId), kResearchIcon);
    int level = research->GetResearchLevel(config.id);
    LocalizedTextExtensions::SetKeyText(cell->GetText(NameText), config.displayName(), {});
    // The provider and the value go in before the key, so the text is never formatted without
    // its parameter.
    const double value = research->GetResearchValueAtLevel(config.id, level);
    LocalizedTextExtensions::SetParametersWithFormatProvider(cell->GetText(DescText), &PlyfoldCustomStringFormatter::Default(),
                                                             std::vector<engine::FormatArg>{value});
    LocalizedTextExtensions::SetKeyText(cell->GetText(DescText), config.desc(), {value});
    LocalizedTextExtensions::SetParameters(cell->GetText(LevelText), std::vector<engine::FormatArg>{level});
    Currency cost;
    // This call also fills cost, which the price text, the currency icon and the balance
    // subscription below read, so it must come before them.
    const bool affordable = research->IsResearchUpgradeAffordable(config.id, cost);
    cell->SetText(NumberUtil::ToFriendlyString(cost.value), CostText);
    if (UIResourceManager* resources = UIResourceManager::Instance()) cell->SetIcon(resources->GetCurrencyIcon(cost.type), kResearchCostIcon);

    const int tier = CurrentTier();
    int max = research->GetResearchMaxLevelAtTier(config.id, tier);
    // The maximum per tier is a running total too. At level 6, with a maximum of 5 at tier 1 and 8
    // at tier 2, the bar shows 1 of 3.
    if (tier > 0) {
        // The bar counts the levels this tier adds to the research.
        const int before = research->GetResearchMaxLevelAtTier(config.id, tier - 1);
        level -= before;
        max -= before;
    }
    const float fill = LevelBarFill(level, max);
    if (engine::Image* bar = cell->GetImage(kResearchBar)) bar->set_fillAmount(fill);
    // A row at its maximum has nothing left to buy, so it returns before following the balance,
    // which would otherwise overwrite this state.
    if (fill >= 1.0f) {
        cell->SetSwitch(kResearchAtMax, kResearchStateSwitch);
        return;
    }
    cell->SetSwitch(affordable, kResearchStateSwitch);
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (auto balance = wallet ? wallet->GetCurrency(cost.type) : nullptr) {
        engine::Ref<UIElementTableCell> cellRef(cell);
        // Keeps the row's button state in step with the balance between reloads. The subscription
        // belongs to the cell, and cost is captured by value because the local ends with this
        // method.
        cell->Disposable().Add(balance->Subscribe([cellRef, cost](const engine::BigInteger&) {
            CurrencyManager* manager = CurrencyManager::Instance();
            if (cellRef && manager) cellRef->SetSwitch(manager->IsCostAffordable(cost), kResearchStateSwitch);
        }));
    }
}

}  // namespace plyfold
