/*
 * Pays free, currency, animal, video and store prices through VirtualItemManager::SubtractCost and
 * checks the two ways an outcome is reported: the returned task and the message given to the
 * callback. Pay starts a payment and collects its messages, after which a test either expects it
 * to be complete at once or steps frames and lets the fake store answer. The fake advert manager
 * and the fake store come into being on first use, so a test that never calls Store() gets no
 * store from this fixture. The counter videoPaid follows the rewarded-video event, which must fire
 * once for each video price that was paid.
 */
#include "EconomyTestSupport.h"

#include "animals/PlyfoldAnimalManager.h"
#include "economy/AttrListString.h"
#include "economy/VirtualItemManager.h"
#include "engine/scene/GameObject.h"
#include "support/FakeIAPStore.h"
#include "support/FakeVideoRewardManager.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::PurchaseResultMsg;
using plyfold::VirtualItemCost;
using plyfold::VirtualItemCostType;
using testing_support::FakeIAPStore;
using testing_support::FakeVideoRewardManager;
using VideoResult = plyfold::VideoRewardManager::VideoRewardResult;

namespace {

// One payment: its task and the outcome its callback was told.
struct Payment {
    engine::Task<bool> task;
    // Shared with the callback, which holds its own reference: an answer that arrives long after
    // Pay returned still lands in the list read here, wherever the Payment has been moved.
    std::shared_ptr<std::vector<PurchaseResultMsg>> told = std::make_shared<std::vector<PurchaseResultMsg>>();

    bool Done() const { return task.IsCompleted(); }
    bool Result() const { return task.GetResult(); }
    // The latest message, or nullopt while the callback has not run. Comparing it with an expected
    // message therefore fails for an unanswered payment instead of reading an empty vector.
    std::optional<PurchaseResultMsg> Message() const {
        if (told->empty()) return std::nullopt;
        return told->back();
    }
};

class PaymentTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        items().OnRewardedVideoCostSubtracted.Subscribe([this](engine::rx::Unit) { ++videoPaid; });
    }
    static plyfold::VirtualItemManager& items() { return *plyfold::VirtualItemManager::Instance(); }
    // The list is copied into the callback before the call because the callback may run inside
    // SubtractCost, when p.task is not assigned yet. A list of messages rather than a single one
    // lets a test notice a second call.
    static Payment Pay(VirtualItemCost cost) {
        Payment p;
        auto told = p.told;
        p.task = items().SubtractCost(std::move(cost), [told](PurchaseResultMsg msg) { told->push_back(msg); });
        return p;
    }
    // The metadata id means different things by type: the tests pass an advert placement for Video
    // and a product id for IAP.
    static VirtualItemCost Price(VirtualItemCostType type, const std::string& metadata = {}) {
        VirtualItemCost cost;
        cost.virtualItemCostType = type;
        cost.metadataId = metadata;
        return cost;
    }
    static VirtualItemCost Coins(long long amount) {
        VirtualItemCost cost = Price(VirtualItemCostType::Currency);
        cost.currencyCost = {"COIN", amount};
        return cost;
    }
    // Creates the fake only when no VideoRewardManager exists, so repeated calls in a test reach
    // the same object and its answer can be set before paying. The static pointer outlives a test;
    // the Exists() check replaces it once the earlier manager is gone.
    static FakeVideoRewardManager& Ads() {
        static thread_local FakeVideoRewardManager* ads = nullptr;
        if (!plyfold::VideoRewardManager::Exists())
            ads = engine::GameObject::Create("ads")->AddComponent<FakeVideoRewardManager>();
        return *ads;
    }
    // Works like Ads(). The bare calls to Store() in the tests are needed for their side effect:
    // they put a store in place before the payment starts.
    static FakeIAPStore& Store() {
        static thread_local FakeIAPStore* store = nullptr;
        if (!plyfold::IAPManager::Exists()) store = engine::GameObject::Create("store")->AddComponent<FakeIAPStore>();
        return *store;
    }

    // Starts at zero in each test, since the test framework builds a new fixture object for each
    // one.
    int videoPaid = 0;
};

}  // namespace

