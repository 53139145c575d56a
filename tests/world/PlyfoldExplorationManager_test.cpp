/*
 * Plays whole exploration rounds against small JSON tables and checks what the manager leaves
 * behind in the save, the wallet, the events and the analytics. A round starts with an area, a
 * tier and a list of animals, runs down as frames advance the clock, may be shortened by
 * speed-ups, and ends when its reward is collected. Two kinds of saved state carry it: one record
 * per area, and on each animal a count of explorations it is away on. The manager reads tables and
 * saved records at its first use, so a test must put both in place before it first calls
 * explorations().
 */
#include "economy/ProgressionTestSupport.h"

#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "economy/DeviceTimeManager.h"
#include "economy/GachaManager.h"
#include "economy/config/GachaConfig.h"
#include "economy/config/GachaOutcomeContent.h"
#include "economy/config/GachaPullConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/DateTimeExtensions.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/config/ExplorationAnimalLevelTableConfig.h"
#include "support/TutorialsRegistered.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::BigInteger;
using engine::TimeSpan;
using plyfold::ExplorationData;
using plyfold::ExplorationState;
using plyfold::PlyfoldAnimalInstanceData;
using plyfold::PlyfoldExplorationManager;
using plyfold::VirtualItem;
using InstanceList = std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>;

namespace {

// The forest is open to every animal; the lake takes birds of the Normal kind only and opens at
// 100 coins. The forest's first tier lasts 2 h 30.5 s (a
// half second, so that the frame steps below add up exactly).
constexpr const char* kAreas = R"(
  {"name":"forest","id":"forest","filter":{"type":"None","groupId":""},"coinMultiplier":2,"heartMultiplier":3,
   "lootGachaId":"forest_loot","unlockId":"","speedUpInterval":600},
  {"name":"lake","id":"lake","filter":{"type":"Normal","groupId":"birds"},"coinMultiplier":1,"heartMultiplier":1,
   "lootGachaId":"forest_loot","unlockId":"coins_100","speedUpInterval":600})";

// A start names a tier, not an option id, and the animal list must fill the option's slots
// exactly. Tier 2 of the forest stands twice: forest_t2 needs coins_100 and three animals, while
// its twin forest_t2b is open from the start and takes one. The preselection test depends on that
// pair and on forest_t2 coming first.
constexpr const char* kOptions = R"(
  {"name":"forest_t1","id":"forest_t1","tier":1,"slot":2,"duration":7230.5,"currencyMultiplier":10,
   "lootMultiplier":1,"exp":50,"areaId":"forest","unlockId":""},
  {"name":"forest_t2","id":"forest_t2","tier":2,"slot":3,"duration":3600,"currencyMultiplier":20,
   "lootMultiplier":2,"exp":120,"areaId":"forest","unlockId":"coins_100"},
  {"name":"forest_t2b","id":"forest_t2b","tier":2,"slot":1,"duration":60,"currencyMultiplier":1,
   "lootMultiplier":1,"exp":1,"areaId":"forest","unlockId":""},
  {"name":"lake_t1","id":"lake_t1","tier":1,"slot":1,"duration":60,"currencyMultiplier":1,
   "lootMultiplier":1,"exp":10,"areaId":"lake","unlockId":""})";

// An animal's level is the index into both factor arrays, so entry 0 belongs to experience below
// the first threshold. The currency and loot factors differ from level 1 on (1.5 against 2), so a
// mix-up of the two arrays would show in the expected numbers.
constexpr const char* kLevels = R"(
  {"name":"default","id":"default","exp":[0,100,300],"currencyMultiplier":[1,1.5,2],"lootMultiplier":[1,2,4]})";

// One condition guards both the lake and forest_t2, so SetCoins(100) opens the two together and an
// empty wallet closes both.
constexpr const char* kConditions = R"(
  {"name":"coins_100","id":"coins_100","type":"CurrencyCurrentValue","targetId":"COIN","target":100})";

// The kinds are chosen to fail the lake's filter one half at a time: koi has a bird's visual but
// is Special, cat is Normal but no bird. Sparrow and koi name no bonus loot, which gives the loot
// test its animals without a match.
constexpr const char* kAnimals = R"(
  {"name":"cat","id":"cat","visualId":"cat_v","type":"Normal","explorationBonusLoot":"golden_leaf"},
  {"name":"owl","id":"owl","visualId":"owl_v","type":"Normal","explorationBonusLoot":"golden_leaf"},
  {"name":"sparrow","id":"sparrow","visualId":"sparrow_v","type":"Normal"},
  {"name":"koi","id":"koi","visualId":"koi_v","type":"Special"})";

