/*
 * Runs the scratch ticket mode through its public calls and checks the records, events and
 * analytics that come out. The rules tests set the clock and a kind's record by hand, run a
 * refresh pass and read the counts back. The play tests start a play, feed it map coordinates and
 * collect the picks through subscriptions. Counts and refresh times live in the save, one record
 * per kind, while pulled rewards, picked colours and the pick allowance belong to the play. A
 * record must exist before a test writes to it, and a play must be running before a touch counts.
 */
#include "ScratchTicketTestSupport.h"

#include "app/AppController.h"
#include "engine/core/BigInteger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::BigInteger;
using plyfold::PurchaseResultMsg;
using plyfold::ScratchTicketArgs;
using namespace scratch_test;

namespace {

class ScratchTicketRulesTest : public ScratchTicketTest {};

// The next refresh is strictly later than the last one: a refresh at exactly 16:00 waits a full
// day, while one a second earlier waits that one second. Times in the table are offsets from
// midnight UTC at kNewYear.
TEST_F(ScratchTicketRulesTest, TheNextRefreshIsTheFirstSixteenHundredUtcAfterTheLastOne) {
    struct Case {
        double refreshedAt;
        double nextAt;
    } cases[] = {
        {10 * kHour, 16 * kHour},
        {17 * kHour, kDay + 16 * kHour},
        {16 * kHour, kDay + 16 * kHour},
        {16 * kHour - 1, 16 * kHour},
        {kDay - 1, kDay + 16 * kHour},
    };
    // The mode is brought up before the loop, which writes through the daily record; Record gives
    // null for a kind that has none.
    mode();
    for (const Case& c : cases) {
        Record("daily")->lastRefreshTime = kNewYear + c.refreshedAt;
        EXPECT_DOUBLE_EQ(mode().GetScratchTicketNextRefreshTime("daily"), kNewYear + c.nextAt) << c.refreshedAt;
    }
    // An id without a record counts as last refreshed at time 0, so its next refresh is 16:00 on
    // the first day of the epoch: 16 x 3600 = 57600.
    EXPECT_DOUBLE_EQ(mode().GetScratchTicketNextRefreshTime("never_seen"), 57600);
}

TEST_F(ScratchTicketRulesTest, TheFirstPassGivesUnlockedKindsTheirTicketsAndLeavesLockedOnesAlone) {
    StartAt(10 * kHour);
    int refreshes = 0;
    mode().OnRefreshScratchTicket.Subscribe([&](bool) { ++refreshes; });
    mode().RefreshScratchTicket();
    EXPECT_EQ(refreshes, 1);
    ASSERT_NE(Record("daily"), nullptr);
    EXPECT_DOUBLE_EQ(Record("daily")->lastRefreshTime, kNewYear + 10 * kHour);
    EXPECT_EQ(Record("daily")->ticketCount, 2);
    EXPECT_EQ(Record("locked"), nullptr);
    EXPECT_EQ(Record("off"), nullptr);

    // A kind that is not offered counts nowhere, even without a record.
    EXPECT_FALSE(mode().HasScratchTicketAvailable(Ticket("off")));
    EXPECT_FALSE(mode().HasVideoTicketAvailable(Ticket("off")));
    EXPECT_FALSE(mode().IsScratchTicketUnlocked(Ticket("off")));
    // Having a ticket and being unlocked are separate questions: a locked kind without a record
    // still answers yes here. AnyScratchTicketAvailable leaves it out all the same, as the drop to
    // 0 below shows.
    EXPECT_TRUE(mode().HasScratchTicketAvailable(Ticket("locked"))) << "no record yet";
    EXPECT_EQ(mode().AnyScratchTicketAvailable(), 1);

    // Out of tickets, the video tickets still count the kind, once.
    Record("daily")->scratchedTicketCount = 2;
    // The result counts kinds, not tickets: daily gives 1 whether it has scratch tickets, video
    // tickets or both.
    EXPECT_EQ(mode().AnyScratchTicketAvailable(), 1);
    Record("daily")->watchedVideoTicketCount = 2;
    EXPECT_EQ(mode().AnyScratchTicketAvailable(), 0);
}

TEST_F(ScratchTicketRulesTest, CountsStartAgainAtSixteenHundredUtcByTimerAndOnResume) {
    StartAt(16 * kHour - 2);
    mode();
    Record("daily")->scratchedTicketCount = 2;
    Record("daily")->watchedVideoTicketCount = 1;

    // The clock starts two seconds before 16:00. Four frames of 0.25 s bring it to 15:59:59, and
    // the next eight to 16:00:01, so the timer's pass falls between the two checks.
    Frames(4, 0.25);
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 2) << "one second before 16:00 UTC";
    Frames(8, 0.25);
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 0) << "the timer's pass at 16:00 UTC";
    EXPECT_EQ(Record("daily")->watchedVideoTicketCount, 0);
    // The tolerance of a second is there because the pass stamps the time at which it ran, which
    // can be a little after 16:00.
    EXPECT_NEAR(Record("daily")->lastRefreshTime, kNewYear + 16 * kHour, 1.0);

    // Suspended across the next 16:00 (no frames ran), the resume resets at once.
    Record("daily")->scratchedTicketCount = 1;
    clock().Advance(kDay);
    plyfold::AppController::Instance()->ApplicationPause.OnNext(false);
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 0);
}

