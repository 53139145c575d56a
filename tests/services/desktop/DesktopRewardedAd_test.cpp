// The desktop's stand-in advertising network on the manual clock: loads that arrive, fail or
// never answer as its settings say, and adverts that show their own page over the game, count
// down on real time and pay only when watched to the end.
#include "services/desktop/DesktopRewardedAd.h"

#include "app/GameTypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "services/desktop/DesktopAdvertPage.h"
#include "services/desktop/DesktopAdvertSettings.h"
#include "services/desktop/DesktopRewardedAdSdk.h"
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using plyfold::DesktopAdvertPage;
using plyfold::DesktopAdvertSettings;
using plyfold::DesktopRewardedAd;
using plyfold::DesktopRewardedAdSdk;
using Loads = plyfold::DesktopAdvertSettings::Loads;

namespace {

class DesktopAdverts : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path is set for the whole process, so the old one is kept here and put back
        // after the engine has gone.
        previousContent_ = engine::Platform::ContentPath();
        engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
        plyfold::GameTypeRegistry::RegisterAll();
        DesktopAdvertSettings settings;
        // With these times a load answers at 2 seconds; a shown advert pays at 5 and closes by
        // itself at about 6. The waits in the tests are chosen around these points.
        settings.loadSeconds = 2;
        settings.watchSeconds = 5;
        settings.closeAfterRewardSeconds = 1;
        sdk = std::make_shared<DesktopRewardedAdSdk>(settings);
    }
    void TearDown() override {
        // The fixture lets go of its adverts while the engine still exists, so its own references
        // cannot outlast it.
        ads.clear();
        EngineTest::TearDown();
        engine::Platform::SetContentPath(previousContent_);
    }

    // A new advert whose callbacks are written down in order.
    std::shared_ptr<DesktopRewardedAd> Make(const std::string& unit = "unit-offline") {
        // The network hands out the interface; the cast yields null for another type of advert,
        // and the calls below do not check for that.
        auto ad = std::dynamic_pointer_cast<DesktopRewardedAd>(sdk->CreateRewardedAd(unit));
        plyfold::IRewardedAd::Callbacks c;
        c.loaded = [this] { heard.push_back("loaded"); };
        c.failedToLoad = [this](const plyfold::AdError& e) { heard.push_back("failedToLoad " + std::to_string(e.code)); };
        c.opening = [this] { heard.push_back("opening"); };
        c.failedToShow = [this](const plyfold::AdError& e) { heard.push_back("failedToShow " + std::to_string(e.code)); };
        c.userEarnedReward = [this](const plyfold::AdReward&) { heard.push_back("reward"); };
        c.closed = [this] { heard.push_back("closed"); };
        ad->SetCallbacks(std::move(c));
        ads.push_back(ad);
        return ad;
    }
    std::shared_ptr<DesktopRewardedAd> Loaded() {
        auto ad = Make();
        ad->LoadAd({});
        // Just past the load time of 2 seconds. Clearing the list drops the "loaded" entry, but
        // also whatever earlier adverts reported, so call this before the events a test wants to
        // compare.
        RunSeconds(2.1);
        heard.clear();
        return ad;
    }
    // Time moves in steps of a thirtieth of a second, so checks keep a margin around each limit
    // instead of landing on it.
    void RunSeconds(double seconds) { engine().StepFor(seconds, 1.0 / 30.0); }
    // Null when no advert is on screen, which the tests use as proof that the page has gone.
    static DesktopAdvertPage* Page() { return engine::World::Current().FindObjectOfType<DesktopAdvertPage>(); }

    std::shared_ptr<DesktopRewardedAdSdk> sdk;
    std::vector<std::shared_ptr<DesktopRewardedAd>> ads;
    std::vector<std::string> heard;

private:
    std::filesystem::path previousContent_;
};

TEST_F(DesktopAdverts, ALoadAnswersAfterItsTimeAsTheSettingsSay) {
    struct Case {
        Loads loads;
        std::vector<std::string> heard;
        bool loaded;
    };
    const Case cases[] = {{Loads::Fill, {"loaded"}, true}, {Loads::Fail, {"failedToLoad 3"}, false}, {Loads::Never, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Enum::GetName(c.loads));
        heard.clear();
        // Set on the shared network before the advert is made and loaded, so each round runs under
        // its own setting.
        sdk->settings.loads = c.loads;
        auto ad = Make();
        ad->LoadAd({});
        RunSeconds(1.9);
        EXPECT_TRUE(heard.empty()) << "nothing before the load time";
        // Brings the total to 61.9 seconds. For Never this shows real silence, and for the other
        // two that the answer comes once and is not repeated.
        RunSeconds(60);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(ad->IsLoaded(), c.loaded);
    }
}