// The group an area filters by is not on the animal but on its visual, reached through visualId.
constexpr const char* kVisuals = R"(
  {"name":"cat_v","id":"cat_v","groupId":"cats"},
  {"name":"owl_v","id":"owl_v","groupId":"birds"},
  {"name":"sparrow_v","id":"sparrow_v","groupId":"birds"},
  {"name":"koi_v","id":"koi_v","groupId":"birds"})";

// The outcome id golden_leaf is what cat and owl name as their bonus loot; it must stay the same
// in both tables. The probabilities are weights and need not add up to 1: forest_pull has 0.5,
// 0.25 and 3.
constexpr const char* kPulls = R"(
  {"name":"forest_pull","id":"forest_pull","contentSettings":[
    {"id":"golden_leaf","tag":"bonus","probability":0.5,"virtualItemType":"Currency","currencyType":"GEM",
     "quantitySettings":[{"probability":1,"quantity":"7"}]},
    {"id":"gems","probability":0.25,"virtualItemType":"Currency","currencyType":"GEM",
     "quantitySettings":[{"probability":1,"quantity":"1"}]},
    {"id":"empty","probability":3,"virtualItemType":"None","currencyType":""}]},
  {"name":"tutorial_pull","id":"tutorial_pull","contentSettings":[
    {"id":"coupons","probability":1,"virtualItemType":"Currency","currencyType":"ADCOUPON",
     "quantitySettings":[{"probability":1,"quantity":"3"}]}]})";

// Both areas point to forest_loot. The other gacha is named by no area; the manager turns to it
// while the exploration tutorial is unfinished.
constexpr const char* kGachas = R"(
  {"name":"forest_loot","id":"forest_loot","gachaPullDict":{"forest_pull":1}},
  {"name":"tut_area1_loot","id":"tut_area1_loot","gachaPullDict":{"tutorial_pull":1}})";

// The speed-up time is the one value that is passed in. With a starting balance of 0 coins, the
// balance after a collection equals the coins of that reward.
std::string Formula(int speedUp) {
    return R"({"name":"default","id":"default","startCoin":"0","explorationAdSpeedupTime":)" + std::to_string(speedUp) +
           "}";
}

// The loot roll as the exploration asks for it: the gacha and the weight of every outcome under
// the probability modifier; nothing is drawn.
class RecordingGacha : public plyfold::GachaManager {
public:
    // Grows by one entry per roll over the whole test, so back() is the latest roll.
    std::vector<std::string> gachaIds;
    // Holds the latest roll alone, keyed by outcome id. Ids therefore have to differ between
    // pulls, or one outcome would overwrite another.
    std::map<std::string, float> weights;

    // Visits the outcomes of all configured pulls, not just those of the gacha asked for, and
    // stores what the modifier makes of each; without a modifier the configured probability is
    // kept. The empty result means that a collected reward holds nothing but its currency entries,
    // which lets the loot test expect exactly two.
    std::vector<VirtualItem> OpenGachaAndSendItems(const plyfold::GachaConfig* gacha, ProbabilityModifier modifier,
                                                   PullRecord*) override {
        gachaIds.push_back(gacha ? gacha->id : std::string("(none)"));
        weights.clear();
        for (const auto* pull : plyfold::GameConfigManager::Instance().gachaPullConfig.GetValues())
            for (const plyfold::GachaOutcomeContent& content : pull->contentSettings)
                weights[content.id] = modifier ? modifier(content) : content.probability;
        return {};
    }
};

// Fixture with the two areas, five animals at home, and the exploration tutorial finished. Derived
// fixtures swap the level table through LevelTable(), which SetUp calls while it loads the tables.
class ExplorationTest : public progression_test::ProgressionTest {
protected:
    // The records of the level table; a test may bring its own.
    virtual std::string LevelTable() const { return kLevels; }

