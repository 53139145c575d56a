/*
 * Checks the wallet, the currency key helpers and the count of upgradable gacha animals against
 * the small tables the shared fixture writes. Balances move in two ways: through the wallet's add
 * and subtract calls, which publish the key, or by setting the stored value, which does not. The
 * fixture records published keys, so a test can tell a payment that took place from one that was
 * skipped. The key family and card tests depend on the prefixes and upgrade costs in those tables.
 */
#include "EconomyTestSupport.h"

#include "animals/PlyfoldAnimalManager.h"
#include "data/GameJsonSerializationSettings.h"
#include "economy/AttrListString.h"
#include "economy/CurrencyKeys.h"
#include "economy/config/CurrencyConfig.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::Currency;
using plyfold::CurrencyKeys;

namespace {

class WalletTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        // The base goes first: it points the save folder and the tables at this test's own before
        // the wallet is touched below.
        EconomyTest::SetUp();
        published.clear();
        wallet().updateCurrencySubject.Subscribe([this](const std::string& key) { published.push_back(key); });
    }
    // Replaces the whole list, so a currency left out of a later call stops being unlimited.
    void MakeUnlimited(std::vector<std::string> keys) {
        auto unlimited = std::make_shared<plyfold::AttrListString>();
        unlimited->SetValue(std::move(keys));
        wallet().UnlimitedCurrencyAttributes = unlimited;
    }
    // The level picks the next upgrade cost: an animal stored at level 1 needs the second entry of
    // the cost table, 20.
    static void Own(const std::string& id, int count, int level) {
        auto data = std::make_shared<plyfold::PlyfoldAnimalData>(id);
        data->count.SetValue(count);
        data->level.SetValue(level);
        plyfold::PlyfoldAnimalManager::Instance()->animals().Set(id, data);
    }

    std::vector<std::string> published;
};

}  // namespace

TEST_F(WalletTest, AKeyNeverSeenReadsZeroAndIsSavedSo) {
    // This read is what creates the GEM entry, which is why "GEM":"0" stands first in the saved
    // text below, ahead of the keys set after it.
    EXPECT_EQ(Balance("GEM"), BigInteger(0));
    SetBalance("COIN", 1500);
    SetBalance("HEART", -12);
    std::string text = engine::json::Serialize(
        save().currency, plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings());
    EXPECT_EQ(text, R"({"GEM":"0","COIN":"1500","HEART":"-12"})");
    EXPECT_TRUE(published.empty()) << "writing a balance directly publishes nothing";
    // The named accessor and the lookup by key must hand out the same object, or a subscriber to
    // one would miss changes made through the other.
    EXPECT_EQ(wallet().coin(), wallet().GetCurrency("COIN"));
    EXPECT_EQ(wallet().adCoupon()->Value(), BigInteger(0));
}

TEST_F(WalletTest, PaymentsNeverRefuseAndPublishTheKey) {
    SetBalance("COIN", 100);
    EXPECT_TRUE(wallet().IsCostAffordable({"COIN", 100}));
    EXPECT_FALSE(wallet().IsCostAffordable({"COIN", 150}));
    // Paying does not check the balance: 100 - 150 leaves -50. A caller that must not overdraw has
    // to ask IsCostAffordable first.
    wallet().SubtractCost({"COIN", 150});
    EXPECT_EQ(Balance("COIN"), BigInteger(-50));
    EXPECT_EQ(published, std::vector<std::string>{"COIN"});

    wallet().SubtractCost(Currency::Free());
    EXPECT_EQ(published.size(), 1u) << "the free price changes and publishes nothing";
    EXPECT_TRUE(wallet().IsCostAffordable(Currency::Free()));
    EXPECT_FALSE(save().currency.contains("")) << "the free price creates no balance";

    int notified = 0;
    // Without the skip, subscribing would deliver the current balance at once and the count would
    // not start at zero.
    auto watch = wallet().coin()->SkipLatestValueOnSubscribe().Subscribe([&notified](const BigInteger&) { ++notified; });
    wallet().AddCurrency({"COIN", 0});
    EXPECT_EQ(notified, 0) << "an unchanged balance does not notify";
    EXPECT_EQ(published.back(), "COIN") << "but the key is published";
    wallet().AddCurrency({"COIN", -10});
    EXPECT_EQ(Balance("COIN"), BigInteger(-60));
    EXPECT_EQ(notified, 1);
    // The callback holds a reference to the local counter, so the subscription must end before the
    // test returns.
    watch.Dispose();
}

TEST_F(WalletTest, UnlimitedCurrenciesAreNeverShortAndNeverPaid) {
    EXPECT_FALSE(wallet().adCouponUnlimited()) << "no list assigned yet: nothing is unlimited";
    MakeUnlimited({"ADCOUPON", "GEM"});
    EXPECT_TRUE(wallet().adCouponUnlimited());
    // The balance is zero here, so the answer comes from the unlimited list and not from comparing
    // amounts.
    EXPECT_TRUE(wallet().IsCostAffordable({"ADCOUPON", BigInteger::Pow(10, 40)}));
    wallet().SubtractCost({"ADCOUPON", 1});
    EXPECT_EQ(Balance("ADCOUPON"), BigInteger(0));
    EXPECT_TRUE(published.empty());
    wallet().AddCurrency({"GEM", 5});
    EXPECT_EQ(Balance("GEM"), BigInteger(5)) << "crediting an unlimited currency still counts";

    MakeUnlimited({"GEM"});  // the buff granting unlimited coupons ended
    // The balance is still 0, so once the key has left the list a price of 1 is too much.
    EXPECT_FALSE(wallet().IsCostAffordable({"ADCOUPON", 1}));
}

