// The cold start from the first scene to the playable main scene: the order of the start-up's
// steps, logs and events, the terms page, the default quality, the analytics wait and the
// minimum version.
#include "StartupTestSupport.h"

#include "app/GameQuantityLevel.h"
#include "services/RewardedAdManager.h"
#include "ui/TitleViewController.h"

#include <algorithm>

using namespace startup_tests;
using plyfold::AppInitialization;
using plyfold::PopupView;
using plyfold::PopupViewController;

namespace {

// The start-up's own events in the order it sends them (the extraction's events come between).
const std::vector<std::string> kStartupEvents = {
    "Game initialization started",  "Game initialization 1", "Game initialization 2",
    "Asset pack extract finished",  "Game initialization 3", "Game initialization 4",
    "Default asset bundles loaded", "Game config preloaded", "tos_accept_1",
    "Game initialization finished", "Main scene loaded"};

// Keeps the order and the repeats of `names`: {a, x, b, a} filtered by {a, b} gives {a, b, a}.
// Comparing the result with the whole expected list therefore catches a missing, a repeated and a
// misplaced event alike.
std::vector<std::string> Only(const std::vector<std::string>& names, const std::vector<std::string>& keep) {
    std::vector<std::string> out;
    for (const auto& n : names)
        if (std::find(keep.begin(), keep.end(), n) != keep.end()) out.push_back(n);
    return out;
}

// Index of the first log line containing `text` at or after `from`; -1 when none.
long FindLine(const std::vector<std::string>& lines, const std::string& text, long from = 0) {
    // A negative `from` is clamped to 0 before the cast, which would otherwise turn it into a huge
    // index. A `from` past the end skips the loop and gives -1.
    for (size_t i = static_cast<size_t>(std::max(0L, from)); i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<long>(i);
    return -1;
}

}  // namespace

// Walks one complete start on an empty data folder, then checks events, log lines and the final
// scene state separately, so a failure shows which of them went wrong.
TEST_F(StartupTest, AColdStartReachesThePlayableMainSceneWithEveryStepInOrder) {
    std::vector<PopupViewController::Prompt> prompts;
    int appInitialized = 0;
    // Subscribed before StartGame so that a raise during the very first frames is counted too; the
    // check below wants exactly one.
    AppInitialization::OnAppInitialized.Add([&] { ++appInitialized; });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable)) << "progress never reached 1";

    // The extraction's events are filtered out here, because they fall between the listed ones and
    // would break the equality. Their place is checked by index just below.
    EXPECT_EQ(Only(analytics.Names(), kStartupEvents), kStartupEvents);
    // The extraction ran between "Game initialization 2" and "Asset pack extract finished".
    auto names = analytics.Names();
    // Gives the position of the first event with that name. An absent name gives names.size(),
    // which is larger than the index of any event that was sent.
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("Game initialization 2"), at("ExtractAssetPackAsync start"));
    EXPECT_LT(at("ExtractAssetPackAsync finish"), at("Asset pack extract finished"));

    auto lines = log.Messages();
    long i = 0;
    auto& versions = plyfold::GameVersions::Instance();
    // Version and build are read from GameVersions so that the lines hold for any build. The 4096
    // comes from the override in SetUp; it lies in the 3000 to 5499 MB band that the
    // DefaultQuality cases tie to Medium, logged here as 1.
    const std::vector<std::string> expectedLines = {
        "[UIResourceManager] Instance : True",
        "Version :" + versions.AppVersion() + " Build Number: " + versions.BuildNumber(),
        "System memory: 4096",
        "Default quality base on memory: 1",
        "gameSaveTosVersion  remoteConfigTosVersion ",
        "Load Next scene",
        "OnSceneLoaded:MainScene",
        "[GameInitialization] progress 1"};
    for (const std::string& text : expectedLines) {
        // `i` is one past the last match, so a text must appear after the one before it and two
        // texts can't be satisfied by the same line.
        long found = FindLine(lines, text, i);
        EXPECT_GE(found, i) << "missing or out of order: " << text;
        // After a miss `i` stays put, so the remaining texts are still searched from the last good
        // position and one missing line doesn't fail them all.
        if (found >= 0) i = found + 1;
    }

    EXPECT_TRUE(AppInitialization::GameInitialized);
    EXPECT_EQ(appInitialized, 1);
    EXPECT_TRUE(plyfold::SceneLoadingManager::initSceneUnloaded);
    EXPECT_TRUE(HasScene("MainScene"));
    EXPECT_FALSE(HasScene("InitScene")) << "the first scene is unloaded by the switch";
    EXPECT_FALSE(HasScene(plyfold::SceneLoadingManager::LoadingScenePath));
    EXPECT_TRUE(plyfold::SceneLoadingManager::IsInputModuleEnabled());
    // Start-up sets 60 frames a second; the saved level (Medium for 4096 MB) then applies its 30.
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // The start-up object survives the switch and keeps the title view it showed.
    auto* init = engine::FindObjectOfType<AppInitialization>();
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(init, nullptr);
    EXPECT_TRUE(init->initializeTask().IsCompletedSuccessfully());
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.tosVersion, "0")
        << "an empty remote terms version is stored as 0";
    EXPECT_FALSE(log.Contains("Game initialization error"));
    // The managers the main scene makes as it starts belong to it, not to the loading scene.
    auto* ads = engine::FindObjectOfType<plyfold::RewardedAdManager>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->gameObject()->scene()->name(), "MainScene");
}

