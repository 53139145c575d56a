/*
 * Presses developer menu commands by label and checks what they do to the real managers and the
 * save. Adding a group runs one frame, in which it registers its items; Commands then reads their
 * labels and Press calls the first matching action. Most tests take a value before the press and
 * compare it afterwards through the same singleton. The scientific text and canvas tests call the
 * code directly instead of pressing a command.
 */
#include "data/GameSaveManager.h"
#include "debug/developer/DebugAchievement.h"
#include "debug/developer/DebugButtons.h"
#include "debug/developer/DebugDailyReward.h"
#include "debug/developer/DebugGacha.h"
#include "debug/developer/DebugPowerup.h"
#include "debug/developer/DebugQuest.h"
#include "debug/developer/DebugSettings.h"
#include "debug/developer/DebugShop.h"
#include "debug/developer/DebugVirtualItem.h"
#include "debug/developer/DeveloperTypes.h"
#include "debug/developer/UIViewDebug.h"
#include "economy/CurrencyManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/ShopManager.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/BigInteger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ClassExtensions.h"
#include "ui/View.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

#include "CommandGroupTest.h"

#include <string>
#include <vector>

namespace {

using engine::BigInteger;
using plyfold::CurrencyManager;
using plyfold::GameSaveManager;
using namespace plyfold::devtools;

class CommandGroupsTest : public developer_test::CommandGroupTest {
protected:
    // Returned by value, so a balance taken before a press stays as it was.
    static BigInteger Balance(const std::string& key) { return CurrencyManager::Instance()->GetCurrency(key)->Value(); }
    static void SetBalance(const std::string& key, long long value) {
        CurrencyManager::Instance()->GetCurrency(key)->SetValue(BigInteger(value));
    }
};

TEST_F(CommandGroupsTest, PowerupCommandsCompleteTheirTimerByOperationName) {
    DeveloperTypes::Register();
    AddGroup<DebugPowerup>();
    EXPECT_EQ(Commands("Powerup"),
              (std::vector<std::string>{"WoodenBox", "GiftBox", "TreasureShip", "PhotoMission", "LuckyCat", "CameraMission"}));
    auto& powerups = *plyfold::PowerupRewardManager::Instance();
    // Not ready beforehand, so readiness after the press can only come from the command or the
    // frame after it. The label is "GiftBox" while the manager's id is "giftBox".
    ASSERT_FALSE(powerups.IsPowerupRewardReady("giftBox"));
    Press("GiftBox");
    Frame();
    EXPECT_TRUE(powerups.IsPowerupRewardReady("giftBox"));
    EXPECT_FALSE(powerups.IsPowerupRewardReady("photoMission")) << "only the named power-up";

    // An operation the controller lacks is no error and completes nothing.
    log.Clear();
    plyfold::ClassExtensions::CallMethod(*plyfold::PlyfoldPowerupRewardVisualController::Instance(), "GoldenBox");
    Frame();
    EXPECT_FALSE(log.Contains("", engine::LogLevel::Error));
    EXPECT_FALSE(powerups.IsPowerupRewardReady("photoMission"));
}

TEST_F(CommandGroupsTest, ShopCommandsBuyThroughTheRealPurchase) {
    AddGroup<DebugShop>();
    const auto commands = Commands("Shop");
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), "goldChestAd") << "one per package, in table order";
    // Set to a fixed amount so the result is exact: 100 less a price of 30 leaves 70. The coupons
    // are only checked to have grown.
    SetBalance("GEM", 100);
    const BigInteger coupons = Balance("ADCOUPON");
    Press("adcoupon_pack");
    Frames(3);
    EXPECT_EQ(Balance("GEM"), BigInteger(70)) << "the price is paid";
    EXPECT_GT(Balance("ADCOUPON"), coupons) << "the content is granted";
}

