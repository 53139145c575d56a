/*
 * Drives the shop over a small set of test packages, from listing through purchase to delivery.
 * Packages that need no store are paid and granted within one purchase; a store purchase is first
 * booked in the save's pending list, and its content is granted from there. Tests share the save,
 * the clock and the store with the base fixture, so they can set balances, move time or reload the
 * save between steps. The moment of the first shop() call matters: it creates the shop, which then
 * picks up purchases the store still holds.
 */
#include "StoreTestSupport.h"

#include "economy/DesktopStoreService.h"
#include "economy/DeviceTimeManager.h"
#include "economy/ShopManager.h"
#include "economy/config/ShopPackageConfig.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::PurchaseResultMsg;
using plyfold::ShopManager;
using plyfold::VirtualItem;

namespace {

// In seconds, equal to the limitRefreshInterval of daily_deal and chest_ad.
constexpr double kDay = 86400;

// Quantities are per unit of content: a package holding five coin_100 grants 5 x 100 = 500 COIN.
constexpr const char* kRewards = R"({"data":[
  {"name":"coin_100","id":"coin_100","type":"Currency","metadataString":"COIN","quantity":"100"},
  {"name":"gem_10","id":"gem_10","type":"Currency","metadataString":"GEM","quantity":"10"}]})";

// v_chest and v_gems dress the two advert packages that the free badges are tested with; v_plain
// belongs to a package paid in coins.
constexpr const char* kVisuals = R"({"data":[
  {"name":"v_chest","id":"v_chest","group":"treasure_chest"},
  {"name":"v_gems","id":"v_gems","group":"gem_featured"},
  {"name":"v_plain","id":"v_plain","group":"package_featured"}]})";

// Holds from a balance of 50 HEART on, and gates the package hearty.
constexpr const char* kConditions = R"({"data":[
  {"name":"hearts_50","id":"hearts_50","type":"CurrencyCurrentValue","targetId":"HEART","target":"50"}]})";

// Each row isolates one listing or payment rule, so changing a field can move several tests. A
// purchaseLimit of -1 sets no limit and 0 keeps the package off the list. A positive limit ends
// the offer when reached, unless a limitRefreshInterval makes it a waiting time instead.
constexpr const char* kPackages = R"({"data":[
  {"name":"daily_deal","id":"daily_deal","costType":"Currency","costMetadataId":"COIN","cost":"50","available":true,
   "showInShop":true,"purchaseLimit":1,"limitRefreshInterval":86400,"index":1,"content":{"coin_100":1},"visualSetupId":"v_plain"},
  {"name":"gems_small","id":"gems_small","costType":"Currency","costMetadataId":"COIN","cost":"100","available":true,
   "showInShop":true,"purchaseLimit":-1,"index":2,"content":{"gem_10":3,"coin_100":1}},
  {"name":"starter_twice","id":"starter_twice","costType":"Free","available":true,"showInShop":true,"purchaseLimit":2,
   "index":1,"content":{"coin_100":1}},
  {"name":"never","id":"never","costType":"Free","available":true,"showInShop":true,"purchaseLimit":0,"content":{"coin_100":1}},
  {"name":"switched_off","id":"switched_off","costType":"Free","available":false,"showInShop":true,"purchaseLimit":-1},
  {"name":"hidden_offer","id":"hidden_offer","costType":"Free","available":true,"showInShop":false,"purchaseLimit":-1,"index":0},
  {"name":"pricey","id":"pricey","costType":"Currency","costMetadataId":"GEM","cost":"1000","available":true,"autoHide":true,
   "showInShop":true,"purchaseLimit":-1,"index":9},
  {"name":"hearty","id":"hearty","costType":"Free","available":true,"showInShop":true,"purchaseLimit":-1,
   "packageConditionId":"hearts_50","index":9},
  {"name":"bundle_old","id":"bundle_old","costType":"Free","available":true,"showInShop":true,"purchaseLimit":-1,
   "substituteId":"bundle_new","index":5},
  {"name":"bundle_new","id":"bundle_new","costType":"Free","available":true,"showInShop":true,"purchaseLimit":1,"index":5},
  {"name":"chest_ad","id":"chest_ad","costType":"Video","costMetadataId":"freeGacha","available":true,"showInShop":true,
   "purchaseLimit":1,"limitRefreshInterval":86400,"visualSetupId":"v_chest","content":{"coin_100":1},"index":20},
  {"name":"gem_ad","id":"gem_ad","costType":"Video","costMetadataId":"freeGems","available":true,"showInShop":true,
   "purchaseLimit":1,"limitRefreshInterval":3600,"visualSetupId":"v_gems","content":{"gem_10":1},"index":21},
  {"name":"gems_pack","id":"gems_pack","costType":"IAP","costMetadataId":"com.plyfold.gems","available":true,
   "showInShop":true,"purchaseLimit":-1,"content":{"gem_10":10},"index":30},
  {"name":"starter_pack","id":"starter_pack","costType":"IAP","costMetadataId":"com.plyfold.starter","available":true,
   "showInShop":true,"purchaseLimit":1,"content":{"coin_100":5},"index":31}]})";

