// Attribution milestones and repeated events: sent by the token of their key, each one-time
// milestone once per player, and counted in the save only once it reached the SDK.
#include "economy/ProgressionTestSupport.h"

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "economy/GachaManager.h"
#include "economy/QuestManager.h"
#include "economy/ShopManager.h"
#include "services/AttributionEventTokenSettings.h"
#include "services/AttributionManager.h"
#include "services/PrivacyAPI.h"
#include "services/SorrelUtils.h"
#include "support/RecordingServiceSdks.h"
#include "tutorial/TutorialManager.h"
#include "world/PlyfoldHabitatManager.h"

#include <gtest/gtest.h>

using plyfold::AttributionManager;
using plyfold::SorrelUtils;

namespace {

// Rows for the package table, without the enclosing brackets. Cost type 8 is a store purchase in
// these tests and 1 is a price in game currency.
constexpr const char* kPackages = R"(
  {"name":"gems_iap","id":"gems_iap","costType":8},
  {"name":"coins_pack","id":"coins_pack","costType":1},
  {"name":"startpack1","id":"startpack1","costType":8})";

constexpr const char* kAnimals = R"(
  {"name":"fox","id":"fox","type":"Normal","habitatId":"h1"},
  {"name":"owl","id":"owl","type":"Gacha","habitatId":"h1"})";

constexpr const char* kHabitats = R"(
  {"name":"h1","id":"h1","index":1},
  {"name":"h3","id":"h3","index":3})";

// Sets up config tables, a token for the keys under test and recording SDKs. The manager is not
// started here, so a test can first change the save or the tokens.
class Attribution : public progression_test::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Table("ShopPackageConfig", kPackages);
        Table("PlyfoldAnimalConfig", kAnimals);
        Table("HabitatConfig", kHabitats);
        // The path is switched before the reload, so consent is read from this test's own folder
        // and not from what an earlier test stored.
        engine::Platform::SetPersistentDataPath(dir.path());
        plyfold::PrivacyAPI::Reload();
        // Each key gets two different values, so the tok_ prefix in the sent events shows which of
        // them was used. The silver gacha key is left out on purpose, to have an event without a
        // token.
        auto tokens = std::make_shared<plyfold::AttributionEventTokenSettings>();
        for (const char* key : {"tutorial_completion", "first_mission_completion", "make_first_iap_purchase",
                                "starter_package_purchased", "unlock_habitat_3", "create_10_plyfold",
                                "gold_gacha_rolled", "watch_ad_free_gacha", "Revenue"})
            tokens->dict.Set(key, {std::string("ios_") + key, std::string("tok_") + key});
        SorrelUtils::SetAttributionTokensForTests(tokens);
        tokens_ = tokens;
    }
    void TearDown() override {
        SorrelUtils::SetAttributionTokensForTests(nullptr);
        ProgressionTest::TearDown();
        // Runs after the base teardown so that the consent states set by a test do not stay in
        // memory for the next one.
        plyfold::PrivacyAPI::Reload();
    }
    // Starts the manager on the first call and returns the same instance afterwards. The flag
    // keeps a test that calls this several times from initializing it twice.
    AttributionManager& manager() {
        AttributionManager& m = *AttributionManager::Instance();
        if (!initialized_) {
            initialized_ = true;
            m.Initialize();
        }
        return m;
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> tokens;
        for (const auto& event : sdks.attribution->events) tokens.push_back(event.token);
        return tokens;
    }
    // Reads the count from the save record; a key that was never counted has no entry and reads as
    // 0.
    static int32_t Count(const std::string& key) {
        const int32_t* count = AttributionManager::records().records.find(key);
        return count ? *count : 0;
    }
    void RemoveToken(const std::string& key) {
        // Works on a copy so that tokens_ stays complete and a test can put the full set back
        // later.
        auto copy = std::make_shared<plyfold::AttributionEventTokenSettings>(*tokens_);
        copy->dict.Remove(key);
        SorrelUtils::SetAttributionTokensForTests(copy);
    }

    testing_support::RecordingServiceSdks sdks;
    std::shared_ptr<plyfold::AttributionEventTokenSettings> tokens_;