// These prices need no outside answer, so the task must be complete on return, with no frame
// stepped.
TEST_F(PaymentTest, FreeCurrencyAndAnimalPricesArePaidBeforeTheCallReturns) {
    Payment free = Pay(Price(VirtualItemCostType::Free));
    ASSERT_TRUE(free.Done());
    EXPECT_TRUE(free.Result());
    EXPECT_EQ(free.Message(), PurchaseResultMsg::Succeeded);

    SetBalance("COIN", 100);
    // The affordability check and the payment are separate steps: with 100 coins a price of 150 is
    // reported as unaffordable, yet paying it succeeds and leaves 100 - 150 = -50.
    EXPECT_FALSE(items().IsCostAffordable(Coins(150)));
    Payment coins = Pay(Coins(150));
    ASSERT_TRUE(coins.Done());
    EXPECT_TRUE(coins.Result()) << "callers test first; the payment itself never refuses";
    EXPECT_EQ(Balance("COIN"), BigInteger(-50));

    auto cat = std::make_shared<plyfold::PlyfoldAnimalData>("paper_cat");
    // Three cats pay a merge cost of two and leave one, which is too few for the same price a
    // second time.
    cat->count.SetValue(3);
    plyfold::PlyfoldAnimalManager::Instance()->animals().Set("paper_cat", cat);
    VirtualItemCost merge = Price(VirtualItemCostType::Animal);
    merge.animalMergeCost = {"paper_cat", 2};
    EXPECT_TRUE(items().IsCostAffordable(merge));
    Payment animals = Pay(merge);
    ASSERT_TRUE(animals.Done());
    EXPECT_EQ(animals.Message(), PurchaseResultMsg::Succeeded);
    EXPECT_EQ(cat->count.Value(), 1);
    EXPECT_FALSE(items().IsCostAffordable(merge));
    merge.animalMergeCost = {"", 5};
    EXPECT_TRUE(items().IsCostAffordable(merge)) << "no animal named, nothing to give up";
}

TEST_F(PaymentTest, OnlyTheFirstFlagIsPaidAndUnpurchasableNeverIs) {
    Ads();
    SetBalance("COIN", 500);
    VirtualItemCost both = Coins(200);
    // Two flags are joined in one value, so the price carries both a coin amount and an advert
    // placement. The balance falling from 500 to 300 with no advert call shows that one part alone
    // is charged.
    both.virtualItemCostType = static_cast<VirtualItemCostType>(1 | 4);
    both.metadataId = "freeGems";
    Payment p = Pay(both);
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(Balance("COIN"), BigInteger(300));
    EXPECT_TRUE(Ads().calls.empty()) << "paid in currency only";

    VirtualItemCost never = Price(VirtualItemCostType::Unpurchasable);
    // An affordable answer does not promise a successful payment: this price passes the check and
    // is still refused with Unknown.
    EXPECT_TRUE(items().IsCostAffordable(never));
    Payment refused = Pay(never);
    ASSERT_TRUE(refused.Done());
    EXPECT_FALSE(refused.Result());
    EXPECT_EQ(refused.Message(), PurchaseResultMsg::Unknown);
}

TEST_F(PaymentTest, AFailingCallbackIsLoggedAndThePaymentStands) {
    SetBalance("COIN", 100);
    // Calls SubtractCost directly because the callback made by Pay does not throw. The exception
    // must reach neither the caller nor the task: the result stays true and 100 - 40 = 60 coins
    // remain.
    engine::Task<bool> task = items().SubtractCost(Coins(40), [](PurchaseResultMsg) { throw std::runtime_error("popup gone"); });
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(Balance("COIN"), BigInteger(60));
    EXPECT_TRUE(log.Contains("popup gone", engine::LogLevel::Error));
}

