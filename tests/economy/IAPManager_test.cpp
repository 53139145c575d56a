/*
 * Drives in-app purchases from payment request to final answer against a scripted store, and
 * checks what each party hears on the way. A payment goes through VirtualItemManager to IAPManager
 * and then to the store, and the tests decide when and how that store answers. The answer returns
 * along three paths: the payment's task, its report callback and the manager's events. Watch has
 * to be called before the step whose events a test wants to see, since the recording vectors stay
 * empty until then. Other tests cover start-up retries, the connection probe, restoring and the
 * desktop store.
 */
#include "StoreTestSupport.h"

#include "economy/DesktopStoreService.h"
#include "economy/VirtualItemCost.h"
#include "economy/VirtualItemManager.h"

#include <string>
#include <vector>

using plyfold::IAPManager;
using plyfold::PurchaseFailureReason;
using plyfold::PurchaseResultMsg;

namespace {

// Adds recorders for events and revenue to the store fixture. Revenue is recorded in each test,
// the purchase events only after Watch.
class IAPTest : public commerce_test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The token is kept because TearDown needs it to take exactly this service out again.
        revenueToken = plyfold::SorrelUtils::AddAttributionService(
            [this](const plyfold::AttributionRevenueEvent& event) {
                revenue.push_back(event);
                order.push_back("revenue");
            });
    }
    void TearDown() override {
        // The service's callback captures this fixture and is registered through a static call, so
        // it must go before the fixture does. Left in place, a purchase in a later test would
        // write into a destroyed object.
        plyfold::SorrelUtils::RemoveAttributionService(revenueToken);
        StoreTest::TearDown();
    }

    // Subscribing is separate from SetUp so that a test can choose the moment, for instance after
    // a start it does not care about or behind a subscriber of its own.
    void Watch() {
        watches.Add(iap().iapPackageWillPurchase.Subscribe([this](const std::string& id) { willPurchase.push_back(id); }));
        watches.Add(iap().iapPackageReadyToSent.Subscribe([this](const IAPManager::PurchaseResultArgs& args) {
            readyToSend.push_back(args);
            order.push_back("ready");
        }));
        watches.Add(iap().iapPurchaseFinished.Subscribe([this](const IAPManager::PurchaseResultArgs& args) {
            finished.push_back(args);
            order.push_back("finished");
        }));
    }

    // A store price paid through the payment routine, as the shop pays it.
    struct Payment {
        engine::Task<bool> task;
        // Shared with the report callback, which holds its own reference. The Payment can
        // therefore be returned and moved, and a report that comes late still has a vector to
        // write to.
        std::shared_ptr<std::vector<PurchaseResultMsg>> reported = std::make_shared<std::vector<PurchaseResultMsg>>();
    };
    // Starts the payment and returns without running a frame, so whatever a test sees straight
    // afterwards happened inside SubtractCost itself.
    static Payment Pay(const std::string& productId) {
        plyfold::VirtualItemCost cost;
        cost.virtualItemCostType = plyfold::VirtualItemCostType::IAP;
        cost.metadataId = productId;
        Payment payment;
        auto reported = payment.reported;
        auto report = [reported](PurchaseResultMsg msg) { reported->push_back(msg); };
        payment.task = plyfold::VirtualItemManager::Instance()->SubtractCost(cost, report);
        return payment;
    }
    // For answers that need frames to pass. Tests that check task.IsCompleted() directly after a
    // store call demand more, namely an answer within that same call.
    bool Answered(const Payment& payment) {
        return RunUntil([&payment] { return payment.task.IsCompleted(); });
    }

    std::vector<std::string> willPurchase;
    std::vector<IAPManager::PurchaseResultArgs> readyToSend, finished;
    std::vector<plyfold::AttributionRevenueEvent> revenue;
    // One list for revenue, ready and finished together, because separate vectors could not show
    // which of them came first.
    std::vector<std::string> order;
    engine::rx::CompositeDisposable watches;
    int revenueToken = 0;
};