TEST_F(ScratchTicketRulesTest, ARecordWithoutTicketsIsResetByEveryPassAndABackwardClockWaits) {
    StartAt(10 * kHour);
    mode();
    // A ticket count of 0 forces a reset although the last refresh was an hour ago and the next
    // 16:00 is still six hours away.
    Record("daily")->ticketCount = 0;
    Record("daily")->lastRefreshTime = kNewYear + 9 * kHour;
    mode().RefreshScratchTicket();
    EXPECT_EQ(Record("daily")->ticketCount, 2);

    // A refresh time in the future (the clock was moved back) holds until the 16:00 after it.
    Record("daily")->lastRefreshTime = kNewYear + kDay + 17 * kHour;
    Record("daily")->scratchedTicketCount = 2;
    mode().RefreshScratchTicket();
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 2);
    // The stored time is 17:00 on day 1, which is past that day's 16:00, so the next refresh falls
    // on day 2.
    EXPECT_DOUBLE_EQ(mode().GetScratchTicketNextRefreshTime("daily"), kNewYear + 2 * kDay + 16 * kHour);
}

// Both kinds wait for the same condition, so one balance change has to announce both. The kind
// that is not offered is announced too, yet gets no record.
TEST_F(ScratchTicketRulesTest, AnUnlockRefreshesAndNamesTheKindEvenWhenItIsNotOffered) {
    WriteTickets(R"(
      {"name":"locked","id":"locked","available":true,"gachaId":"gacha_ticket","unlockConditionId":"coin_1000",
       "pickCount":1,"ticketCount":1,"map":"ScratchTicket/map_small"},
      {"name":"off","id":"off","available":false,"unlockConditionId":"coin_1000","ticketCount":1})");
    std::vector<std::string> unlocked;
    mode().OnScratchTicketUnlocked.Subscribe([&](const std::string& id) { unlocked.push_back(id); });
    EXPECT_EQ(Record("locked"), nullptr);
    SetBalance("COIN", 1000);
    Frame();
    EXPECT_EQ(unlocked, (std::vector<std::string>{"locked", "off"}));
    ASSERT_NE(Record("locked"), nullptr);
    EXPECT_EQ(Record("locked")->ticketCount, 1);
    EXPECT_EQ(Record("off"), nullptr);
}

TEST_F(ScratchTicketRulesTest, AVideoTicketAddsOneTicketAndIsSavedAtOnce) {
    mode();
    SetBalance("ADCOUPON", 2);  // coupons pay the video price without an advert
    std::vector<PurchaseResultMsg> told;
    mode().AddVideoTicket(Ticket("daily"), [&](PurchaseResultMsg r) { told.push_back(r); });
    mode().AddVideoTicket(Ticket("daily"), [&](PurchaseResultMsg r) { told.push_back(r); });
    EXPECT_EQ(told, (std::vector<PurchaseResultMsg>{PurchaseResultMsg::Succeeded, PurchaseResultMsg::Succeeded}));
    // Daily starts with 2 tickets, and two videos add one each: 2 + 2 = 4. Two watched videos also
    // use up the kind's video allowance.
    EXPECT_EQ(Record("daily")->ticketCount, 4);
    EXPECT_EQ(Record("daily")->watchedVideoTicketCount, 2);
    EXPECT_FALSE(mode().HasVideoTicketAvailable(Ticket("daily")));

    // Reloading as after a crash shows that the purchase itself wrote the save, without waiting
    // for a later one.
    plyfold::GameSave& reloaded = ReloadAfterCrash();
    EXPECT_EQ(reloaded.scratchTicketData.data.find("daily")->get()->ticketCount, 4);

    // A kind that never had a record is told Unknown and gets none.
    SetBalance("ADCOUPON", 1);
    told.clear();
    mode().AddVideoTicket(Ticket("locked"), [&](PurchaseResultMsg r) { told.push_back(r); });
    EXPECT_EQ(told, (std::vector<PurchaseResultMsg>{PurchaseResultMsg::Unknown}));
    EXPECT_EQ(Record("locked"), nullptr);
}

