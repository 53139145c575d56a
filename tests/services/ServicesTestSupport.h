#pragma once

// A headless engine with the service library's dispatcher, a recording SDK of each outside
// service, the consent answers in a data folder of the test's own and the app-analytics service
// ready.

#include "engine/platform/Platform.h"
#include "services/AppAnalyticsIntegration.h"
#include "services/NembusDispatcher.h"
#include "services/PrivacyAPI.h"
#include "services/SorrelUtils.h"
#include "support/EngineFixture.h"
#include "support/RecordingServiceSdks.h"
#include "support/TempDir.h"

namespace services_test {

class ServicesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousData_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(data_.path());
        plyfold::PrivacyAPI::Reload();
        plyfold::NembusDispatcher::DiscardWaitingForTests();
        plyfold::NembusDispatcher::Initialize();
        plyfold::AppAnalyticsIntegration::ready = true;
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::NembusDispatcher::DiscardWaitingForTests();
        plyfold::AppAnalyticsIntegration::ready = false;
        engine::Platform::SetPersistentDataPath(previousData_);
        plyfold::PrivacyAPI::Reload();
    }
    static void Consent(plyfold::PrivacyAPI::ConsentState state) {
        plyfold::PrivacyAPI::SetConsentState(plyfold::PrivacyAPI::AnalyticsKey, state);
    }
    const std::filesystem::path& dataFolder() const { return data_.path(); }

    testing_support::RecordingServiceSdks sdks;

private:
    testing_support::TempDir data_;
    std::filesystem::path previousData_;
};

}  // namespace services_test