// "com.plyfold.orphan" is expected in the key list and counted in the catalogue like the others.
// The order matters too, as index 1 is taken to be the starter pack.
TEST_F(IAPTest, TheCatalogueListsEveryConfiguredProductWithItsStoreIds) {
    StartStore();
    EXPECT_EQ(iap().iapKeys, (std::vector<std::string>{"com.plyfold.gems", "com.plyfold.starter", "com.plyfold.club",
                                                       "com.plyfold.orphan"}));
    // An assertion and not an expectation, since the next lines index into the catalogue.
    ASSERT_EQ(store->catalogue.size(), 4u);
    EXPECT_EQ(store->catalogue[1].id, "com.plyfold.starter");
    EXPECT_EQ(store->catalogue[1].type, plyfold::ProductType::NonConsumable);
    EXPECT_EQ(store->catalogue[1].storeSpecificIds.at("GooglePlay"), "gp.starter");
    EXPECT_EQ(store->catalogue[1].storeSpecificIds.at("AppleAppStore"), "as.starter");
    EXPECT_TRUE(iap().IsInitialized());
    ASSERT_NE(iap().GetProduct("com.plyfold.gems"), nullptr);
    EXPECT_EQ(iap().GetProduct("com.plyfold.gems")->metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(iap().GetProduct("not.configured"), nullptr);
    EXPECT_TRUE(iap().isSubscription("com.plyfold.club"));
    EXPECT_FALSE(iap().isSubscription("com.plyfold.gems"));
    EXPECT_FALSE(iap().isSubscription("not.configured"));
}

// Each failure is followed by one stretch of frames too short for the next attempt and one that
// passes it. At 60 frames a second the attempts come after waits of 5, 10 and 20 seconds: none at
// 6 but one by 11 after the second failure, and one by 21 after the third.
TEST_F(IAPTest, ReadinessIsReportedAndAFailedStartIsRetriedWithABackOff) {
    std::vector<bool> readiness;
    // Subscribed before the start, so the list opens with the current state, false. The three
    // failures add no further false, which is why the final list is just false and then true.
    auto watch = iap().IsInitializedAsObservable().Subscribe([&readiness](bool ready) { readiness.push_back(ready); });
    Watch();
    StartStore(false);
    EXPECT_FALSE(iap().IsInitialized());
    EXPECT_EQ(iap().GetProduct("com.plyfold.gems"), nullptr) << "no products before the store is ready";

    store->ReportInitializeFailed(plyfold::InitializationFailureReason::PurchasingUnavailable);
    EXPECT_TRUE(log.Contains("IAPManager OnInitializeFailed :PurchasingUnavailable", engine::LogLevel::Error));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].msg, PurchaseResultMsg::PurchasingUnavailable);
    // A failed start concerns no particular product, so the event carries an empty id. Listeners
    // must not take the id for a catalogue key without checking.
    EXPECT_EQ(finished[0].id, "");
    Frames(4 * 60);
    EXPECT_EQ(store->initializeCalls, 1);
    Frames(2 * 60);
    EXPECT_EQ(store->initializeCalls, 2) << "retried after 5 s";
    store->ReportInitializeFailed(plyfold::InitializationFailureReason::NoProductsAvailable);
    EXPECT_EQ(finished.back().msg, PurchaseResultMsg::ProductUnavailable);
    Frames(6 * 60);
    EXPECT_EQ(store->initializeCalls, 2) << "the wait doubles";
    Frames(5 * 60);
    EXPECT_EQ(store->initializeCalls, 3);
    store->ReportInitializeFailed(plyfold::InitializationFailureReason::AppNotKnown);
    // AppNotKnown has no message of its own and is reported as Unknown.
    EXPECT_EQ(finished.back().msg, PurchaseResultMsg::Unknown);
    Frames(21 * 60);
    EXPECT_EQ(store->initializeCalls, 4);
    store->ReportReady();
    EXPECT_TRUE(iap().IsInitialized());
    Frames(60 * 60, 0.1);
    EXPECT_EQ(store->initializeCalls, 4) << "a ready store is not started again";
    EXPECT_EQ(readiness, (std::vector<bool>{false, true}));
    watch.Dispose();
}

