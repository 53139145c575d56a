// Prices paid with a video through the real start-up and the desktop's stand-in network, its
// settings read from the data folder: a watched advert doubles the offline earnings (paid through
// the video flow of the "offline" placement) and pays for the treasure ship; with loads failing
// the price is refused with its message and nothing is paid.
#include "StartupTestSupport.h"

#include "app/GlobalVar.h"
#include "economy/CurrencyManager.h"
#include "economy/FrameStats.h"
#include "economy/GameTimeManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/VirtualItemManager.h"
#include "screens/BackButtonHandler.h"
#include "screens/PopupView.h"
#include "engine/scene/World.h"
#include "services/RewardedAdManager.h"
#include "services/RewardedAdPlatform.h"
#include "services/desktop/DesktopAdvertPage.h"
#include "services/desktop/DesktopAdvertSettings.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

using namespace startup_tests;
using plyfold::RewardedAdManager;

namespace {

// Drives the game from start-up to playable with adverts that load, play or fail as a small JSON
// text says, then pays video prices and compares coins and messages. Start has to come first in a
// test: it writes the save and the settings, drops the old network factory and only then starts
// the game. Payments and collections are tasks that the tests follow by running frames until they
// complete. Prompts are answered by a callback set in SetUp, which fills the list the tests
// compare.
class RewardedAdverts : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Answered as nobody at the screen would, the messages of the message page written down.
        plyfold::PopupViewController::SetPromptAnswerer([this](const plyfold::PopupViewController::Prompt& p) {
            if (p.pageId == plyfold::PopupView::MSG_POPUP) messages.push_back(p.message);
            return plyfold::PopupViewController::PolicyAnswer(p);
        });
    }
    void TearDown() override {
        StartupTest::TearDown();
        // The factory is static and outlives the fixture, so it is emptied here as well as in
        // Start.
        plyfold::RewardedAdPlatform::SetFactory({});
    }

    // A played game whose stand-in network behaves as `settings` (JSON) says, up to playable.
    void Start(const std::string& settings) {
        WritePlayedSave(1);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before StartGame runs.
        std::ofstream(dataFolder() / plyfold::DesktopAdvertSettings::FileName) << settings;
        plyfold::RewardedAdPlatform::SetFactory({});  // the network of this run reads this data folder
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        RunFor(3);  // the income settles
    }
    static RewardedAdManager& Ads() { return *RewardedAdManager::Instance(); }
    // Looked up afresh at each call, because the page comes and goes with the advert; null while
    // none is up.
    static plyfold::DesktopAdvertPage* Page() { return engine::World::Current().FindObjectOfType<plyfold::DesktopAdvertPage>(); }
    static engine::BigInteger Coins() { return plyfold::CurrencyManager::Instance()->coin()->Value(); }
    // Gives the first COIN entry, or zero when there is none, so a check for more than zero also
    // catches a reward without coins.
    static engine::BigInteger CoinsOf(const std::vector<plyfold::Currency>& currencies) {
        for (const auto& c : currencies)
            if (c.type == "COIN") return c.value;
        return engine::BigInteger(0);
    }
    // The placement id travels in the cost's metadataId. The returned task moves on only while
    // frames run, so callers wait for IsCompleted before they read the result.
    static engine::Task<bool> PayWithVideo(const std::string& placement) {
        plyfold::VirtualItemCost cost;
        cost.virtualItemCostType = plyfold::VirtualItemCostType::Video;
        cost.metadataId = placement;
        return plyfold::VirtualItemManager::Instance()->SubtractCost(cost);
    }
    static void ReportAnHourAway() {
        // 3600 * 1000 is one hour in milliseconds.
        plyfold::GameTimeManager::Instance()->offlineTime.OnNext(plyfold::FrameStats(0, 0, 3600 * 1000));
    }

    // Holds only prompts of the message page, in the order they came; other prompts are answered
    // but not kept.
    std::vector<std::string> messages;
};

TEST_F(RewardedAdverts, AWatchedStandInAdvertDoublesTheOfflineEarnings) {
    Start(R"({"loadSeconds": 1, "watchSeconds": 3, "closeAfterRewardSeconds": 0.5})");
    ASSERT_TRUE(RunUntil([] { return Ads().IsPlacementAdReady("offline"); }, 10)) << "loaded at start";
    ReportAnHourAway();
    auto* powerups = plyfold::PowerupRewardManager::Instance();
    const engine::BigInteger plain = CoinsOf(powerups->GetPowerupRewardCurrencys("offline", false, 1));
    const engine::BigInteger doubled = CoinsOf(powerups->GetPowerupRewardCurrencys("offline", true, 1));
    ASSERT_GT(plain, engine::BigInteger(0));
    EXPECT_EQ(doubled, plain * engine::BigInteger(2));

    engine::Task<bool> paid = PayWithVideo("offline");
    ASSERT_TRUE(RunUntil([] { return Page() != nullptr; }, 5)) << "the stand-in advert stands over the game";
    Frame();
    EXPECT_TRUE(Ads().isAdShowing);
    // Cleared so that only what this key press logs can match below.
    log.Clear();
    plyfold::BackButtonHandler::Instance()->HandleBackButton();
    EXPECT_FALSE(log.Contains("[BackButtonHandler]")) << "the back key waits for the advert";
    // Two of the three seconds of watching: the price must still be open here.
    RunFor(2);
    EXPECT_FALSE(paid.IsCompleted()) << "paid only once watched to the end";
    ASSERT_TRUE(RunUntil([&] { return paid.IsCompleted(); }, 10));
    EXPECT_TRUE(paid.GetResult());
    // No frame runs after the task completes, so the page must already be gone when the price
    // reports success.
    EXPECT_EQ(Page(), nullptr);
    EXPECT_TRUE(messages.empty()) << "a watched advert shows no message: " << (messages.empty() ? std::string() : messages.front());

    // No frame runs between the two coin readings, so running income cannot mix in: the difference
    // is the doubled reward exactly.
    const engine::BigInteger before = Coins();
    powerups->CollectPowerupReward("offline", true, 1);
    EXPECT_EQ(Coins() - before, doubled);
    EXPECT_TRUE(RunUntil([] { return Ads().IsPlacementAdReady("offline"); }, 5)) << "the next advert is loaded";
}