TEST_F(CommandGroupsTest, VirtualItemCommandsGrantOneRecordEach) {
    AddGroup<DebugVirtualItem>();
    const auto commands = Commands("VirtualItem");
    EXPECT_EQ(commands.size(), tables().virtualItemConfig.GetIds().size());
    // Measured as a difference, so the starting balance does not matter. The second press must add
    // to the first, 120 and then 240, and no frame is needed in between.
    const BigInteger gems = Balance("GEM");
    Press("gem_120");
    EXPECT_EQ(Balance("GEM") - gems, BigInteger(120));
    Press("gem_120");
    EXPECT_EQ(Balance("GEM") - gems, BigInteger(240));
}

TEST_F(CommandGroupsTest, AchievementCommandsCountTheEventsOfCountedConditions) {
    AddGroup<DebugAchievement>();
    // Of the shipped achievements only these measure a counted event; the others measure state.
    EXPECT_EQ(Commands("Achievement"), (std::vector<std::string>{"RewardBoxCount", "PlyfoldHeartCount", "HabitatEvoCount"}));
    // Gives -1 when there is no "Default" group of counters, so a missing group is not mistaken
    // for a count of zero. The keys inside carry the group's name as a prefix.
    auto counter = [](const std::string& key) {
        auto* counters = plyfold::UnlockConditionManager::unlockConditionRecord().records.find("Default");
        BigInteger value(-1);
        if (counters && *counters) (*counters)->TryGetValue(key, value);
        return value;
    };
    Press("RewardBoxCount");
    EXPECT_EQ(counter("Default_RewardBoxCount"), BigInteger(1));
    Press("RewardBoxCount");
    Press("HabitatEvoCount");
    // Two presses of one command and one of another must land in separate counters.
    EXPECT_EQ(counter("Default_RewardBoxCount"), BigInteger(2));
    EXPECT_EQ(counter("Default_HabitatEvoCount"), BigInteger(1));
}

TEST_F(CommandGroupsTest, SettingsCommandsSwitchAndSaveWithTheStateInTheLabel) {
    AddGroup<DebugSettings>();
    EXPECT_EQ(Commands("settings"), (std::vector<std::string>{"Add Animal\nAnim True", "Evolve Habitat\nAnim True"}));
    // The state is part of the label, so this label stops matching once the press has switched it;
    // the labels are read again below.
    Press("Evolve Habitat\nAnim True");
    EXPECT_FALSE(GameSaveManager::Instance().gameSave->commonSettingData.playEvolveHabitatAnimation);
    EXPECT_TRUE(GameSaveManager::Instance().gameSave->commonSettingData.playAddAnimalAnimation);
    EXPECT_EQ(Commands("settings")[1], "Evolve Habitat\nAnim False");
    // Saved: a fresh read of the files holds the switch.
    GameSaveManager::Instance().Load();
    // Reached through the manager again, so the check does not lean on the record held before
    // Load.
    EXPECT_FALSE(GameSaveManager::Instance().gameSave->commonSettingData.playEvolveHabitatAnimation);
}

TEST_F(CommandGroupsTest, ResetFreeMakesTheAdvertChestAvailableAgain) {
    AddGroup<DebugGacha>();
    auto& packages = GameSaveManager::Instance().gameSave->shopData.shopPackageData;
    // The record must be missing at first, so that finding it after the press shows the command
    // made it.
    ASSERT_EQ(packages.find(plyfold::ShopManager::AD_GACHA_PACKAGE_ID), nullptr);
    Press("Reset Free");
    auto* record = packages.find("goldChestAd");
    ASSERT_TRUE(record && *record) << "made when missing";
    EXPECT_EQ((*record)->id, "goldChestAd");
    (*record)->refreshTime = 12345;
    // The time was set by hand to a non-zero value, so the zero below has to come from this second
    // press.
    Press("Reset Free");
    EXPECT_EQ((*record)->refreshTime, 0);
}