TEST_F(StartupTest, TheTitleViewShowsTheVersionAndBuild) {
    StartGame();
    // Waits for the flag and not for Playable: the title view has to be looked at while it is
    // still showing.
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    auto* init = engine::FindObjectOfType<AppInitialization>();
    ASSERT_NE(init, nullptr);
    ASSERT_TRUE(init->titleViewController);
    auto* page = init->titleViewController->genericView()->GetPanel(0);
    ASSERT_NE(page, nullptr);
    auto& versions = plyfold::GameVersions::Instance();
    EXPECT_EQ(page->GetText(0)->text(), versions.AppVersion() + "(" + versions.BuildNumber() + ")");
    EXPECT_TRUE(init->titleViewController->IsShowing());
}

// The terms page: shown for an empty saved version, and for a non-empty remote version that
// differs from the saved one.
struct TosCase {
    // Version in the save before the start; storedAfter is the one expected there once start-up
    // has finished.
    const char* saved;
    const char* remote;  // nullptr: no remote configuration at all
    bool shown;
    const char* storedAfter;
};

// Each row of the table runs as its own test with a newly built fixture, so no save or remote
// configuration carries over from one row to the next.
class TermsOfService : public StartupTest, public ::testing::WithParamInterface<TosCase> {};

TEST_P(TermsOfService, IsShownOnlyWhenTheSavedVersionIsEmptyOrBehindTheRemoteOne) {
    const TosCase& c = GetParam();
    // Has to come before StartGame, which edits the same save once more to add the daily reward
    // and tutorial records but leaves the terms version as written here.
    WriteSave([&](plyfold::GameSave& save) { save.playerData.tosVersion = c.saved; });
    // A null remote writes no configuration at all, while an empty one writes a configuration
    // whose tosVersion is empty. Both are tried because start-up meets them in different ways.
    if (c.remote) WriteRemoteConfig(std::string(R"({"tosVersion": ")") + c.remote + "\"}");
    int tosPrompts = 0;
    // Replaces the fixture's answerer to count the terms prompts, then hands back the policy's own
    // answer, so the flow is the same as without the counter.
    PopupViewController::SetPromptAnswerer([&](const PopupViewController::Prompt& p) {
        if (p.pageId == PopupView::TOS_POPUP) ++tosPrompts;
        return PopupViewController::PolicyAnswer(p);
    });
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    EXPECT_EQ(tosPrompts, c.shown ? 1 : 0);
    // Acceptance is reported exactly when the page was shown; a skipped page must not send the
    // event.
    EXPECT_EQ(analytics.Contains("tos_accept_1"), c.shown);
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.tosVersion, c.storedAfter);
}