class ShopTest : public commerce_test::StoreTest {
protected:
    // The tables are written before the test body runs, because the shop's answers come from these
    // rows.
    void SetUp() override {
        StoreTest::SetUp();
        content.WriteTable("VirtualItemConfig", kRewards);
        content.WriteTable("ShopPackageVisualSetupConfig", kVisuals);
        content.WriteTable("UnlockConditionConfig", kConditions);
        content.WriteTable("ShopPackageConfig", kPackages);
    }

    // The instance is fetched anew on each call and never kept, since the first call in a test is
    // what brings the shop into being. Some tests call it alone on a line for that effect.
    static ShopManager& shop() { return *ShopManager::Instance(); }
    static const plyfold::ShopPackageConfig& Package(const std::string& id) {
        return *plyfold::GameConfigManager::Instance().shopPackageConfig[id];
    }
    // Keeps the shop's own order, which the list test compares. With hidden set, packages with
    // showInShop false are included as well.
    static std::vector<std::string> Offered(bool hidden = false) {
        std::vector<std::string> ids;
        for (const auto* package : shop().GatAvailablePackages(hidden)) ids.push_back(package->id);
        return ids;
    }
    static bool IsOffered(const std::string& id) {
        // Asks for hidden packages too, so false means the package is really not on offer and not
        // merely kept out of view.
        std::vector<std::string> ids = Offered(true);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Runs a purchase that needs no store to its end.
    ShopManager::PurchaseResultData Buy(const std::string& id) {
        engine::Task<ShopManager::PurchaseResultData> purchase = shop().PurchaseShopPackage(id);
        // A purchase is a task that need not be finished when the call returns, so it is run to
        // completion before its result is read.
        RunUntil([&purchase] { return purchase.IsCompleted(); });
        return purchase.GetResult();
    }
};

TEST_F(ShopTest, TheListHoldsTheOfferedPackagesByIndex) {
    // With no hearts the condition of hearty fails from the start, which keeps it out of the list
    // below.
    SetBalance("HEART", 0);
    // The indexes run 1, 1, 2, 5, 20, 21, 30, 31. The two packages at index 1 keep their table
    // order, and bundle_old is absent because its substitute is on offer.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"daily_deal", "starter_twice", "gems_small", "bundle_new", "chest_ad",
                                                   "gem_ad", "gems_pack", "starter_pack"}));
    EXPECT_EQ(Offered(true).front(), "hidden_offer") << "hidden packages come only when asked for";
    EXPECT_FALSE(IsOffered("never"));
    EXPECT_FALSE(IsOffered("switched_off"));
    EXPECT_FALSE(IsOffered("pricey")) << "hidden while it cannot be paid";
    EXPECT_FALSE(IsOffered("hearty")) << "its condition does not hold";
    // Exactly the price of pricey, so a balance equal to the cost is enough to bring it back.
    SetBalance("GEM", 1000);
    EXPECT_TRUE(IsOffered("pricey"));
    SetBalance("HEART", 50);
    EXPECT_TRUE(IsOffered("hearty")) << "offered once its condition holds";
}

