// The odds page, headless: what each of its three set-ups lists, in which section and order, and
// which sections it shows once its show tween ends.
#include "GachaPageParts.h"
#include "ScreensFixture.h"

#include "data/config/GameConfigManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "modes/config/ScratchTicketConfig.h"
#include "screens/GachaInfoPanel.h"
#include "world/CollectionType.h"
#include "world/config/ExplorationAreaConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plyfold;

namespace {

// A chest of three common draws, a pair of decorations as likely as the coins, one certain gem
// reward and a bonus draw; the bonus draw also holds an outcome that is never drawn.
constexpr const char* kPulls = R"({"data":[
  {"name":"pull_common","id":"pull_common","contentSettings":[
    {"id":"coins","probability":5,"virtualItemType":"Currency","currencyType":"COIN","quantitySettings":[{"probability":1,"quantity":"100"}]},
    {"id":"hearts","probability":3,"virtualItemType":"Currency","currencyType":"HEART","quantitySettings":[{"probability":1,"quantity":"20"}]},
    {"id":"gems","probability":2,"virtualItemType":"Currency","currencyType":"GEM","quantitySettings":[{"probability":1,"quantity":"3"}]}]},
  {"name":"pull_decos","id":"pull_decos","contentSettings":[
    {"id":"lamp","probability":1,"virtualItemType":"Deco","currencyType":"lamp","quantitySettings":[{"probability":1,"quantity":"1"}]},
    {"id":"bench","probability":1,"virtualItemType":"Deco","currencyType":"bench","quantitySettings":[{"probability":1,"quantity":"1"}]}]},
  {"name":"pull_sure","id":"pull_sure","contentSettings":[
    {"id":"sure_gems","probability":4,"virtualItemType":"Currency","currencyType":"GEM","quantitySettings":[{"probability":1,"quantity":"5"}]}]},
  {"name":"pull_bonus","id":"pull_bonus","absoluteProbability":true,"contentSettings":[
    {"id":"time_token","probability":0.25,"virtualItemType":"TimeToken","currencyType":"COIN","tag":"bonus","quantitySettings":[{"probability":1,"quantity":"1"}]},
    {"id":"ad_coupon","probability":0.1,"virtualItemType":"Currency","currencyType":"ADCOUPON","tag":"bonus","quantitySettings":[{"probability":1,"quantity":"1"}]},
    {"id":"never","probability":0,"virtualItemType":"Currency","currencyType":"NEVER","quantitySettings":[]}]}]})";

// The numbers are how many times each pull is drawn. The chest draws pull_common three times, so
// its three outcomes fill nine rows of the page; plain_loot draws it once and fills three.
constexpr const char* kGachas = R"({"data":[
  {"name":"chest","id":"chest","gachaPullDict":{"pull_common":3,"pull_decos":1,"pull_sure":1,"pull_bonus":1}},
  {"name":"plain_loot","id":"plain_loot","gachaPullDict":{"pull_common":1}}]})";

// The item leads to its gacha through metadataString. A package is therefore followed in steps:
// goldChest holds chest_item, which names the gacha "chest", which names the pulls.
constexpr const char* kItems = R"({"data":[
  {"name":"chest_item","id":"chest_item","type":"Gacha","metadataString":"chest","quantity":"1"}]})";

constexpr const char* kPackages = R"({"data":[
  {"name":"goldChest","id":"goldChest","costType":"Currency","costMetadataId":"GEM","cost":"10","available":true,
   "purchaseLimit":-1,"content":{"chest_item":1}}]})";

// Only special animals go to the shore; the crane brings time tokens, the frog coupons.
constexpr const char* kAreas = R"({"data":[
  {"name":"area_shore","id":"area_shore","filter":{"type":"Special"},"lootGachaId":"chest"},
  {"name":"area_plain","id":"area_plain","lootGachaId":"plain_loot"}]})";

