/*
 * Exercises the material box against small config tables: how pieces fill slots, how spending and
 * selling take them out again, and how bought levels widen the box. The fixture writes the tables,
 * and a test then calls Initialize itself, after any saved level or changed table it wants picked
 * up. Fill writes the saved slot list directly and Slots reads it back through the box, so a test
 * can start from a chosen layout and compare the whole result. Sales and upgrades are followed
 * through the COIN balance as well.
 */
#include "HabitatTestSupport.h"

#include "economy/AttrBigInt.h"
#include "economy/AttrInt.h"
#include "economy/PlyfoldAttributeEffectManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/DictionaryStringInt.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/MaterialBox.h"
#include "world/MaterialBoxDataCollection.h"
#include "world/MaterialBoxManager.h"
#include "world/SimulationController.h"

#include <string>
#include <utility>
#include <vector>

using engine::BigInteger;
using plyfold::Currency;
using plyfold::MaterialBoxManager;
using plyfold::PlyfoldItemData;

namespace {

// The itemType of a row points to an id in kItemTypes, which sets the price. Glue and washi paper
// share "material", so they sell at the same price and leave together when that type is sold.
inline constexpr const char* kItems = R"(
  {"name":"item_pinecone","id":"item_pinecone","itemType":"normal","probability":0.5},
  {"name":"item_washi_paper","id":"item_washi_paper","itemType":"material","probability":0.3},
  {"name":"item_glue","id":"item_glue","itemType":"material","probability":0.2},
  {"name":"item_lantern_recipe","id":"item_lantern_recipe","itemType":"recipe","probability":0.0})";

// One piece sells for 2, 5 or 30 seconds of coin income.
inline constexpr const char* kItemTypes = R"(
  {"name":"normal","id":"normal","priceMultilpier":2.0},
  {"name":"material","id":"material","priceMultilpier":5.0},
  {"name":"recipe","id":"recipe","priceMultilpier":30.0})";

// Levels 1 to 3 add 1, 2 and 4 slots; level 3 waits for two owned habitats.
inline constexpr const char* kLevels = R"(
  {"name":"materialbox_1","id":"materialbox_1","level":1,"effectId":"effect_boxsize_1","cost":"100","unlockId":""},
  {"name":"materialbox_2","id":"materialbox_2","level":2,"effectId":"effect_boxsize_2","cost":"300","unlockId":""},
  {"name":"materialbox_3","id":"materialbox_3","level":3,"effectId":"effect_boxsize_3","cost":"900","unlockId":"unlock_two_habitats"})";

// The values 1, 2 and 4 have a different sum for each set of levels, so the box size shows which
// effects were applied: 2 + 1 + 2 = 5 after two levels, 9 after three. The tags let the order of
// application be checked too.
inline constexpr const char* kEffects = R"(
  {"name":"effect_boxsize_1","id":"effect_boxsize_1","attribute":"BoxSize","operation":"Add","value":1,"targetingType":"Material","tag":"box_1"},
  {"name":"effect_boxsize_2","id":"effect_boxsize_2","attribute":"BoxSize","operation":"Add","value":2,"targetingType":"Material","tag":"box_2"},
  {"name":"effect_boxsize_3","id":"effect_boxsize_3","attribute":"BoxSize","operation":"Add","value":4,"targetingType":"Material","tag":"box_3"})";

// Named by the unlockId of level 3. It holds back buying that level, not reapplying it: in the
// last test a saved level 3 takes effect without the condition being met.
inline constexpr const char* kConditions = R"(
  {"name":"unlock_two_habitats","id":"unlock_two_habitats","type":"HabitatUnlockCount","target":"2"})";