TEST_F(PaymentTest, AVideoPriceSpendsACouponBeforeShowingAnAdvert) {
    Ads();
    SetBalance("ADCOUPON", 3);
    Payment p = Pay(Price(VirtualItemCostType::Video, "freeGems"));
    ASSERT_TRUE(p.Done());
    EXPECT_TRUE(p.Result());
    EXPECT_EQ(Balance("ADCOUPON"), BigInteger(2));
    EXPECT_TRUE(Ads().calls.empty());
    // A coupon counts as a paid video, so the event fires although no advert was shown.
    EXPECT_EQ(videoPaid, 1);

    auto unlimited = std::make_shared<plyfold::AttrListString>();
    // With the coupon listed as unlimited, a balance of 0 still pays: it stays at 0 instead of
    // dropping to -1, and no advert is requested.
    unlimited->SetValue({"ADCOUPON"});
    wallet().UnlimitedCurrencyAttributes = unlimited;
    SetBalance("ADCOUPON", 0);
    Payment again = Pay(Price(VirtualItemCostType::Video, "freeGems"));
    EXPECT_TRUE(again.Done() && again.Result());
    EXPECT_EQ(Balance("ADCOUPON"), BigInteger(0));
    EXPECT_TRUE(Ads().calls.empty());
    EXPECT_EQ(videoPaid, 2);
}

TEST_F(PaymentTest, WithoutCouponsTheAdvertsOutcomeIsThePaymentsOutcome) {
    struct Case {
        FakeVideoRewardManager::Answer answer;
        VideoResult failure;
        PurchaseResultMsg expected;
    };
    using A = FakeVideoRewardManager::Answer;
    // Each row pairs an advert outcome with the payment message it must turn into.
    const Case cases[] = {
        {A::Succeed, VideoResult::Success, PurchaseResultMsg::Succeeded},
        {A::Decline, VideoResult::UserDeclined, PurchaseResultMsg::UserCancelled},
        {A::Fail, VideoResult::FailToPreload, PurchaseResultMsg::AdFailToPreload},
        {A::Fail, VideoResult::FailToStart, PurchaseResultMsg::AdFailToStart},
        {A::Fail, VideoResult::FailToConfirmReward, PurchaseResultMsg::AdFailToConfirmReward},
        {A::Fail, VideoResult::NoInternetConnection, PurchaseResultMsg::NoInternetConnection},
        {A::Fail, VideoResult::AlreadyPlaying, PurchaseResultMsg::ExistingPurchasePending},
        {A::NeverAnswer, VideoResult::Timeout, PurchaseResultMsg::AdTimeOut},
    };
    for (const Case& c : cases) {
        Ads().answer = c.answer;
        Ads().failure = c.failure;
        // The fake and videoPaid are shared by the rows. Without clearing the calls, the check for
        // exactly one call would fail from the second row on; videoPaid is compared as a
        // difference for the same reason.
        Ads().calls.clear();
        const int paidBefore = videoPaid;
        Payment p = Pay(Price(VirtualItemCostType::Video, "offline"));
        // At most 60 frames of 0.25 s, or 15 s of game time, which lets the row that never answers
        // run into its timeout. Other rows leave the loop as soon as they are done.
        for (int i = 0; i < 60 && !p.Done(); ++i) Frame(0.25);
        ASSERT_TRUE(p.Done()) << static_cast<int>(c.expected);
        EXPECT_EQ(p.Message(), c.expected);
        EXPECT_EQ(p.Result(), c.expected == PurchaseResultMsg::Succeeded);
        EXPECT_EQ(videoPaid - paidBefore, c.expected == PurchaseResultMsg::Succeeded ? 1 : 0);
        ASSERT_EQ(Ads().calls.size(), 1u);
        EXPECT_EQ(Ads().calls[0].placementId, "offline");
        EXPECT_FALSE(Ads().calls[0].hasRewardAction);
        EXPECT_FALSE(Ads().calls[0].needConfirmation);
        EXPECT_TRUE(Ads().calls[0].pauseGame);
    }
    EXPECT_EQ(Balance("ADCOUPON"), BigInteger(0)) << "a failed advert takes no coupon";
}

