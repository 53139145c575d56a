// A new player through the real start-up on GL, from an empty data folder: the player reads every
// dialog and taps wherever the tutorial's finger points, and so plays the whole main line to its
// end (portrait; landscape plays its first four tutorials). The HUD's buttons come in as the line
// reaches them, and a quit in the middle of a tutorial brings the player back to that same
// tutorial. With PLYFOLD_SHOT_DIR set, every step the player
// acts on is kept as a PNG.
#include "app/startup/OnScreenStartupTest.h"

#include "engine/core/EnumInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/MainPagePanel.h"
#include "screens/MainViewController.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "support/PointerScript.h"
#include "tutorial/DialogPopupPanel.h"
#include "tutorial/DialogStep.h"
#include "tutorial/Step.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialView.h"
#include "tutorial/TutorialViewController.h"
#include "ui/ViewManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using plyfold::TutorialCheckpoint;
using Buttons = std::set<std::string>;

// The main line in running order, each with the HUD buttons that stand once it is done.
struct Checkpoint {
    TutorialCheckpoint checkpoint;
    Buttons opened;
};
const std::vector<Checkpoint>& MainLine() {
    static const std::vector<Checkpoint> line = {
        {TutorialCheckpoint::Introduction, {"SettingButton"}},
        {TutorialCheckpoint::UnlockHabitat01, {"UpgradeCell"}},
        {TutorialCheckpoint::UpgradeHabitat01, {"PlyfoldAnimalButton"}},
        {TutorialCheckpoint::SpawnAnimal01, {"HabitatButton"}},
        {TutorialCheckpoint::EvolveHabitat01, {"ShopButton", "CollectionsButton"}},
        {TutorialCheckpoint::UnlockHabitat02, {"AchievementButton", "ExplorationButton"}},
        {TutorialCheckpoint::SpawnAnimal02, {"QuestButton", "DailyRewardButton"}},
        {TutorialCheckpoint::DailyReward, {"DecoButton"}},
        {TutorialCheckpoint::Decoration, {"CameraButton"}},
    };
    return line;
}
// The buttons standing once the line has reached `done` checkpoints.
Buttons OpenedAfter(size_t done) {
    Buttons buttons;
    for (size_t i = 0; i < done && i < MainLine().size(); ++i) buttons.insert(MainLine()[i].opened.begin(), MainLine()[i].opened.end());
    return buttons;
}
std::string Name(TutorialCheckpoint checkpoint) { return std::string(engine::Enum::GetName(checkpoint)); }

class MainLineOnScreen : public startup_tests::SizedOnScreenTest {
protected:
    void SetUp() override {
        SizedOnScreenTest::SetUp();
        // The reward page waits for the player's tap, as the daily present's tutorial asks for.
        plyfold::PopupViewController::SetPromptAnswerer([](const plyfold::PopupViewController::Prompt& p) {
            return p.pageId == plyfold::PopupView::REWRAD_ITEM ? -1 : plyfold::PopupViewController::PolicyAnswer(p);
        });
    }
    static plyfold::TutorialManager& Tutorials() { return *plyfold::TutorialManager::Instance(); }
    static bool Done(TutorialCheckpoint checkpoint) {
        return plyfold::TutorialManager::Exists() &&
               plyfold::GameSaveManager::Instance().gameSave->tutorialData.IsTutorialCompleted(checkpoint);
    }
    // How many tutorials of the main line are done, counted from its start.
    static size_t DoneCount() {
        size_t done = 0;
        while (done < MainLine().size() && Done(MainLine()[done].checkpoint)) ++done;
        return done;
    }
    static std::string Running() {
        auto& tutorials = Tutorials();
        return tutorials.IsRunning() && tutorials.RunningTutorial ? Name(tutorials.RunningTutorial->checkpoint) : "";
    }
    static plyfold::Step* StepRunning() {
        const auto& tutorial = Tutorials().RunningTutorial;
        if (!tutorial || tutorial->RunningStepIdx < 0 || tutorial->RunningStepIdx >= static_cast<int>(tutorial->steps.size()))
            return nullptr;
        return tutorial->steps[static_cast<size_t>(tutorial->RunningStepIdx)].get();
    }
    static std::string RunningStep() {
        plyfold::Step* step = StepRunning();
        return step ? step->name : "";
    }
    // The HUD buttons whose objects stand switched on.
    static Buttons VisibleHudButtons() {
        Buttons shown;
        auto* hud = plyfold::ViewManager::Instance()->GetMainViewController();
        plyfold::MainPagePanel* page = hud ? hud->GetMainPagePanel() : nullptr;
        if (!page) return shown;
        for (const auto& button : page->panelButtons)
            if (button && button->gameObject()->activeSelf()) shown.insert(button->gameObject()->name());
        return shown;
    }