class MaterialBoxTest : public habitat_test::HabitatTest {
protected:
    // Initialize is left to the tests, because one swaps the level table and another saves a level
    // before calling it.
    void SetUp() override {
        HabitatTest::SetUp();
        Table("ItemConfig", kItems);
        Table("ItemTypeConfig", kItemTypes);
        Table("MaterialBoxConfig", kLevels);
        Table("AttributeEffectConfig", kEffects);
        Table("UnlockConditionConfig", kConditions);
    }
    static MaterialBoxManager& manager() { return *MaterialBoxManager::Instance(); }
    // Dereferences the manager's pointer as it stands, so the tests come here only after
    // Initialize.
    static plyfold::MaterialBox& box() { return *manager().materialBox; }
    // The slots as (id, quantity).
    static std::vector<std::pair<std::string, int>> Slots() {
        std::vector<std::pair<std::string, int>> slots;
        for (const PlyfoldItemData& item : box().items()) slots.emplace_back(item.id, item.quantity);
        return slots;
    }
    // Replaces the saved slots as given, past the rules of AddItem: an item may take several
    // slots, and partly filled ones may stand anywhere.
    static void Fill(const std::vector<std::pair<std::string, int>>& slots) {
        auto& items = MaterialBoxManager::materialBoxData().items;
        items.Clear();
        for (const auto& slot : slots) items.Add(PlyfoldItemData{slot.first, slot.second});
    }
    using SlotList = std::vector<std::pair<std::string, int>>;
};

TEST_F(MaterialBoxTest, SlotsHoldNinetyNineAndNewPiecesTopUpBeforeTheyOpenSlots) {
    manager().Initialize();
    // With no level bought the box has two slots, the base to which the level effects add.
    EXPECT_EQ(box().GetBoxSize(), 2);
    EXPECT_EQ(box().GetSlotMaxSize("anything"), 99);
    Fill({{"item_glue", 99}, {"item_pinecone", 98}});
    EXPECT_TRUE(box().IsSlotFull(0));
    EXPECT_FALSE(box().IsSlotFull(1));
    // Slot 2 lies past the two that exist; it reports full, so no piece can be put there.
    EXPECT_TRUE(box().IsSlotFull(2));

    // 80 + 30 = 110: the first 19 pieces fill the open slot to 99 and the other 11 start the
    // second slot.
    Fill({{"item_pinecone", 80}});
    box().AddItem("item_pinecone", 30);
    EXPECT_EQ(Slots(), (SlotList{{"item_pinecone", 99}, {"item_pinecone", 11}}));

    // 250 pieces into an empty box of two slots: 99 and 99, the other 52 are dropped.
    Fill({});
    EXPECT_TRUE(box().isEmpty());
    // True means that some pieces found room, not that the whole amount did.
    EXPECT_TRUE(manager().AddItemToBox("item_glue", 250));
    EXPECT_EQ(Slots(), (SlotList{{"item_glue", 99}, {"item_glue", 99}}));

    // Full, and no partly filled slot of the item: refused.
    EXPECT_FALSE(manager().AddItemToBox("item_glue", 1));
    EXPECT_FALSE(manager().AddItemToBox("item_pinecone", 1));
    Fill({{"item_glue", 99}, {"item_pinecone", 50}});
    EXPECT_TRUE(manager().AddItemToBox("item_pinecone", 70));  // only 49 find room
    EXPECT_EQ(Slots(), (SlotList{{"item_glue", 99}, {"item_pinecone", 99}}));

    // An item without a row is ignored.
    Fill({});
    box().AddItem("item_unknown", 5);
    EXPECT_TRUE(box().isEmpty());
}

