// The advert gateway over a scripted network: one advert per placement, loads refused while one
// runs or waits, shows on request or on arrival, the next load a frame after a close, the test
// placement, the player's consent in every request, and every network callback handled on the
// main thread in the frame after it came.
#include "services/RewardedAdManager.h"

#include "engine/platform/Platform.h"
#include "services/PrivacyAPI.h"
#include "support/EngineFixture.h"
#include "support/FakeAdvertNetwork.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

using plyfold::RewardedAdManager;
using testing_support::FakeAdvertNetwork;
using testing_support::FakeRewardedAd;

namespace {

class AdManager : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousData_ = engine::Platform::PersistentDataPath();
        // The consent answers are read from the data folder, so each test gets an empty one of its
        // own.
        engine::Platform::SetPersistentDataPath(data_.path());
        ads = network.Manager();
        // All the handlers write into one list, so a test can check the order across different
        // events and not just how often each came.
        ads->didPreload.Add([this](plyfold::IRewardedAd*, const RewardedAdManager::AdEventArgs& a) { events.push_back("preload " + a.PlacementId); });
        ads->didStart.Add([this](plyfold::IRewardedAd*, const RewardedAdManager::AdEventArgs& a) { events.push_back("start " + a.PlacementId); });
        ads->didStop.Add([this](plyfold::IRewardedAd*, const RewardedAdManager::AdEventArgs& a) { events.push_back("stop " + a.PlacementId); });
        ads->didConfirmReward.Add([this](plyfold::IRewardedAd*, const RewardedAdManager::AdEventArgs& a) { events.push_back("reward " + a.PlacementId); });
        ads->didFailPreload.Add([this](plyfold::IRewardedAd*, const RewardedAdManager::AdErrorArgs& a) {
            events.push_back("failPreload " + a.PlacementId + " " + std::to_string(a.Code) + " " + a.Message);
        });
        ads->didFailToStart.Add([this](plyfold::IRewardedAd*, const RewardedAdManager::AdErrorArgs& a) {
            events.push_back("failStart " + a.PlacementId + " " + std::to_string(a.Code));
        });
    }
    void TearDown() override {
        // The reachability check is static and would outlast the test; an empty function takes
        // away whatever a test has put in.
        RewardedAdManager::SetReachability({});
        EngineTest::TearDown();
        engine::Platform::SetPersistentDataPath(previousData_);
        // Comes after the path is put back, so that consent given in a test is forgotten.
        plyfold::PrivacyAPI::Reload();
    }
    // Gives the placement's latest advert. The fake stays readable after the manager has destroyed
    // it, which is why tests can still ask for its destroyed flag.
    FakeRewardedAd* Ad(const std::string& placement) const { return network.AdOf(placement); }
    // Loads the placement's advert to the end.
    void LoadToTheEnd(const std::string& placement) {
        ads->PreloadAd(placement);
        Ad(placement)->CompleteLoad();
        Frame();
    }

    FakeAdvertNetwork network;
    RewardedAdManager* ads = nullptr;
    std::vector<std::string> events;

private:
    testing_support::TempDir data_;
    std::filesystem::path previousData_;
};

TEST_F(AdManager, ASecondLoadOfAPlacementIsRefusedWhileItLoadsAndOnceItIsLoaded) {
    ads->PreloadAd("offline");
    ads->PreloadAd("offline");
    // The refusal is logged and no second advert is created, whether the first is still loading,
    // as here, or already loaded, as further down.
    EXPECT_EQ(log.Count("[AdManager] Already preloading offline"), 1u);
    EXPECT_EQ(network.sdk->created.size(), 1u);
    EXPECT_FALSE(ads->IsPlacementAdReady("offline"));

    Ad("offline")->CompleteLoad();
    EXPECT_FALSE(ads->IsPlacementAdReady("offline")) << "the network's callback waits for the main thread's next frame";
    Frame();
    EXPECT_TRUE(ads->IsPlacementAdReady("offline"));
    ads->PreloadAd("offline");
    EXPECT_EQ(log.Count("[AdManager] Already preloading offline"), 2u);
    EXPECT_EQ(network.sdk->created.size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"preload offline"});
}

TEST_F(AdManager, AStartWhileTheAdvertLoadsAsksForNothingAndTheAdvertWaitsWhenItArrives) {
    ads->PreloadAd("freeGacha");
    // The load was begun by PreloadAd, and this start does not turn it into one that shows on
    // arrival. The advert is merely ready afterwards and needs another start.
    ads->StartAd("freeGacha");
    EXPECT_EQ(network.sdk->created.size(), 1u);
    Ad("freeGacha")->CompleteLoad();
    Frame();
    EXPECT_TRUE(ads->IsPlacementAdReady("freeGacha"));
    EXPECT_EQ(Ad("freeGacha")->shows, 0) << "the running load was not asked to show";
}

