// The one analytics call and its fan-out: the two providers of the service library (queued, sent
// in the dispatcher's next run) and the app-analytics service (at once), under the player's
// "Analytics" consent.
#include "ServicesTestSupport.h"

#include "services/AnalyticsAPI.h"
#include "services/AnalyticsProviders.h"

#include <gtest/gtest.h>

using namespace plyfold;
using State = PrivacyAPI::ConsentState;

namespace {

// The keys differ in every round, so the map holds exactly count pairs. Numbered(13) runs from
// p0:v0 to p12:v12, the pair the test below looks for at index 12.
AnalyticsParameters Numbered(int count) {
    AnalyticsParameters parameters;
    for (int i = 0; i < count; ++i) parameters.Set("p" + std::to_string(i), "v" + std::to_string(i));
    return parameters;
}

class Fanout : public services_test::ServicesTest {
protected:
    // Adds up just the two providers fed through the dispatcher, so zero means that neither has
    // been given anything yet. The app-analytics recorder is left out because its copy does not
    // wait for a frame.
    size_t LibraryEvents() const { return sdks.eventAnalytics->events.size() + sdks.social->events.size(); }
};

}  // namespace

TEST_F(Fanout, EveryProviderGetsTheEventAndTooManyParametersAreStillSentWithOneError) {
    AnalyticsRecorder recorder;
    // An event without a name is dropped before any provider sees it: four calls are made here,
    // but the recorder and each provider end up with three events.
    SorrelUtils::LogEvent("");
    SorrelUtils::LogEvent("Game initialization started");
    // Twelve is the largest count that passes without the error. The thirteenth parameter of the
    // next event brings it, once for the event and not once per provider.
    SorrelUtils::LogEvent("twelve", Numbered(12));
    EXPECT_FALSE(log.Contains("parameter count is exceeded", engine::LogLevel::Error));
    SorrelUtils::LogEvent("busy", Numbered(13));
    EXPECT_EQ(log.Count("parameter count is exceeded", engine::LogLevel::Error), 1u);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"Game initialization started", "twelve", "busy"}));

    EXPECT_EQ(LibraryEvents(), 0u) << "the library's providers hear of it in the dispatcher's next run";
    ASSERT_EQ(sdks.appAnalytics->events.size(), 3u) << "the app-analytics copy goes at once";
    // The queued copies are sent in this frame. The size checks that follow are ASSERTs because
    // events[2] must not be read from a shorter list.
    Frame();
    ASSERT_EQ(sdks.eventAnalytics->events.size(), 3u);
    ASSERT_EQ(sdks.social->events.size(), 3u);
    EXPECT_EQ(sdks.eventAnalytics->events[2].name, "busy");
    EXPECT_EQ(sdks.eventAnalytics->events[2].parameters.size(), 13u);
    EXPECT_EQ(sdks.eventAnalytics->events[2].parameters[12], (std::pair<std::string, std::string>{"p12", "v12"}));
    EXPECT_EQ(sdks.social->events[2].parameters.size(), 13u);
    EXPECT_EQ(sdks.appAnalytics->events[2].parameters.size(), 13u);
    EXPECT_TRUE(log.Contains("[Nembus][AnalyticsAPI] LogEvent Game initialization started"));
    // The busy event has thirteen pairs and the expected text names the first two, so this fixes
    // the form of the line and the order in which the list begins, not its whole length.
    EXPECT_TRUE(log.Contains("[Nembus][AnalyticsAPI] <color=yellow>LogEvent</color> busy params:[p0:v0][p1:v1]"));
    for (const auto& sent : sdks.eventAnalytics->events) EXPECT_FALSE(sent.name.empty());
}

TEST_F(Fanout, AnEmptyParameterMapGoesOutBareOneDispatcherRunLater) {
    SorrelUtils::LogEvent("with", AnalyticsParameters{{"id", "1"}});
    SorrelUtils::LogEvent("without", AnalyticsParameters{});
    // This run delivers only the event that has a parameter. In the test above, an event logged
    // with no map at all arrives in the first run, so passing an empty map is not the same as
    // passing none: it costs one run more.
    Frame();
    ASSERT_EQ(sdks.eventAnalytics->events.size(), 1u);
    EXPECT_EQ(sdks.eventAnalytics->events[0].name, "with");
    Frame();
    ASSERT_EQ(sdks.eventAnalytics->events.size(), 2u);
    EXPECT_EQ(sdks.eventAnalytics->events[1].name, "without");
    EXPECT_TRUE(sdks.eventAnalytics->events[1].parameters.empty());
    EXPECT_EQ(sdks.social->events.size(), 2u);
}