TEST_F(ShopTest, ARefreshingLimitWaitsForItsIntervalAfterEachPurchase) {
    SetBalance("COIN", 1000);
    EXPECT_DOUBLE_EQ(shop().GetPackageNextRefreshTime("daily_deal"), kDay) << "never bought: one interval after the epoch";
    // The clock already stands later than 86400 s after the epoch, so a package never bought has
    // no wait.
    EXPECT_TRUE(shop().IsPackageRefreshFinished("daily_deal"));
    // An unknown id yields 0 and no error.
    EXPECT_DOUBLE_EQ(shop().GetPackageNextRefreshTime("no_such_package"), 0);

    ShopManager::PurchaseResultData first = Buy("daily_deal");
    EXPECT_TRUE(first.success);
    EXPECT_EQ(first.purchaseId, "daily_deal");
    // The price of 50 is taken and one coin_100 is granted, which leaves 1050.
    EXPECT_EQ(Balance("COIN"), BigInteger(1000 - 50 + 100));
    EXPECT_TRUE(IsOffered("daily_deal")) << "a refreshing package stays listed at its limit";
    EXPECT_FALSE(shop().IsPackageRefreshFinished("daily_deal"));

    EXPECT_EQ(Buy("daily_deal").message, PurchaseResultMsg::WaitingForRefreshLimit);
    EXPECT_EQ(Balance("COIN"), BigInteger(1050)) << "a refused purchase takes nothing";
    // 86398 s after the purchase the package still waits; the 2 s added below complete the
    // interval.
    clock().Advance(kDay - 2);
    EXPECT_EQ(Buy("daily_deal").message, PurchaseResultMsg::WaitingForRefreshLimit);
    clock().Advance(2);
    ShopManager::PurchaseResultData again = Buy("daily_deal");
    EXPECT_TRUE(again.success);
    // The refresh does not reset the count: it reaches 2 although the limit is 1. For a refreshing
    // package the elapsed interval decides, not the number bought.
    EXPECT_EQ(shop().shopPackageDataDict().at("daily_deal")->purchasedCount, 2);
    EXPECT_EQ(shop().shopPackageDataDict().at("daily_deal")->id, "daily_deal");
}

TEST_F(ShopTest, AFixedLimitEndsTheOfferAndRefusesFurtherPurchases) {
    EXPECT_TRUE(Buy("starter_twice").success);
    // One of two purchases is used up, and without a refresh interval the second one ends the
    // offer for good.
    EXPECT_TRUE(IsOffered("starter_twice"));
    EXPECT_TRUE(Buy("starter_twice").success);
    EXPECT_FALSE(IsOffered("starter_twice"));
    EXPECT_EQ(Buy("starter_twice").message, PurchaseResultMsg::LimitedPackage);
    EXPECT_EQ(shop().shopPackageDataDict().at("starter_twice")->purchasedCount, 2);
    // Two grants of 100; the refused third purchase adds nothing.
    EXPECT_EQ(Balance("COIN"), BigInteger(200));

    // A limit of 0 is answered as unavailable, unlike a limit that was reached by buying, which
    // gives LimitedPackage.
    EXPECT_EQ(Buy("never").message, PurchaseResultMsg::ProductUnavailable);
    EXPECT_EQ(Buy("pricey").message, PurchaseResultMsg::NotEnoughCurrency);
    // An unknown id is refused with the same message as a package that cannot be paid.
    EXPECT_EQ(Buy("no_such_package").message, PurchaseResultMsg::NotEnoughCurrency);
}

TEST_F(ShopTest, APackageWaitsWhileItsSubstituteIsOffered) {
    // bundle_old names bundle_new as its substitute, so only one of the two is listed at a time.
    EXPECT_FALSE(IsOffered("bundle_old"));
    EXPECT_TRUE(Buy("bundle_new").success);
    EXPECT_FALSE(IsOffered("bundle_new"));
    EXPECT_TRUE(IsOffered("bundle_old")) << "the substitute reached its limit";
}

