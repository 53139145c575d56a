#pragma once

#include "economy/Currency.h"
#include "economy/ShopManager.h"
#include "engine/tasks/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "screens/MainView.h"
#include "ui/TypedViewController.h"

#include <memory>
#include <string>

namespace plyfold {

class MainPagePanel;
class PopupViewController;
struct HabitatCurrencyGeneratorData;

// The HUD's controller: keeps every badge of the HUD page up to date from the managers, binds the
// counters to the displayed balances, turns menu clicks into pages and modes, runs the quick
// income upgrade behind the upgrade button, opens at most one pending popup whenever the HUD is
// idle and shows the popup layer's loading page while a store purchase runs.
//
// Every subscription ends with the controller (or with one showing of the HUD), so a main scene
// that is loaded again leaves no callback pointing at the controller it destroyed.
class MainViewController : public TypedViewController<MainView> {
public:
    MainPagePanel* GetMainPagePanel() const;

    void Initialize() override;
    using TypedViewController<MainView>::Initialize;
    void Show(bool show, bool immediate) override;
    // Badge idx := value, with the button looks that follow the quest and animal badges.
    void SetNotification(int idx, int value);
    // Opens at most one pending thing when the HUD is idle; true when it did.
    bool CheckPendingPopup();
    void OnClickMainPanelButton(int idx);
    void ShowShopPopup();
    void ShowQuestionnairePopup();
    // The questionnaire's answer: its reward, once.
    void OnQuestionnaireFinished();
    void CleanupIAP();
    void FindNextHabitatIncomeUpgrade();

    // The badge handlers; each recomputes its badges.
    void OnUpdateCoinValue(const engine::BigInteger& coins);
    void OnUpdateHeartValue();
    void OnUpdateResearchPointValue();
    void OnUpdateTicketGoldChestValue();
    void UpdateGachaNoti();
    void OnQuestChange();
    void OnAchievementDataUpdated();

    // The quick upgrade's target and its cost; none without an owned habitat.
    const std::shared_ptr<HabitatCurrencyGeneratorData>& targetIncomeUpgrade() const { return targetIncomeUpgrade_; }
    const Currency& targetUpgradeCost() const { return targetUpgradeCost_; }
    // The quest bar's fill as last written.
    float questProgress() const { return questProgress_; }
    // Pending-popup checks run (they start once the second animal's tutorial is done).
    int pendingChecks() const { return pendingChecks_; }

    // The fill of a quest bar: whole percent of progress over target, 0 for a target of 0 or less
    // and at most 1.
    static float QuestFill(const engine::BigInteger& progress, const engine::BigInteger& target);

protected:
    void SubscribePanels(engine::rx::CompositeDisposable& disposables) override;
    void Teardown() override;

private:
    void QuickUpgrade(float interval);
    void UpdateAnimalBadge(const engine::BigInteger& coins);
    void UpdateUpgradeBadge();
    void UpdateEvolveBadge();
    void UpdateAchievementBadge();
    void UpdateShopBadge();
    void UpdateExplorationBadge();
    void UpdateCollectionBadge();
    void UpdateScratchTicketBadge();
    void StartPendingPopupChecks();
    void SubscribeIncomeLevels();
    // The result page of a delivered package, then the counters released.
    engine::Task<void> DeliverPackageContent(ShopManager::PurchaseResultData data);
    PopupViewController* Popups() const;
    void GoToPopup(int page, bool hideLast);
    // Fills the daily reward page with the main calendar and opens it; false when the layer has no such page.
    bool OpenDailyRewardPage();

    bool needShowQuestionnairePopup_ = false;
    std::shared_ptr<HabitatCurrencyGeneratorData> targetIncomeUpgrade_;
    Currency targetUpgradeCost_;
    engine::rx::Disposable nextUpgradeDisposable_;
    int notiAnimalgachaCount_ = 0;
    int notiAnimalCount_ = 0;
    float questProgress_ = 0;
    int pendingChecks_ = 0;
    // The controller's own subscriptions (Initialize); they end with it.
    engine::rx::CompositeDisposable lifetime_;
    // One watch per owned habitat's income level; remade when a habitat joins.
    engine::rx::CompositeDisposable incomeLevelWatches_;
};

}  // namespace plyfold