// ---------------------------------------------------------------- play

class ScratchTicketPlayTest : public ScratchTicketTest {
protected:
    // Picks and target events are collected for the whole test, across plays, so a test that runs
    // two plays sees both in the same list.
    void SetUp() override {
        ScratchTicketTest::SetUp();
        mode().OnScratchTicketPicked.Subscribe([this](const ScratchTicketArgs& a) { picks.push_back(a); });
        mode().OnScratchTicketTargetReached.Subscribe([this](const ScratchTicketArgs&) { ++targets; });
    }
    std::vector<ScratchTicketArgs> picks;
    int targets = 0;
};

// A region is known by its colour on the map. The first touch of a new colour uses a pick and
// reveals the next pulled reward; touching a colour already picked costs nothing.
TEST_F(ScratchTicketPlayTest, TheFirstTouchPicksARegionAndAnotherNeedsAnExtraPick) {
    ASSERT_TRUE(mode().StartScratchTicket(Ticket("daily"), false));
    ASSERT_EQ(mode().pulledRewards().size(), 3u);
    EXPECT_EQ(mode().rewardPickCount(), 1);

    EXPECT_TRUE(mode().ValidateRaycastHit(Pixel(1, 1)));  // blue
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].rewardIdx, 0);
    EXPECT_EQ(picks[0].pickedColor, (engine::Color{0, 0, 1, 1}));
    ASSERT_EQ(picks[0].rewards.size(), 1u);
    EXPECT_EQ(picks[0].rewards[0].metadataString, mode().pulledRewards()[0].metadataString);
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 1);

    EXPECT_TRUE(mode().ValidateRaycastHit(Pixel(1, 1))) << "rubbing the picked region goes on";
    EXPECT_FALSE(mode().ValidateRaycastHit(Pixel(0, 0))) << "red needs a second pick";
    EXPECT_FALSE(mode().ValidateRaycastHit(Pixel(2, 1))) << "the background";
    EXPECT_EQ(picks.size(), 1u);

    mode().AddPickCount(1);
    EXPECT_TRUE(mode().ValidateRaycastHit(Pixel(0, 1)));
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1].rewardIdx, 1);
    // Each pick event carries the rewards revealed so far, not just the new one, and rewardIdx
    // points at the newest.
    EXPECT_EQ(picks[1].rewards.size(), 2u);
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 1) << "one ticket per play";
    EXPECT_EQ(mode().GetRewards().size(), 2u);

    // The table lists colours in the order they were picked, blue before red, and the entries
    // after them hold a filler with zero alpha that matches neither.
    const auto table = mode().MapColorTable();
    EXPECT_EQ(table[0], (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(table[1], (engine::Color{1, 0, 0, 1}));
    for (size_t i = 2; i < table.size(); ++i) EXPECT_EQ(table[i], (engine::Color{0.1f, 0, 0, 0}));
}

TEST_F(ScratchTicketPlayTest, CoordinatesOffTheMapAreRefusedWithoutReadingPastIt) {
    ASSERT_TRUE(mode().StartScratchTicket(Ticket("daily"), true));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Valid coordinates run from 0 up to but not including 1. The check has to come before the
    // conversion to a pixel: -0.01 would truncate to column 0 on a map this small, and NaN or
    // infinity has no defined integer value.
    const glm::vec2 off[] = {{1.0f, 0.25f}, {-0.01f, 0.25f}, {0.1f, 1.0f}, {0.1f, -0.5f}, {nan, 0.25f}, {0.1f, nan},
                             {-1.0f, 1.5f}, {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const glm::vec2& uv : off) {
        EXPECT_FALSE(mode().ValidateRaycastHit(uv)) << uv.x << ", " << uv.y;
        engine::RaycastHit hit;
        hit.textureCoord = uv;
        EXPECT_FALSE(mode().ValidateRaycastHit(hit)) << "as a hit of the eraser";
    }
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 0);
    // The last pixel of the map is still on it.
    EXPECT_TRUE(mode().ValidateRaycastHit({0.9999f, 0.9999f}));
}

TEST_F(ScratchTicketPlayTest, ARayThatMissesTheTicketPicksNothing) {
    ASSERT_TRUE(mode().StartScratchTicket(Ticket("daily"), true));
    // The hit screen asks about misses too; their empty hit reads as the map's first pixel, red.
    engine::RaycastHit miss;
    // A hit without a collider is a miss, and its coordinates must not be used even when they name
    // a real region, as the second check does with blue.
    EXPECT_FALSE(mode().ValidateRaycastHit(miss));
    miss.textureCoord = Pixel(1, 1);
    EXPECT_FALSE(mode().ValidateRaycastHit(miss));
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 0);

    engine::GameObject* card = engine::GameObject::Create("Card");
    engine::RaycastHit hit;
    // Adding a collider is the one difference from the refused hit above, and it makes the same
    // coordinates count.
    hit.collider = card->AddComponent<engine::BoxCollider>();
    hit.textureCoord = Pixel(1, 1);
    EXPECT_TRUE(mode().ValidateRaycastHit(hit));
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(ScratchTicketPlayTest, TheFirstPickIsSavedWithItsTicket) {
    ASSERT_TRUE(mode().StartScratchTicket(Ticket("daily"), false));
    ASSERT_TRUE(mode().ValidateRaycastHit(Pixel(0, 0)));
    // No EndScratchTicket comes before the reload, so the used ticket must have been saved by the
    // pick itself.
    plyfold::GameSave& reloaded = ReloadAfterCrash();
    EXPECT_EQ(reloaded.scratchTicketData.data.find("daily")->get()->scratchedTicketCount, 1);
}

TEST_F(ScratchTicketPlayTest, APlayEndedBeforeAnyPickKeepsItsTicketAndSendsBothEvents) {
    std::vector<ScratchTicketArgs> started, finished;
    mode().OnScratchTicketStarted.Subscribe([&](const ScratchTicketArgs& a) { started.push_back(a); });
    mode().OnScratchTicketFinished.Subscribe([&](const ScratchTicketArgs& a) { finished.push_back(a); });
    ASSERT_TRUE(mode().StartScratchTicket(Ticket("daily"), false));
    ASSERT_EQ(started.size(), 1u);
    // The event points at the ticket config itself, so the addresses are compared.
    EXPECT_EQ(started[0].config, &Ticket("daily"));
    mode().EndScratchTicket();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].rewards.empty());
    // A ticket is used up by the first pick, not by starting or ending a play.
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 0);
    EXPECT_FALSE(mode().ValidateRaycastHit(Pixel(0, 0))) << "no play, no paint";

    const auto events = analytics.Events();
    ASSERT_EQ(analytics.Count("Start scratch ticket"), 1u);
    ASSERT_EQ(analytics.Count("End scratch ticket"), 1u);
    for (const auto& e : events)
        if (e.name == "Start scratch ticket") {
            ASSERT_TRUE(e.parameters);
            EXPECT_EQ(*e.parameters->find("id"), "daily");
            EXPECT_EQ(*e.parameters->find("scratchedTicketCount"), "0");
            EXPECT_EQ(*e.parameters->find("ticketCount"), "2");
            EXPECT_EQ(*e.parameters->find("watchedVideoTicketCount"), "0");
        } else if (e.name == "End scratch ticket") {
            EXPECT_FALSE(e.parameters);
        }
}