// An empty remote version never replaces a saved one: saved 3 with an empty remote stays 3 and
// shows nothing. Saved 3 with remote 4 shows the page and stores 4, and equal versions skip it.
INSTANTIATE_TEST_SUITE_P(SavedAndRemoteVersions, TermsOfService,
                         ::testing::Values(TosCase{"", nullptr, true, "0"}, TosCase{"", "", true, "0"},
                                           TosCase{"", "2", true, "2"}, TosCase{"3", "", false, "3"},
                                           TosCase{"3", nullptr, false, "3"}, TosCase{"3", "4", true, "4"},
                                           TosCase{"3", "3", false, "3"}));

TEST_F(StartupTest, DecliningTheTermsTwiceQuitsAndDecliningOnceThenGoingBackAccepts) {
    WriteRemoteConfig(R"({"tosVersion": "7"})");
    // First run: decline, then "no" in the confirmation: that accepts.
    std::vector<int> answers = {2, 1};
    // Index of the next scripted answer. The first prompt gets 2 (decline), the second gets 1 (go
    // back), and later prompts get -1 instead of reading past the list.
    size_t next = 0;
    PopupViewController::SetPromptAnswerer(
        [&](const PopupViewController::Prompt&) { return next < answers.size() ? answers[next++] : -1; });
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    auto names = analytics.Names();
    // All four possible terms events are let through the filter, so the equality also proves that
    // tos_decline_2 and tos_accept_1 were not sent.
    EXPECT_EQ(Only(names, {"tos_decline_1", "tos_accept_2", "tos_decline_2", "tos_accept_1"}),
              (std::vector<std::string>{"tos_decline_1", "tos_accept_2"}));
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.tosVersion, "7");
    EXPECT_FALSE(engine::Application::quitRequested());
}

// No remote configuration is written: the empty saved version alone brings up the terms page. The
// answers are 2 to decline, then 0 to confirm.
TEST_F(StartupTest, DecliningTheTermsAndConfirmingQuitsTheApplication) {
    std::vector<int> answers = {2, 0};
    size_t next = 0;
    PopupViewController::SetPromptAnswerer(
        [&](const PopupViewController::Prompt&) { return next < answers.size() ? answers[next++] : -1; });
    StartGame();
    // Waits for the quit request, because GameInitialized stays false on this path and waiting for
    // it would run into the time limit.
    ASSERT_TRUE(RunUntil([] { return engine::Application::quitRequested(); }, 60));
    EXPECT_TRUE(analytics.Contains("tos_decline_2"));
    EXPECT_FALSE(AppInitialization::GameInitialized) << "the terms page never hid";
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->playerData.tosVersion, "");
}

// The default quality level: chosen once per save from the device memory.
struct MemoryCase {
    int memoryMB;
    plyfold::GameQuantityLevel level;
};

// Built on StartupTest for a new data folder per memory size; a save left by an earlier row would
// already have its quality picked.
class DefaultQuality : public StartupTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(DefaultQuality, FollowsTheDeviceMemoryOncePerSave) {
    // Overrides the 4096 MB set in SetUp, and must do so before StartGame because the level is
    // picked during start-up. TearDown sets the override back to 0.
    engine::Platform::SetSystemMemorySizeOverrideMB(GetParam().memoryMB);
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    auto& settings = plyfold::GameSaveManager::Instance().gameSave->commonSettingData;
    EXPECT_TRUE(settings.defaultGameQualityPicked);
    EXPECT_EQ(settings.gameQualityLevel.Value(), static_cast<int>(GetParam().level));
    EXPECT_TRUE(log.Contains("System memory: " + std::to_string(GetParam().memoryMB)));
}

// Pairs on both sides of each threshold: 2999 is the last Low and 3000 the first Medium, 5499 the
// last Medium and 5500 the first High.
INSTANTIATE_TEST_SUITE_P(Memory, DefaultQuality,
                         ::testing::Values(MemoryCase{2999, plyfold::GameQuantityLevel::Low},
                                           MemoryCase{3000, plyfold::GameQuantityLevel::Medium},
                                           MemoryCase{5499, plyfold::GameQuantityLevel::Medium},
                                           MemoryCase{5500, plyfold::GameQuantityLevel::High}));