TEST_F(WalletTest, RecordingReportsWhatMovedSinceTheSnapshot) {
    EXPECT_TRUE(wallet().StopAndGetRecordedCurrency().empty()) << "no snapshot yet";
    SetBalance("COIN", 1000);
    SetBalance("GEM", 5);
    wallet().StartRecordCurrency();
    wallet().AddCurrency({"COIN", 100});
    wallet().SubtractCost({"COIN", 100});
    wallet().AddCurrency({"GEM", 20});
    wallet().AddCurrency({"HEART", 7});  // a key made after the snapshot
    // The result holds net differences: COIN went up and down by 100 and drops out, GEM went from
    // 5 to 25 and reports 20, and HEART is left out because the snapshot has no starting value for
    // it.
    auto moved = wallet().StopAndGetRecordedCurrency();
    EXPECT_FALSE(moved.contains("COIN"));
    EXPECT_FALSE(moved.contains("HEART"));
    ASSERT_TRUE(moved.contains("GEM"));
    EXPECT_EQ(moved.at("GEM"), BigInteger(20));

    wallet().AddCurrency({"GEM", 1});
    EXPECT_EQ(wallet().StopAndGetRecordedCurrency().at("GEM"), BigInteger(21)) << "the snapshot stays";
}

TEST_F(WalletTest, KeyFamiliesFollowTheirRecordsPrefixes) {
    // These are the ids of the type 0 records in table order; the card, ticket and material
    // records are not listed.
    EXPECT_EQ(CurrencyKeys::CurrencyKeyList(),
              (std::vector<std::string>{"COIN", "HEART", "GEM", "ADCOUPON", "RESEARCHPOINT"}));
    EXPECT_EQ(CurrencyKeys::GetCardCurrencyKeys("crane"), "card_crane");
    EXPECT_EQ(CurrencyKeys::GetCardId("card_crane"), "crane");
    EXPECT_EQ(CurrencyKeys::GetCardId("card_card_x"), "x") << "every occurrence goes";
    EXPECT_TRUE(CurrencyKeys::IsCard("card_crane"));
    EXPECT_FALSE(CurrencyKeys::IsCard("COIN"));
    EXPECT_TRUE(CurrencyKeys::IsTicket("ticket_goldChest"));
    EXPECT_FALSE(CurrencyKeys::IsTicket("card_crane"));
    EXPECT_TRUE(CurrencyKeys::IsNormalCurrency("GEM"));
    // "wood" is the id of a type 2 record, so having a record is not enough to be a normal
    // currency.
    EXPECT_FALSE(CurrencyKeys::IsNormalCurrency("wood"));
    EXPECT_FALSE(CurrencyKeys::IsNormalCurrency("card_crane"));

    const plyfold::CurrencyConfig* card = wallet().GetCurrencyConfig("card_crane");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type, plyfold::CurrencyConfigType::Card);
    // The record is found by the key's prefix, not by its id: "material_wood" starts with
    // "material_" and leads to "wood". "COIN" works because its prefix equals its id.
    EXPECT_EQ(wallet().GetCurrencyConfig("material_wood")->id, "wood");
    EXPECT_EQ(wallet().GetCurrencyConfig("COIN")->id, "COIN");
    EXPECT_EQ(wallet().GetCurrencyConfig("unknown"), nullptr);
}

TEST_F(WalletTest, WithoutTheFamilyRecordsNoKeyIsACardOrATicket) {
    content.WriteTable("CurrencyConfig", R"({"data":[{"name":"COIN","id":"COIN","type":0,"prefix":"COIN"}]})");
    // The configuration may already be loaded, so the instance is dropped to make the next access
    // read the table just written.
    plyfold::GameConfigManager::ResetInstanceForTests();
    EXPECT_FALSE(CurrencyKeys::IsCard("card_crane"));
    EXPECT_FALSE(CurrencyKeys::IsTicket("ticket_goldChest"));
    // With no card record there is no prefix to strip, and the key comes back unchanged.
    EXPECT_EQ(CurrencyKeys::GetCardId("card_crane"), "card_crane");
    EXPECT_TRUE(log.Contains("Key not found : PLYFOLD_CARD CurrencyConfig"));
}

TEST_F(WalletTest, GachaAnimalsAreUpgradableWhenTheirCardsCoverTheNextLevel) {
    // Level costs 10, 20, 50; past the table nothing is affordable.
    SetBalance("card_crane", 10);  // crane_gold not owned: level 0 costs 10
    SetBalance("card_crane_s", 19);
    Own("crane_silver", 2, 1);  // level 1 costs 20
    // For crane_gold 10 cards meet the cost of 10 exactly and count; for crane_silver 19 fall one
    // short of 20.
    EXPECT_EQ(plyfold::CurrencyManager::GetGachaUpgradableCount(), 1);

    SetBalance("card_crane_s", 20);
    EXPECT_EQ(plyfold::CurrencyManager::GetGachaUpgradableCount(), 2);

    wallet().GetCurrency("card_crane")->SetValue(BigInteger::Pow(10, 30));
    EXPECT_EQ(plyfold::CurrencyManager::GetGachaUpgradableCount(), 2) << "a card balance beyond 32 bits is compared whole";
    Own("crane_gold", 5, 3);  // past the cost table: no next level to buy
    // The three costs belong to levels 0 to 2, so level 3 has none, however many cards there are.
    // What remains is crane_silver with 20 cards against 20.
    EXPECT_EQ(plyfold::CurrencyManager::GetGachaUpgradableCount(), 1);
}
