/*
 * Hooks a logger onto seven advert manager events, then adds buttons that preload, show and switch
 * the test ad units, plus one show button per Android placement. Every hook comes back as a
 * disposable kept in disposables, which ties its removal to the group.
 */
#include "debug/developer/DebugAd.h"

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "services/AdPlacementSettings.h"
#include "services/RewardedAdManager.h"

namespace plyfold::devtools {

namespace {

// Logs the event's name at each raise until the group goes (or the manager went first).
template <class Event>
engine::rx::Disposable LogEvent(RewardedAdManager* ads, Event RewardedAdManager::*event, std::string line) {
    // The handler accepts whatever arguments an event passes and drops them, so one template
    // serves events of different signatures.
    auto token = (ads->*event).Add([line](auto&&...) { engine::Log::Info(line); }, "DebugAd");
    // The reference is asked again at disposal: if the manager has gone by then, it gives null and
    // the removal is skipped.
    engine::Ref<RewardedAdManager> owner(ads);
    return engine::rx::Disposable([owner, event, token] {
        if (RewardedAdManager* alive = owner.get()) (alive->*event).Remove(token);
    });
}

}  // namespace

void DebugAd::Init() {
    RewardedAdManager* ads = RewardedAdManager::Instance();
    disposables.Add(LogEvent(ads, &RewardedAdManager::didPreload, "DidPreload"));
    disposables.Add(LogEvent(ads, &RewardedAdManager::didFailPreload, "DidFailPreload"));
    disposables.Add(LogEvent(ads, &RewardedAdManager::didStart, "DidStart"));
    disposables.Add(LogEvent(ads, &RewardedAdManager::didFailToStart, "DidFailToStart"));
    disposables.Add(LogEvent(ads, &RewardedAdManager::didStop, "DidStop"));
    disposables.Add(LogEvent(ads, &RewardedAdManager::didConfirmReward, "DidConfirmReward"));
    disposables.Add(LogEvent(ads, &RewardedAdManager::didFailReward, "DidFailReward"));

    // The placement id is read at the press, so an edited testPlacementId applies from the next
    // press on.
    AddMenuButton([this] { RewardedAdManager::Instance()->PreloadAd(testPlacementId, false); }, "Preload");
    AddMenuButton([this] { RewardedAdManager::Instance()->StartAd(testPlacementId); }, "Show");
    AddMenuButton([] {
        RewardedAdManager* manager = RewardedAdManager::Instance();
        manager->debugUseTestAdUnitId = !manager->debugUseTestAdUnitId;
    }, "use test adunit id");
    if (const AdPlacementSettings* settings = ads->placementSettingsAndroid.get()) {
        // Each button copies its placement name and so does not lean on the dictionary after Init.
        for (const auto& [placement, adUnit] : settings->PlacementIdAdUnitIdDict)
            AddMenuButton([placement] { RewardedAdManager::Instance()->StartAd(placement); }, placement);
    }
}

}  // namespace plyfold::devtools