TEST_F(Fanout, ARefusedConsentSilencesEveryProviderAndOnlyARefusal) {
    // Unknown is expected to behave like Yes. Code that sent only on an explicit Yes would lose
    // the events of players who have not answered yet.
    for (State state : {State::No, State::Unknown, State::Yes}) {
        Consent(state);
        *sdks.eventAnalytics = {};
        *sdks.social = {};
        *sdks.appAnalytics = {};
        log.Clear();
        SorrelUtils::LogEvent("plyfold_create", AnalyticsParameters{{"id", "fox"}});
        SorrelUtils::LogEvent("offline_reward");
        // Two runs, so that a copy sent one run late would be counted as well.
        Frames(2);
        const size_t expected = state == State::No ? 0u : 2u;
        EXPECT_EQ(sdks.eventAnalytics->events.size(), expected) << engine::Enum::GetName(state);
        EXPECT_EQ(sdks.social->events.size(), expected) << engine::Enum::GetName(state);
        EXPECT_EQ(sdks.appAnalytics->events.size(), expected) << engine::Enum::GetName(state);
        // The suppression is logged per event and not per provider: two events under No give 2
        // lines, although three providers stay silent.
        EXPECT_EQ(log.Count("Suppressed due to privacy settings."), state == State::No ? 2u : 0u);
    }
}

TEST_F(Fanout, TheAppAnalyticsCopyTurnsBlanksIntoUnderscoresAndWaitsForTheServiceToBeReady) {
    // The flag belongs to no instance, so it has to be set back by hand. The check in between is
    // an EXPECT, which does not leave the test, so the flag is restored even when that check
    // fails.
    AppAnalyticsIntegration::ready = false;
    SorrelUtils::LogEvent("Low memory", AnalyticsParameters{{"low memory count", "1"}});
    EXPECT_TRUE(sdks.appAnalytics->events.empty()) << "dropped, not kept, while the service is not ready";
    AppAnalyticsIntegration::ready = true;
    SorrelUtils::LogEvent("Fetch Remote Config success");
    SorrelUtils::LogEvent("Low memory", AnalyticsParameters{{"low memory count", "2"}});
    ASSERT_EQ(sdks.appAnalytics->events.size(), 2u);
    EXPECT_EQ(sdks.appAnalytics->events[0].name, "Fetch_Remote_Config_success");
    EXPECT_EQ(sdks.appAnalytics->events[1].name, "Low_memory");
    // Blanks are replaced in the parameter names as well as in the event name. The value 2 shows
    // that this is the second Low memory call and not the dropped first one.
    EXPECT_EQ(sdks.appAnalytics->events[1].parameters,
              (AnalyticsTextParameters{{"low_memory_count", "2"}}));
    Frame();
    ASSERT_EQ(sdks.eventAnalytics->events.size(), 3u);
    EXPECT_EQ(sdks.eventAnalytics->events[0].name, "Low memory") << "the library's providers keep the blanks";
}

TEST_F(Fanout, OnlyTextsAndNumbersReachTheEventAnalyticsProviderWhileTheSocialOneGetsEveryKind) {
    // 5000000000 lies above the int32 limit of 2147483647, so a narrowing conversion would show in
    // the text. 0.5 and 0.25 are exact in binary, which keeps their texts short and stable.
    AnalyticsAPI::LogEvent("mixed", {{"name", std::string("fox")},
                                     {"count", int32_t{3}},
                                     {"big", int64_t{5000000000}},
                                     {"ratio", 0.5f},
                                     {"precise", 0.25},
                                     {"flag", true}});
    Frame();
    ASSERT_EQ(sdks.eventAnalytics->events.size(), 1u);
    EXPECT_EQ(sdks.eventAnalytics->events[0].parameters,
              (AnalyticsTextParameters{
                  {"name", "fox"}, {"count", "3"}, {"big", "5000000000"}, {"ratio", "0.5"}, {"precise", "0.25"}}));
    // The flag alone is left out, with a warning. The event still goes out with the other five
    // parameters, while the social provider gets all six.
    EXPECT_TRUE(log.Contains("[Nembus][AnalyticsAPI] Unsupported analytics event parameter flag - Boolean",
                             engine::LogLevel::Warning));
    ASSERT_EQ(sdks.social->events.size(), 1u);
    EXPECT_EQ(sdks.social->events[0].parameters.size(), 6u);
}