TEST_F(MaterialBoxTest, SpendingTakesOnlyTheAmountSpentFromTheLastSlotsFirst) {
    manager().Initialize();
    // spent is the expected return value; after is the full slot list, so a refused spend must
    // leave the layout untouched.
    struct Case {
        SlotList before;
        int spend;
        bool spent;
        SlotList after;
    };
    // Spending 60 of 99 + 51 empties the last slot, which disappears, and takes the other 9 from
    // the first: 99 - 9 = 90. With pinecones between, 10 glue comes as 3 from the last slot and 7
    // from the first, 20 - 7 = 13, and the pinecones stay. Asking for 151 when 150 are held fails
    // before anything is taken.
    const std::vector<Case> cases{
        {{{"item_glue", 99}, {"item_glue", 51}}, 10, true, {{"item_glue", 99}, {"item_glue", 41}}},
        {{{"item_glue", 99}, {"item_glue", 51}}, 51, true, {{"item_glue", 99}}},
        {{{"item_glue", 99}, {"item_glue", 51}}, 60, true, {{"item_glue", 90}}},
        {{{"item_glue", 20}, {"item_pinecone", 5}, {"item_glue", 3}}, 10, true, {{"item_glue", 13}, {"item_pinecone", 5}}},
        {{{"item_glue", 99}, {"item_glue", 51}}, 151, false, {{"item_glue", 99}, {"item_glue", 51}}},
        {{{"item_glue", 5}}, 0, true, {{"item_glue", 5}}},
    };
    for (const Case& c : cases) {
        Fill(c.before);
        // A std::string argument selects removal by item id; an integer would select the overload
        // that takes a slot index.
        EXPECT_EQ(box().RemoveItem(std::string("item_glue"), c.spend), c.spent) << c.spend;
        EXPECT_EQ(Slots(), c.after) << c.spend;
    }

    // Crafting checks and spends whole recipes the same way.
    Fill({{"item_glue", 99}, {"item_glue", 51}, {"item_washi_paper", 4}});
    plyfold::DictionaryStringInt recipe;
    recipe.Add("item_glue", 10);
    recipe.Add("item_washi_paper", 3);
    EXPECT_TRUE(manager().IsMaterialsEnough(recipe));
    manager().SpendMaterials(recipe);
    EXPECT_EQ(Slots(), (SlotList{{"item_glue", 99}, {"item_glue", 41}, {"item_washi_paper", 1}}));
    // Glue would still do, but 1 paper is short of the 3 needed: one missing material fails the
    // whole recipe.
    EXPECT_FALSE(manager().IsMaterialsEnough(recipe));
    // What the box does not cover is skipped; the rest is still spent.
    manager().SpendMaterials(recipe);
    // Glue drops from 41 to 31, while the single paper is left alone instead of being taken as
    // part payment. SpendMaterials does not refuse a recipe as a whole, so a craft has to ask
    // IsMaterialsEnough first.
    EXPECT_EQ(Slots(), (SlotList{{"item_glue", 99}, {"item_glue", 31}, {"item_washi_paper", 1}}));
    // An empty recipe asks for nothing and counts as covered.
    EXPECT_TRUE(manager().IsMaterialsEnough(plyfold::DictionaryStringInt{}));
    plyfold::DictionaryStringInt missing;
    missing.Add("item_pinecone", 1);
    EXPECT_FALSE(manager().IsMaterialsEnough(missing));
}

// Removal by slot index returns the number of pieces really taken, which callers can rely on when
// they ask for more than the slot holds.
TEST_F(MaterialBoxTest, RemovingFromASlotTakesAtMostWhatItHolds) {
    manager().Initialize();
    Fill({{"item_glue", 7}, {"item_pinecone", 9}});
    EXPECT_EQ(box().RemoveItem(0, 3), 3);
    // After the first removal 4 pieces are left, so 50 yields 4. The emptied slot is dropped from
    // the list and the pinecones move down to index 0, so a slot index kept from before may now
    // mean another item.
    EXPECT_EQ(box().RemoveItem(0, 50), 4);
    EXPECT_EQ(Slots(), (SlotList{{"item_pinecone", 9}}));
    EXPECT_EQ(box().RemoveItem(0, -5), 0);  // never adds pieces
    EXPECT_EQ(box().RemoveItem(3, 1), 0);
    // Without an amount the whole slot goes, here all 9 pinecones.
    box().RemoveItem(0);
    EXPECT_TRUE(box().isEmpty());
}

