/*
 * Runs crafting from start to finish: starting spends sheets from the material box, simulated
 * frames let time pass, and completing adds the decoration. The tables below supply the numbers
 * behind the expected values. Time alone is not what the tests rely on to finish a craft: they
 * advance the clock and then call CompleteCrafting, which leaves a craft running if its time is
 * not up.
 */
#include "CommerceTestSupport.h"

#include "economy/CraftingManager.h"
#include "modes/DecoManager.h"
#include "world/MaterialBoxManager.h"

#include <memory>
#include <string>

using plyfold::CraftingManager;

namespace {

constexpr const char* kItems = R"({"data":[
  {"name":"paper_red","id":"paper_red","itemType":"paper","probability":1},
  {"name":"paper_blue","id":"paper_blue","itemType":"paper","probability":1}]})";

// The lantern needs three red and one blue sheet and takes a minute.
constexpr const char* kRecipes = R"({"data":[
  {"name":"recipe_lantern","id":"recipe_lantern","resultId":"deco_lantern","time":60,
   "materials":{"paper_red":3,"paper_blue":1}}]})";

constexpr const char* kDecos = R"({"data":[
  {"name":"deco_lantern","id":"deco_lantern","type":"Prop","maxCount":2}]})";

constexpr const char* kFormulaWithBox = R"({"data":[{"name":"default","id":"default","startCoin":"0",
  "baseMaterialBoxSize":8}]})";

class CraftingTest : public commerce_test::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        // Written after the base SetUp, which has already put a formula table without a box size
        // under the same name.
        content.WriteTable("GameFormulaConfig", kFormulaWithBox);
        content.WriteTable("ItemConfig", kItems);
        content.WriteTable("RecipeConfig", kRecipes);
        content.WriteTable("DecoConfig", kDecos);
        // A new box for each test, as Stock compares whole quantities and so needs to start from
        // nothing held.
        box().materialBox = std::make_shared<plyfold::MaterialBox>();
    }

    static CraftingManager& crafting() { return *CraftingManager::Instance(); }
    static plyfold::MaterialBoxManager& box() { return *plyfold::MaterialBoxManager::Instance(); }
    static void Stock(int red, int blue) {
        if (red > 0) box().materialBox->AddItem("paper_red", red);
        if (blue > 0) box().materialBox->AddItem("paper_blue", blue);
        ASSERT_EQ(Held("paper_red"), red);
        ASSERT_EQ(Held("paper_blue"), blue);
    }
    static int Held(const std::string& id) { return static_cast<int>(box().materialBox->GetItemQuantity(id)); }
    static int Lanterns() {
        const auto* found = plyfold::DecoManager::decoData().plyfoldDecos.Find("deco_lantern");
        return found && *found ? (*found)->count.Value() : 0;
    }
    // Advances in frames of a tenth of a second. Adding 0.5 rounds to the nearest frame, since the
    // cast alone would lose one when the product falls just below a whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
};

TEST_F(CraftingTest, ACraftSpendsItsMaterialsAndYieldsOneDecorationAfterItsTime) {
    Stock(5, 1);
    ASSERT_TRUE(crafting().StartCrafting("recipe_lantern"));
    EXPECT_TRUE(crafting().IsCrafting());
    EXPECT_EQ(CraftingManager::craftingData().currentCraftingId, "recipe_lantern");
    EXPECT_EQ(Held("paper_red"), 2);
    EXPECT_EQ(Held("paper_blue"), 0);

    // Brings the box back to three red and one blue, enough for another lantern, so only the
    // running craft can be the reason for the refusal.
    box().materialBox->AddItem("paper_red", 1);
    box().materialBox->AddItem("paper_blue", 1);
    EXPECT_FALSE(crafting().StartCrafting("recipe_lantern")) << "one craft at a time";
    EXPECT_EQ(Held("paper_blue"), 1) << "a refused start spends nothing";

    Seconds(59);
    crafting().CompleteCrafting();
    EXPECT_TRUE(crafting().IsCrafting()) << "not finished yet";
    EXPECT_EQ(Lanterns(), 0);
    // 59 + 1.5 passes the 60 seconds by half a second, which leaves room for rounding in the
    // summed frame times.
    Seconds(1.5);
    crafting().CompleteCrafting();
    EXPECT_FALSE(crafting().IsCrafting());
    EXPECT_EQ(Lanterns(), 1);
    EXPECT_EQ(CraftingManager::craftingData().timer, nullptr);
    crafting().CompleteCrafting();
    EXPECT_EQ(Lanterns(), 1) << "a second completion changes nothing";
}

TEST_F(CraftingTest, MissingMaterialsOrAFullDecorationRefuseTheStart) {
    Stock(2, 1);
    EXPECT_FALSE(crafting().CheckCraftingCost("recipe_lantern"));
    EXPECT_FALSE(crafting().StartCrafting("recipe_lantern")) << "three red sheets needed, two held";
    EXPECT_FALSE(crafting().StartCrafting("recipe_unknown"));

    // With the third red sheet the cost is covered, so the limit of two lanterns is the only
    // obstacle left. The cost check looks at materials alone and still passes.
    box().materialBox->AddItem("paper_red", 1);
    plyfold::DecoManager::Instance()->AddNewDecoToInventory("deco_lantern");
    plyfold::DecoManager::Instance()->AddNewDecoToInventory("deco_lantern");
    EXPECT_TRUE(crafting().CheckCraftingCost("recipe_lantern"));
    EXPECT_FALSE(crafting().StartCrafting("recipe_lantern")) << "two lanterns are the most one may own";
    EXPECT_EQ(Held("paper_red"), 3);
    EXPECT_FALSE(crafting().IsCrafting());
}

TEST_F(CraftingTest, ARunningCraftGoesOnFromItsSavedProgressAfterARestart) {
    Stock(3, 1);
    ASSERT_TRUE(crafting().StartCrafting("recipe_lantern"));
    Seconds(20);
    // The reload below drops the save without writing it, so this call is what carries the 20
    // seconds over.
    plyfold::GameSaveManager::Instance().Save();
    ReloadAfterCrash();
    // An hour with the game closed does not count: crafting time passes only while it runs.
    clock().AdjustWallClock(3600);

    crafting().Initialize();
    ASSERT_TRUE(crafting().IsCrafting());
    // 20 saved seconds and 39 more make 59, one short. Had the hour counted, the craft would
    // finish here.
    Seconds(39);
    crafting().CompleteCrafting();
    EXPECT_TRUE(crafting().IsCrafting());
    Seconds(1.5);
    crafting().CompleteCrafting();
    EXPECT_EQ(Lanterns(), 1);
}

}  // namespace