private:
    bool initialized_ = false;
};

using Tokens = std::vector<std::string>;

}  // namespace

TEST_F(Attribution, OneTimeMilestonesGoOutOncePerPlayer) {
    manager();
    auto& finished = save().tutorialData.finished;
    finished.Add("UnlockHabitat01");
    EXPECT_TRUE(Sent().empty()) << "only the first evolution's tutorial counts";
    finished.Add("EvolveHabitat01");
    auto* quests = plyfold::QuestManager::Instance();
    // Two quests finish but one event goes out: the first raises the saved count to 1, and that
    // count stops the second.
    quests->onQuestCompleted.OnNext("quest_a");
    quests->onQuestCompleted.OnNext("quest_b");
    EXPECT_EQ(Sent(), (Tokens{"tok_tutorial_completion", "tok_first_mission_completion"}));
    EXPECT_EQ(Count("tutorial_completion"), 1);
    EXPECT_EQ(Count("first_mission_completion"), 1);
    EXPECT_TRUE(sdks.attribution->events[0].callbackParameters.empty());
}

TEST_F(Attribution, AMilestoneTheSaveAlreadyCountsIsNotSentAgain) {
    // Set before the manager starts, as if an earlier session had sent the milestone. The save and
    // not the manager's memory decides, so nothing goes out.
    save().attributionEventRecordData.records.Set("tutorial_completion", 1);
    manager();
    save().tutorialData.finished.Add("EvolveHabitat01");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Attribution, OnlyStorePurchasesAndTheNamedPackagesCount) {
    manager();
    auto* shop = plyfold::ShopManager::Instance();
    shop->onPackagePurchased.OnNext("coins_pack");
    EXPECT_TRUE(Sent().empty()) << "a currency-priced package is no store purchase";
    // One purchase can reach two milestones: this is the first store purchase and also a starter
    // package, so two tokens go out in this order. The gems bought next are a second store
    // purchase and add nothing.
    shop->onPackagePurchased.OnNext("startpack1");
    shop->onPackagePurchased.OnNext("gems_iap");
    EXPECT_EQ(Sent(), (Tokens{"tok_make_first_iap_purchase", "tok_starter_package_purchased"}));
}

TEST_F(Attribution, RepeatedEventsCountUpAndAdvertsSendOnlyOnSuccess) {
    manager();
    auto* gacha = plyfold::GachaManager::Instance();
    gacha->onGachaPulled.OnNext("goldChest");
    gacha->onGachaPulled.OnNext("silverChest");  // no token: nothing
    gacha->onGachaPulled.OnNext("goldChest");
    // Unlike a milestone, a repeated event is sent each time and its count goes up, so two gold
    // pulls give two sends and a count of 2.
    EXPECT_EQ(Count("gold_gacha_rolled"), 2);
    EXPECT_EQ(Count("silver_gacha_rolled"), 0);

    manager().OnAdvertFinished("freeGacha", true);
    manager().OnAdvertFinished("freeGacha", false);
    // This placement maps to an empty event key, so even a successful advert sends nothing.
    manager().OnAdvertFinished("test", true);
    EXPECT_EQ(Count("watch_ad_free_gacha"), 1);
    EXPECT_EQ(Sent(), (Tokens{"tok_gold_gacha_rolled", "tok_gold_gacha_rolled", "tok_watch_ad_free_gacha"}));
    EXPECT_EQ(AttributionManager::AdvertEventKey("test"), "");
    EXPECT_EQ(AttributionManager::AdvertEventKey("scratchTicketNew"), "scratch_ticket_new");
}