TEST_F(CommandGroupsTest, CompleteQuestMovesTheDefaultChainOnWhetherOrNotItsGoalHolds) {
    auto* quests = plyfold::QuestManager::Instance();
    // The chains are set up before the active quests are read; those reads give the pointers that
    // the press is judged against.
    quests->Initialize();
    const plyfold::QuestConfig* first = quests->GetActiveQuest("default");
    ASSERT_NE(first, nullptr);
    // With the goal not reached, a move to another quest shows that the command does not depend on
    // it.
    ASSERT_FALSE(quests->IsQuestCompleted("default")) << "a new game has not reached the first goal";
    const plyfold::QuestConfig* firstAd = quests->GetActiveQuest("ad");
    AddGroup<DebugQuest>();
    Press("Complete Quest");
    EXPECT_NE(quests->GetActiveQuest("default"), first);
    EXPECT_EQ(quests->GetActiveQuest("ad"), firstAd) << "only the default chain";
}

TEST_F(CommandGroupsTest, DailyRewardGroupHoldsNoCommand) {
    AddGroup<DebugDailyReward>();
    EXPECT_TRUE(menu().originalMenuItems.empty());
    // Not even an empty submenu may be left behind.
    EXPECT_TRUE(menu().submenus.empty());
}

TEST_F(CommandGroupsTest, ScientificTextOfTheBigScaleTest) {
    struct Case {
        long long value;
        const char* text;
    };
    // At most three decimals are kept, trailing zeros are dropped and the exponent has a sign and
    // three digits. 123456 is 1.23456 times ten to the fifth and rounds to 1.235. 99996 is 9.9996
    // times ten to the fourth, which rounds up to 10 and so must carry into the exponent, giving
    // 1E+005.
    const Case cases[] = {{0, "0E+000"}, {7, "7E+000"}, {1200, "1.2E+003"}, {123456, "1.235E+005"}, {99996, "1E+005"},
                          {-1500, "-1.5E+003"}};
    for (const Case& c : cases) EXPECT_EQ(DebugButtons::ScientificText(BigInteger(c.value)), c.text) << c.value;
}

TEST_F(CommandGroupsTest, CanvasSwitchRestoresExactlyTheCanvasesItTurnedOff) {
    auto* on = engine::GameObject::Create("On")->AddComponent<engine::Canvas>();
    auto* off = engine::GameObject::Create("Off")->AddComponent<engine::Canvas>();
    // Turned off before the first toggle, so the group has to tell it from the canvas it switches
    // off itself. Simply enabling everything on the second toggle would fail the last check.
    off->set_enabled(false);
    auto* group = AddGroup<UIViewDebug>();
    group->ToggleAllCanvases();
    EXPECT_FALSE(on->enabled());
    EXPECT_FALSE(off->enabled());
    group->ToggleAllCanvases();
    EXPECT_TRUE(on->enabled());
    EXPECT_FALSE(off->enabled()) << "a canvas that was off stays off";
}

TEST_F(CommandGroupsTest, ViewCommandsSwitchTheLayerAlphaAndShowIt) {
    // The views are built before the group is added, because AddGroup runs the frame in which the
    // group registers its commands.
    auto* views = engine::GameObject::Create("Views");
    views->AddComponent<plyfold::ViewManager>();
    auto* layer = engine::GameObject::Create("HudView");
    layer->transform().SetParent(&views->transform(), false);
    layer->AddComponent<engine::CanvasGroup>()->set_alpha(1.f);
    layer->AddComponent<plyfold::View>();
    AddGroup<UIViewDebug>();
    const auto commands = Commands("UI");
    ASSERT_EQ(commands, (std::vector<std::string>{"HudView 1", "Disabled All Canvas"}));
    Press("HudView 1");
    EXPECT_EQ(layer->GetComponent<engine::CanvasGroup>()->alpha(), 0.f);
    // Read from the menu again, as the earlier list is a copy with the old label. The next press
    // needs the new one, "HudView 0".
    EXPECT_EQ(Commands("UI")[0], "HudView 0");
    Press("HudView 0");
    EXPECT_EQ(layer->GetComponent<engine::CanvasGroup>()->alpha(), 1.f);
}

}  // namespace
