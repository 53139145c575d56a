// A main scene loaded again: the HUD controller of the first is destroyed with it, nothing it
// subscribed to in the save, the wallet or the managers that outlive it calls back into it, and
// the new HUD follows the balances.
#include "app/startup/StartupTestSupport.h"

#include "economy/CurrencyManager.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

using namespace startup_tests;

namespace {

using HudReload = StartupTest;

plyfold::MainViewController* Hud() {
    auto* views = plyfold::ViewManager::Exists() ? plyfold::ViewManager::Instance() : nullptr;
    return views ? views->GetMainViewController() : nullptr;
}

TEST_F(HudReload, TheFirstControllerLeavesNothingSubscribedAndTheSecondFollowsTheBalances) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    engine::Ref<plyfold::MainViewController> first(Hud());
    ASSERT_TRUE(first);
    auto& save = *plyfold::GameSaveManager::Instance().gameSave;
    auto coin = save.currency.at("COIN");
    auto& finished = save.tutorialData.finished;
    // Balances in the save outlive the scene; the gold-chest tickets are watched by the HUD alone.
    auto tickets = plyfold::CurrencyManager::Instance()->GetCurrency("ticket_goldChest");
    const auto ticketWatchers = tickets->ObserverCount();
    ASSERT_GT(ticketWatchers, 0u);

    plyfold::SceneLoadingManager::Instance()->LoadScene("MainScene");
    ASSERT_TRUE(RunUntil([] { return plyfold::SceneLoadingManager::sceneLoaded && !plyfold::SceneLoadingManager::sceneUnloading && Playable(); }));
    EXPECT_FALSE(first) << "the first HUD went with its scene";
    auto* second = Hud();
    ASSERT_NE(second, nullptr);

    // As many watchers as one HUD needs, not two.
    EXPECT_EQ(tickets->ObserverCount(), ticketWatchers);
    EXPECT_EQ(save.currency.at("ticket_goldChest").get(), tickets.get());
    // What the first controller listened to now reaches only the second.
    coin->SetValue(engine::BigInteger(2500000));
    finished.Add("SpawnAnimal02");
    Frames(90);
    EXPECT_EQ(second->GetMainPagePanel()->CoinValueText()->text(), "2.5b");
}

}  // namespace