// Follows one purchase through all its stations, including the state between the store call and
// its answer, when purchasing is set and the task is still open.
TEST_F(IAPTest, ASuccessfulPurchaseReportsRevenueThenReadyThenFinished) {
    StartStore();
    Watch();
    Payment payment = Pay("com.plyfold.gems");
    // Checked before any frame runs: the announcement has to come from within the payment call,
    // ahead of the store being asked.
    EXPECT_EQ(willPurchase, std::vector<std::string>{"com.plyfold.gems"});
    ASSERT_TRUE(WaitForStorePurchase());
    EXPECT_TRUE(iap().purchasing);
    EXPECT_FALSE(payment.task.IsCompleted());
    store->Complete("com.plyfold.gems");
    // No frames pass after Complete, so the store's callback itself must finish the payment. The
    // single entry in reported also rules out a second report.
    ASSERT_TRUE(payment.task.IsCompleted());
    EXPECT_TRUE(payment.task.GetResult());
    EXPECT_EQ(*payment.reported, std::vector<PurchaseResultMsg>{PurchaseResultMsg::Succeeded});
    EXPECT_FALSE(iap().purchasing);
    EXPECT_EQ(order, (std::vector<std::string>{"revenue", "ready", "finished"}));
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].eventKey, "Revenue");
    EXPECT_DOUBLE_EQ(revenue[0].price, 0.99);
    EXPECT_EQ(revenue[0].currencyCode, "USD");
    EXPECT_EQ(readyToSend[0].id, "com.plyfold.gems");
    EXPECT_EQ(finished[0].msg, PurchaseResultMsg::Succeeded);
    EXPECT_EQ(finished[0].id, "com.plyfold.gems");
}

// Goes through the failure reasons one by one on the same product. Each round can start only
// because the previous failure cleared purchasing, so a flag left set would stop the second case
// from reaching the store.
TEST_F(IAPTest, EveryStoreFailureReachesItsPaymentAtOnce) {
    struct Case {
        PurchaseFailureReason reason;
        PurchaseResultMsg message;
    } cases[] = {
        {PurchaseFailureReason::PurchasingUnavailable, PurchaseResultMsg::PurchasingUnavailable},
        {PurchaseFailureReason::ExistingPurchasePending, PurchaseResultMsg::ExistingPurchasePending},
        {PurchaseFailureReason::ProductUnavailable, PurchaseResultMsg::ProductUnavailable},
        {PurchaseFailureReason::SignatureInvalid, PurchaseResultMsg::SignatureInvalid},
        {PurchaseFailureReason::UserCancelled, PurchaseResultMsg::UserCancelled},
        {PurchaseFailureReason::PaymentDeclined, PurchaseResultMsg::PaymentDeclined},
        {PurchaseFailureReason::DuplicateTransaction, PurchaseResultMsg::DuplicateTransaction},
        {PurchaseFailureReason::Unknown, PurchaseResultMsg::Unknown},
    };
    StartStore();
    Watch();
    size_t started = 0;
    for (const Case& c : cases) {
        Payment payment = Pay("com.plyfold.starter");
        // The fake store counts purchases over the whole test, so each round waits for one more
        // than the last: 1 for the first case, 8 for the eighth. Waiting for 1 every time would be
        // satisfied by an old purchase.
        ASSERT_TRUE(WaitForStorePurchase(++started));
        store->Fail("com.plyfold.starter", c.reason);
        ASSERT_TRUE(payment.task.IsCompleted()) << static_cast<int>(c.reason);
        EXPECT_FALSE(payment.task.GetResult());
        EXPECT_EQ(*payment.reported, std::vector<PurchaseResultMsg>{c.message});
        EXPECT_EQ(finished.back().id, "com.plyfold.starter");
        EXPECT_FALSE(iap().purchasing);
    }
    EXPECT_TRUE(log.Contains("OnPurchaseFailed: FAIL. Product: 'com.plyfold.starter', PurchaseFailureReason: UserCancelled"));
    EXPECT_TRUE(readyToSend.empty());
    EXPECT_TRUE(revenue.empty());
}

