/*
 * Runs the debug commands for currency stress, adverts, animals, explorations, tutorials and save
 * sharing against the game's own managers. Each test adds one command group, presses commands by
 * label and reads the effect from the manager concerned, from the log or from a subject it
 * subscribed to. Data the commands work on, such as tutorial lists or explorations, is put into
 * the managers before the group is added. The save test needs no group and calls ShareSave
 * directly.
 */
#include "animals/PlyfoldAnimalManager.h"
#include "data/GameSaveManager.h"
#include "debug/developer/DebugAd.h"
#include "debug/developer/DebugCloudSave.h"
#include "debug/developer/DebugExploration.h"
#include "debug/developer/DebugPlyfold.h"
#include "debug/developer/DebugScripts.h"
#include "debug/developer/DebugTutorial.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "engine/core/BigInteger.h"
#include "engine/scene/GameObject.h"
#include "services/RewardedAdManager.h"
#include "support/TutorialsRegistered.h"
#include "tutorial/TutorialManager.h"
#include "world/ExplorationData.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/PlyfoldExplorationManager.h"

#include "CommandGroupTest.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::BigInteger;
using plyfold::CurrencyManager;
using plyfold::GameSaveManager;
using namespace plyfold::devtools;

class GameCommandsTest : public developer_test::CommandGroupTest {
protected:
    static BigInteger Coins() { return CurrencyManager::Instance()->coin()->Value(); }
    // Replaces the balance instead of adding to it, so a test can count on an exact starting
    // amount.
    static void SetCoins(long long value) { CurrencyManager::Instance()->coin()->SetValue(BigInteger(value)); }
};

TEST_F(GameCommandsTest, StressSwitchesFirstEarnATenthThenSpendANinthEachFrame) {
    auto* group = AddGroup<DebugScripts>();
    SetCoins(900);
    group->b = true;
    group->c = true;
    Frame();
    EXPECT_EQ(Coins(), BigInteger(880)) << "900 + 90, then 990 - 110";
    group->b = false;
    Frame();
    // 880 / 9 is 97.8 and the fraction is dropped, since the balance is a whole number.
    EXPECT_EQ(Coins(), BigInteger(783)) << "880 - 97 (a ninth, truncated)";
    group->c = false;
    Frame();
    EXPECT_EQ(Coins(), BigInteger(783));

    // The two switch commands carry the same label and each toggles its own flag.
    Press("currency add subtract test");
    EXPECT_TRUE(group->b);
    EXPECT_FALSE(group->c);
    group->b = false;
}

TEST_F(GameCommandsTest, NegativeCurrencyTestEndsAtTheGrantLessThePayment) {
    AddGroup<DebugScripts>();
    SetCoins(123);
    log.Clear();
    Press("negative currency test");
    // The grant is 10^15 and the payment 10^14, which leaves 9 * 10^14. The 123 set above does not
    // appear in the result, so the grant replaces the balance instead of adding to it.
    const BigInteger expected = BigInteger::Pow(10, 15) - BigInteger::Pow(10, 14);
    EXPECT_EQ(Coins(), expected);
    EXPECT_TRUE(log.Contains(expected.ToString()));
    Press("send normal");
    // This command adds to what is there: 9 * 10^14 + 9 * 10^13 = 9.9 * 10^14.
    EXPECT_EQ(Coins(), expected + BigInteger::Pow(10, 13) * 9);
}

TEST_F(GameCommandsTest, AdvertEventsAreLoggedUntilTheGroupGoes) {
    auto* group = AddGroup<DebugAd>();
    auto* ads = plyfold::RewardedAdManager::Instance();
    EXPECT_EQ(Commands("ad").front(), "Preload");
    log.Clear();
    ads->didPreload.Raise(nullptr, plyfold::RewardedAdEventArgs{});
    ads->didConfirmReward.Raise(nullptr, plyfold::RewardedAdEventArgs{});
    // A count of exactly one also shows that a handler is not subscribed twice.
    EXPECT_EQ(log.Count("DidPreload"), 1u);
    EXPECT_EQ(log.Count("DidConfirmReward"), 1u);

    Press("use test adunit id");
    EXPECT_TRUE(ads->debugUseTestAdUnitId);

    engine::DestroyImmediate(group->gameObject());
    // Clearing the log after the group is destroyed makes sure that a DidPreload found below could
    // come only from the new event.
    log.Clear();
    ads->didPreload.Raise(nullptr, plyfold::RewardedAdEventArgs{});
    EXPECT_FALSE(log.Contains("DidPreload")) << "the handlers went with the group";
}

TEST_F(GameCommandsTest, PurchaseAddsAnimalsWithoutPriceAndGachaCards) {
    AddGroup<DebugPlyfold>();
    auto* animals = plyfold::PlyfoldAnimalManager::Instance();
    const BigInteger coins = Coins();
    // Taken before the press, as the save may already hold foxes.
    const int foxes = animals->GetAnimalCountById("fox");
    Press("Purchase fox");
    EXPECT_EQ(animals->GetAnimalCountById("fox"), foxes + 1);
    EXPECT_EQ(Coins(), coins) << "nothing paid";

    // Cards are kept as a currency of their own for each animal, so they are read from the wallet
    // and not from the animal manager.
    auto cards = [](const char* id) {
        return CurrencyManager::Instance()->GetCurrency(plyfold::CurrencyKeys::GetCardCurrencyKeys(id))->Value();
    };
    Press("Purchase tiger");
    // Buying a tiger gives ten cards, where buying a fox raised the animal count.
    EXPECT_EQ(cards("tiger"), BigInteger(10));
    Press("All gacha 99999");
    // The grant is added to the ten cards already held: 10 + 99999 = 100009. The panda started
    // with none and gets just the 99999.
    EXPECT_EQ(cards("tiger"), BigInteger(100009));
    EXPECT_EQ(cards("panda"), BigInteger(99999));
    EXPECT_EQ(cards("fox"), BigInteger(0)) << "only gacha animals";
}