    void SetUp() override {
        ProgressionTest::SetUp();
        // Long frames stand for hours of play, so that the countdowns and the device clock both
        // see the whole time.
        engine::Time::set_maximumDeltaTime(10000);
        Table("GameFormulaConfig", Formula(1800));
        Table("ExplorationAreaConfig", kAreas);
        Table("ExplorationOptionConfig", kOptions);
        Table("ExplorationAnimalLevelTableConfig", LevelTable());
        Table("UnlockConditionConfig", kConditions);
        Table("PlyfoldAnimalConfig", kAnimals);
        Table("PlyfoldAnimalVisualConfig", kVisuals);
        Table("GachaPullConfig", kPulls);
        Table("GachaConfig", kGachas);
        // The expected rewards are built on these figures: 1000 for coins and 40 for hearts,
        // before the level, area and option factors.
        SetRates(1000, 40, 1000, 40);
        // Without this entry each area would roll the tutorial's loot in place of its own.
        save().tutorialData.finished.Add("Dynamic_Exploration");
        // Two cats of one kind show that a kind may be sent twice as long as the instances differ.
        for (const auto& [id, kind] : std::vector<std::pair<std::string, std::string>>{
                 {"cat1", "cat"}, {"cat2", "cat"}, {"owl1", "owl"}, {"sparrow1", "sparrow"}, {"koi1", "koi"}})
            Instance(id, kind);
    }

    // Finds or creates. For an id that exists the kind is ignored; for a new one it becomes the
    // configId, which is empty if no kind is given. The pointer returned is the one in the
    // manager's map, so a change made through it is what the manager sees.
    static std::shared_ptr<PlyfoldAnimalInstanceData> Instance(const std::string& id, const std::string& kind = "") {
        auto& instances = plyfold::PlyfoldAnimalManager::animalInstances();
        if (const auto* found = instances.find(id)) return *found;
        auto instance = std::make_shared<PlyfoldAnimalInstanceData>();
        instance->id = id;
        instance->configId = kind;
        instances[id] = instance;
        return instance;
    }
    // Expects ids that are already registered. A mistyped id would not fail here but add an animal
    // without a kind, which the manager then refuses.
    static InstanceList Animals(std::initializer_list<const char*> ids) {
        InstanceList list;
        for (const char* id : ids) list.push_back(Instance(id));
        return list;
    }
    static PlyfoldExplorationManager& explorations() { return *PlyfoldExplorationManager::Instance(); }
    // Null until the area has had a first accepted start. Otherwise it is the live record, which a
    // test may hold across a collection to watch it being reset.
    static std::shared_ptr<ExplorationData> Record(const std::string& area) {
        const auto* found = PlyfoldExplorationManager::explorationData().explorationData.find(area);
        return found ? *found : nullptr;
    }
    // Sets the balance instead of adding to it, so it can also close what a coin condition had
    // opened.
    static void SetCoins(long amount) { wallet().GetCurrency("COIN")->SetValue(BigInteger(amount)); }

    // A member, so it is listening before SetUp runs and starts empty for each test.
    plyfold::AnalyticsRecorder analytics;
};

// Experience 50 gives level 1 because 100, at index 1, is the first threshold above it; -5 gives 0
// because already the threshold 0 lies above. From 300 on no threshold is above, and the level
// stays at 2 with full progress.
TEST_F(ExplorationTest, LevelIsTheIndexOfTheFirstThresholdAboveTheExperience) {
    const auto* table = plyfold::GameConfigManager::Instance().explorationAnimalLevelTableConfig["default"];
    ASSERT_NE(table, nullptr);
    // Thresholds 0, 100, 300: the last threshold opens no level of its own (100 and 5000 are both
    // level 2), which is what the level arrays of three entries are made for.
    struct Case {
        int exp;
        int level;
        // Share of the way from the level's own threshold to the next one: 200 lies (200 - 100) /
        // (300 - 100) = 0.5 into level 2.
        float progress;
    } cases[] = {
        {-5, 0, 0.0f}, {0, 1, 0.0f}, {50, 1, 0.5f}, {99, 1, 0.99f}, {100, 2, 0.0f},
        {200, 2, 0.5f}, {299, 2, 0.995f}, {300, 2, 1.0f}, {5000, 2, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlyfoldExplorationManager::GetAnimalExplorationLevel(c.exp, table), c.level) << c.exp;
        EXPECT_FLOAT_EQ(PlyfoldExplorationManager::GetAnimalExplorationLevelInterp(c.exp, table), c.progress) << c.exp;
    }
    // A missing table is answered with level 0, the same as for experience below the first
    // threshold.
    EXPECT_EQ(PlyfoldExplorationManager::GetAnimalExplorationLevel(50, nullptr), 0);
}