TEST_F(AdManager, AStartOfAnUnloadedPlacementLoadsItAndShowsItOnArrival) {
    // Nothing is loaded or loading here, so StartAd begins the load itself and remembers to show
    // the advert as soon as it arrives.
    ads->StartAd("explorationBonus");
    ASSERT_NE(Ad("explorationBonus"), nullptr);
    EXPECT_EQ(Ad("explorationBonus")->loads, 1);
    Ad("explorationBonus")->CompleteLoad();
    Frame();
    EXPECT_EQ(Ad("explorationBonus")->shows, 1);
}

TEST_F(AdManager, AWatchedAdvertIsUsedUpAndTheNextOneLoadsTheFrameAfterItCloses) {
    LoadToTheEnd("offline");
    // The pointer is kept because Ad returns the newer advert once the next load has begun, and
    // the checks below are about this one.
    FakeRewardedAd* first = Ad("offline");
    ads->StartAd("offline");
    EXPECT_EQ(first->shows, 1);
    first->Open();
    Frame();
    EXPECT_TRUE(ads->isAdShowing);
    EXPECT_FALSE(ads->IsPlacementAdReady("offline")) << "an open advert is no longer waiting";
    // The reward and the close are handed in before the same frame. They are handled in the order
    // they came, so the list has the reward before the stop.
    first->Reward();
    first->Close();
    Frame();
    EXPECT_FALSE(ads->isAdShowing);
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(network.sdk->created.size(), 1u) << "the next load waits for the next frame";
    // The first frame handled the close and only asked for the next load; this one carries it out,
    // which brings the number of adverts to two.
    Frame();
    ASSERT_EQ(network.sdk->created.size(), 2u);
    Ad("offline")->CompleteLoad();
    Frame();
    EXPECT_TRUE(ads->IsPlacementAdReady("offline")) << "ready again without anybody asking";
    EXPECT_EQ(events, (std::vector<std::string>{"preload offline", "start offline", "reward offline", "stop offline", "preload offline"}));
}

TEST_F(AdManager, WithoutAConnectionNothingLoadsAfterAClose) {
    LoadToTheEnd("offline");
    ads->StartAd("offline");
    Ad("offline")->Open();
    Ad("offline")->Close();
    // The connection goes after the close was handed in but before any frame has handled it, so
    // the manager must see the new state when it comes to reload.
    RewardedAdManager::SetReachability([] { return false; });
    // With a connection, the second of these frames would already have created another advert.
    Frames(3);
    EXPECT_EQ(network.sdk->created.size(), 1u);
    EXPECT_FALSE(ads->IsPlacementAdReady("offline"));
}

TEST_F(AdManager, FailuresAreReportedWithTheNetworksCodeAndNotRetried) {
    ads->PreloadAd("freeGacha");
    FakeRewardedAd* failing = Ad("freeGacha");
    // A failed load destroys the advert and frees the placement, so a later call could load it
    // again, but the manager does not do so by itself.
    failing->FailLoad(3, "No fill.");
    Frame();
    EXPECT_TRUE(failing->destroyed);
    EXPECT_FALSE(ads->IsPreloading("freeGacha"));
    Frames(3);
    EXPECT_EQ(network.sdk->created.size(), 1u) << "no new load by itself";

    LoadToTheEnd("offline");
    ads->StartAd("offline");
    // A failed show is treated differently from a close: the advert is destroyed, but no new load
    // follows.
    Ad("offline")->FailShow(1, "Show failed.");
    Frame();
    EXPECT_TRUE(Ad("offline")->destroyed);
    EXPECT_FALSE(ads->isAdShowing);
    Frames(3);
    // The two adverts are the failed one and the one for "offline"; a third would be a retry.
    EXPECT_EQ(network.sdk->created.size(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"failPreload freeGacha 3 No fill.", "preload offline", "failStart offline 1"}));
}

TEST_F(AdManager, ASecondLoadedCallbackOfOneAdvertIsDiscardedAsADuplicate) {
    LoadToTheEnd("offline");
    // The same advert reports itself loaded a second time. The manager logs an error and gives up
    // the advert that was ready, so the placement is empty afterwards and no second preload event
    // is raised.
    Ad("offline")->CompleteLoad();
    Frame();
    EXPECT_TRUE(log.Contains("[AdManager] Duplicate preload :offline", engine::LogLevel::Error));
    EXPECT_FALSE(ads->IsPlacementAdReady("offline"));
    EXPECT_TRUE(Ad("offline")->destroyed);
    EXPECT_EQ(events, std::vector<std::string>{"preload offline"});
}

