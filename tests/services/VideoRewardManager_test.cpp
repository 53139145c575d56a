// The watch-an-advert flow over a scripted network, on the manual clock: the refusals, the
// loading page, the start time-out, the outcome of each way an advert ends with the message the
// player then reads, the reward action and the published outcome; and that only the flow's own
// placement counts, that an advert arriving after the time-out is not shown to nobody's gain,
// and that the guard holds while an advert is on screen.
#include "screens/ScreensFixture.h"

#include "services/RewardedAdManager.h"
#include "services/VideoRewardManager.h"
#include "support/FakeAdvertNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using plyfold::PopupView;
using plyfold::PopupViewController;
using plyfold::RewardedAdManager;
using plyfold::VideoRewardManager;
using Result = plyfold::VideoRewardManager::VideoRewardResult;
using testing_support::FakeAdvertNetwork;
using testing_support::FakeRewardedAd;

namespace {

class VideoFlow : public screens_testing::ScreensTest {
public:
    void SetUp() override {
        ScreensTest::SetUp();
        // The popup layer's loading page.
        auto* view = popup->genericView();
        view->ViewPanels[PopupView::LOADING] = MakePanel("LoadingPage", view->gameObject());
        // Every prompt is written down and answered without a player. Only a confirmation takes
        // the answer the test chose; the others get 0.
        PopupViewController::SetPromptAnswerer([this](const PopupViewController::Prompt& p) {
            prompts.push_back(p.message);
            return p.type == PopupViewController::MsgPopupType::Confirmation ? confirmationAnswer : 0;
        });
        // The network member is constructed before SetUp runs, so its factory is already in place
        // when the manager is fetched here.
        ads = network.Manager();
        videos = VideoRewardManager::Instance();
        // Each outcome is kept as the placement and the result's name, such as "offline Success",
        // so one comparison checks the text, the order and the number of publications.
        videos->OnRewardedVideoAdFinished.Subscribe([this](const std::pair<std::string, Result>& r) {
            published.push_back(r.first + " " + engine::Enum::GetName(r.second));
        });
    }
    void TearDown() override {
        // The reachability check is static and a test may have replaced it; without this a later
        // test would still find itself offline.
        RewardedAdManager::SetReachability({});
        ScreensTest::TearDown();
    }

    // Starts the flow and returns while it may still be running. The caller has to step frames
    // before it reads the outcome, except for a second flow, which is refused without a frame.
    engine::Task<VideoRewardManager::FlowResult> Flow(const std::string& placement, VideoRewardManager::RewardAction action = nullptr,
                                                      bool confirm = false) {
        return videos->StartRewardedVideoAdFlow(placement, std::move(action), confirm, true, {}, "watch_msg");
    }
    // Gives the newest advert made for the placement, or null when none was asked for, which the
    // refusal tests rely on. A later load may make a new advert, so ask again rather than keep the
    // pointer.
    FakeRewardedAd* Ad(const std::string& placement) const { return network.AdOf(placement); }
    void LoadToTheEnd(const std::string& placement) {
        // The preload has to come first because it creates the advert that Ad() finds. The frame
        // then carries the network's answer to the manager.
        ads->PreloadAd(placement);
        Ad(placement)->CompleteLoad();
        Frame();
    }
    // The placement's advert opens, is watched to its end (or not) and closes.
    void Watch(const std::string& placement, bool toTheEnd) {
        Ad(placement)->Open();
        // The opening is delivered in a frame of its own before the reward and the close, which
        // are raised together and handled in the frames after.
        Frame();
        if (toTheEnd) Ad(placement)->Reward();
        Ad(placement)->Close();
        Frames(5);
    }
    // Reads the first half of the flow's result. Call it only once the flow has completed with a
    // result, so not for a stopped flow.
    static Result Outcome(const engine::Task<VideoRewardManager::FlowResult>& flow) { return flow.GetResult().first; }

    FakeAdvertNetwork network;
    RewardedAdManager* ads = nullptr;
    VideoRewardManager* videos = nullptr;
    std::vector<std::string> prompts;
    std::vector<std::string> published;
    int confirmationAnswer = 0;
};

TEST_F(VideoFlow, AWatchedAdvertSucceedsAndItsRewardRunsAfterTheLoadingPageHasGone) {
    LoadToTheEnd("offline");
    // Starts as true so that a reward action that never ran would fail the check below as well.
    bool loadingWhileRewarded = true;
    auto flow = Flow("offline", [&]() -> engine::Task<void> {
        loadingWhileRewarded = popup->IsPanelShowing(PopupView::LOADING);
        EXPECT_TRUE(published.empty()) << "the reward comes before the outcome is published";
        co_return;
    });
    // The flow needs this frame to put up the loading page and to ask the network to show the
    // advert.
    Frame();
    EXPECT_EQ(popup->CurrentPage(), PopupView::LOADING);
    EXPECT_EQ(Ad("offline")->shows, 1);
    Watch("offline", true);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Outcome(flow), Result::Success);
    EXPECT_FALSE(loadingWhileRewarded);
    EXPECT_TRUE(prompts.empty()) << "a success shows no message";
    EXPECT_EQ(published, std::vector<std::string>{"offline Success"});
    EXPECT_FALSE(videos->videoPlaying());
}