TEST_F(RewardedAdverts, AWatchedStandInAdvertPaysTheTreasureShip) {
    Start(R"({"loadSeconds": 1, "watchSeconds": 2, "closeAfterRewardSeconds": 0.5})");
    // The ship's time has come: it sails into the world.
    plyfold::PowerupRewardManager::Instance()->DebugInstantCompleteTimer("treasureShip");
    auto* pickups = plyfold::PlyfoldPowerupRewardVisualController::Instance();
    // Where the ship is in the world's list of pickups, which others join meanwhile.
    auto ship = [pickups] {
        // The index is good only for the moment it is found; -1 means the ship is not in the list.
        for (size_t i = 0; i < pickups->InGameItemVisualDatas.Count(); ++i)
            if (pickups->InGameItemVisualDatas[i]->rewardId == "treasureShip") return static_cast<int>(i);
        return -1;
    };
    ASSERT_TRUE(RunUntil([&] { return ship() >= 0; }, 5));

    engine::Task<bool> paid = PayWithVideo("seaMonsterBonus");
    ASSERT_TRUE(RunUntil([&] { return paid.IsCompleted(); }, 15));
    ASSERT_TRUE(paid.GetResult());
    // Read after the video is paid, so that only the collection and income during it can raise the
    // balance.
    const engine::BigInteger before = Coins();
    engine::Task<bool> collected = pickups->OnClickPowerup(ship(), nullptr, false);
    ASSERT_TRUE(RunUntil([&] { return collected.IsCompleted(); }, 10));
    EXPECT_TRUE(collected.GetResult());
    // Frames run while the reward is collected and income may join it, so the test asks for more
    // coins, not an exact sum.
    EXPECT_GT(Coins(), before);
}

TEST_F(RewardedAdverts, WhenLoadsFailTheVideoPriceIsRefusedWithItsMessageAndNothingIsPaid) {
    Start(R"({"loads": "fail", "loadSeconds": 0.5})");
    EXPECT_FALSE(Ads().IsPlacementAdReady("offline"));
    ReportAnHourAway();
    const auto pending = plyfold::PowerupRewardManager::Instance()->GetPowerupRewardCurrencys("offline", false, 1);

    engine::Task<bool> paid = PayWithVideo("offline");
    bool pageSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        // Remembered over all frames: a page that opened and closed again would be missed by one
        // look at the end.
        pageSeen = pageSeen || Page() != nullptr;
        return paid.IsCompleted();
    }, 15));
    EXPECT_FALSE(paid.GetResult());
    EXPECT_FALSE(pageSeen);
    // Comparing whole lists demands exactly one message, so a repeated or an additional one fails
    // too.
    EXPECT_EQ(messages, std::vector<std::string>{plyfold::LocalizationManager::Localize("msg_ad_fail_failtopreload")});
    EXPECT_EQ(plyfold::PowerupRewardManager::Instance()->GetPowerupRewardCurrencys("offline", false, 1), pending)
        << "the offline earnings still wait";
}

TEST_F(RewardedAdverts, TheMainScenesAdvertManagerHasAnAdUnitForEveryPlacement) {
    // Loads that never answer stay pending, which lets the last loop still find them preloading
    // after the seconds Start has run.
    Start(R"({"loads": "never"})");
    using P = plyfold::GlobalVar::AdPlacementId;
    const plyfold::AdPlacementSettings* settings = Ads().placementSettings();
    ASSERT_NE(settings, nullptr);
    for (const std::string* placement : {&P::Test, &P::Offline, &P::ExplorationBonus, &P::ExplorationSpeedUp, &P::FreeGacha,
                                         &P::PaperCraneBonus, &P::SeaMonsterBonus, &P::FreeGems, &P::ScratchTicketSlot,
                                         &P::ScratchTicketNew, &P::CoinToken, &P::PlyfoldToken, &P::RefreshEvent})
        EXPECT_FALSE(settings->AdUnitIdOf(*placement).empty()) << *placement;
    // The six start-up loads reached the network.
    for (const char* placement : {"explorationBonus", "explorationSpeedUp", "freeGacha", "offline", "paperCraneBonus", "seaMonsterBonus"})
        EXPECT_TRUE(Ads().IsPreloading(placement)) << placement;
}

}  // namespace