    // Game time in frames of a fifth of a second: the long play-through stays short in real time,
    // and the pages' tweens and typing still run through their states.
    void Idle(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.2) Frame(0.2);
    }
    bool Portrait() const { return GetParam().y > GetParam().x; }
    void TapAt(glm::vec2 at) { testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2); }
    void StepShot(const std::string& what) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", shots_++);
        std::string step = RunningStep();
        for (char& c : step)
            if (c == ' ') c = '_';
        Shot(std::string("mainline_") + number + "_" + Running() + "_" + step + "_" + what);
    }

    // One thing the player does, when the tutorial asks for one: reads on in a dialog or taps
    // where the finger points. False when nothing asks.
    bool Act() {
        auto* controller = plyfold::ViewManager::Instance()->GetTutorialViewController();
        plyfold::TutorialView* view = controller ? controller->GetView() : nullptr;
        if (!view) return false;
        plyfold::DialogPopupPanel* dialog = view->dialogPopupPanel();
        const bool reading = dynamic_cast<plyfold::DialogStep*>(StepRunning()) != nullptr;
        if (reading && dialog && dialog->IsShowing() && !dialog->panelButtons.empty()) {
            if (!dialog->typingStarted()) StepShot("dialog" + std::to_string(dialog->currentIdx()));
            // The player taps the box that holds the text.
            TapAt(Centre(*dialog->GetText(0)->gameObject()));
            Idle(0.4);
            return true;
        }
        plyfold::TutorialFingerPanel* finger = view->fingerPanel();
        engine::RectTransform* target = finger && finger->IsShowing() ? finger->target() : nullptr;
        if (!target || !target->gameObject()->activeInHierarchy()) return false;
        Idle(0.6);  // the finger settles on its target, as the player's eye would
        if (!finger->IsShowing() || finger->target() != target) return true;
        StepShot("finger");
        const glm::vec2 at = Centre(*target->gameObject());
        EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= GetParam().x && at.y <= GetParam().y)
            << Running() << "/" << RunningStep() << ": the finger points off the screen at " << at.x << "," << at.y;
        TapAt(at);
        Idle(0.4);
        return true;
    }

    // Plays until `until` holds, at most `maxGameSeconds` of game time; after each checkpoint
    // the HUD's buttons are compared with what the line has opened so far.
    bool Play(const std::function<bool()>& until, double maxGameSeconds) {
        const double end = engine::Time::time() + maxGameSeconds;
        const auto realEnd = std::chrono::steady_clock::now() + std::chrono::minutes(4);
        while (!until()) {
            if (engine::Time::time() > end || std::chrono::steady_clock::now() > realEnd) return false;
            const size_t done = DoneCount();
            if (done != checked_) {
                checked_ = done;
                Idle(0.2);
                EXPECT_EQ(VisibleHudButtons(), OpenedAfter(done)) << "after " << Name(MainLine()[done - 1].checkpoint);
            }
            if (!Act()) Idle(0.2);
        }
        return true;
    }

    // A new player's first start: an empty data folder and nothing claimed yet.
    void StartNewGame() {
        StartNewPlayer();
        ASSERT_TRUE(RunUntil(Playable));
    }

    int shots_ = 0;
    size_t checked_ = 0;
};

TEST_P(MainLineOnScreen, ANewPlayerFollowsTheFingerThroughTheWholeMainLineAndResumesAfterAQuit) {
    StartNewGame();
    ASSERT_TRUE(plyfold::TutorialManager::Exists());
    ASSERT_EQ(Tutorials().tutorials.size(), MainLine().size()) << "every main-line tutorial is read from its file";
    for (size_t i = 0; i < MainLine().size(); ++i)
        EXPECT_EQ(Tutorials().tutorials[i]->checkpoint, MainLine()[i].checkpoint) << "running order, " << i;
    ASSERT_TRUE(RunUntil([] { return Running() == "Introduction"; }, 10)) << "a new player starts with the introduction";
    EXPECT_EQ(VisibleHudButtons(), Buttons{}) << "the HUD waits for the introduction";

    if (!Portrait()) {
        // Landscape: the first four tutorials, their fingers on the screen and on their targets.
        ASSERT_TRUE(Play([] { return DoneCount() >= 4; }, 300)) << "stuck in " << Running() << "/" << RunningStep();
        StepShot("landscape_end");
        EXPECT_EQ(VisibleHudButtons(), OpenedAfter(4));
        return;
    }
    // Up to the middle of the first evolution: the hearts are given, the finger waits on the HUD.
    ASSERT_TRUE(Play([] { return Running() == "EvolveHabitat01" && RunningStep() == "open the habitats"; }, 300))
        << "stuck in " << Running() << "/" << RunningStep();
    StepShot("before_quit");

    // The player leaves in the middle of the tutorial and comes back.
    engine().SendApplicationQuit();
    TearDown();
    SetUp();
    checked_ = 0;
    StartNewGame();
    ASSERT_TRUE(RunUntil([] { return Running() == "EvolveHabitat01"; }, 10)) << "the run resumes at the tutorial it left";
    EXPECT_EQ(DoneCount(), 4u);
    EXPECT_EQ(VisibleHudButtons(), OpenedAfter(4)) << "the buttons opened before the quit stand again";
    StepShot("resumed");

    // A pickup that landed meanwhile may start its own tour once the line is over: that one is
    // not the main line's business.
    ASSERT_TRUE(Play([] { return DoneCount() == MainLine().size() && (Running().empty() || Running().rfind("Dynamic_", 0) == 0); }, 600))
        << "stuck in " << Running() << "/" << RunningStep();
    RunFor(1.0);
    StepShot("end");
    EXPECT_EQ(VisibleHudButtons(), OpenedAfter(MainLine().size()));
}

INSTANTIATE_TEST_SUITE_P(Screens, MainLineOnScreen, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& screen) { return std::to_string(screen.param.x) + "x" + std::to_string(screen.param.y); });

}  // namespace