TEST_F(VideoFlow, EachWayAnAdvertFailsEndsTheFlowWithItsOutcomeAndMessage) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so the table's lambdas need no captures and can drive
        // whichever advert is current.
        std::function<void(VideoFlow&)> advert;
        Result outcome;
        const char* message;
    };
    const Case cases[] = {
        {"closed before the reward", [](VideoFlow& t) { t.Watch("freeGacha", false); }, Result::FailToConfirmReward,
         "msg_ad_fail_failtoconfirmreward"},
        {"failed to show", [](VideoFlow& t) { t.Ad("freeGacha")->FailShow(); }, Result::FailToStart, "msg_ad_fail_failtostart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        published.clear();
        // The advert of the round before is used up, so each round loads again. The five frames at
        // the end of the loop give the manager time to begin that next load.
        LoadToTheEnd("freeGacha");
        auto flow = Flow("freeGacha");
        Frame();
        c.advert(*this);
        // A second is run because the flow completes only after its message has been shown and
        // answered.
        Run(1);
        ASSERT_TRUE(flow.IsCompleted());
        EXPECT_EQ(Outcome(flow), c.outcome);
        EXPECT_EQ(prompts, std::vector<std::string>{c.message});
        EXPECT_EQ(published, std::vector<std::string>{"freeGacha " + engine::Enum::GetName(c.outcome)});
        EXPECT_FALSE(popup->IsPanelShowing(PopupView::LOADING));
        Frames(5);  // the next advert's load
    }

    // A load that fails while the flow waits for it.
    prompts.clear();
    auto flow = Flow("explorationBonus");
    // Nothing was preloaded, so the advert exists only once the flow has asked for it; without
    // this frame Ad() could still return null.
    Frame();
    Ad("explorationBonus")->FailLoad();
    Run(1);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Outcome(flow), Result::FailToPreload);
    EXPECT_EQ(prompts, std::vector<std::string>{"msg_ad_fail_failtopreload"});
}

TEST_F(VideoFlow, ASecondFlowWhileOneRunsIsRefusedAtOnceAndQuietly) {
    LoadToTheEnd("offline");
    auto first = Flow("offline");
    Frame();
    auto second = Flow("freeGacha");
    // No frame has been run since the call, so the refusal must come from the start of the flow
    // itself.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(Outcome(second), Result::AlreadyPlaying);
    EXPECT_EQ(Ad("freeGacha"), nullptr) << "no advert was asked for";
    Watch("offline", true);
    EXPECT_EQ(published, std::vector<std::string>{"offline Success"}) << "the refusal is not published";
    EXPECT_TRUE(prompts.empty());
}

TEST_F(VideoFlow, WithoutAConnectionThePlayerIsToldAndNoAdvertIsAskedFor) {
    RewardedAdManager::SetReachability([] { return false; });
    auto flow = Flow("offline");
    Run(1);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Outcome(flow), Result::NoInternetConnection);
    EXPECT_EQ(prompts, std::vector<std::string>{"msg_no_internet_connection"});
    EXPECT_EQ(Ad("offline"), nullptr);
    // A flow refused before it begins publishes nothing, the same as AlreadyPlaying. Time-outs,
    // failures and a declined question are published.
    EXPECT_TRUE(published.empty());
}

TEST_F(VideoFlow, AnAdvertStillLoadingTimesOutAfterTenSecondsAndThenServesTheNextAttempt) {
    ads->PreloadAd("seaMonsterBonus");
    auto flow = Flow("seaMonsterBonus");
    // 9.9 seconds stay just short of the limit. The further second passes it and leaves about 0.9
    // seconds for the message to be answered.
    Run(9.9);
    EXPECT_FALSE(flow.IsCompleted());
    Run(1);
    ASSERT_TRUE(flow.IsCompleted()) << "the player read the message";
    EXPECT_EQ(Outcome(flow), Result::Timeout);
    EXPECT_EQ(prompts, std::vector<std::string>{"msg_ad_fail_timeout"});
    EXPECT_EQ(published, std::vector<std::string>{"seaMonsterBonus Timeout"});

    // The time-out ends the flow but not the load: the late answer makes the advert ready without
    // showing it, so the next attempt need not load again.
    Ad("seaMonsterBonus")->CompleteLoad();
    Frame();
    EXPECT_TRUE(ads->IsPlacementAdReady("seaMonsterBonus"));
    EXPECT_EQ(Ad("seaMonsterBonus")->shows, 0);
    auto next = Flow("seaMonsterBonus");
    Frame();
    EXPECT_EQ(Ad("seaMonsterBonus")->shows, 1) << "the waiting advert is shown at once";
    Watch("seaMonsterBonus", true);
    EXPECT_EQ(Outcome(next), Result::Success);
}