TEST_F(ScratchTicketPlayTest, StartRefusesLockedAndSpentKindsAndResetsYesterdaysCounts) {
    StartAt(17 * kHour);
    EXPECT_FALSE(mode().StartScratchTicket(Ticket("locked"), false));
    EXPECT_FALSE(mode().StartScratchTicket(Ticket("off"), false));
    Record("daily")->scratchedTicketCount = 2;
    EXPECT_FALSE(mode().StartScratchTicket(Ticket("daily"), false));
    EXPECT_TRUE(analytics.Names().empty());

    // Refreshed yesterday at 15:00 UTC: today's play at 17:00 starts the counts again first.
    Record("daily")->lastRefreshTime = kNewYear - 9 * kHour;
    // The stored time is 15:00 on the day before, so a refresh was due an hour later, at 16:00.
    // The start does that pass first, and the two used tickets no longer block the play.
    ASSERT_TRUE(mode().StartScratchTicket(Ticket("daily"), true));
    EXPECT_EQ(Record("daily")->scratchedTicketCount, 0);
    EXPECT_DOUBLE_EQ(Record("daily")->lastRefreshTime, Now());
}

TEST_F(ScratchTicketPlayTest, PicksAreBoundByThePulledRewardsAndTheColourTable) {
    // Twelve one-pixel regions; a gacha of one reward and one of three.
    std::vector<Rgba> pixels;
    // Each pixel gets its own red value, 0, 10, 20 up to 110, so every pixel is a region of its
    // own.
    for (uint8_t i = 0; i < 12; ++i) pixels.push_back({static_cast<uint8_t>(10 * i), 0, 0, 255});
    WriteMap("ScratchTicket/map_twelve", 12, 1, pixels);
    WriteTickets(R"(
      {"name":"one","id":"one","available":true,"gachaId":"gacha_one","pickCount":3,"ticketCount":1,"map":"ScratchTicket/map_twelve"},
      {"name":"wide","id":"wide","available":true,"gachaId":"gacha_ticket","pickCount":12,"ticketCount":1,"map":"ScratchTicket/map_twelve"})");
    // Adding 0.5 aims at the middle of a pixel, clear of rounding at its edges.
    auto at = [](int x) { return glm::vec2((x + 0.5f) / 12.0f, 0.5f); };

    ASSERT_TRUE(mode().StartScratchTicket(Ticket("one"), true));
    EXPECT_EQ(mode().pulledRewards().size(), 1u);
    // The allowance is capped by the rewards pulled: a pickCount of 3 with one reward gives 1, and
    // below a pickCount of 12 with three rewards gives 3.
    EXPECT_EQ(mode().rewardPickCount(), 1) << "one reward behind one region";
    EXPECT_TRUE(mode().ValidateRaycastHit(at(0)));
    // Extra picks cannot go past the pulled rewards, so even five more leave the second region
    // closed.
    mode().AddPickCount(5);
    EXPECT_FALSE(mode().ValidateRaycastHit(at(1))) << "no reward left to reveal";
    EXPECT_EQ(mode().GetRewards().size(), 1u);
    mode().EndScratchTicket();

    ASSERT_TRUE(mode().StartScratchTicket(Ticket("wide"), true));
    EXPECT_EQ(mode().rewardPickCount(), 3);
    for (int x = 0; x < 12; ++x) mode().ValidateRaycastHit(at(x));
    EXPECT_EQ(mode().pickedColors().size(), 3u);
    // Four events in all: one from the first play and three from this one. The other nine touches
    // were refused.
    EXPECT_EQ(picks.size(), 4u);
    for (const ScratchTicketArgs& pick : picks) EXPECT_LE(static_cast<size_t>(pick.rewardIdx), pick.rewards.size() - 1);
}