TEST_F(ShopTest, ContentIsGrantedOneUnitAtATime) {
    SetBalance("COIN", 100);
    std::vector<ShopManager::PurchaseResultData> sent;
    auto watch = shop().onPackageContentSent.Subscribe([&sent](const ShopManager::PurchaseResultData& d) { sent.push_back(d); });
    ShopManager::PurchaseResultData result = Buy("gems_small");
    // The content asks for 3 gem_10 and 1 coin_100. That makes four separate items, not two with
    // summed quantities; the size is asserted because the loop indexes into the list.
    ASSERT_EQ(result.items.size(), 4u);
    // The gem units come first, as they do in the package's content.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(result.items[i].metadataString, "GEM");
        EXPECT_EQ(result.items[i].quantity, BigInteger(10));
        EXPECT_EQ(result.items[i].sourceType, "Shop");
        EXPECT_EQ(result.items[i].sourceId, "gems_small");
    }
    EXPECT_EQ(Balance("GEM"), BigInteger(30));
    // 100 paid and 100 granted back by the coin_100 unit, so the balance ends where it began.
    EXPECT_EQ(Balance("COIN"), BigInteger(100));
    // Subscribers hear once per delivery, with all units in that one message.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].items.size(), 4u);
    EXPECT_EQ(ReloadAfterCrash().currency.at("GEM")->Value(), BigInteger(30)) << "a delivery saves at once";
    watch.Dispose();
}

TEST_F(ShopTest, FreeBadgesFollowTheAdvertPackagesAndTheirRefresh) {
    // Each of the two advert purchases below uses up one coupon, which leaves 0 at the end.
    SetBalance("ADCOUPON", 2);
    EXPECT_TRUE(shop().IsAnyFreeGachaPackageAvailable());
    EXPECT_TRUE(shop().IsAnyFreeGemPackageAvailable());
    EXPECT_TRUE(shop().IsAnyFreePackageAvailable());
    EXPECT_TRUE(Buy("chest_ad").success);
    EXPECT_FALSE(shop().IsAnyFreeGachaPackageAvailable()) << "its refresh runs";
    EXPECT_TRUE(shop().IsAnyFreePackageAvailable()) << "the gem package still counts";
    EXPECT_TRUE(Buy("gem_ad").success);
    // starter_twice is free and still on offer here, yet the badge is off: packages of cost type
    // Free do not count, only the advert ones do.
    EXPECT_FALSE(shop().IsAnyFreePackageAvailable());
    EXPECT_EQ(Balance("ADCOUPON"), BigInteger(0));
    // One hour covers the interval of gem_ad (3600 s) but not that of chest_ad (86400 s), so only
    // the gem badge returns.
    clock().Advance(3600);
    EXPECT_TRUE(shop().IsAnyFreeGemPackageAvailable());
    EXPECT_FALSE(shop().IsAnyFreeGachaPackageAvailable());
}

TEST_F(ShopTest, CountdownsOfSavedPackagesReportEverySecondAndEnd) {
    const double now = plyfold::DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
    auto data = std::make_shared<plyfold::ShopPackageData>();
    data->id = "gem_ad";
    data->purchasedCount = 1;
    // The next refresh is this time plus the 3600 s interval of gem_ad, so it falls at now + 2.5
    // s.
    data->refreshTime = now - 3600 + 2.5;  // 2.5 s left
    // Stored before the first shop() call of this test, so the shop meets the running countdown as
    // saved data and not as a purchase of its own.
    save().shopData.shopPackageData.Set("gem_ad", data);

    std::vector<ShopManager::PackageRefreshTimerArgs> reports;
    std::vector<std::string> completed;
    auto watch = shop().packageRefreshTimerSubject.Subscribe(
        [&reports](const ShopManager::PackageRefreshTimerArgs& args) { reports.push_back(args); });
    auto done = shop().packageTimerCompleteSubject.Subscribe([&completed](const std::string& id) { completed.push_back(id); });
    // 40 frames of 0.1 s make 4 s, enough for the remaining 2.5 s to run out.
    Frames(40, 0.1);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_TRUE(reports.front().started);
    EXPECT_EQ(reports.front().id, "gem_ad");
    // Only the first report carries the started flag; later ones are plain ticks down to zero.
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_FALSE(reports[i].started);
    EXPECT_EQ(reports.back().timeLeft, engine::TimeSpan::Zero);
    EXPECT_EQ(completed, std::vector<std::string>{"gem_ad"});
    const size_t count = reports.size();
    // Another 3 s would bring further reports if the timer were still running.
    Frames(30, 0.1);
    EXPECT_EQ(reports.size(), count) << "the countdown is over";
    watch.Dispose();
    done.Dispose();
}