TEST_F(StartupTest, ASaveThatHasPickedItsQualityKeepsItWhateverTheMemory) {
    WriteSave([](plyfold::GameSave& save) {
        save.commonSettingData.defaultGameQualityPicked = true;
        save.commonSettingData.gameQualityLevel.SetValue(0);  // the player chose Low
    });
    // 8000 MB would give High on a new save, so a level that is still 0 afterwards shows that the
    // saved choice was respected.
    engine::Platform::SetSystemMemorySizeOverrideMB(8000);
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    EXPECT_EQ(plyfold::GameSaveManager::Instance().gameSave->commonSettingData.gameQualityLevel.Value(), 0);
    // The memory line belongs to the picking step, so its absence shows that the step was skipped.
    // The level in force is logged either way.
    EXPECT_FALSE(log.Contains("System memory:"));
    EXPECT_TRUE(log.Contains("Default quality base on memory: 0"));
}

TEST_F(StartupTest, AnAnalyticsServiceThatNeverBecomesReadyDelaysTheTitleViewByFiveSeconds) {
    // Created before StartGame, as it records just the events sent while it is registered.
    TimedEvents timed;
    StartGame();
    // The first scene without its analytics object: nothing ever sets the ready flag.
    auto* init = engine::FindObjectOfType<AppInitialization>();
    ASSERT_NE(init, nullptr);
    // Cleared after the scene has loaded but before RunUntil runs a frame, so start-up finds
    // nothing to activate once the terms are accepted.
    init->toBeActivateAfterTos = nullptr;
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }, 120, 0.05));
    auto tos = timed.Named("tos_accept_1");
    auto finished = timed.Named("Game initialization finished");
    // Exactly one event of each name is required before the [0] accesses below, and a second one
    // would make the measured gap ambiguous.
    ASSERT_EQ(tos.size(), 1u);
    ASSERT_EQ(finished.size(), 1u);
    // Frames are 0.05 s long here, so the tolerance of 0.2 s leaves room for four frames around
    // the five-second wait.
    EXPECT_NEAR(finished[0].time - tos[0].time, 5.0, 0.2);
    EXPECT_TRUE(log.Contains("did not become ready in time", engine::LogLevel::Error));
    EXPECT_FALSE(plyfold::AppAnalyticsIntegration::ready);
}

TEST_F(StartupTest, WithTheAnalyticsServiceReadyTheTitleViewFollowsTheTermsAtOnce) {
    TimedEvents timed;
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    // At 30 frames a second 0.2 s is about six frames, far below the five seconds that the wait
    // takes when the service isn't ready.
    EXPECT_LT(timed.Named("Game initialization finished")[0].time - timed.Named("tos_accept_1")[0].time, 0.2);
    EXPECT_TRUE(plyfold::AppAnalyticsIntegration::ready);
}

TEST_F(StartupTest, AnAppBelowTheRemoteMinimumStaysAtTheTitleView) {
    WriteRemoteConfig(R"({"appVersion": "999.0"})");
    int appInitialized = 0;
    AppInitialization::OnAppInitialized.Add([&] { ++appInitialized; });
    std::vector<PopupViewController::Prompt> prompts;
    PopupViewController::SetPromptAnswerer([&](const PopupViewController::Prompt& p) {
        prompts.push_back(p);
        return PopupViewController::PolicyAnswer(p);
    });
    StartGame();
    ASSERT_TRUE(RunUntil([] { return AppInitialization::GameInitialized; }));
    // GameInitialized is already true at this point; the extra frames give a wrongly started
    // switch to the main scene time to show up before its absence is checked.
    Frames(120);
    EXPECT_TRUE(analytics.Contains("Game initialization finished"));
    // The initialized event is still raised: the version check holds back the main scene, not the
    // end of the initialization.
    EXPECT_EQ(appInitialized, 1);
    EXPECT_TRUE(analytics.Contains("Remote Config: < min game version"));
    EXPECT_FALSE(analytics.Contains("Main scene loaded"));
    EXPECT_FALSE(HasScene("MainScene"));
    EXPECT_TRUE(HasScene("InitScene"));
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back().pageId, PopupView::MSG_POPUP);
    EXPECT_EQ(prompts.back().type, PopupViewController::MsgPopupType::Message);
    EXPECT_EQ(prompts.back().message, plyfold::LocalizationManager::Localize("update_app_msg"));
    EXPECT_TRUE(openedUrls.empty()) << "nobody confirmed the update message";
}