TEST_F(ExplorationTest, RefusedStartsChangeNothing) {
    Instance("sparrow1")->exploringCount = 0;
    struct Case {
        const char* why;
        const char* area;
        int tier;
        InstanceList animals;
    };
    // An extra animal, so that the mark of being away touches just the one case that sends it.
    // cat1 travels with it and must still come out with a count of 0.
    Instance("busy", "cat")->exploringCount = 1;
    // Each case breaks one rule and is otherwise plausible, so the refusal can be put down to that
    // rule. The locked option gets three animals because that fills forest_t2; the open twin in
    // the same tier has one slot and cannot take them either.
    const Case cases[] = {
        {"one animal fewer than the slots", "forest", 1, Animals({"cat1"})},
        {"one animal more than the slots", "forest", 1, Animals({"cat1", "cat2", "owl1"})},
        {"a tier the area lacks", "forest", 7, Animals({"cat1", "cat2"})},
        {"a locked option", "forest", 2, Animals({"cat1", "cat2", "owl1"})},
        {"a locked area", "lake", 1, Animals({"sparrow1"})},
        {"an area the table lacks", "desert", 1, Animals({"cat1", "cat2"})},
        {"an animal already away", "forest", 1, Animals({"cat1", "busy"})},
        {"the same animal twice", "forest", 1, Animals({"cat1", "cat1"})},
        {"an animal of an unknown kind", "forest", 1, {Instance("cat1"), Instance("ghost", "no_such_kind")}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(explorations().StartExploration(c.area, c.tier, c.animals)) << c.why;
        // No half-made state may remain: the record must not exist and no animal may be marked as
        // away. The cases share one world, so anything a refused start left behind would also
        // disturb the cases after it.
        EXPECT_EQ(Record(c.area), nullptr) << c.why;
        EXPECT_EQ(Instance("cat1")->exploringCount, 0) << c.why;
    }
    EXPECT_FALSE(analytics.Contains("exploration_start"));

    // The lake, once open, still admits only Normal birds.
    SetCoins(100);
    // Owl and sparrow pass both halves of the filter. Koi fails on the type and cat on the group,
    // so neither half can be dropped unnoticed.
    struct Filter {
        const char* animal;
        bool admitted;
    } filters[] = {{"sparrow1", true}, {"owl1", true}, {"koi1", false}, {"cat1", false}};
    for (const Filter& f : filters)
        EXPECT_EQ(explorations().IsAnimalInstanceValidForExploration(*Instance(f.animal), "lake"), f.admitted)
            << f.animal;
    // One animal fills the lake's single slot and the area is open by now, which leaves the filter
    // as the reason for the refusal. The sparrow's start right after confirms that the area itself
    // was ready.
    EXPECT_FALSE(explorations().StartExploration("lake", 1, Animals({"koi1"})));
    EXPECT_TRUE(explorations().StartExploration("lake", 1, Animals({"sparrow1"})));
}

// Follows one round from start to restart. What keeps the area and its animals taken is the state
// Exploring together with the animals' counts; both last until the collection, not merely until
// the time is up.
TEST_F(ExplorationTest, AnAreaExploresOnceUntilItsRewardIsCollected) {
    std::vector<std::string> started;
    explorations().OnExplorationStarted.Subscribe([&](const std::shared_ptr<ExplorationData>& d) { started.push_back(d->id); });
    ASSERT_TRUE(explorations().StartExploration("forest", 1, Animals({"cat1", "cat2"})));
    EXPECT_EQ(started, std::vector<std::string>{"forest"});
    // Kept for the whole test: the same object is read again after the collection, which resets it
    // in place.
    auto record = Record("forest");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->state, ExplorationState::Exploring);
    EXPECT_EQ(record->animalIds, (std::vector<std::string>{"cat1", "cat2"}));
    EXPECT_EQ(record->optionId, "forest_t1");
    EXPECT_EQ(Instance("cat1")->exploringCount, 1);
    ASSERT_EQ(analytics.Count("exploration_start"), 1u);
    EXPECT_EQ(analytics.Events().back().parameters->at("tier"), "1");

    // Another start in the same area, and the same animals elsewhere, are refused.
    EXPECT_FALSE(explorations().StartExploration("forest", 2, Animals({"owl1"})));
    EXPECT_FALSE(explorations().IsAnimalInstanceValidForExploration(*Instance("cat1"), "forest"));
    // An early collection returns an empty list and leaves the round running, as the real
    // collection further down shows.
    EXPECT_TRUE(explorations().CollectReward("forest").empty()) << "not finished";

    // Just past the option's 7230.5 s.
    Frame(7231);
    EXPECT_TRUE(explorations().IsExplorationFinished("forest"));
    EXPECT_FALSE(explorations().StartExploration("forest", 2, Animals({"owl1"})))
        << "finished but not collected still explores";
    EXPECT_TRUE(explorations().AnyCompletedExplorationArea());

    std::vector<plyfold::PlyfoldExplorationManager::ExplorationRewardData> collected;
    explorations().OnExplorationRewardCollected.Subscribe(
        [&](const PlyfoldExplorationManager::ExplorationRewardData& r) { collected.push_back(r); });
    std::vector<VirtualItem> rewards = explorations().CollectReward("forest");
    // Both animals are level 1 (factor 1.5): coins 1000 x 1.5 x (2 x 10), hearts 40 x 1.5 x (3 x 10).
    ASSERT_GE(rewards.size(), 2u);
    // Coins come first, then hearts, then whatever the loot roll yields. The roll may yield
    // nothing, so at least two entries are asked for, not an exact number.
    EXPECT_EQ(rewards[0].metadataString, "COIN");
    EXPECT_EQ(rewards[0].quantity, BigInteger(30000));
    EXPECT_EQ(rewards[1].metadataString, "HEART");
    EXPECT_EQ(rewards[1].quantity, BigInteger(1800));
    EXPECT_EQ(Balance("COIN"), BigInteger(30000));
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].areaId, "forest");
    EXPECT_EQ(collected[0].rewards.size(), rewards.size());
    EXPECT_EQ(analytics.Events().back().name, "exploration_collect");

    // The collection resets state and start time but leaves the animal list, so the last team can
    // still be read from an idle record.
    EXPECT_EQ(record->state, ExplorationState::Idle);
    EXPECT_EQ(record->startTime, engine::DateTime());
    EXPECT_EQ(record->animalIds, (std::vector<std::string>{"cat1", "cat2"})) << "kept after the collection";
    for (const char* id : {"cat1", "cat2"}) {
        EXPECT_EQ(Instance(id)->exploringCount, 0) << id;
        // Each animal receives the option's full 50 experience; it is not shared out among the
        // team.
        EXPECT_EQ(Instance(id)->explorationExp, 50) << id;
    }
    EXPECT_TRUE(explorations().CollectReward("forest").empty()) << "collected once";
    EXPECT_TRUE(explorations().StartExploration("forest", 1, Animals({"cat1", "cat2"})));
}

