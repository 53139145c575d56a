#pragma once

#include "CommerceTestSupport.h"
#include "FakeHttpClient.h"
#include "FakeStoreService.h"

#include "economy/IAPManager.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace commerce_test {

inline constexpr const char* kProducts = R"({"data":[
  {"name":"com.plyfold.gems","id":"com.plyfold.gems","googlePlayId":"gp.gems","appleStoreId":"as.gems","productType":"Consumable"},
  {"name":"com.plyfold.starter","id":"com.plyfold.starter","googlePlayId":"gp.starter","appleStoreId":"as.starter","productType":"NonConsumable"},
  {"name":"com.plyfold.club","id":"com.plyfold.club","googlePlayId":"gp.club","appleStoreId":"as.club","productType":"Subscription"},
  {"name":"com.plyfold.orphan","id":"com.plyfold.orphan","googlePlayId":"gp.orphan","appleStoreId":"as.orphan","productType":"Consumable"}]})";

// The store purchase flow over a fake platform store and a fake connectivity probe, both ready.
class StoreTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        content.WriteTable("IAPConfig", kProducts);
    }

    static plyfold::IAPManager& iap() { return *plyfold::IAPManager::Instance(); }

    void StartStore(bool ready = true) {
        iap().SetStoreService(store);
        iap().SetHttpClient(http);
        iap().Initialize();
        if (ready) store->ReportReady();
    }

    // Steps frames until the condition holds: the connectivity probe answers from a worker thread.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 240) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        return condition();
    }
    // Waits until the store has been asked for `count` purchases in all.
    bool WaitForStorePurchase(size_t count = 1) {
        return RunUntil([this, count] { return store->purchasesStarted.size() >= count; });
    }

    std::shared_ptr<FakeStoreService> store = std::make_shared<FakeStoreService>();
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

}  // namespace commerce_test