// Both kinds are offered, have a ticket and name a gacha that works elsewhere, so the map is the
// one thing left to refuse the play. A refused start must not leave a play running or send its
// event.
TEST_F(ScratchTicketPlayTest, ABrokenRegionMapRefusesThePlayAndLeavesTheCounters) {
    WriteMap("ScratchTicket/map_blank", 2, 2, {W, W, W, W});
    WriteTickets(R"(
      {"name":"blank","id":"blank","available":true,"gachaId":"gacha_ticket","pickCount":1,"ticketCount":1,"map":"ScratchTicket/map_blank"},
      {"name":"missing","id":"missing","available":true,"gachaId":"gacha_ticket","pickCount":1,"ticketCount":1,"map":"ScratchTicket/none"})");
    EXPECT_FALSE(mode().StartScratchTicket(Ticket("blank"), true));
    EXPECT_FALSE(mode().StartScratchTicket(Ticket("missing"), true));
    EXPECT_FALSE(mode().playing());
    EXPECT_FALSE(analytics.Contains("Start scratch ticket"));
}

TEST_F(ScratchTicketPlayTest, ProgressMeasuresTheErasedShareAgainstTheAllowedRegions) {
    // One allowed region of the mean size 2 on an 8-pixel map: b = 0.25.
    ASSERT_TRUE(mode().StartScratchTicket(Ticket("daily"), true));
    ASSERT_EQ(mode().averageAreaSize(), 2);
    // Without the skip, a fully erased share of 1.0 would give (1.0 - 0.25) / 0.025 = 30.
    mode().OnChangeCounterUpdated(1000, 1000);
    EXPECT_FLOAT_EQ(mode().progress.Value(), 0.0f) << "the first update is skipped";
    EXPECT_EQ(targets, 0);

    // Progress is the distance from the expected share b in steps of a tenth of b: (erased / 1000
    // - 0.25) / 0.025. So 240 gives -0.01 / 0.025 = -0.4, and 276 gives 1.04, just outside the
    // band from -1 to 1.
    struct Case {
        int64_t erased;  // of 1000
        float progress;
        int targetEvents;  // -1: on the band's edge, where single precision decides
    } cases[] = {
        {225, -1.0f, -1},  // 90 % of the expected area
        {224, -1.04f, 0},
        {250, 0.0f, 1},
        {240, -0.4f, 1},
        {274, 0.96f, 1},
        {276, 1.04f, 0},
        {0, -10.0f, 0},
    };
    for (const Case& c : cases) {
        // The target event is not once per play: each update inside the band raises it again, so
        // the count is compared with the one before the call.
        const int before = targets;
        mode().OnChangeCounterUpdated(c.erased, 1000);
        EXPECT_NEAR(mode().progress.Value(), c.progress, 1e-4) << c.erased;
        if (c.targetEvents >= 0) {
            EXPECT_EQ(targets - before, c.targetEvents) << c.erased;
        }
    }
    // A total of 0 has no share to compute, so the -10 of the last case must stay.
    mode().OnChangeCounterUpdated(0, 0);
    EXPECT_NEAR(mode().progress.Value(), -10.0f, 1e-4) << "an empty readback changes nothing";
}