TEST_F(StartupTest, ConfirmingTheUpdateMessageOpensTheStoreAndChecksAgain) {
    WriteRemoteConfig(R"({"appVersion": "999.0"})");
    int updateMessages = 0;
    PopupViewController::SetPromptAnswerer([&](const PopupViewController::Prompt& p) {
        // Confirms the first two update messages with 0 and answers the third with -1, which ends
        // the cycle. Prompts of other types, such as the terms page, get the policy's answer.
        if (p.type == PopupViewController::MsgPopupType::Message) return ++updateMessages <= 2 ? 0 : -1;
        return PopupViewController::PolicyAnswer(p);
    });
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return updateMessages >= 3; }));
    EXPECT_EQ(openedUrls,
              (std::vector<std::string>(2, "market://details?id=" + engine::Application::identifier())));
    // One check at start-up and one after each of the two confirmations make three events, against
    // two opened store pages.
    EXPECT_EQ(analytics.Count("Remote Config: < min game version"), 3u);
    EXPECT_FALSE(HasScene("MainScene"));
}

TEST_F(StartupTest, AnAppAtTheRemoteMinimumGoesOn) {
    // Built from the running version so that both stay equal when the version changes. An equal
    // version must pass, as only a lower one is held back.
    WriteRemoteConfig("{\"appVersion\": \"" + plyfold::GameVersions::Instance().AppVersion() + "\"}");
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    EXPECT_FALSE(analytics.Contains("Remote Config: < min game version"));
}

TEST_F(StartupTest, AFailureInStartUpIsLoggedSentAndShownInsteadOfStallingSilently) {
    // A bundle folder already extracted for this build, whose manifest is broken: the bundle
    // manager cannot start, and start-up cannot go on.
    std::vector<PopupViewController::Prompt> prompts;
    PopupViewController::SetPromptAnswerer([&](const PopupViewController::Prompt& p) {
        prompts.push_back(p);
        return PopupViewController::PolicyAnswer(p);
    });
    fs::create_directories(dataFolder() / "AssetBundles");
    // The marker must equal this build's GUID; together with the non-empty folder it makes
    // start-up use the broken manifest as it stands.
    engine::PlayerPrefs::SetString("ASSET_PACK_GUID", engine::Application::buildGUID());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // StartGame runs.
    std::ofstream(dataFolder() / "AssetBundles" / "manifest") << "not a bundle";
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return analytics.Contains("Game initialization error"); }));
    // The event may be seen before the caution prompt is asked, so a few more frames run before
    // `prompts` is read.
    Frames(3);
    // Held in a local because `it` points into it and is used in the checks that follow.
    auto events = analytics.Events();
    auto it = std::find_if(events.begin(), events.end(),
                           [](auto& e) { return e.name == "Game initialization error"; });
    ASSERT_NE(it, events.end());
    ASSERT_TRUE(it->parameters.has_value());
    std::string message = *it->parameters->find("msg");
    EXPECT_FALSE(message.empty());
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back().type, PopupViewController::MsgPopupType::Caution);
    // The player sees the same text that was sent with the event, so a report can be matched to
    // what was on the screen.
    EXPECT_EQ(prompts.back().message, message);
    EXPECT_FALSE(AppInitialization::GameInitialized);
    EXPECT_FALSE(analytics.Contains("Main scene loaded"));
    // The scripted delivery counts each retrieval as it is asked for, so 0 means that no pack was
    // even requested.
    EXPECT_EQ(delivery->retrieveCalls, 0)
        << "the marker of this build and a non-empty folder skip the extraction";
}
