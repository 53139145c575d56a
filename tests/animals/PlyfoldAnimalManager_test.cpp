/*
 * Checks the rules for owning animals: purchases, prices, limits, upgrades and merge payments. No
 * world controller is started, so the roster is seen working on records alone and render ids
 * appear only where a test writes them. A purchase passes the unlock and cost checks, takes the
 * payment and raises the count; the tests follow that result into the effect numbers, the
 * analytics events, the log and a reloaded save. Prices and limits come from the content tables of
 * the shared fixture, which is why the same amounts return in several tests.
 */
#include "AnimalTestSupport.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "economy/AttrInt.h"
#include "economy/AttributeKeys.h"
#include "economy/PlyfoldAttributeEffect.h"
#include "economy/VirtualItemCost.h"
#include "painting/PlyfoldRenderManager.h"
#include "services/SorrelUtils.h"
#include "world/SimulationController.h"

#include <climits>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::PlyfoldAnimalType;
using plyfold::VirtualItemCost;
using plyfold::VirtualItemCostType;

namespace {

class RosterTest : public animal_test::AnimalTest {
protected:
    static std::string Param(const plyfold::AnalyticsEvent& event, const std::string& key) {
        if (!event.parameters) return "<none>";
        const std::string* value = event.parameters->find(key);
        return value ? *value : "<missing>";
    }
    // -1 means that the kind has no effect entry, which is different from an entry whose count is
    // 0.
    static int EffectCount(const std::string& id) {
        auto* effect = roster().animalEffectDict.find(id);
        if (!effect) return -1;
        return (*effect)->Attributes().Get<plyfold::AttrInt>(plyfold::AttributeKeys::AttributeEffect::Count)->Value();
    }
};

TEST_F(RosterTest, FirstPurchaseMakesTheRecordTheHeartGeneratorTheEventAndTheSave) {
    plyfold::AnalyticsRecorder analytics;
    SetBalance("COIN", 1000);
    // Asserted up front, so that the same flag being true further down can be put down to the
    // purchase.
    ASSERT_FALSE(plyfold::SimulationController::Instance()->heartCurrencyGeneratorCreated);

    ASSERT_TRUE(roster().PurchaseAnimal("paper_cat"));
    EXPECT_EQ(Balance("COIN"), BigInteger(900)) << "the first Normal animal costs the base price";
    const auto* record = plyfold::PlyfoldAnimalManager::animals().Find("paper_cat");
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->count.Value(), 1);
    EXPECT_EQ((*record)->level.Value(), 1);
    EXPECT_TRUE((*record)->renderIds.empty()) << "render ids are the world entities' to make";
    EXPECT_TRUE(plyfold::SimulationController::Instance()->heartCurrencyGeneratorCreated);
    EXPECT_EQ(EffectCount("paper_cat"), 1);

    ASSERT_TRUE(roster().PurchaseAnimal("paper_cat"));
    // The events are copied out after both purchases. currentCount is the number owned after the
    // purchase, so the first event says 1 and not 0.
    const std::vector<plyfold::AnalyticsEvent> events = analytics.Events();
    std::vector<std::string> counts;
    for (const auto& event : events)
        if (event.name == "plyfold_create") counts.push_back(Param(event, "id") + ":" + Param(event, "currentCount"));
    EXPECT_EQ(counts, (std::vector<std::string>{"paper_cat:1", "paper_cat:2"}));
    EXPECT_EQ(EffectCount("paper_cat"), 2);

    // Reading the save back shows that the second purchase was stored as well, with no explicit
    // save call in the test.
    plyfold::GameSave& reloaded = ReloadSave();
    const auto* saved = reloaded.plyfoldAnimalData.plyfoldAnimals.Find("paper_cat");
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->count.Value(), 2);
}