TEST_F(MaterialBoxTest, SalesPayPiecesAtSecondsOfCoinIncome) {
    // 10 coins every 2 s: 5 coins per second.
    auto record = Own("habitat_meadow");
    plyfold::SimulationController::Instance()->AddHabitat(record);
    ASSERT_EQ(plyfold::StatisticsManager::Instance()->coinPerSecond(), BigInteger(5));
    Table("MaterialBoxConfig", "");
    manager().Initialize();
    // Five slots give room for the four filled below.
    box().attributes.Get<plyfold::AttrInt>("BoxSize")->SetBaseValue(5);

    // 3 pieces x 5 seconds x 5 coins per second = 75.
    EXPECT_EQ(manager().GetSellingPrice("item_washi_paper", 3), BigInteger(75));
    EXPECT_EQ(manager().GetSellingPrice("item_unknown", 3), BigInteger(0));

    Fill({{"item_pinecone", 4}, {"item_washi_paper", 2}, {"item_lantern_recipe", 1}, {"item_glue", 1}});
    // A pinecone brings 2 seconds x 5 coins = 10. Its emptied slot is dropped, so three slots
    // remain for the sales below.
    manager().SellItem(0, 10);  // only the 4 it holds: 4 x 10
    EXPECT_EQ(Balance("COIN"), BigInteger(40));
    // Indexes past the end or below zero sell nothing and leave the balance as it was.
    manager().SellItem(7, 1);
    manager().SellItem(-1, 1);
    EXPECT_EQ(Balance("COIN"), BigInteger(40));

    EXPECT_EQ(manager().GetSellingPrice("material"), BigInteger(75));  // 2 x 25 + 1 x 25
    manager().SellItems("material");
    EXPECT_EQ(Slots(), (SlotList{{"item_lantern_recipe", 1}}));
    EXPECT_EQ(Balance("COIN"), BigInteger(115));
    // The recipe is the one piece left: 30 seconds x 5 coins = 150, and 115 + 150 = 265.
    manager().SellItems("");
    EXPECT_TRUE(box().isEmpty());
    EXPECT_EQ(Balance("COIN"), BigInteger(265));
}

TEST_F(MaterialBoxTest, LevelsAreBoughtWithCoinsOnceTheirConditionHoldsAndReappliedAtStart) {
    manager().Initialize();
    EXPECT_EQ(manager().GetBoxLevel(), 0);
    Currency cost;
    SetBalance("COIN", 99);
    EXPECT_FALSE(manager().CheckUpgradeCost(cost));
    // The price is filled in even when the balance falls short, so it can be shown beside a
    // refused upgrade.
    EXPECT_EQ(cost, Currency("COIN", 100));
    EXPECT_FALSE(manager().Upgrade());
    EXPECT_EQ(manager().GetBoxLevel(), 0);

    // Two upgrades cost 100 + 300, leaving 600 of the 1000 coins.
    SetBalance("COIN", 1000);
    EXPECT_TRUE(manager().Upgrade());
    EXPECT_TRUE(manager().Upgrade());
    EXPECT_EQ(manager().GetBoxLevel(), 2);
    EXPECT_EQ(box().GetBoxSize(), 2 + 1 + 2);
    EXPECT_EQ(Balance("COIN"), BigInteger(600));

    // Level 3 waits for two owned habitats: refused, nothing paid.
    EXPECT_FALSE(manager().CheckUnlockCondition());
    EXPECT_FALSE(manager().Upgrade());
    EXPECT_EQ(manager().GetBoxLevel(), 2);
    EXPECT_EQ(Balance("COIN"), BigInteger(600));

    // Past the last row there is nothing to buy.
    MaterialBoxManager::materialBoxData().level.SetValue(3);
    EXPECT_FALSE(manager().CheckUnlockCondition());
    EXPECT_FALSE(manager().CheckUpgradeCost(cost));
    // cost still held the 100 coins from the first check; it is reset, so no stale price is left
    // over.
    EXPECT_EQ(cost, Currency::Free());
    EXPECT_FALSE(manager().Upgrade());
}

TEST_F(MaterialBoxTest, ASavedLevelAppliesTheEffectsOfEveryLevelUpToItInOrder) {
    // The level is saved before Initialize, which is the step that turns a saved level into
    // effects.
    MaterialBoxManager::materialBoxData().level.SetValue(3);
    manager().Initialize();
    EXPECT_EQ(box().GetBoxSize(), 2 + 1 + 2 + 4);
    std::vector<std::string> tags;
    for (const auto& effect : plyfold::PlyfoldAttributeEffectManager::Instance()->plyfoldEffects) tags.push_back(effect->Tag());
    EXPECT_EQ(tags, (std::vector<std::string>{"box_1", "box_2", "box_3"}));
}

}  // namespace