TEST_F(ShopTest, AStorePurchaseIsBookedSavedAndDeliveredOnce) {
    StartStore();
    shop();
    std::vector<std::string> pendingAdded;
    auto watch = shop().onPackageAddedToPending.Subscribe([&pendingAdded](const std::string& id) { pendingAdded.push_back(id); });
    engine::Task<ShopManager::PurchaseResultData> purchase = shop().PurchaseShopPackage("gems_pack");
    ASSERT_TRUE(WaitForStorePurchase());
    // The task stays open until the store reports the payment.
    EXPECT_FALSE(purchase.IsCompleted());
    // Complete tells the store that the purchase is booked and need not be handed over again.
    EXPECT_EQ(store->Complete("com.plyfold.gems"), plyfold::PurchaseProcessingResult::Complete);
    // Checked without running further frames: the delivery happens inside the store's call.
    ASSERT_TRUE(purchase.IsCompleted());
    ShopManager::PurchaseResultData result = purchase.GetResult();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.items.size(), 10u);
    EXPECT_EQ(Balance("GEM"), BigInteger(100));
    // Even a purchase that is delivered at once passes through the pending list, which is empty
    // again afterwards.
    EXPECT_EQ(pendingAdded, std::vector<std::string>{"gems_pack"});
    EXPECT_TRUE(save().shopData.pendingShopPackages.empty());
    EXPECT_TRUE(shop().ClaimPendingPackage().empty()) << "delivered once";
    EXPECT_EQ(Balance("GEM"), BigInteger(100));
    watch.Dispose();
}

TEST_F(ShopTest, APackageLeftPendingIsDeliveredFirst) {
    // Stands for a package paid earlier whose content was never granted.
    save().shopData.pendingShopPackages = {"starter_pack"};
    StartStore();
    engine::Task<ShopManager::PurchaseResultData> purchase = shop().PurchaseShopPackage("gems_pack");
    ASSERT_TRUE(WaitForStorePurchase());
    store->Complete("com.plyfold.gems");
    ASSERT_TRUE(purchase.IsCompleted());
    // The pending list works as a queue. Buying gems_pack appends it behind starter_pack, and the
    // purchase delivers the front entry: 5 units of coin_100, or 500 COIN. The package just bought
    // waits for the next claim.
    EXPECT_EQ(purchase.GetResult().items.size(), 5u) << "the older starter pack";
    EXPECT_EQ(Balance("COIN"), BigInteger(500));
    EXPECT_EQ(save().shopData.pendingShopPackages, std::vector<std::string>{"gems_pack"});
    // Each claim delivers one package; an empty result means that nothing is pending.
    EXPECT_EQ(shop().ClaimPendingPackage().size(), 10u);
    EXPECT_EQ(Balance("GEM"), BigInteger(100));
    EXPECT_TRUE(shop().ClaimPendingPackage().empty());
    // Removing an entry is saved as well, otherwise a restart would grant the package a second
    // time.
    EXPECT_TRUE(ReloadAfterCrash().shopData.pendingShopPackages.empty());
}

TEST_F(ShopTest, APaidStorePurchaseSurvivesACrashBeforeItsDelivery) {
    StartStore();
    shop();
    // The store hands over a purchase that no running purchase waits for (paid in an earlier run).
    EXPECT_EQ(store->Complete("com.plyfold.gems", "t-old"), plyfold::PurchaseProcessingResult::Complete);
    EXPECT_EQ(save().shopData.pendingShopPackages, std::vector<std::string>{"gems_pack"});
    plyfold::GameSave& reloaded = ReloadAfterCrash();
    // The booking is found after the reload, so it had been saved by the time the store was
    // answered with Complete.
    EXPECT_EQ(reloaded.shopData.pendingShopPackages, std::vector<std::string>{"gems_pack"});
    EXPECT_EQ(shop().ClaimPendingPackage().size(), 10u);
    EXPECT_EQ(Balance("GEM"), BigInteger(100));
}