// The countdown starts at 7230.5 s and ticks when the time left reaches a whole second. The first
// tick thus comes after half a second, at 7230, and the next one a second later, at 7229.
TEST_F(ExplorationTest, TheCountdownTicksOnWholeSecondsOfTheTimeLeft) {
    std::vector<PlyfoldExplorationManager::ExplorationTimerData> ticks;
    explorations().timerSubject.Subscribe([&](const PlyfoldExplorationManager::ExplorationTimerData& t) { ticks.push_back(t); });
    int finished = 0;
    explorations().OnExplorationFinished.Subscribe([&](const std::shared_ptr<ExplorationData>&) { ++finished; });
    ASSERT_TRUE(explorations().StartExploration("forest", 1, Animals({"cat1", "cat2"})));
    EXPECT_TRUE(explorations().HasRunningTimer("forest"));
    EXPECT_FALSE(explorations().AnyFreeExplorationArea()) << "the only open area explores";

    // 7230.25 s are left, between two whole seconds, so nothing fires yet.
    Frame(0.25);
    EXPECT_TRUE(ticks.empty());
    Frame(0.25);
    ASSERT_EQ(ticks.size(), 1u) << "the first tick comes after the 500 ms";
    EXPECT_TRUE(ticks[0].firstTick);
    EXPECT_NEAR(ticks[0].timeLeft.TotalSeconds(), 7230.0, 0.002);
    EXPECT_NEAR(ticks[0].total.TotalSeconds(), 7230.5, 0.002);
    // 7229.5 s left: again no whole second has been reached.
    Frame(0.5);
    EXPECT_EQ(ticks.size(), 1u);
    Frame(0.5);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_FALSE(ticks[1].firstTick);
    EXPECT_NEAR(ticks[1].timeLeft.TotalSeconds(), 7229.0, 0.002);

    // One frame that jumps far beyond the end. The last tick must report zero and not a negative
    // time, and the finish is announced once.
    Frame(7300);
    EXPECT_FALSE(explorations().HasRunningTimer("forest"));
    EXPECT_EQ(ticks.back().timeLeft, TimeSpan::Zero);
    EXPECT_EQ(finished, 1);
    // The number of ticks the long frame gave is not fixed here; what counts is that it no longer
    // grows.
    const size_t count = ticks.size();
    Frames(5, 1.0);
    EXPECT_EQ(ticks.size(), count) << "an ended countdown fires nothing more";
    // The forest is finished but not collected and the lake is still locked, yet a free area is
    // reported. This query therefore differs from StartExploration, which refuses the forest until
    // its reward is collected.
    EXPECT_TRUE(explorations().AnyFreeExplorationArea());
}