// Each explorationBonusLoot is the id of an outcome in pull_bonus, which is how an animal's type
// ends up deciding which bonus rows an area lists.
constexpr const char* kAnimals = R"({"data":[
  {"name":"crane","id":"crane","type":"Special","explorationBonusLoot":"time_token"},
  {"name":"frog","id":"frog","type":"Normal","explorationBonusLoot":"ad_coupon"}]})";

constexpr const char* kTickets = R"({"data":[
  {"name":"ticket","id":"ticket","available":true,"gachaId":"plain_loot"}]})";

// The fixture builds one page with its three sections by hand and writes tables that lead to two
// gachas. Tests call Setup with a package, an area or a ticket and read the rows at once; section
// visibility is read after ShowPage, because it is settled by the show and not by Setup.
class GachaInfoPanelTest : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        content.WriteTable("GachaPullConfig", kPulls);
        content.WriteTable("GachaConfig", kGachas);
        content.WriteTable("VirtualItemConfig", kItems);
        content.WriteTable("ShopPackageConfig", kPackages);
        content.WriteTable("ExplorationAreaConfig", kAreas);
        content.WriteTable("PlyfoldAnimalConfig", kAnimals);
        content.WriteTable("ScratchTicketConfig", kTickets);

        page = MakePanel<GachaInfoPanel>("GachaInfoPanel", popup->genericView()->gameObject());
        // The slots are reached by number, so the order of adding counts: the tests read texts 0
        // to 4 and switches 0 to 3.
        for (int i = 0; i < 5; ++i) page->panelTexts.emplace_back(AddText(page->gameObject(), "Text" + std::to_string(i)));
        for (int i = 0; i < 4; ++i) page->panelSwitches.emplace_back(gacha_testing::MakeSwitch(page->gameObject(), "Switch" + std::to_string(i), 2));
        page->fixedRewardContainer = Section("Fixed");
        page->possibleRewardContainer = Section("Possible");
        page->bonusRewardContainer = Section("Bonus");
        Frames(2);
    }

    // A section's container with an outcome cell: icon 0, text 0 chance, text 1 amount, switch 0
    // collection, switch 1 badge shown.
    UIElementCellContainer* Section(const std::string& name) {
        // Builds the list and a separate template cell beside it under the page. The order in
        // which texts and switches are added to the cell fixes the slot numbers that Shown and the
        // badge test read.
        engine::GameObject* list = MakeObject(name, page->gameObject());
        auto* container = list->AddComponent<UIElementCellContainer>();
        container->containerTransform = list->AddComponent<engine::RectTransform>();
        engine::GameObject* cellObject = MakeObject(name + "Cell", page->gameObject());
        cellObject->AddComponent<engine::RectTransform>();
        auto* cell = cellObject->AddComponent<UIElementCell>();
        cell->iconImages.emplace_back(MakeObject("Icon", cellObject)->AddComponent<engine::Image>());
        cell->valueTexts.emplace_back(AddText(cellObject, "Chance"));
        cell->valueTexts.emplace_back(AddText(cellObject, "Amount"));
        cell->graphicSwitchs.emplace_back(gacha_testing::MakeSwitch(cellObject, "Collection", 5));
        cell->graphicSwitchs.emplace_back(gacha_testing::MakeSwitch(cellObject, "Badge", 2));
        // The template is switched off so that it does not count as a visible outcome itself.
        cellObject->SetActive(false);
        container->cellTemplate = cell;
        return container;
    }

    // What a section shows, one "name chance amount" line per cell, "(hidden)" for a hidden cell.
    static std::vector<std::string> Shown(UIElementCellContainer& container) {
        // The amount is appended even when the cell has none, which leaves a space at the end, as
        // in "lamp 50.0000 % ". A hidden cell without an amount therefore has two spaces before
        // "(hidden)". The check uses the cell's own active flag, so rows inside a section that is
        // switched off still read as shown.
        std::vector<std::string> lines;
        container.ForeachCell([&](int, UIElementCell* cell) {
            std::string line = cell->gameObject()->name() + " " + cell->GetText(0)->text() + " " + cell->GetText(1)->text();
            if (!cell->gameObject()->activeSelf()) line += " (hidden)";
            lines.push_back(line);
        });
        return lines;
    }
    std::string Text(int slot) const { return page->GetText(slot)->text(); }
    int PageSwitch(int slot) const { return page->GetSwitch(slot)->CurrentIndex(); }
    // The order is fixed, possible, bonus, and the expected lists in the tests depend on it.
    static std::vector<bool> Visible(GachaInfoPanel& p) {
        return {p.fixedRewardContainer->gameObject()->activeSelf(), p.possibleRewardContainer->gameObject()->activeSelf(),
                p.bonusRewardContainer->gameObject()->activeSelf()};
    }
    // The page is hidden first so that the second call is a real change from hidden to shown. The
    // 30 frames let the show tween end, which is when the sections take their final visibility.
    void ShowPage() {
        page->Show(false, false);
        Frames(2);
        page->Show(true, true);
        Frames(30);
    }

    GachaInfoPanel* page = nullptr;
};