// Covers three refusals that come before the store is asked: no connection, an id outside the
// catalogue, and a listed product that cannot be bought. Each must end its own payment, since no
// store answer will follow to do it.
TEST_F(IAPTest, RefusalsBeforeTheStoreAnswerTheirOwnPayment) {
    StartStore();
    Watch();
    http->Offline();
    Payment offline = Pay("com.plyfold.gems");
    ASSERT_TRUE(Answered(offline));
    EXPECT_EQ(*offline.reported, std::vector<PurchaseResultMsg>{PurchaseResultMsg::NoInternetConnection});
    EXPECT_TRUE(store->purchasesStarted.empty()) << "no store call without a connection";

    http->Online();
    Payment unknown = Pay("not.configured");
    ASSERT_TRUE(Answered(unknown)) << "answered at once, not after the payment's 30 s";
    EXPECT_EQ(*unknown.reported, std::vector<PurchaseResultMsg>{PurchaseResultMsg::NotAvailableToPurchase});
    // The id asked for is not echoed back when it matches no product; the event's id is empty.
    EXPECT_EQ(finished.back().id, "");

    // The listing needs a vector in it before an entry can be pushed. Starting the store again
    // afterwards makes the manager take up the new listing, where gems exists but is not for sale.
    store->listedProducts = std::vector<plyfold::StoreProduct>{};
    plyfold::StoreProduct unavailable;
    unavailable.definition.id = "com.plyfold.gems";
    unavailable.availableToPurchase = false;
    store->listedProducts->push_back(unavailable);
    StartStore();
    Payment notForSale = Pay("com.plyfold.gems");
    ASSERT_TRUE(Answered(notForSale));
    EXPECT_EQ(*notForSale.reported, std::vector<PurchaseResultMsg>{PurchaseResultMsg::NotAvailableToPurchase});
    EXPECT_TRUE(store->purchasesStarted.empty());
}

// Both requests name the same product on purpose. The refusal is published with the id
// "com.plyfold.gems", so a payment that matched answers by product id alone would end the first
// purchase with the second one's refusal.
TEST_F(IAPTest, ASecondRequestWhileOneRunsIsRefusedWithoutDisturbingTheFirst) {
    StartStore();
    Watch();
    Payment first = Pay("com.plyfold.gems");
    ASSERT_TRUE(WaitForStorePurchase());
    Payment second = Pay("com.plyfold.gems");
    ASSERT_TRUE(Answered(second));
    EXPECT_EQ(*second.reported, std::vector<PurchaseResultMsg>{PurchaseResultMsg::Purchasing});
    EXPECT_EQ(finished.back().id, "com.plyfold.gems");
    EXPECT_FALSE(first.task.IsCompleted()) << "the running purchase waits for its own answer";
    EXPECT_EQ(store->purchasesStarted.size(), 1u);
    store->Complete("com.plyfold.gems");
    ASSERT_TRUE(first.task.IsCompleted());
    EXPECT_EQ(*first.reported, std::vector<PurchaseResultMsg>{PurchaseResultMsg::Succeeded});
}

// An exception from one listener must be logged and contained: the finished event still goes out
// and the payment still succeeds.
TEST_F(IAPTest, AFailingSubscriberSwallowsNeitherTheOtherEventNorThePayment) {
    StartStore();
    // Subscribed ahead of Watch, so the throwing listener stands before the recording ones.
    auto broken = iap().iapPackageReadyToSent.Subscribe(
        [](const IAPManager::PurchaseResultArgs&) { throw std::runtime_error("broken panel"); });
    Watch();
    Payment payment = Pay("com.plyfold.gems");
    ASSERT_TRUE(WaitForStorePurchase());
    store->Complete("com.plyfold.gems");
    EXPECT_TRUE(log.Contains("IAP callback error:", engine::LogLevel::Error));
    ASSERT_TRUE(payment.task.IsCompleted());
    EXPECT_TRUE(payment.task.GetResult());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].msg, PurchaseResultMsg::Succeeded);
    broken.Dispose();
}