TEST_F(PaymentTest, AStorePriceWaitsForTheResultOfItsOwnRequest) {
    Store();
    // Both payments name the same product, so only the request id can tell their answers apart.
    Payment first = Pay(Price(VirtualItemCostType::IAP, "gem_pack_small"));
    Payment second = Pay(Price(VirtualItemCostType::IAP, "gem_pack_small"));
    ASSERT_EQ(Store().requests.size(), 2u);
    EXPECT_NE(Store().requests[0].requestId, Store().requests[1].requestId);
    EXPECT_FALSE(first.Done());

    // The store refuses the second request while the first runs: only the second hears it.
    Store().Answer(Store().requests[1], PurchaseResultMsg::Purchasing);
    ASSERT_TRUE(second.Done());
    EXPECT_EQ(second.Message(), PurchaseResultMsg::Purchasing);
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(first.Done());

    // Another 5 s pass (20 frames of 0.25 s) and the first payment must still be waiting for its
    // own answer.
    Frames(20, 0.25);
    Store().Answer(Store().requests[0], PurchaseResultMsg::Succeeded);
    ASSERT_TRUE(first.Done());
    EXPECT_TRUE(first.Result());
    // The whole lists are compared, so an answer that reached the wrong payment would show up as
    // an extra message.
    EXPECT_EQ(*first.told, std::vector<PurchaseResultMsg>{PurchaseResultMsg::Succeeded});
    EXPECT_EQ(*second.told, std::vector<PurchaseResultMsg>{PurchaseResultMsg::Purchasing});
}

TEST_F(PaymentTest, ARefusalWithoutAProductIdEndsItsPaymentAtOnce) {
    // The answer must be set up before Pay, since the payment is expected to be finished when Pay
    // returns.
    Store().answerAtOnce = true;
    Store().immediateAnswer = PurchaseResultMsg::NotAvailableToPurchase;
    Store().immediateAnswerNamesProduct = false;
    Payment p = Pay(Price(VirtualItemCostType::IAP, "gem_pack_retired"));
    ASSERT_TRUE(p.Done()) << "no 30 s wait for a result that names no product";
    EXPECT_EQ(p.Message(), PurchaseResultMsg::NotAvailableToPurchase);
    EXPECT_FALSE(p.Result());
}

TEST_F(PaymentTest, AThrowingStoreSubscriberLosesNobodyTheResult) {
    Store();
    int finishedHeard = 0;
    // Both store events get a throwing subscriber before the payment starts. Each exception must
    // end up in the log while the payment still completes with success.
    Store().iapPackageReadyToSent.Subscribe([](const plyfold::IAPManager::PurchaseResultArgs&) {
        throw std::runtime_error("shop listener broke");
    });
    Store().iapPurchaseFinished.Subscribe([](const plyfold::IAPManager::PurchaseResultArgs&) {
        throw std::runtime_error("hud listener broke");
    });
    Store().iapPurchaseFinished.Subscribe([&finishedHeard](const plyfold::IAPManager::PurchaseResultArgs&) { ++finishedHeard; });
    Payment p = Pay(Price(VirtualItemCostType::IAP, "gem_pack_small"));
    Store().Answer(Store().requests[0], PurchaseResultMsg::Succeeded);
    ASSERT_TRUE(p.Done());
    EXPECT_TRUE(p.Result());
    EXPECT_TRUE(log.Contains("IAP callback error:shop listener broke", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("IAP callback error:hud listener broke", engine::LogLevel::Error));
}

TEST_F(PaymentTest, AStoreThatNeverAnswersTimesOutAndALateAnswerIsIgnored) {
    Store();
    // The timeout is in milliseconds: 7 frames of 0.25 s make 1.75 s and the payment still waits,
    // while 9 frames make 2.25 s and it has ended.
    items().iapTimeout = 2000;
    Payment p = Pay(Price(VirtualItemCostType::IAP, "gem_pack_small"));
    Frames(7, 0.25);
    EXPECT_FALSE(p.Done());
    Frames(2, 0.25);
    ASSERT_TRUE(p.Done());
    EXPECT_EQ(p.Message(), PurchaseResultMsg::ProductUnavailable);
    // The payment is already settled, so the late success must not call the callback again.
    Store().Answer(Store().requests[0], PurchaseResultMsg::Succeeded);
    EXPECT_EQ(p.told->size(), 1u);
}

TEST_F(PaymentTest, WithoutAStoreServiceTheStorePriceFailsAtOnce) {
    // Store() is deliberately not called here, which leaves the payment without a store manager.
    Payment p = Pay(Price(VirtualItemCostType::IAP, "gem_pack_small"));
    ASSERT_TRUE(p.Done());
    EXPECT_EQ(p.Message(), PurchaseResultMsg::IAPNotInitialized);
}