TEST_F(GachaInfoPanelTest, TheChestPackageListsEveryDrawMostLikelyFirstAndItsCertainRewardAsFixed) {
    const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig["goldChest"];
    // Setup takes the config itself and not a pointer, so a failed lookup has to stop the test
    // before it is dereferenced.
    ASSERT_TRUE(package);
    page->Setup(*package);

    EXPECT_EQ(Text(0), "chest_name");
    EXPECT_EQ(Text(3), "gacha_possible_reward");
    EXPECT_EQ(PageSwitch(3), 0) << "no description for a package";
    // Drawn three times, the common draw is listed three times; the decorations, as likely as
    // the coins, come before them (equal chances in reverse of their order); the never-drawn
    // outcome keeps a hidden cell at the end.
    EXPECT_EQ(Shown(*page->possibleRewardContainer),
              (std::vector<std::string>{"bench 50.0000 % ", "lamp 50.0000 % ", "COIN 50.0000 % 100", "COIN 50.0000 % 100",
                                        "COIN 50.0000 % 100", "HEART 30.0000 % 20", "HEART 30.0000 % 20",
                                        "HEART 30.0000 % 20", "GEM 20.0000 % 3", "GEM 20.0000 % 3", "GEM 20.0000 % 3",
                                        "NEVER 0.0000 %  (hidden)"}));
    // The weight of 4 is no percentage: as the one outcome of its pull, the gem reward has 4 out
    // of 4, or 100 %, and so moves to the fixed section. By the same rule the common weights 5, 3
    // and 2 out of 10 give 50, 30 and 20 %, and each decoration gets 1 out of 2.
    EXPECT_EQ(Shown(*page->fixedRewardContainer), (std::vector<std::string>{"GEM 100.0000 % 5"}));
    // The bonus draw's remainder draws nothing and is not listed.
    EXPECT_EQ(Shown(*page->bonusRewardContainer),
              (std::vector<std::string>{"COIN 25.0000 % ", "ADCOUPON 10.0000 % 1"}));
    // All three heading switches are on because every section received rows. That is separate from
    // visibility, as the next check shows: two of these filled sections are not displayed for a
    // package.
    EXPECT_EQ((std::vector<int>{PageSwitch(0), PageSwitch(1), PageSwitch(2)}), (std::vector<int>{1, 1, 1}));

    ShowPage();
    EXPECT_EQ(Visible(*page), (std::vector<bool>{false, true, false})) << "a package shows only the possible rewards";
}

TEST_F(GachaInfoPanelTest, ADecorationCarriesItsCollectionBadgeAndACurrencyNone) {
    page->Setup(*GameConfigManager::Instance().shopPackageConfig["goldChest"]);
    std::vector<std::pair<int, int>> badges;  // (badge shown, collection) per cell
    page->possibleRewardContainer->ForeachCell([&](int index, UIElementCell* cell) {
        // The indexes rest on the order proved in the test above: 0 is the bench, a decoration,
        // and 2 is the first coin row. The badge switch goes into the pair first, then the
        // collection.
        if (index == 0 || index == 2) badges.emplace_back(cell->GetSwitch(1)->CurrentIndex(), cell->GetSwitch(0)->CurrentIndex());
    });
    EXPECT_EQ(badges, (std::vector<std::pair<int, int>>{{1, static_cast<int>(CollectionType::decos)}, {0, 0}}));
}