// The tuning value is the time a video saves; content has given it either sign.
class ExplorationSpeedUpTest : public ExplorationTest, public testing::WithParamInterface<int> {};

// Both signs must shorten the wait by 1800 s, so the manager has to work with the size of the
// value.
TEST_P(ExplorationSpeedUpTest, ASpeedUpBringsTheFinishNearerByTheConfiguredTime) {
    // Replaces the value that SetUp loaded from the table.
    plyfold::GameConfigManager::Instance().gameFormulaConfig()->explorationAdSpeedupTime = GetParam();
    ASSERT_TRUE(explorations().StartExploration("forest", 1, Animals({"cat1", "cat2"})));
    auto record = Record("forest");
    // The finish time follows from the record and does not move as frames pass, so the 10 s frame
    // below does not enter into the difference and exactly 1800 s can be expected.
    const engine::DateTime before = PlyfoldExplorationManager::FinishTime(*record);
    Frame(10);
    ASSERT_TRUE(explorations().SpeedUpExploration("forest"));
    EXPECT_EQ((before - PlyfoldExplorationManager::FinishTime(*record)).TotalSeconds(), 1800.0);
    EXPECT_NEAR(plyfold::DateTimeExtensions::ToSecondsSinceEpoch(record->lastSpeedUpTime),
                plyfold::DeviceTimeManager::Instance()->deviceTime(), 0.001);
    // 7230.5 - 10 - 1800 leaves 5420.5 s.
    EXPECT_FALSE(explorations().IsExplorationFinished("forest"));
}

INSTANTIATE_TEST_SUITE_P(BothSigns, ExplorationSpeedUpTest, testing::Values(1800, -1800));

// Three speed-ups of 1800 s against the 5230.5 s left after the first frame: the third finds
// 1630.5 s and carries the round past its finish.
TEST_F(ExplorationTest, ASpeedUpPastTheFinishEndsTheCountdownAtOnce) {
    std::vector<PlyfoldExplorationManager::ExplorationTimerData> ticks;
    explorations().timerSubject.Subscribe([&](const PlyfoldExplorationManager::ExplorationTimerData& t) { ticks.push_back(t); });
    int finished = 0;
    explorations().OnExplorationFinished.Subscribe([&](const std::shared_ptr<ExplorationData>&) { ++finished; });
    EXPECT_FALSE(explorations().SpeedUpExploration("forest")) << "no record";

    ASSERT_TRUE(explorations().StartExploration("forest", 1, Animals({"cat1", "cat2"})));
    Frame(2000);
    EXPECT_TRUE(explorations().SpeedUpExploration("forest"));  // 5230 s left -> 3430 s
    EXPECT_TRUE(explorations().HasRunningTimer("forest"));
    EXPECT_TRUE(explorations().SpeedUpExploration("forest"));  // -> 1630 s
    // Drops the ticks of the long frame, so that what remains comes from the last speed-up.
    ticks.clear();
    EXPECT_TRUE(explorations().SpeedUpExploration("forest"));  // past the finish
    EXPECT_TRUE(explorations().IsExplorationFinished("forest"));
    EXPECT_FALSE(explorations().HasRunningTimer("forest"));
    // No frame has run since the call, so the final tick at zero and the finish event were sent
    // from within SpeedUpExploration itself.
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].timeLeft, TimeSpan::Zero);
    EXPECT_EQ(finished, 1);
    // Refused in each state where no time is running: without a record, finished, and idle after
    // the collection.
    EXPECT_FALSE(explorations().SpeedUpExploration("forest")) << "finished";

    Frames(3, 1.0);
    EXPECT_EQ(ticks.size(), 1u) << "the disposed countdown stays silent";
    EXPECT_FALSE(explorations().CollectReward("forest").empty());
    EXPECT_FALSE(explorations().SpeedUpExploration("forest")) << "idle";
}