TEST_F(RosterTest, RefusedPurchasesChangeNothingAndSayWhy) {
    // 50 coins are below the base price of 100, so paper_cat fails on cost, while the other two
    // cases fail on their unlock condition before price matters.
    SetBalance("COIN", 50);
    Own("koi_special", 1);
    struct Case {
        std::string id;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"paper_cat", "Cost not affordable paper_cat"},
        {"owl_locked", "Unlock condition not met owl_locked"},
        {"koi_special", "Unlock condition not met koi_special"},  // Special kinds stop at one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The earlier count is compared instead of zero, because koi_special is already owned
        // once.
        const int before = roster().GetAnimalCountById(c.id);
        EXPECT_FALSE(roster().PurchaseAnimal(c.id));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(roster().GetAnimalCountById(c.id), before);
    }
    EXPECT_EQ(Balance("COIN"), BigInteger(50));

    // The developer menu buys past every check and pays nothing.
    EXPECT_TRUE(roster().PurchaseAnimal("koi_special", true));
    // The second argument skips both the unlock condition and the limit: koi_special goes to 2
    // although its maximum is 1. An id without content is still refused, since there is no kind to
    // add.
    EXPECT_TRUE(roster().PurchaseAnimal("owl_locked", true));
    EXPECT_EQ(roster().GetAnimalCountById("koi_special"), 2);
    EXPECT_EQ(Balance("COIN"), BigInteger(50));
    EXPECT_FALSE(roster().PurchaseAnimal("no_such_kind", true));
}

TEST_F(RosterTest, PricesFollowTheCategoryOfEachKind) {
    Own("paper_dog", 2);
    Own("koi_special", 1);
    // The arguments are the count and then the level, so this is one crane at level 3.
    Own("crane_gold", 1, 3);
    struct Case {
        std::string id;
        VirtualItemCostType flag;
        std::string key;
        long long amount;
        std::string mergeId;
        int mergeCount;
    };
    const std::vector<Case> cases = {
        // Two owned Normal animals: 100 x 6^2; the Special one does not count.
        {"paper_cat", VirtualItemCostType::Currency, "COIN", 3600, "", 0},
        {"lantern_event", VirtualItemCostType::Currency, "GEM", 30, "", 0},
        {"fox_merge", VirtualItemCostType::Animal, "", 0, "paper_cat", 2},
        // A gacha kind at level 3 pays the card price of level 3.
        {"crane_gold", VirtualItemCostType::Currency, "card_crane", 80, "", 0},
        {"koi_special", VirtualItemCostType::Free, "", 0, "", 0},
        {"owl_locked", VirtualItemCostType::Free, "", 0, "", 0},
    };
    // GetCost answers for any kind, whether or not it may be bought: owl_locked is priced as Free
    // although a normal purchase of it is refused. Price and unlock condition have to be checked
    // separately.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh cost is used for each case, so that a field left unset shows its default and not
        // a value from the row before.
        VirtualItemCost cost;
        roster().GetCost(c.id, cost);
        EXPECT_EQ(cost.virtualItemCostType, c.flag);
        EXPECT_EQ(cost.currencyCost.type, c.key);
        EXPECT_EQ(cost.currencyCost.value, BigInteger(c.amount));
        EXPECT_EQ(cost.animalMergeCost.animalId, c.mergeId);
        EXPECT_EQ(cost.animalMergeCost.count, c.mergeCount);
    }
    // Once the record is gone there is no level to read. The price falls from 80 at level 3 to 10
    // at level 0.
    plyfold::PlyfoldAnimalManager::animals().Remove("crane_gold");
    VirtualItemCost unowned;
    roster().GetCost("crane_gold", unowned);
    EXPECT_EQ(unowned.currencyCost.value, BigInteger(10)) << "a kind not owned is priced at level 0";
}

TEST_F(RosterTest, MaximumCountsByKindAndByCategory) {
    EXPECT_EQ(roster().GetAnimalMaxCount("paper_cat"), 20);
    EXPECT_EQ(roster().GetAnimalMaxCount("koi_special"), 1);
    // INT_MAX stands for "no limit" in the result, and an unknown id gives 0. Code that adds to
    // this value has to mind the overflow.
    EXPECT_EQ(roster().GetAnimalMaxCount("lantern_event"), INT_MAX);
    EXPECT_EQ(roster().GetAnimalMaxCount("crane_gold"), 5);
    EXPECT_EQ(roster().GetAnimalMaxCount("missing"), 0);

    // The category's maximum is the sum over its kinds: 3 x 20 = 60.
    EXPECT_EQ(roster().GetAnimalMaxCountByType(PlyfoldAnimalType::Normal), 60) << "three Normal rows";
    EXPECT_EQ(roster().GetAnimalMaxCountByType(PlyfoldAnimalType::Special), 1);
    EXPECT_EQ(roster().GetAnimalMaxCountByType(PlyfoldAnimalType::Event), INT_MAX);
    EXPECT_EQ(roster().GetAnimalMaxCountByType(PlyfoldAnimalType::Gacha), 5);
    EXPECT_EQ(roster().GetAnimalMaxCountByType(PlyfoldAnimalType::None), 0);

    // 20 cats are exactly the maximum. The second argument of CheckUnlockCondition says whether
    // the limit counts: false asks about the unlock alone, true asks whether one more may be
    // added.
    Own("paper_cat", 20);
    EXPECT_TRUE(roster().CheckUnlockCondition("paper_cat", false)) << "the maximum only bars new animals";
    EXPECT_FALSE(roster().CheckUnlockCondition("paper_cat", true));
}

