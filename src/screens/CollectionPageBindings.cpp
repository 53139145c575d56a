/*
 * Connects the three tap streams of the collections page to the code that answers them. Subscribe
 * ties each stream to one handler: a claim goes through the collectable manager and ends in the
 * reward popup, while a detail request sets up the 3D page and then moves to it. The handlers are
 * static and keep no state, so what they need arrives as arguments or comes from the singleton
 * managers, which they test before use.
 */
#include "screens/CollectionPageBindings.h"

#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemManager.h"
#include "screens/CollectionDetailPopupPanel.h"
#include "screens/CollectionPanel.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "screens/VisualEffectViewController.h"
#include "services/SorrelUtils.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/config/CollectableConfig.h"

namespace plyfold {
namespace {

// Gives null when the layer has no view yet, and also when the panel under that id is of another
// class, so callers need only one test.
template <class T>
T* PageAs(PopupViewController& popups, int id) {
    return popups.genericView() ? dynamic_cast<T*>(popups.genericView()->GetPanel(id)) : nullptr;
}

constexpr const char* kOkKey = "OK";

// The kind of collectable picks both text keys: for paper they are "collect_paper_reward_title"
// and "collect_paper_reward_msg".
void ShowRewards(PopupViewController& popups, std::vector<VirtualItem> rewards, CollectionType type) {
    popups.ShowVirtualItemPopupWithCurrencyEffect(std::move(rewards), CollectionPanel::RewardTitleKey(type),
                                                  CollectionPanel::RewardMessageKey(type), kOkKey, false, [] {}, false);
}

}  // namespace

void CollectionPageBindings::Subscribe(PopupViewController& popups, engine::rx::CompositeDisposable& group) {
    PopupView* view = dynamic_cast<PopupView*>(popups.genericView());
    // Nothing is bound unless the view asks for its panels to be subscribed; this method reads
    // that flag but does not change it.
    if (!view || !view->needDubscribePanels) return;
    auto* book = PageAs<CollectionPanel>(popups, PopupView::COLLECTIONS);
    if (!book) return;
    engine::Ref<PopupViewController> self(&popups);
    engine::Ref<CollectionPanel> page(book);
    // The subscriptions belong to the group passed in, so disposing that group ends them. The
    // callbacks test their references again because a tap can arrive long after this method has
    // returned.
    group.Add(book->CollectRewardAsObservable().Subscribe([self, page](const CollectionPanel::CollectRequest& request) {
        if (self && page && request.config) CollectReward(*self, *page, request.tab, request.cellIndex, *request.config);
    }));
    group.Add(book->CollectAllAsObservable().Subscribe([self, page](int tab) {
        if (self && page) CollectAll(*self, *page, tab);
    }));
    group.Add(book->ShowDetailAsObservable().Subscribe([self](const CollectableConfig* config) {
        if (self && config) ShowDetail(*self, *config);
    }));
}

void CollectionPageBindings::CollectReward(PopupViewController& popups, CollectionPanel& page, int tab, int cellIndex,
                                           const CollectableConfig& config) {
    PlyfoldCollectableManager* collectables = PlyfoldCollectableManager::Exists() ? PlyfoldCollectableManager::Instance() : nullptr;
    UnlockConditionManager* conditions = UnlockConditionManager::Exists() ? UnlockConditionManager::Instance() : nullptr;
    // A record that is no longer in the table is not paid out, even though the request still
    // points to it.
    if (!collectables || !conditions || !GameConfigManager::Instance().collectableConfig.GetDict() ||
        !GameConfigManager::Instance().collectableConfig.GetDict()->find(config.id))
        return;
    // The unlock condition is tested here again; whether the reward can still be collected was
    // tested by the page before it sent the request.
    if (!conditions->CheckUnlockCondition(config.unlockId, PlyfoldCollectableManager::recordKey, false)) return;
    VisualEffectViewController* effects = VisualEffectViewController::Instance();
    // The effect controller is called before the manager hands out the reward, here and in
    // CollectAll; keep that order.
    if (effects) effects->PreAddCurrencyAnimation();
    std::vector<VirtualItem> rewards = collectables->CollectReward(config.id);
    ShowRewards(popups, std::move(rewards), CollectionPanel::TypeOf(config));
    // Repaints just the claimed cell. CellAt may find none, which UpdateCell accepts.
    page.UpdateCell(page.CellAt(tab, cellIndex), config);
}

void CollectionPageBindings::CollectAll(PopupViewController& popups, CollectionPanel& page, int tab) {
    PlyfoldCollectableManager* collectables = PlyfoldCollectableManager::Exists() ? PlyfoldCollectableManager::Instance() : nullptr;
    // The range test also keeps the later cast from tab number to CollectionType within the five
    // kinds.
    if (!collectables || tab < 0 || tab >= CollectionPanel::kTabCount) return;
    if (VisualEffectViewController* effects = VisualEffectViewController::Instance()) effects->PreAddCurrencyAnimation();
    std::vector<VirtualItem> rewards;
    for (const CollectableConfig* config : page.Items(tab)) {
        if (!config || !collectables->CanCollectReward(config->id)) continue;
        for (VirtualItem& item : collectables->CollectReward(config->id)) rewards.push_back(std::move(item));
    }
    // Rewards of several collectables are merged so that the popup gets one combined list; without
    // the item manager it gets them as collected.
    if (VirtualItemManager::Exists()) rewards = VirtualItemManager::Instance()->MergeVirtualItems(rewards);
    ShowRewards(popups, std::move(rewards), static_cast<CollectionType>(tab));
    // The cells follow at the page's next refresh, once the reward popup has gone.
    page.SetSwitch(false, CollectionPanel::ClaimAllBadgeSwitch);
}

void CollectionPageBindings::ShowDetail(PopupViewController& popups, const CollectableConfig& config) {
    auto* detail = PageAs<CollectionDetailPopupPanel>(popups, PopupView::COLLECTION_DETAIL);
    if (!detail) return;
    // The page is staged before it is pushed, so it does not appear with the previous collectable.
    // When the page is not found, nothing is opened or logged.
    detail->Setup(config);
    popups.GoTo(PopupView::COLLECTION_DETAIL, false);
    SorrelUtils::LogEvent("collection_detail", AnalyticsParameters{{"id", config.id}});
}

}  // namespace plyfold