TEST_F(Fanout, TheFilterAndTheSocialServiceStateChooseTheLibraryProviders) {
    sdks.social->initialized = false;
    SorrelUtils::LogEvent("before terms");
    Frame();
    EXPECT_EQ(sdks.eventAnalytics->events.size(), 1u);
    EXPECT_TRUE(sdks.social->events.empty()) << "the social service starts once the terms are accepted";
    sdks.social->initialized = true;
    AnalyticsAPI::SetLogEventFilter(static_cast<int32_t>(AnalyticsProviders::SocialAppEvents));
    SorrelUtils::LogEvent("social only");
    Frame();
    // The filter is static, so it would carry over into later tests. It is set back after the
    // frame, since the send is queued, and before the ASSERT below, which could leave the test
    // early.
    AnalyticsAPI::SetLogEventFilter(-1);
    // Still the one event from before the filter was set; the counts run on through the whole
    // test.
    EXPECT_EQ(sdks.eventAnalytics->events.size(), 1u);
    ASSERT_EQ(sdks.social->events.size(), 1u);
    EXPECT_EQ(sdks.social->events[0].name, "social only");
}

TEST_F(Fanout, AFailingProviderIsLoggedWithTheEventAndTheNextJobsRunOn) {
    struct Throwing : testing_support::RecordingEventAnalyticsSdk {
        using RecordingEventAnalyticsSdk::LogEvent;
        void LogEvent(const std::string& name) override {
            // Failing by name lets the same provider throw for one event and work for the next,
            // which shows that the failure ends one job and not the queue.
            if (name == "broken") throw std::runtime_error("provider down");
            RecordingEventAnalyticsSdk::LogEvent(name);
        }
    };
    auto throwing = std::make_shared<Throwing>();
    ServiceSdks::SetEventAnalytics(throwing);
    SorrelUtils::LogEvent("broken");
    SorrelUtils::LogEvent("fine");
    Frame();
    EXPECT_TRUE(log.Contains("Exception during Analytics Log Event broken", engine::LogLevel::Error));
    ASSERT_EQ(throwing->events.size(), 1u);
    EXPECT_EQ(throwing->events[0].name, "fine");
    EXPECT_EQ(sdks.social->events.size(), 1u) << "the providers after the failing one in that job are skipped";
}

TEST(SorrelUtilsSegments, BucketLabels) {
    // A value on a bound belongs to the bucket below it: 10 gives "0 - 10" and 20 gives "10 - 20".
    // Values at or below the first bound are invalid, those above the last get the open label
    // "20+", and an empty list of bounds makes every value tried here invalid.
    const std::vector<float> bounds{0, 10, 20};
    struct Case {
        float value;
        const char* label;
    } cases[] = {{-5, "Invalid"}, {0, "Invalid"}, {10, "0 - 10"}, {15, "10 - 20"}, {20, "10 - 20"}, {25, "20+"}};
    for (const Case& c : cases) EXPECT_EQ(SorrelUtils::SegmentValue(c.value, bounds), c.label) << c.value;
    EXPECT_EQ(SorrelUtils::SegmentValue(3, {}), "Invalid");

    // Even buckets treat a bound the other way: 20 with interval 10 starts "20 - 30". Zero has a
    // label of its own, which is why the first bucket is written from 1, as in "1 - 10" for 5.
    struct Even {
        float value, interval;
        const char* label;
    } even[] = {{0, 10, "0"}, {5, 10, "1 - 10"}, {15, 10, "10 - 20"}, {20, 10, "20 - 30"}};
    for (const Even& c : even) EXPECT_EQ(SorrelUtils::SegmentValueEven(c.value, c.interval), c.label) << c.value;
}