TEST_F(GachaInfoPanelTest, TheAreaListsItsIncomeAsFixedAndOnlyTheBonusItsAnimalsBring) {
    const ExplorationAreaConfig* shore = GameConfigManager::Instance().explorationConfig["area_shore"];
    ASSERT_TRUE(shore);
    page->Setup(*shore);

    EXPECT_EQ(Text(0), "chest_name");
    EXPECT_EQ(Text(1), "chest_desc");
    EXPECT_EQ(PageSwitch(3), 1);
    EXPECT_EQ((std::vector<std::string>{Text(2), Text(3), Text(4)}),
              (std::vector<std::string>{"fixed_reward", "possible_reward", "bonus_reward"}));
    // The COIN and HEART rows are the area's income: they are certain and carry no amount, unlike
    // the chest's own coin row at 50 % with 100. The chest's certain gems follow them.
    EXPECT_EQ(Shown(*page->fixedRewardContainer),
              (std::vector<std::string>{"COIN 100.0000 % ", "HEART 100.0000 % ", "GEM 100.0000 % 5"}));
    // Only the crane may go to the shore: the frog's coupon is not among the finds.
    EXPECT_EQ(Shown(*page->bonusRewardContainer), (std::vector<std::string>{"COIN 25.0000 % "}));

    ShowPage();
    // The same chest shows one section when sold as a package and all three when it is an area's
    // loot, so visibility follows the kind of set-up and not the rows.
    EXPECT_EQ(Visible(*page), (std::vector<bool>{true, true, true}));
}

TEST_F(GachaInfoPanelTest, ALootWithoutBonusTurnsTheBonusHeadingOffYetKeepsItsSectionShown) {
    // This area's loot is plain_loot, which has no bonus pull, so no row can reach the bonus
    // section.
    page->Setup(*GameConfigManager::Instance().explorationConfig["area_plain"]);
    EXPECT_EQ(PageSwitch(2), 0);
    EXPECT_TRUE(Shown(*page->bonusRewardContainer).empty());
    // The heading and the section are decided apart: the switch follows the rows, while this stays
    // true for an area even with none.
    EXPECT_TRUE(page->showBonusReward());
}

TEST_F(GachaInfoPanelTest, ATicketShowsWhatItsCellsMayRevealAndForgetsTheAreasRows) {
    // The area is set up first on purpose. It fills the fixed section, so the ticket's set-up has
    // something to clear; on a new page the check for emptiness would prove little.
    page->Setup(*GameConfigManager::Instance().explorationConfig["area_shore"]);
    const ScratchTicketConfig* ticket = GameConfigManager::Instance().scratchTicketConfig["ticket"];
    ASSERT_TRUE(ticket);
    page->Setup(*ticket);

    EXPECT_EQ(Text(0), "plain_loot_name");
    EXPECT_EQ(Text(3), "scratch_possible_reward");
    EXPECT_EQ(PageSwitch(3), 1);
    // plain_loot draws the common pull once, so each outcome has one row here, against three in
    // the chest.
    EXPECT_EQ(Shown(*page->possibleRewardContainer),
              (std::vector<std::string>{"COIN 50.0000 % 100", "HEART 30.0000 % 20", "GEM 20.0000 % 3"}));
    EXPECT_TRUE(Shown(*page->fixedRewardContainer).empty()) << "the area's income rows are gone";
    EXPECT_EQ(PageSwitch(0), 0);

    ShowPage();
    EXPECT_EQ(Visible(*page), (std::vector<bool>{false, true, false}));
}

}  // namespace