TEST_F(RosterTest, UpgradesAddTheLevelTablesStepAndSave) {
    plyfold::AnalyticsRecorder analytics;
    Own("crane_gold", 1, 1);
    SetBalance("card_crane", 1000);
    struct Step {
        int level;
        int add;
        int count;
    };
    // animalCount 1, 1, 2: nothing at level 2, one more at 3, and past the table's end nothing.
    const std::vector<Step> steps = {{2, 0, 1}, {3, 1, 2}, {4, 0, 2}, {5, 0, 2}};
    // The steps build on the same record, so their order is fixed. The price belongs to the level
    // being left: 20 at level 1, then 50, 80 and 120, in all 270 of the 1000 cards.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        // Starting from -1 shows that the call writes the result itself; a 0 left over from the
        // caller could not be told from a real one.
        int added = -1;
        ASSERT_TRUE(roster().UpgradeAnimal("crane_gold", added));
        // The value is the difference between two table rows. Going from level 2 to 3 gives 2 - 1
        // = 1, and where the table has no further row the level still rises but no animal is
        // added.
        EXPECT_EQ(added, step.add);
        EXPECT_EQ(roster().GetAnimalLeveltById("crane_gold"), step.level);
        EXPECT_EQ(roster().GetAnimalCountById("crane_gold"), step.count);
    }
    EXPECT_EQ(Balance("card_crane"), BigInteger(1000 - 20 - 50 - 80 - 120));
    EXPECT_EQ(analytics.Count("plyfold_upgrade"), 4u);

    plyfold::GameSave& reloaded = ReloadSave();
    const auto* saved = reloaded.plyfoldAnimalData.plyfoldAnimals.Find("crane_gold");
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->level.Value(), 5) << "an upgrade reaches the save at once";
}

TEST_F(RosterTest, AnUpgradeOfAKindNotOwnedMakesItAndAFailedOneStaysSilent) {
    int added = -1;
    // A kind that is not owned is at level 0, where the price is 10, so 5 cards are too few and 10
    // are exactly enough.
    SetBalance("card_crane", 5);
    EXPECT_FALSE(roster().UpgradeAnimal("crane_gold", added));
    // A failed upgrade also writes added, turning the -1 into 0, so a caller may read it without
    // looking at the result first.
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(log.Contains("Cost not affordable"));
    SetBalance("card_crane", 10);
    ASSERT_TRUE(roster().UpgradeAnimal("crane_gold", added));
    // The first crane comes with the new record at count 1 and level 1. It is not reported as
    // added, so this number does not cover all new animals.
    EXPECT_EQ(added, 0);
    EXPECT_EQ(roster().GetAnimalCountById("crane_gold"), 1);
    EXPECT_EQ(roster().GetAnimalLeveltById("crane_gold"), 1);
}

TEST_F(RosterTest, AMergePaymentLowersTheCountAndTheEffectFollows) {
    SetBalance("COIN", 100000);
    ASSERT_TRUE(roster().PurchaseAnimal("paper_cat"));
    ASSERT_TRUE(roster().PurchaseAnimal("paper_cat"));
    ASSERT_TRUE(roster().PurchaseAnimal("paper_cat"));
    EXPECT_EQ(EffectCount("paper_cat"), 3);
    VirtualItemCost cost;
    // Asking for the cost takes nothing: all three cats are still there for the purchase below,
    // which uses two and leaves one.
    ASSERT_TRUE(roster().CheckCost("fox_merge", cost));
    ASSERT_TRUE(roster().PurchaseAnimal("fox_merge"));
    EXPECT_EQ(roster().GetAnimalCountById("paper_cat"), 1);
    EXPECT_EQ(EffectCount("paper_cat"), 1) << "animals given up stop adding to the numbers";
    // One cat is left and the price is two, so the same question now gets a no.
    EXPECT_FALSE(roster().CheckCost("fox_merge", cost));
}