TEST_F(DesktopAdverts, AnAdvertWatchedToTheEndPaysThenClosesItsPage) {
    auto ad = Loaded();
    ad->Show();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"opening"});
    EXPECT_FALSE(ad->IsLoaded()) << "an advert shows once";
    RunSeconds(0.1);
    // The countdown rounds up: after 0.1 seconds 4.9 remain and it reads 5, and after 4.1 seconds
    // 0.9 remain and it reads 1. It never shows 0 before the reward here.
    EXPECT_EQ(Page()->countdown(), "Reward in 5 s");
    RunSeconds(4.0);
    EXPECT_EQ(Page()->countdown(), "Reward in 1 s");
    EXPECT_EQ(heard, std::vector<std::string>{"opening"});
    // At 5.1 seconds the reward has been paid, but the page stays for its closing second; the next
    // 1.2 seconds pass that point.
    RunSeconds(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward"}));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->countdown(), "Reward earned!");
    RunSeconds(1.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "reward", "closed"}));
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(sdk->showing(), nullptr);
}

TEST_F(DesktopAdverts, ClosingThePageBeforeTheEndPaysNothing) {
    auto ad = Loaded();
    ad->Show();
    RunSeconds(3);
    ASSERT_NE(Page(), nullptr);
    ASSERT_TRUE(Page()->closeButton);
    Page()->closeButton->Press();
    // The press is followed by a few frames so that the page is really gone when it is looked up.
    RunSeconds(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(Page(), nullptr);
    // Runs to about 8 seconds after the show, beyond both the reward at 5 and the closing at 6, so
    // a timer left running would be heard.
    RunSeconds(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"})) << "and nothing later";
}

TEST_F(DesktopAdverts, OnlyALoadedAdvertShowsAndOnlyOneAtATime) {
    auto unloaded = Make();
    unloaded->Show();
    EXPECT_EQ(heard, std::vector<std::string>{"failedToShow " + std::to_string(DesktopRewardedAd::kErrorNotReady)});
    // Both adverts are loaded before either is shown, since loading clears the list of what was
    // heard. Two adverts may be loaded at once; only showing is exclusive, and it is refused with
    // a different code from the advert that was not loaded.
    auto first = Loaded();
    auto second = Loaded();
    first->Show();
    second->Show();
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "failedToShow " + std::to_string(DesktopRewardedAd::kErrorAlreadyShowing)}));
}

TEST_F(DesktopAdverts, ADestroyedAdvertTakesItsPageAwayAndSaysNothingMore) {
    auto showing = Loaded();
    showing->Show();
    RunSeconds(1);
    showing->Destroy();
    // The page is looked up a frame after the destruction. No "closed" is expected, unlike when
    // the player closes the page.
    Frame();
    EXPECT_EQ(Page(), nullptr);
    // Made by hand instead of with Loaded(), which would wait out the load and clear the "opening"
    // heard above. Destroying it in mid-load must silence the answer due at 2 seconds.
    auto loading = Make();
    loading->LoadAd({});
    loading->Destroy();
    RunSeconds(10);
    EXPECT_EQ(heard, std::vector<std::string>{"opening"});
}

TEST_F(DesktopAdverts, ThePageStandsAboveEveryLayerOfTheGame) {
    auto ad = Loaded();
    ad->Show();
    ASSERT_NE(Page(), nullptr);
    auto* canvas = Page()->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The game's highest layer is the toasts' (20).
    EXPECT_GT(canvas->sortingOrder(), 20);
}

TEST(DesktopAdvertSettingsRead, TheFileAndTheEnvironmentSetHowLoadsGo) {
    testing_support::TempDir folder;
    const auto file = folder.path() / DesktopAdvertSettings::FileName;
    struct Case {
        const char* file;  // none: no file
        const char* environment;
        Loads loads;
        double loadSeconds;
        double watchSeconds;
    };
    // The defaults are Fill, 1.5 and 5. A bad value falls back on its own: -1 gives 1.5, "x" gives
    // 5, and unknown words such as "sometimes" and "maybe" give Fill. The environment sets only
    // how loads go and is read whatever its case.
    const Case cases[] = {
        {nullptr, nullptr, Loads::Fill, 1.5, 5},
        {R"({"loads": "fail", "loadSeconds": 0.5, "watchSeconds": 3})", nullptr, Loads::Fail, 0.5, 3},
        {R"({"loads": "never"})", "fill", Loads::Fill, 1.5, 5},           // the environment wins
        {nullptr, "NEVER", Loads::Never, 1.5, 5},
        {R"({"loads": "sometimes", "loadSeconds": -1, "watchSeconds": "x"})", "maybe", Loads::Fill, 1.5, 5},
        {"not json", nullptr, Loads::Fill, 1.5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file ? c.file : "no file") + " / " + (c.environment ? c.environment : "unset"));
        // Removes the file of the row before, so that a row without a file really has none;
        // removing a missing file is no error.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Read opens the file.
        if (c.file) std::ofstream(file) << c.file;
        const DesktopAdvertSettings s =
            DesktopAdvertSettings::Read(file, c.environment ? std::optional<std::string>(c.environment) : std::nullopt);
        EXPECT_EQ(s.loads, c.loads);
        EXPECT_DOUBLE_EQ(s.loadSeconds, c.loadSeconds);
        EXPECT_DOUBLE_EQ(s.watchSeconds, c.watchSeconds);
    }
}

}  // namespace