TEST_F(AdManager, InTestModeEveryPlacementIsServedByTheTestPlacement) {
    ads->debugUseTestAdUnitId = true;
    ads->PreloadAd("offline");
    // Both names lead to the test placement, which is already loading, so this second call is
    // refused like any repeated load.
    ads->PreloadAd("freeGacha");
    ASSERT_EQ(network.sdk->created.size(), 1u) << "one load, of the test placement";
    EXPECT_EQ(network.sdk->created[0]->adUnitId(), FakeAdvertNetwork::UnitOf("test"));
    network.sdk->created[0]->CompleteLoad();
    Frame();
    // The last placement was never asked for at all, yet it is ready, because in test mode they
    // share one advert.
    for (const char* placement : {"offline", "freeGacha", "seaMonsterBonus"}) EXPECT_TRUE(ads->IsPlacementAdReady(placement)) << placement;
    EXPECT_EQ(events, std::vector<std::string>{"preload offline"}) << "the events keep the caller's placement";
}

TEST_F(AdManager, StopAdDestroysThePlacementsAdvertAndDoesNothingWithoutOne) {
    // The flag is raised by hand as a marker. StopAd lowers it only when the placement has an
    // advert, so here it must stay up.
    ads->isAdShowing = true;
    ads->StopAd("offline");
    EXPECT_TRUE(ads->isAdShowing) << "no advert, no change";

    LoadToTheEnd("offline");
    ads->StopAd("offline");
    EXPECT_TRUE(Ad("offline")->destroyed);
    EXPECT_FALSE(ads->IsPlacementAdReady("offline"));
    EXPECT_FALSE(ads->isAdShowing);
    // The entry is removed as well as the advert, so the placement can be loaded again from the
    // start.
    EXPECT_EQ(ads->AdvertCount(), 0u);
}

TEST_F(AdManager, ARequestIsPersonalisedUnlessThePlayerSaidNoToPersonalisedAdverts) {
    using State = plyfold::PrivacyAPI::ConsentState;
    struct Case {
        State consent;
        bool nonPersonalized;
    };
    const Case cases[] = {{State::Unknown, false}, {State::Yes, false}, {State::No, true}};
    for (const Case& c : cases) {
        plyfold::PrivacyAPI::SetConsentState(plyfold::PrivacyAPI::AdsKey, c.consent);
        // The advert of the previous round has to go first, otherwise the load would be refused
        // and the old request would be checked again. In the first round there is none and the
        // call does nothing.
        ads->StopAd("offline");
        ads->PreloadAd("offline");
        EXPECT_EQ(Ad("offline")->request.nonPersonalized, c.nonPersonalized) << engine::Enum::GetName(c.consent);
    }
}

TEST_F(AdManager, ACallbackFromTheNetworksOwnThreadIsHandledOnTheMainThread) {
    ads->PreloadAd("offline");
    // The advert is looked up on the test's thread, when the capture is made; only the callback
    // itself runs on the other one.
    std::thread network_thread([ad = Ad("offline")] { ad->CompleteLoad(); });
    // After the join the callback has surely come, so if the placement is not ready yet, that is
    // because no frame has handled it.
    network_thread.join();
    EXPECT_FALSE(ads->IsPlacementAdReady("offline"));
    Frame();
    EXPECT_TRUE(ads->IsPlacementAdReady("offline"));
    EXPECT_EQ(events, std::vector<std::string>{"preload offline"});
}

TEST_F(AdManager, APlacementWithoutAnAdUnitNeverLoads) {
    // Without an ad unit id there is nothing to request, so neither a preload nor a start creates
    // an advert.
    ads->placementSettingsAndroid->PlacementIdAdUnitIdDict.Remove("freeGems");
    ads->PreloadAd("freeGems");
    ads->StartAd("freeGems");
    EXPECT_TRUE(network.sdk->created.empty());
    EXPECT_FALSE(ads->IsPlacementAdReady("freeGems"));
}

TEST_F(AdManager, TheAdvertsGoWithTheManagerAndALateCallbackFindsNothing) {
    ads->PreloadAd("offline");
    // The pointer is fetched beforehand, because the manager is about to be destroyed while its
    // load is still running.
    FakeRewardedAd* loading = Ad("offline");
    engine::Destroy(ads->gameObject());
    Frame();
    EXPECT_TRUE(loading->destroyed);
    loading->CompleteLoad();  // a network that answers all the same
    // The late callback is handled in this frame, when the manager is gone. Getting through it
    // without a crash is the whole check.
    Frame();
    SUCCEED();
}

}  // namespace