TEST(ScratchTicketFit, ZeroSizesGiveNoFitInsteadOfInfinities) {
    using plyfold::PlyfoldScratchTicketMode;
    // With these numbers the root scale is 1080 / 3840 x 900 / 1080, about 0.234. Whole-number
    // division would turn 256 / 512 into 0 and break it.
    auto fit = PlyfoldScratchTicketMode::ComputeTicketFit(1080, 1920, 512, 256, 1080, 1920, 900, {0, 100});
    ASSERT_TRUE(fit);
    // s = W / (H / (ch / cw)) x (mw / CW), with the sizes taken as real numbers (ch / cw = 0.5).
    EXPECT_FLOAT_EQ(fit->rootScale.x, 1080.0f / (1920.0f / 0.5f) * (900.0f / 1080.0f));
    EXPECT_FLOAT_EQ(fit->rootPosition.y, 100.0f / 1920.0f);
    // The target is scaled by the ticket's width over its height, 512 / 256 = 2.
    EXPECT_FLOAT_EQ(fit->targetScale.x, 2.0f);
    // Each call below zeroes a size that the fit divides by, and the empty result tells the caller
    // there is no fit to apply.
    EXPECT_FALSE(PlyfoldScratchTicketMode::ComputeTicketFit(1080, 1920, 0, 256, 1080, 1920, 900, {0, 0}));
    EXPECT_FALSE(PlyfoldScratchTicketMode::ComputeTicketFit(1080, 1920, 512, 0, 1080, 1920, 900, {0, 0}));
    EXPECT_FALSE(PlyfoldScratchTicketMode::ComputeTicketFit(1080, 0, 512, 256, 1080, 1920, 900, {0, 0}));
    EXPECT_FALSE(PlyfoldScratchTicketMode::ComputeTicketFit(1080, 1920, 512, 256, 0, 0, 900, {0, 0}));
}

}  // namespace