// IsConnected goes by the status and not by the body: an empty page with 200 counts as connected,
// a 404 with text does not. The cases pin both edges, with 199 refused, 200 and 298 accepted and
// 299 refused.
TEST_F(IAPTest, TheProbeReadsEightyCharactersOfASuccessfulPage) {
    StartStore();
    struct Case {
        engine::HttpResponse response;
        bool connected;
    } cases[] = {
        {{true, 200, ""}, true},
        {{true, 298, "ok"}, true},
        {{true, 299, "ok"}, false},
        {{true, 199, "ok"}, false},
        {{true, 404, "missing"}, false},
        {{false, 0, ""}, false},
    };
    for (const Case& c : cases) {
        http->Answer(c.response);
        EXPECT_EQ(iap().IsConnected("http://probe.test/"), c.connected) << c.response.statusCode;
    }
    http->Answer({true, 200, std::string(100, 'x')});
    std::string page = iap().GetHtmlFromUri("http://probe.test/");
    EXPECT_EQ(page, std::string(80, 'x'));
    http->Answer({true, 200, "hi"});
    page = iap().GetHtmlFromUri("http://probe.test/");
    // The result has a fixed length of 80 whatever the page holds. For "hi" that is two letters
    // and 78 zero characters, so callers cannot use size() to learn how much was read.
    ASSERT_EQ(page.size(), 80u) << "unread places stay zero characters";
    EXPECT_EQ(page.substr(0, 2), "hi");
    EXPECT_EQ(page[2], '\0');
}

TEST_F(IAPTest, RestoringIsNotSupported) {
    int calls = 0;
    // Starts as true so that the false checked below can come only from the callback. No frames
    // run, so the callback has to be called before RestorePurchase returns.
    bool answer = true;
    iap().RestorePurchase([&](bool restored) {
        ++calls;
        answer = restored;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(answer);
}

// Wires the manager by hand in place of StartStore, with both the service and the HTTP client set
// before Initialize. This store answers without help from the test, so nothing here calls
// Complete.
TEST_F(IAPTest, TheDesktopStoreCompletesEveryCataloguePurchaseWithoutCharging) {
    iap().SetStoreService(std::make_shared<plyfold::DesktopStoreService>());
    iap().SetHttpClient(http);
    iap().Initialize();
    ASSERT_TRUE(iap().IsInitialized()) << "ready at once";
    ASSERT_NE(iap().GetProduct("com.plyfold.club"), nullptr);
    EXPECT_EQ(iap().GetProduct("com.plyfold.club")->metadata.localizedPriceString, "0.00");
    // The balance is there to be left alone: 7 before the purchase and 7 after it.
    SetBalance("GEM", 7);
    Payment payment = Pay("com.plyfold.club");
    ASSERT_TRUE(Answered(payment));
    EXPECT_TRUE(payment.task.GetResult());
    EXPECT_EQ(Balance("GEM"), engine::BigInteger(7));
}

}  // namespace

namespace {

// The payment's time limit and the store's answer are independent. Giving up frees the manager for
// the next purchase, yet the old answer may still come and must be published without being
// credited to whichever purchase is running by then.
TEST_F(IAPTest, AStoreThatNeverAnswersReleasesThePurchaseAndALateAnswerIsStillPublished) {
    StartStore();
    Watch();
    // In milliseconds and set before paying. The 90 frames below make 1.5 seconds, enough to pass
    // the limit of one second.
    plyfold::VirtualItemManager::Instance()->iapTimeout = 1000;
    Payment stuck = Pay("com.plyfold.gems");
    ASSERT_TRUE(WaitForStorePurchase());
    Frames(90);
    ASSERT_TRUE(stuck.task.IsCompleted()) << "the payment gave up waiting";
    EXPECT_FALSE(stuck.task.GetResult());
    EXPECT_FALSE(iap().purchasing) << "the next purchase may go to the store";

    Payment next = Pay("com.plyfold.starter");
    // Waits for a count of 2 because the abandoned purchase still counts as started.
    ASSERT_TRUE(WaitForStorePurchase(2));
    store->Complete("com.plyfold.gems", "t-late");
    EXPECT_FALSE(next.task.IsCompleted()) << "the late answer is not the running purchase's";
    EXPECT_TRUE(iap().purchasing);
    ASSERT_EQ(readyToSend.size(), 1u);
    EXPECT_EQ(readyToSend[0].id, "com.plyfold.gems");
    // Zero marks an answer that belongs to no open request. The goods were paid for, so the ready
    // event is still sent, but no waiting payment takes it as its own.
    EXPECT_EQ(readyToSend[0].requestId, 0u);
    store->Complete("com.plyfold.starter");
    ASSERT_TRUE(next.task.IsCompleted());
    EXPECT_TRUE(next.task.GetResult());
}

}  // namespace