TEST_F(ShopTest, APaidPackageIsDeliveredEvenWhenItIsNoLongerOffered) {
    StartStore();
    shop().shopPackageDataDict()["starter_pack"] = std::make_shared<plyfold::ShopPackageData>();
    // One purchase reaches the limit of 1, which ends the offer without going through the store.
    shop().shopPackageDataDict()["starter_pack"]->purchasedCount = 1;
    ASSERT_FALSE(IsOffered("starter_pack"));
    EXPECT_EQ(store->Complete("com.plyfold.starter"), plyfold::PurchaseProcessingResult::Complete);
    // The missing offer is logged as an error, but the paid package is booked all the same and can
    // be claimed below.
    EXPECT_TRUE(log.Contains("Shop packages with IAP id com.plyfold.starter not available!", engine::LogLevel::Error));
    EXPECT_EQ(shop().ClaimPendingPackage().size(), 5u);
    EXPECT_EQ(Balance("COIN"), BigInteger(500));
}

TEST_F(ShopTest, AStorePurchaseNoPackageCanDeliverStaysWithTheStore) {
    StartStore();
    shop();
    // No row has this store id, so nothing can be booked, and the Pending answer leaves the
    // purchase with the store.
    EXPECT_EQ(store->Complete("com.plyfold.orphan", "t-orphan"), plyfold::PurchaseProcessingResult::Pending);
    EXPECT_TRUE(save().shopData.pendingShopPackages.empty());
    EXPECT_TRUE(store->confirmed.empty()) << "not consumed: the store hands it over again";
}

TEST_F(ShopTest, AStorePurchaseIsBookedByAShopMadeLater) {
    StartStore();
    // Handed over before any shop exists (at the store's start).
    EXPECT_EQ(store->Complete("com.plyfold.gems", "t-early"), plyfold::PurchaseProcessingResult::Pending);
    // Creating the shop books what was handed over before. The store had been answered with
    // Pending, so the shop now has to confirm the purchase by its transaction id.
    shop();
    EXPECT_EQ(save().shopData.pendingShopPackages, std::vector<std::string>{"gems_pack"});
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"t-early"});
}

}  // namespace

namespace {

TEST_F(ShopTest, APurchaseTheDesktopStoreHandsOverTwiceIsBookedOnce) {
    auto desktop = std::make_shared<plyfold::DesktopStoreService>();
    // This test uses the desktop store in place of the fixture's own; it is set before Initialize
    // starts it.
    iap().SetStoreService(desktop);
    iap().SetHttpClient(http);
    iap().Initialize();
    // Paid before any shop exists: nobody books it, so the store keeps it.
    plyfold::IAPManager::PurchaseRequest request = iap().PurchaseItem("com.plyfold.gems");
    ASSERT_TRUE(RunUntil([&request] { return request.result.IsCompleted(); }));
    // The buyer is told of success although no shop has booked the purchase yet; payment and
    // booking are separate steps.
    EXPECT_EQ(request.result.GetResult().msg, PurchaseResultMsg::Succeeded);
    ASSERT_TRUE(RunUntil([&desktop] { return !desktop->unconfirmedPurchases().empty(); }));
    iap().Initialize();  // a repeated start hands it over again
    // The second hand-over must not add a second entry, or the shop would book the package twice.
    ASSERT_EQ(iap().UnbookedPurchases().size(), 1u);

    shop();
    EXPECT_EQ(save().shopData.pendingShopPackages, std::vector<std::string>{"gems_pack"});
    EXPECT_TRUE(desktop->unconfirmedPurchases().empty()) << "booked, so the store may consume it";
    EXPECT_TRUE(iap().UnbookedPurchases().empty());
    EXPECT_EQ(shop().ClaimPendingPackage().size(), 10u);
    // A double booking would show here as a second claim that still has content.
    EXPECT_TRUE(shop().ClaimPendingPackage().empty());
}

}  // namespace