TEST_F(Attribution, TheThirdHabitatAndTheTenthNormalAnimalAreMilestones) {
    manager();
    auto& habitats = plyfold::PlyfoldHabitatManager::habitats();
    for (const char* id : {"h1", "h3"}) {
        auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        // The id is filled in before the record is added, because adding it is what notifies the
        // manager, which then looks at the record.
        record->configId = id;
        habitats.Add(id, record);
    }
    // Adding h1 sent nothing; the single event comes from h3.
    EXPECT_EQ(Sent(), (Tokens{"tok_unlock_habitat_3"}));

    auto& animals = plyfold::PlyfoldAnimalManager::animals();
    auto owl = std::make_shared<plyfold::PlyfoldAnimalData>("owl");
    // Thirty owls would pass the limit of ten three times over if gacha animals were counted.
    // Together with nine foxes the total is 39, yet the normal animals stand at 9.
    owl->count.SetValue(30);
    animals.Add("owl", owl);
    auto fox = std::make_shared<plyfold::PlyfoldAnimalData>("fox");
    fox->count.SetValue(9);
    animals.Add("fox", fox);
    EXPECT_EQ(Count("create_10_plyfold"), 0) << "gacha animals do not count";
    // Ten foxes reach the milestone through a count change, without a new animal being added. The
    // step to 11 is still past the limit but must not send it again.
    fox->count.SetValue(10);
    fox->count.SetValue(11);
    EXPECT_EQ(Count("create_10_plyfold"), 1);
}

TEST_F(Attribution, WhatDidNotReachTheSdkIsNotCountedAndIsTriedAgain) {
    // Removed before the manager starts, so the first quest finds no token. The event fails, and
    // the count stays at 0, which keeps the milestone open for a later quest.
    RemoveToken("first_mission_completion");
    manager();
    auto* quests = plyfold::QuestManager::Instance();
    quests->onQuestCompleted.OnNext("quest_a");
    EXPECT_TRUE(log.Contains("No attribution event token found: first_mission_completion", engine::LogLevel::Error));
    EXPECT_EQ(Count("first_mission_completion"), 0);

    // Consent is refused before the tokens are put back, so for the next quest the token exists
    // and the refusal alone holds the event back.
    plyfold::PrivacyAPI::SetConsentState(plyfold::PrivacyAPI::AnalyticsKey, plyfold::PrivacyAPI::ConsentState::No);
    SorrelUtils::SetAttributionTokensForTests(tokens_);
    quests->onQuestCompleted.OnNext("quest_b");
    EXPECT_TRUE(Sent().empty()) << "a player who refused analytics is not reported";
    EXPECT_EQ(Count("first_mission_completion"), 0);

    plyfold::PrivacyAPI::SetConsentState(plyfold::PrivacyAPI::AnalyticsKey, plyfold::PrivacyAPI::ConsentState::Yes);
    // The third quest is the first with both a token and consent. It sends the milestone left over
    // from the two failed tries and then counts it once.
    quests->onQuestCompleted.OnNext("quest_c");
    EXPECT_EQ(Sent(), (Tokens{"tok_first_mission_completion"}));
    EXPECT_EQ(Count("first_mission_completion"), 1);
}

TEST_F(Attribution, TheSdkStartsWithTheAppTokenAndRevenueCarriesItsCurrency) {
    manager();
    ASSERT_EQ(sdks.attribution->starts.size(), 1u);
    EXPECT_EQ(sdks.attribution->starts[0].appToken, manager().androidAppToken);
    EXPECT_TRUE(SorrelUtils::LogAttributionRevenue("Revenue", 4.99, "EUR", plyfold::AnalyticsParameters{{"k", "v"}}));
    ASSERT_EQ(sdks.attribution->events.size(), 1u);
    const auto& revenue = sdks.attribution->events[0];
    // Compared exactly and not within a tolerance, because the amount is handed through without
    // any arithmetic.
    EXPECT_EQ(revenue.revenue, 4.99);
    EXPECT_EQ(revenue.currencyCode, "EUR");
    EXPECT_EQ(revenue.callbackParameters, (plyfold::AnalyticsTextParameters{{"k", "v"}}));
    // The same parameters go to both the callback and the partner list.
    EXPECT_EQ(revenue.partnerParameters, revenue.callbackParameters);
    // An empty key is turned down before any token lookup could matter: the call returns false and
    // logs its own error.
    EXPECT_FALSE(SorrelUtils::LogAttributionEvent(""));
    EXPECT_TRUE(log.Contains("The attribution event key is empty", engine::LogLevel::Error));
}
