/*
 * Turns signals from the game's managers into attribution events and keeps a count of each in the
 * save. SubscribeAttributionEvents ties the triggers to OneTime, Repeated or OnAdvertFinished, and
 * all three send through LogAttributionEvent, which raises the count after a successful send.
 * OneTime reads that count back through Sent, so a milestone stays done once it is in the save. A
 * manager that has no instance when the wiring runs gets no triggers, so Initialize has to come
 * after those managers exist.
 */
#include "services/AttributionManager.h"

#include "animals/PlyfoldAnimalManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/GachaManager.h"
#include "economy/QuestManager.h"
#include "economy/ShopManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/AttributionSdk.h"
#include "services/AttributionSdkSettings.h"
#include "services/ServiceSdks.h"
#include "services/SorrelUtils.h"
#include "services/VideoRewardManager.h"
#include "tutorial/TutorialManager.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"

#include <array>
#include <utility>

namespace plyfold {
namespace {

struct PlacementKey {
    const char* placement;
    const char* key;
};

constexpr std::array<PlacementKey, 12> kAdvertKeys{{
    {"explorationBonus", "watch_ad_explore_double_reward"},
    {"explorationSpeedUp", "watch_ad_explore_speedup"},
    {"freeGacha", "watch_ad_free_gacha"},
    {"offline", "watch_ad_offline_reward"},
    {"paperCraneBonus", "watch_ad_paper_crane"},
    {"seaMonsterBonus", "watch_ad_sea_monster"},
    {"freeGems", "watch_ad_free_gems"},
    {"scratchTicketSlot", "scratch_ticket_slot"},
    {"scratchTicketNew", "scratch_ticket_new"},
    {"CoinToken", "watch_ad_coin_token"},
    {"PlyfoldToken", "watch_ad_plyfold_token"},
    {"RefreshEvent", "watch_ad_refresh_event"},
}};

constexpr std::array<std::pair<int32_t, const char*>, 4> kHabitatMilestones{{
    {3, "unlock_habitat_3"}, {6, "unlock_habitat_6"}, {9, "unlock_habitat_9"}, {12, "unlock_habitat_12"}}};

constexpr std::array<std::pair<int32_t, const char*>, 6> kCreateMilestones{{{10, "create_10_plyfold"},
                                                                            {20, "create_20_plyfold"},
                                                                            {30, "create_30_plyfold"},
                                                                            {40, "create_40_plyfold"},
                                                                            {50, "create_50_plyfold"},
                                                                            {60, "create_60_plyfold"}}};

// A key without a record and a record of 0 both mean not sent. records() goes straight through
// gameSave, so a save must exist by the time this is called.
bool Sent(const std::string& key) {
    const int32_t* count = AttributionManager::records().records.find(key);
    return count && *count != 0;
}

}  // namespace

AttributionEventRecordDataCollection& AttributionManager::records() {
    return GameSaveManager::Instance().gameSave->attributionEventRecordData;
}

void AttributionManager::OnCreated() {
    Singleton<AttributionManager>::OnCreated();
    StartSdk();
}

void AttributionManager::Teardown() { disposables_.Dispose(); }

// Does nothing when no SDK is installed. The settings come from a component on the same object or
// else from defaults, a local that has to live until config is filled.
void AttributionManager::StartSdk() {
    AttributionSdk* sdk = ServiceSdks::attribution();
    if (!sdk) return;
    AttributionSdkSettings defaults;
    const AttributionSdkSettings* settings = GetComponent<AttributionSdkSettings>();
    if (!settings) settings = &defaults;
    AttributionSdk::Config config;
    config.appToken = androidAppToken;
    config.environment =
        engine::Platform::IsDebugBuild() ? AttributionSdk::Environment::Sandbox : AttributionSdk::Environment::Production;
    // Derived from the level: true exactly when the chosen level is the suppress level.
    config.allowSuppressLogLevel = settings->logLevel == AttributionSdkSettings::SuppressLogLevel;
    config.logLevel = settings->logLevel;
    config.sendInBackground = settings->sendInBackground;
    config.eventBuffering = settings->eventBuffering;
    config.launchDeferredDeepLink = settings->launchDeferredDeeplink;
    sdk->Start(config);
}

// The send comes first and the count after it, since a count raised for a failed send would close
// a one-time milestone for good.
bool AttributionManager::LogAttributionEvent(const std::string& eventName) {
    if (!SorrelUtils::LogAttributionEvent(eventName)) return false;
    records().records[eventName] += 1;
    return true;
}

// Compares whole names, case included: freeGems gives watch_ad_free_gems, while FreeGems matches
// no row and gives an empty key, for which OnAdvertFinished sends nothing.
std::string AttributionManager::AdvertEventKey(const std::string& placementId) {
    for (const PlacementKey& entry : kAdvertKeys)
        if (placementId == entry.placement) return entry.key;
    return {};
}

void AttributionManager::OnAdvertFinished(const std::string& placementId, bool success) {
    if (!success) return;
    const std::string key = AdvertEventKey(placementId);
    if (!key.empty()) LogAttributionEvent(key);
}

template <class T, class P>
void AttributionManager::OneTime(const std::string& key, const engine::rx::Observable<T>& trigger, P predicate) {
    // A milestone already in the save gets no subscription. The handler tests again because the
    // subscription stays after the first send: one emission takes the count from 0 to 1, and the
    // next finds it sent.
    if (Sent(key)) return;
    engine::Ref<AttributionManager> self(this);
    disposables_.Add(trigger.Where(predicate).Subscribe([self, key](const T&) {
        if (self && !Sent(key)) self->LogAttributionEvent(key);
    }));
}

// Has no Sent test, so three matching emissions that reach the SDK raise the count by 3.
template <class T, class P>
void AttributionManager::Repeated(const std::string& key, const engine::rx::Observable<T>& trigger, P predicate) {
    engine::Ref<AttributionManager> self(this);
    disposables_.Add(trigger.Where(predicate).Subscribe([self, key](const T&) {
        if (self) self->LogAttributionEvent(key);
    }));
}

void AttributionManager::Initialize() { SubscribeAttributionEvents(); }

void AttributionManager::SubscribeAttributionEvents() {
    // Drops the earlier subscriptions, so that calling this again does not send a repeated event
    // twice per emission.
    disposables_.Clear();
    auto any = [](const auto&) { return true; };

    if (auto* tutorials = TutorialManager::Instance())
        OneTime("tutorial_completion", tutorials->OnAddTutorialFinishedDataAsObservable(),
                [](const std::string& checkpoint) { return checkpoint == "EvolveHabitat01"; });
    if (auto* quests = QuestManager::Instance())
        OneTime("first_mission_completion", quests->onQuestCompleted.AsObservable(), any);
    if (auto* shop = ShopManager::Instance()) {
        // The three purchase milestones judge each purchase on their own, so one buy of startpack1
        // can send its own key and, if its cost type is IAP, the first-purchase key as well.
        auto purchased = shop->onPackagePurchased.AsObservable();
        OneTime("make_first_iap_purchase", purchased, [](const std::string& id) {
            const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig[id];
            return package && package->costType == VirtualItemCostType::IAP;
        });
        OneTime("starter_package_purchased", purchased, [](const std::string& id) { return id == "startpack1"; });
        OneTime("advance_starter_package_purchased", purchased,
                [](const std::string& id) { return id == "advancestarterpack1"; });
    }
    if (auto* explorations = PlyfoldExplorationManager::Instance())
        OneTime("first_exploration_completion", explorations->OnExplorationRewardCollected.AsObservable(), any);

    auto added = PlyfoldHabitatManager::habitats().ObserveAdd();
    using HabitatAdded = std::decay_t<decltype(added)>;
    for (const auto& [index, key] : kHabitatMilestones) {
        const int32_t wanted = index;
        OneTime(key, HabitatAdded(added), [wanted](const auto& event) {
            // An event without a habitat or a known config is passed over. The index must match
            // exactly, so adding the habitat of index 6 sends unlock_habitat_6 and does not make
            // up for a missed 3.
            if (!event.value) return false;
            const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[event.value->configId];
            return config && config->index == wanted;
        });
    }

    if (auto* animals = PlyfoldAnimalManager::Instance()) {
        auto counts = animals->AnimalCountByTypeAsObservable(PlyfoldAnimalType::Normal);
        for (const auto& [count, key] : kCreateMilestones) {
            const int32_t wanted = count;
            // Tests the manager's present count with >=, not the emitted one: at 25 animals the
            // keys for 10 and 20 both pass and 30 does not. A count that jumps over a threshold,
            // or was past it before the wiring, is therefore caught at the next emission.
            OneTime(key, counts, [wanted](int32_t) {
                auto* manager = PlyfoldAnimalManager::Instance();
                return manager && manager->GetAnimalCountByType(PlyfoldAnimalType::Normal) >= wanted;
            });
        }
    }

    if (auto* gacha = GachaManager::Instance()) {
        auto pulled = gacha->onGachaPulled.AsObservable();
        Repeated("gold_gacha_rolled", pulled, [](const std::string& id) { return id == ShopManager::GEM_GACHA_PACKAGE_ID; });
        Repeated("silver_gacha_rolled", pulled, [](const std::string& id) { return id == "silverChest"; });
    }

    // Every advert watched to its reward counts for its placement's key.
    if (auto* videos = VideoRewardManager::Instance()) {
        engine::Ref<AttributionManager> self(this);
        // Not wired through Repeated, whose key is fixed, because here the key depends on the
        // placement in each emission.
        disposables_.Add(videos->OnRewardedVideoAdFinished.AsObservable().Subscribe(
            [self](const std::pair<std::string, VideoRewardManager::VideoRewardResult>& finished) {
                if (self)
                    self->OnAdvertFinished(finished.first,
                                           finished.second == VideoRewardManager::VideoRewardResult::Success);
            }));
    }
}

}  // namespace plyfold
