// The player's consent answers: unknown until given, kept in the data folder across runs, and a
// damaged or hand-edited file never turns into an agreement.
#include "services/PrivacyAPI.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using plyfold::PrivacyAPI;
using State = PrivacyAPI::ConsentState;

namespace {

class Consent : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(data_.path());
    }
    // The old path returns before the reload, so the answers given in the temporary folder do not
    // reach later tests.
    void TearDown() override {
        engine::Platform::SetPersistentDataPath(previous_);
        PrivacyAPI::Reload();
    }
    static void WriteFile(const std::string& text) {
        // Binary mode keeps the bytes exactly as given. The stream is a temporary and closes at
        // the end of this statement, so the file is complete before the reload.
        std::ofstream(PrivacyAPI::FilePath(), std::ios::binary) << text;
        PrivacyAPI::Reload();
    }
    engine::LogCapture log;

private:
    testing_support::TempDir data_;
    std::filesystem::path previous_;
};

TEST_F(Consent, EveryKeyIsUnknownUntilThePlayerAnswers) {
    EXPECT_EQ(PrivacyAPI::GetConsentState(PrivacyAPI::AdsKey), State::Unknown);
    EXPECT_EQ(PrivacyAPI::GetConsentState(PrivacyAPI::AnalyticsKey), State::Unknown);
    // Asking for an answer must not create the file, or a player who was never asked would leave a
    // record.
    EXPECT_FALSE(std::filesystem::exists(PrivacyAPI::FilePath())) << "reading writes nothing";
}

TEST_F(Consent, AnswersSurviveTheNextRunAndUnknownForgetsOne) {
    PrivacyAPI::SetConsentState(PrivacyAPI::AdsKey, State::No);
    PrivacyAPI::SetConsentState(PrivacyAPI::AnalyticsKey, State::Yes);
    PrivacyAPI::Reload();  // as a new run reads the file
    // The keys are spelled out here instead of using the constants, which ties the constants to
    // the names stored in the file.
    EXPECT_EQ(PrivacyAPI::GetConsentState("Ads"), State::No);
    EXPECT_EQ(PrivacyAPI::GetConsentState("Analytics"), State::Yes);

    // Setting Unknown takes back an earlier answer, and after the reload the key looks as if it
    // had never been answered.
    PrivacyAPI::SetConsentState("Ads", State::Unknown);
    PrivacyAPI::Reload();
    EXPECT_EQ(PrivacyAPI::GetConsentState("Ads"), State::Unknown);
    EXPECT_EQ(PrivacyAPI::GetConsentState("Analytics"), State::Yes) << "the other answer is kept";
}

TEST_F(Consent, AFileThatSaysNeitherYesNorNoLeavesTheKeyUnknown) {
    struct Case {
        const char* text;
        State ads;
        bool warns;
    };
    // A warning is due only when the text as a whole is not a JSON object: an array, a cut-off
    // object or an empty file. A readable object with an unusable value just leaves the key
    // Unknown, without a message.
    const Case cases[] = {
        {R"({"Ads":"No"})", State::No, false},
        {R"({"Ads":"yes"})", State::Unknown, false},  // answers are exact
        {R"({"Ads":true})", State::Unknown, false},
        {R"({"Ads":2})", State::Unknown, false},
        {R"(["Ads","Yes"])", State::Unknown, true},
        {R"({"Ads":"Yes")", State::Unknown, true},  // cut short
        {"", State::Unknown, true},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        // The log is cleared after the file was written and reloaded, so a warning found below
        // comes from the reading that GetConsentState sets off.
        log.Clear();
        EXPECT_EQ(PrivacyAPI::GetConsentState("Ads"), c.ads) << c.text;
        EXPECT_EQ(log.Contains("[PrivacyAPI]"), c.warns) << c.text;
    }
}

TEST_F(Consent, AnAnswerGivenOverADamagedFileReplacesIt) {
    WriteFile("{not json");
    // The unreadable content must not block the new answer: the file is written afresh and can be
    // read after the reload.
    PrivacyAPI::SetConsentState("Analytics", State::No);
    PrivacyAPI::Reload();
    EXPECT_EQ(PrivacyAPI::GetConsentState("Analytics"), State::No);
}

}  // namespace
