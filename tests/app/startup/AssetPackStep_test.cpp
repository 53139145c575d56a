// The asset-pack step of start-up: timed extraction attempts (10, 20 and 40 s), caution messages,
// uncounted retries after delivery errors, and start-up going on after the last time-out.
#include "StartupTestSupport.h"

using namespace startup_tests;
using Answer = startup_tests::ScriptedDelivery::Answer;
using plyfold::PopupViewController;

namespace {

class AssetPackStep : public StartupTest {
protected:
    std::vector<std::string> CautionTexts() const { return prompts.CautionTexts(); }
    PromptLog prompts;
};

}  // namespace

TEST_F(AssetPackStep, ADeliveryThatNeverAnswersTimesOutAfter10And20And40SecondsThenStartUpGoesOn) {
    delivery->script = {Answer{Answer::Never}, Answer{Answer::Never}, Answer{Answer::Never}};
    TimedEvents timed;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return analytics.Contains("Asset pack extract finished"); }, 200, 0.1));

    auto timeouts = timed.Named("Extract asset pack timeout");
    ASSERT_EQ(timeouts.size(), 3u);
    auto starts = timed.Named("ExtractAssetPackAsync start");
    ASSERT_EQ(starts.size(), 3u);
    const double limits[] = {10, 20, 40};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(*timeouts[i].parameters->find("count"), std::to_string(i));
        EXPECT_NEAR(timeouts[i].time - starts[i].time, limits[i], 0.25) << "attempt " << i;
    }
    // The first attempt holds the extraction lock for ever, so the later ones never get it.
    EXPECT_EQ(timed.Named("ExtractAssetPackAsync semaphore entered").size(), 1u);
    EXPECT_EQ(delivery->retrieveCalls, 1);
    std::string timeoutText = plyfold::LocalizationManager::Localize("msg_assetdelivery_timeout");
    EXPECT_EQ(CautionTexts(), std::vector<std::string>(3, timeoutText));
    // Nothing was extracted, so the bundle manager cannot start: reported, not silent.
    ASSERT_TRUE(RunUntil([&] { return analytics.Contains("Game initialization error"); }, 10));
    EXPECT_FALSE(analytics.Contains("Game initialization 4"));
}

TEST_F(AssetPackStep, ASlowFirstAttemptTimesOutAndTheSecondOneExtracts) {
    delivery->script = {Answer{Answer::Deliver, 0, 15}};
    TimedEvents timed;
    StartGame();
    ASSERT_TRUE(RunUntil(Playable, 200, 0.1));
    auto timeouts = timed.Named("Extract asset pack timeout");
    ASSERT_EQ(timeouts.size(), 1u);
    EXPECT_EQ(*timeouts[0].parameters->find("count"), "0");
    // The cancelled first attempt let the lock go at its next checkpoint; the second extracted.
    EXPECT_TRUE(log.Contains("Extract Asset pack Cancelled"));
    EXPECT_EQ(delivery->retrieveCalls, 2);
    EXPECT_EQ(timed.Named("ExtractAssetPackAsync finish").size(), 1u);
    EXPECT_EQ(CautionTexts().size(), 1u);
}

TEST_F(AssetPackStep, DeliveryErrorsShowTheirNameAndAreRetriedWithoutCounting) {
    delivery->script = {Answer{Answer::Error, -2}, Answer{Answer::Error, -6}, Answer{Answer::Error, -2},
                        Answer{Answer::Error, -2}};
    StartGame();
    ASSERT_TRUE(RunUntil(Playable, 200, 0.1));
    EXPECT_EQ(delivery->retrieveCalls, 5);
    EXPECT_FALSE(analytics.Contains("Extract asset pack timeout"));
    // Each failure is sent by the bundle manager and again by start-up.
    EXPECT_EQ(analytics.Count("RetrieveAssetBundleAsync error"), 8u);
    auto cautions = CautionTexts();
    ASSERT_EQ(cautions.size(), 4u);
    EXPECT_NE(cautions[0].find("PackUnavailable"), std::string::npos) << cautions[0];
    EXPECT_NE(cautions[1].find("NetworkError"), std::string::npos) << cautions[1];
    EXPECT_EQ(cautions[0], plyfold::LocalizationManager::Instance().Format(
                               "msg_assetdelivery_error",
                               std::vector<engine::FormatArg>{engine::FormatArg("PackUnavailable")}));
}

TEST_F(AssetPackStep, ErrorsAndTimeOutsMixAndOnlyTheTimeOutsCount) {
    delivery->script = {Answer{Answer::Error, -6}, Answer{Answer::Never}};
    TimedEvents timed;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return analytics.Contains("Asset pack extract finished"); }, 200, 0.1));
    auto timeouts = timed.Named("Extract asset pack timeout");
    ASSERT_EQ(timeouts.size(), 3u);
    std::vector<std::string> counts;
    for (auto& t : timeouts) counts.push_back(*t.parameters->find("count"));
    EXPECT_EQ(counts, (std::vector<std::string>{"0", "1", "2"}));
    auto starts = timed.Named("ExtractAssetPackAsync start");
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_NEAR(timeouts[0].time - starts[1].time, 10, 0.25) << "the error left the time-out at 10 s";
}