// Builds the save by hand, one round that is over and one still running, and then lets the manager
// find it.
TEST_F(ExplorationTest, SavedExplorationsAreTakenUpAtStart) {
    // Reaches the saved records without Instance(), so the manager is not yet set up while they
    // are written.
    auto& saved = PlyfoldExplorationManager::explorationData().explorationData;
    const double deviceNow = plyfold::DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
    auto over = std::make_shared<ExplorationData>();
    over->id = "forest";
    over->state = ExplorationState::Exploring;
    // Started 8000 s ago with a duration of 7230.5 s, so it ended 769.5 s before the game opened.
    over->startTime = plyfold::DateTimeExtensions::ToDateTime(deviceNow - 8000);
    over->animalIds = {"cat1", "cat2"};
    over->optionId = "forest_t1";
    saved["forest"] = over;
    // A regular start would have raised these counts. The save has to agree with itself: animals
    // listed in a running record are counted as away, and the collection below brings cat1 back to
    // 0.
    Instance("cat1")->exploringCount = 1;
    Instance("cat2")->exploringCount = 1;
    SetCoins(100);
    auto running = std::make_shared<ExplorationData>();
    running->id = "lake";
    running->state = ExplorationState::Exploring;
    // 30 of the 60 s have passed, so a countdown has to be resumed for the rest.
    running->startTime = plyfold::DateTimeExtensions::ToDateTime(deviceNow - 30);
    running->animalIds = {"sparrow1"};
    running->optionId = "lake_t1";
    saved["lake"] = running;

    // The first use of the manager sets it up.
    EXPECT_FALSE(explorations().HasRunningTimer("forest")) << "ended while the game was closed";
    EXPECT_TRUE(explorations().IsExplorationFinished("forest"));
    EXPECT_TRUE(explorations().HasRunningTimer("lake"));
    EXPECT_FALSE(explorations().IsExplorationFinished("lake"));
    std::vector<VirtualItem> rewards = explorations().CollectReward("forest");
    ASSERT_GE(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].metadataString, "COIN");
    EXPECT_EQ(Instance("cat1")->exploringCount, 0);
}

struct LevelCase {
    const char* why;
    // Experience of cat1, cat2 and owl1 in that order. Three entries are required, since the test
    // reads indices 0 to 2.
    std::vector<int> exp;
    const char* levels;  // the level table's records
    long coins;          // 1000 x level factor x (2 x 20)
};

class ExplorationLevelTest : public ExplorationTest, public testing::WithParamInterface<LevelCase> {
protected:
    std::string LevelTable() const override { return GetParam().levels; }
};

// The levels are averaged and the average is cut down to an index: 1, 2, 2 give 1.67 and so index
// 1, factor 1.5, and 1000 x 1.5 x 40 = 60000 coins.
TEST_P(ExplorationLevelTest, RewardsFollowTheAverageLevelOfTheAnimalsSent) {
    const LevelCase& c = GetParam();
    // Meets the condition of forest_t2, the option with three slots.
    SetCoins(100);
    const char* ids[] = {"cat1", "cat2", "owl1"};
    for (int i = 0; i < 3; ++i) Instance(ids[i])->explorationExp = c.exp[i];
    ASSERT_TRUE(explorations().StartExploration("forest", 2, Animals({"cat1", "cat2", "owl1"})));
    // The condition matters at the start alone: with the coins gone, the running round still
    // finishes and pays.
    SetCoins(0);
    Frame(3601);
    std::vector<VirtualItem> rewards = explorations().CollectReward("forest");
    ASSERT_GE(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].quantity, BigInteger(c.coins));
}