TEST_F(GameCommandsTest, FinishAllSetsEveryRunningExplorationToTheEarliestStart) {
    // This is a reference into the live save, so the entries set below are the ones the command
    // finds.
    auto& explorations = GameSaveManager::Instance().gameSave->explorationData.explorationData;
    auto running = std::make_shared<plyfold::ExplorationData>();
    running->state = plyfold::ExplorationState::Exploring;
    running->startTime = engine::DateTime::UtcNow();
    auto idle = std::make_shared<plyfold::ExplorationData>();
    idle->startTime = engine::DateTime::UtcNow();
    explorations.Set("area_running", running);
    explorations.Set("area_idle", idle);
    AddGroup<DebugExploration>();
    int updates = 0;
    plyfold::PlyfoldExplorationManager::Instance()->OnExplorationDataUpdated.Subscribe(
        [&](const std::shared_ptr<plyfold::ExplorationData>& data) { updates += data == running; });
    Press("Finish All");
    // The earliest possible start makes the elapsed time as long as it can be, whatever the
    // exploration's duration.
    EXPECT_EQ(running->startTime, engine::DateTime::MinValue);
    EXPECT_NE(idle->startTime, engine::DateTime::MinValue) << "an idle area is left alone";
    EXPECT_EQ(updates, 1);

    Press("Unlock \nCollectable False");
    EXPECT_TRUE(plyfold::PlyfoldCollectableManager::Instance()->DebugUnlockCollectable);
    // The label carries the current state, so after the press the same command is found under a
    // new text.
    EXPECT_EQ(Commands("explore\ncollection")[1], "Unlock \nCollectable True");
}

TEST_F(GameCommandsTest, TutorialCommandsRunAndCompleteCheckpoints) {
    auto* tutorials = plyfold::TutorialManager::Instance();
    tutorials->tutorials = {testing_support::UnpassableTutorial(plyfold::TutorialCheckpoint::Introduction)};
    tutorials->dynamicTutorials = {testing_support::UnpassableTutorial(plyfold::TutorialCheckpoint::Dynamic_Exploration)};
    // The lists are replaced directly, so the lookup by checkpoint has to be filled by hand to
    // match. Only the ordinary tutorials are entered.
    for (const auto& tutorial : tutorials->tutorials) tutorials->tutorialLookup[tutorial->checkpoint] = tutorial;
    AddGroup<DebugTutorial>();
    // Both lists yield Run commands, while Complete is offered for the ordinary tutorial and not
    // for the dynamic one.
    EXPECT_EQ(Commands("Tutorial"), (std::vector<std::string>{"Run\nIntroduction", "Run\nDynamic_Exploration",
                                                             "Complete\nIntroduction", "Cancel Running Tutorial"}));
    std::vector<plyfold::TutorialCheckpoint> completed;
    tutorials->tutorialCompletionSubject.Subscribe([&](plyfold::TutorialCheckpoint c) { completed.push_back(c); });
    // A run asked for while another runs ends that one first, for good.
    auto running = testing_support::UnpassableTutorial(plyfold::TutorialCheckpoint::Introduction);
    running->RestartOnCancel = true;
    tutorials->RunningTutorial = running;
    // Sets up the state of a tutorial in progress without starting it, so the next press has
    // something to cancel.
    tutorials->SetRunning(true);
    Press("Run\nDynamic_Exploration");
    EXPECT_FALSE(running->RestartOnCancel) << "cancelled, not to be restarted";
    Frames(5);
    // The chosen tutorial has no steps, so its run completes it at once.
    EXPECT_EQ(completed, (std::vector<plyfold::TutorialCheckpoint>{plyfold::TutorialCheckpoint::Dynamic_Exploration}));

    // Drops the completion recorded by the run, so the next check sees that of the Complete
    // command alone.
    completed.clear();
    Press("Complete\nIntroduction");
    EXPECT_EQ(completed, (std::vector<plyfold::TutorialCheckpoint>{plyfold::TutorialCheckpoint::Introduction}));
}

TEST_F(GameCommandsTest, ShareSaveHandsOverTheEncryptedBackupOnly) {
    CurrencyManager::Instance()->coin()->SetValue(BigInteger(424242));
    // Saving first puts the distinctive amount into the save; without it the search for 424242
    // below would prove nothing.
    GameSaveManager::Instance().Save();
    log.Clear();
    DebugCloudSave::ShareSave();
    const std::string backup = GameSaveManager::Instance().saveFileHandler.saveFilePath() + "BackupSave.sav";
    std::ifstream in(backup, std::ios::binary);
    ASSERT_TRUE(in) << "the backup was written to be shared";
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. The file is read in binary so that its bytes arrive unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("424242"), std::string::npos) << "the shared file is not the plain save";
    EXPECT_FALSE(log.Contains("424242")) << "nothing of the save is logged";
    EXPECT_TRUE(log.Contains("Share result: "));

    // Shared again with nothing new: the same backup goes.
    log.Clear();
    // The save has not changed since the first call, and sharing must still reach a result.
    DebugCloudSave::ShareSave();
    EXPECT_TRUE(log.Contains("Share result: "));
}

}  // namespace