TEST_F(VideoFlow, AnAdvertTheFlowLoadedThatArrivesAfterTheTimeOutIsNotShown) {
    auto flow = Flow("paperCraneBonus");  // nothing loaded: the flow's start loads it to show on arrival
    Frame();
    ASSERT_NE(Ad("paperCraneBonus"), nullptr);
    Run(11);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Outcome(flow), Result::Timeout);
    // Here the flow itself asked for show on arrival. That wish must end with the flow, or this
    // answer would open an advert with no flow left to run its reward.
    Ad("paperCraneBonus")->CompleteLoad();
    Frames(3);
    EXPECT_EQ(Ad("paperCraneBonus")->shows, 0) << "nobody would be paid for watching it";
    EXPECT_TRUE(ads->IsPlacementAdReady("paperCraneBonus")) << "it waits for the next attempt";
}

TEST_F(VideoFlow, OnlyTheFlowsOwnPlacementCounts) {
    ads->PreloadAd("offline");  // a background load of another placement
    LoadToTheEnd("freeGacha");
    auto flow = Flow("freeGacha");
    Frame();
    Ad("offline")->FailLoad();
    Frames(3);
    EXPECT_FALSE(flow.IsCompleted()) << "another placement's failed load does not end the flow";

    // Another placement's reward does not pay this advert either.
    Ad("freeGacha")->Open();
    Frame();
    LoadToTheEnd("explorationBonus");
    // Started on the manager directly, because the guard would refuse a second flow.
    ads->StartAd("explorationBonus");
    Ad("explorationBonus")->Open();
    Ad("explorationBonus")->Reward();
    Frame();
    // The flow's own advert closes without a reward. If the reward of explorationBonus were
    // counted, the outcome would be Success.
    Ad("freeGacha")->Close();
    Run(1);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Outcome(flow), Result::FailToConfirmReward);
}

TEST_F(VideoFlow, TheGuardHoldsWhileTheAdvertIsOnScreenPastTheFinishTimeOut) {
    LoadToTheEnd("offline");
    auto flow = Flow("offline");
    Frame();
    Ad("offline")->Open();
    Frame();
    // More than a minute passes with the advert open and neither rewarded nor closed. The flow
    // must keep the guard through it and still accept the reward that comes afterwards.
    Run(61);
    EXPECT_TRUE(videos->videoPlaying());
    auto second = Flow("freeGacha");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(Outcome(second), Result::AlreadyPlaying) << "no second advert over the one on screen";
    Ad("offline")->Reward();
    Ad("offline")->Close();
    Frames(5);
    EXPECT_EQ(Outcome(flow), Result::Success);
    EXPECT_FALSE(videos->videoPlaying());
}

TEST_F(VideoFlow, AskedFirstThePlayerMayDeclineAndNoAdvertLoads) {
    struct Case {
        int answer;
        const char* what;
    };
    for (const Case c : {Case{1, "CANCEL"}, Case{PopupViewController::kCloseButton, "the close button"}}) {
        SCOPED_TRACE(c.what);
        published.clear();
        confirmationAnswer = c.answer;
        auto flow = Flow("offline", nullptr, true);
        bool loadingSeen = false;
        // The page is checked after every frame, because one that came and went would be missed by
        // a single look at the end. The limit of 120 frames keeps a flow that hangs from hanging
        // the test.
        for (int i = 0; i < 120 && !flow.IsCompleted(); ++i) {
            Frame();
            loadingSeen = loadingSeen || popup->IsPanelShowing(PopupView::LOADING);
        }
        ASSERT_TRUE(flow.IsCompleted());
        EXPECT_EQ(Outcome(flow), Result::UserDeclined);
        EXPECT_FALSE(loadingSeen);
        EXPECT_EQ(Ad("offline"), nullptr);
        // Declining counts as an outcome of a flow that did start, so it is published, although no
        // advert was requested.
        EXPECT_EQ(published, std::vector<std::string>{"offline UserDeclined"});
    }
}

TEST_F(VideoFlow, AStoppedFlowFailsWithACancellationAndPutsTheLoadingPageAway) {
    LoadToTheEnd("offline");
    auto flow = Flow("offline");
    Frame();
    Ad("offline")->Open();
    Frame();
    videos->StopRewardVideoAd("offline");
    Frames(3);
    ASSERT_TRUE(flow.IsCompleted());
    // A stopped flow has no outcome to read, so the test looks at the task's state and accepts
    // either way of ending without a result.
    EXPECT_TRUE(flow.IsCanceled() || flow.IsFaulted());
    // The scripted network keeps every advert it created, so this one can still be read after the
    // manager has destroyed it.
    EXPECT_TRUE(Ad("offline")->destroyed);
    EXPECT_FALSE(popup->IsPanelShowing(PopupView::LOADING));
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(videos->videoPlaying());
}

}  // namespace