// In the third case index 2 lies outside the two currency factors, so the last one, 1.25, applies
// and gives 50000. In the fourth the table has no record named default; the factor falls back to 1
// and gives 40000, where the other record's 9 would give 360000.
INSTANTIATE_TEST_SUITE_P(
    Levels, ExplorationLevelTest,
    testing::Values(
        LevelCase{"levels 1, 2, 2 average 1.67: index 1", {0, 100, 150}, kLevels, 60000},
        LevelCase{"levels 2, 2, 2: index 2", {100, 100, 5000}, kLevels, 80000},
        LevelCase{"an average beyond the arrays takes their last entry", {100, 100, 5000},
                  R"({"name":"default","id":"default","exp":[0,100,300],"currencyMultiplier":[1,1.25],"lootMultiplier":[1]})",
                  50000},
        LevelCase{"no level table pays the configured factors", {100, 100, 100},
                  R"({"name":"other","id":"other","exp":[0],"currencyMultiplier":[9],"lootMultiplier":[9]})", 40000}),
    [](const testing::TestParamInfo<LevelCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(ExplorationTest, TheLootRollWeighsBonusOutcomesByTheMatchingAnimals) {
    testing_support::RegisterEveryTutorial();
    // Takes the place of the gacha manager, so it has to exist before the first collection rolls
    // any loot.
    auto* gacha = engine::GameObject::Create("gacha")->AddComponent<RecordingGacha>();
    ASSERT_EQ(plyfold::GachaManager::Instance(), gacha);
    struct Case {
        const char* why;
        std::vector<const char*> animals;
        // The configured 0.5 times the number of animals that name this loot. One match gives 0.5,
        // which shows that the level's loot factor of 2 is not applied to bonus outcomes, whereas
        // gems go from 0.25 to 0.5.
        float bonus;
    } cases[] = {
        {"cat and owl both bring the golden leaf", {"cat1", "owl1"}, 1.0f},
        {"one matching animal", {"cat1", "sparrow1"}, 0.5f},
        {"no matching animal: the bonus cannot be drawn", {"sparrow1", "koi1"}, 0.0f},
    };
    for (const Case& c : cases) {
        // Brings all animals home and frees the area before each case. Experience is not reset and
        // grows by 50 per round: after two rounds cat1 has 100 and is level 2. The cases stay at
        // an average of level 1 in this order; a new case has to take that into account.
        for (auto& entry : plyfold::PlyfoldAnimalManager::animalInstances()) entry.second->exploringCount = 0;
        if (auto record = Record("forest")) record->state = ExplorationState::Idle;
        InstanceList animals;
        for (const char* id : c.animals) animals.push_back(Instance(id));
        ASSERT_TRUE(explorations().StartExploration("forest", 1, animals)) << c.why;
        Frame(7231);
        // Coins and hearts, as the recording gacha adds nothing.
        ASSERT_EQ(explorations().CollectReward("forest").size(), 2u) << c.why;
        EXPECT_EQ(gacha->gachaIds.back(), "forest_loot");
        EXPECT_FLOAT_EQ(gacha->weights["golden_leaf"], c.bonus) << c.why;
        // Level 1 (loot factor 2) times the option's loot factor 1; an outcome that draws nothing
        // keeps its weight.
        EXPECT_FLOAT_EQ(gacha->weights["gems"], 0.5f) << c.why;
        EXPECT_FLOAT_EQ(gacha->weights["empty"], 3.0f) << c.why;
    }
    EXPECT_TRUE(log.Contains("Loot: animal multiplier: 2 time multiplier: 1 "));

    // Until the exploration tutorial is done, every area rolls the tutorial's loot.
    save().tutorialData.finished.Clear();
    for (auto& entry : plyfold::PlyfoldAnimalManager::animalInstances()) entry.second->exploringCount = 0;
    Record("forest")->state = ExplorationState::Idle;
    ASSERT_TRUE(explorations().StartExploration("forest", 1, Animals({"cat1", "cat2"})));
    Frame(7231);
    explorations().CollectReward("forest");
    EXPECT_EQ(gacha->gachaIds.back(), "tut_area1_loot");
}

// Without coins forest_t2 is locked, and its open twin still beats tier 1. With 100 coins both
// tier 2 options are open and table order decides.
TEST_F(ExplorationTest, TheHighestUnlockedTierIsPreselected) {
    const auto* option = explorations().GetHighestTierOptionForArea("forest");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->id, "forest_t2b") << "tier 2 of the locked option's twin";
    SetCoins(100);
    option = explorations().GetHighestTierOptionForArea("forest");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->id, "forest_t2") << "equal tiers: the first in table order";
    EXPECT_EQ(explorations().GetHighestTierOptionForArea("desert"), nullptr);
}

// The round starts normally and then has its option id changed to one the table lacks, so there is
// neither a duration nor a factor to work with.
TEST_F(ExplorationTest, ARecordWhoseOptionHasGoneGivesItsAnimalsBack) {
    ASSERT_TRUE(explorations().StartExploration("forest", 1, Animals({"cat1", "cat2"})));
    Record("forest")->optionId = "forest_t9";  // saved by a version whose table had it
    EXPECT_TRUE(explorations().IsExplorationFinished("forest")) << "nothing left to wait for";
    // The empty list is not a refusal here, unlike before the finish: the record goes idle and the
    // animals return, but they gain no experience and no coins are paid.
    EXPECT_TRUE(explorations().CollectReward("forest").empty());
    EXPECT_EQ(Record("forest")->state, ExplorationState::Idle);
    EXPECT_EQ(Instance("cat1")->exploringCount, 0);
    EXPECT_EQ(Instance("cat1")->explorationExp, 0);
    EXPECT_EQ(Balance("COIN"), BigInteger(0));
}

}  // namespace