TEST_F(RosterTest, AffordabilityStreamsFollowTheWatchedValue) {
    struct Case {
        std::string id;
        std::string key;
        long long enough;
    };
    // No cats are owned yet, so paper_cat is at its base price of 100. Owning one here would raise
    // the price and break the second case.
    const std::vector<Case> cases = {{"lantern_event", "GEM", 30}, {"paper_cat", "COIN", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetBalance(c.key, c.enough);
        int emitted = 0;
        auto subscription = roster().CheckCostAsObservable(c.id).Subscribe([&](bool value) {
            EXPECT_TRUE(value);
            ++emitted;
        });
        EXPECT_EQ(emitted, 1) << "an affordable price emits at once";
        // One below the price sends nothing at all. A listener hears when the price can be paid,
        // but has to find out in another way when it no longer can.
        SetBalance(c.key, c.enough - 1);
        EXPECT_EQ(emitted, 1) << "never false";
        SetBalance(c.key, c.enough + 5);
        EXPECT_EQ(emitted, 2);
        subscription.Dispose();
    }

    int merges = 0;
    auto merge = roster().CheckCostAsObservable("fox_merge").Subscribe([&](bool) { ++merges; });
    EXPECT_EQ(merges, 0);
    // There was no cat record when the stream was subscribed to, so the stream has to notice a
    // record that appears later and then follow its count. At 1 of the 2 needed it stays silent.
    Own("paper_cat", 1);
    EXPECT_EQ(merges, 0);
    // Reaching the needed number through the count alone is enough; no balance changes here.
    plyfold::PlyfoldAnimalManager::animals().Find("paper_cat")->get()->count.SetValue(2);
    EXPECT_EQ(merges, 1);
    merge.Dispose();

    int free = 0;
    // A free kind has no value to wait for, so it emits on subscription.
    auto always = roster().CheckCostAsObservable("koi_special").Subscribe([&](bool) { ++free; });
    EXPECT_EQ(free, 1);
    always.Dispose();
}

TEST_F(RosterTest, ActiveCountsReadTheAppearanceRecordsOfEveryRenderId) {
    auto cat = Own("paper_cat", 3);
    auto& renders = *plyfold::PlyfoldRenderManager::Instance();
    for (const char* id : {"r1", "r2", "r3"}) {
        cat->renderIds.push_back(id);
        renders.AddNewRenderData(id);
    }
    // Being active is kept in the appearance record and not in the count: three are owned, r2 is
    // switched off and two are reported. A kind without a record gives 0.
    plyfold::PlyfoldRenderManager::GetRenderData("r2")->active.SetValue(false);
    EXPECT_EQ(roster().GetAnimalActiveCount("paper_cat"), 2);
    EXPECT_EQ(roster().GetAnimalActiveCount("paper_dog"), 0);
}

TEST_F(RosterTest, StartUpSkipsKindsContentDroppedAndFillsMissingInstanceRecords) {
    auto cat = Own("paper_cat", 2);
    cat->renderIds = {"a", "b"};
    auto lost = Own("retired_kind", 1);
    lost->renderIds = {"c"};
    // Only "a" gets its record beforehand. Start-up must leave that one alone and fill in "b",
    // which covers both the present and the missing case.
    ASSERT_TRUE(roster().AddInstanceData("paper_cat", "a"));
    EXPECT_FALSE(roster().AddInstanceData("paper_cat", "a")) << "one record per render id";

    roster().Initialize();
    EXPECT_TRUE(log.Contains("retired_kind"));
    EXPECT_TRUE(plyfold::PlyfoldAnimalManager::animalInstances().contains("b"));
    EXPECT_FALSE(plyfold::PlyfoldAnimalManager::animalInstances().contains("c"));
    EXPECT_TRUE(plyfold::PlyfoldAnimalManager::animals().Find("retired_kind")) << "kept in the save";
    // The effect is rebuilt from the saved count. No purchase was made in this test, so both the 2
    // here and the heart generator below come from start-up alone.
    EXPECT_EQ(EffectCount("paper_cat"), 2);
    EXPECT_TRUE(plyfold::SimulationController::Instance()->heartCurrencyGeneratorCreated);
}

}  // namespace
