// Each shipped dynamic tutorial played once through the real start-up on GL, from a save where the
// main line is done and the tutorial's feature has just opened: the player opens the feature's
// page (or its pickup lands), the tutorial starts by its own condition, and the test does what the
// tutorial asks: reads each dialog with a tap, taps where the finger points, rubs where it draws
// and takes the pickup it names.
// The help buttons of the cleaning and painting pages replay theirs, and a declined offer counts as
// done. With PLYFOLD_SHOT_DIR set, every step is kept as a PNG.
#include "tutorial/ShippedTutorialsFixture.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/EnumInfo.h"
#include "engine/rx/FrameStreams.h"
#include "engine/ui/RectTransform.h"
#include "support/PointerScript.h"
#include "tutorial/DialogPopupPanel.h"
#include "tutorial/ShowFingerStep.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialView.h"
#include "tutorial/TutorialViewController.h"

#include <gtest/gtest.h>

namespace shipped_tutorials {
namespace {

using plyfold::TutorialCheckpoint;
using Pointing = plyfold::TutorialFingerPanel::PointingType;

struct Case {
    TutorialCheckpoint checkpoint;
    const char* page;  // the page the player opens, where the tutorial starts
    const char* pickup = "";  // a pickup the tour asks the player to take from the world
};

const Case kCases[] = {
    {TutorialCheckpoint::Dynamic_Cleaning, "CleaningPanel"},
    {TutorialCheckpoint::Dynamic_Customization, "AnimalCustomizationPanel"},
    {TutorialCheckpoint::Dynamic_Paint, "AnimalSelectedPanel"},
    {TutorialCheckpoint::Dynamic_IslandDeco, "SelectDecoPanel"},
    {TutorialCheckpoint::Dynamic_QuestResearch, "QuestPopupPanel"},
    {TutorialCheckpoint::Dynamic_Achievement, "AchievementPopupPanel"},
    {TutorialCheckpoint::Dynamic_Exploration, "ExplorationPanel"},
    {TutorialCheckpoint::Dynamic_Seamonster, "pickup:treasureShip", "treasureShip"},
    {TutorialCheckpoint::Dynamic_Crane, "pickup:crane", "crane"},
};

class DynamicTutorialPlay : public ShippedTutorialsTest {
protected:
    std::pair<int, int> ScreenSize() const override { return {540, 960}; }

    // A played save with every tutorial done but this one.
    static void WriteSaveBefore(TutorialCheckpoint checkpoint) {
        WritePlayedSave(1);
        WriteSave([checkpoint](plyfold::GameSave& save) { save.tutorialData.finished.Remove(engine::Enum::GetName(checkpoint)); });
    }
    // Strokes back and forth over the rectangle's middle, as a finger rubs or paints.
    void Rub(const engine::GameObject& target) {
        auto [low, high] = Bounds(target);
        const glm::vec2 centre = (low + high) * 0.5f;
        const glm::vec2 reach = (high - low) * 0.2f;
        testing_support::PointerScript script(engine(), 1.0 / 30);
        double t = 0;
        script.Press(t, 1, centre - reach);
        for (int pass = 0; pass < 8; ++pass) {
            const float y = centre.y - reach.y + reach.y * 2.0f * static_cast<float>(pass) / 7.0f;
            script.Move(t += 0.05, 1, {pass % 2 ? centre.x - reach.x : centre.x + reach.x, y});
        }
        script.Release(t += 0.05, 1, centre);
        script.Run(5);
    }
    static bool Finished(TutorialCheckpoint checkpoint) {
        return plyfold::TutorialManager::tutorialData().IsTutorialCompleted(checkpoint);
    }

    // Plays the running tutorial to its end; a picture at each step.
    void PlayThrough(TutorialCheckpoint checkpoint, const std::string& label, const std::string& pickup = "") {
        plyfold::TutorialManager* manager = plyfold::TutorialManager::Instance();
        plyfold::TutorialViewController* views = plyfold::ViewManager::Instance()->GetTutorialViewController();
        ASSERT_NE(views, nullptr);
        plyfold::TutorialFingerPanel* finger = views->fingerPanel();
        plyfold::DialogPopupPanel* dialog = views->GetView()->dialogPopupPanel();
        ASSERT_TRUE(finger && dialog);
        int shown = -1;
        // Steps may pass within the frames of one rub or tap; every frame is looked at.
        int furthest = -1;
        auto watch = engine::rx::EveryUpdate().Subscribe([&](std::int64_t) {
            if (manager->RunningTutorial && manager->CurrentCheckpoint == checkpoint)
                furthest = std::max(furthest, manager->RunningTutorial->RunningStepIdx);
        });
        const bool ended = RunUntil(
            [&] {
                if (!manager->IsRunning() || manager->CurrentCheckpoint != checkpoint) return true;
                const auto& running = manager->RunningTutorial;
                const int step = running ? running->RunningStepIdx : -1;
                if (step != shown) {
                    Frames(20);  // the page or pointer settles
                    Shot(label + "_step" + std::to_string(step + 1));
                    shown = step;
                }
                if (finger->IsShowing() && finger->target()) {
                    engine::GameObject& target = *finger->target()->gameObject();
                    if (plyfold::TutorialFingerPanel::Has(finger->pointingType(), Pointing::Draw))
                        Rub(target);
                    else
                        TapAt(Centre(target));
                    Frames(12);
                } else if (dialog->IsShowing() && !dialog->panelButtons.empty() && dialog->panelButtons[0]) {
                    TapAt(Centre(*dialog->panelButtons[0]->gameObject()));
                    Frames(12);
                } else if (!pickup.empty() && !Popups()->IsAnyPanelShowing()) {
                    // Told to take the pickup from the world: its marker.
                    TapPickupMarker(pickup);
                    Frames(30);
                }
                return false;
            },
            240);
        watch.Dispose();
        ASSERT_TRUE(ended) << label << " stands at step " << shown + 1 << (finger->IsShowing() ? ", pointing" : "")
                           << (dialog->IsShowing() ? ", in a dialog" : "");
        Frames(20);
        Shot(label + "_done");
        EXPECT_TRUE(Finished(checkpoint)) << label << " is recorded as finished";
        EXPECT_EQ(furthest + 1, static_cast<int>(manager->GetTutorial(checkpoint)->steps.size()))
            << label << " ran to its last step";
    }
    void Shot(const std::string& name) { KeepScreen("dyn_" + name); }
    // The analytics event of that name sent with that parameter.
    bool Sent(const std::string& name, const std::string& value, const std::string& parameter = "tutorial") const {
        for (const auto& event : analytics.Events())
            if (event.name == name && event.parameters && event.parameters->contains(parameter) &&
                event.parameters->at(parameter) == value)
                return true;
        return false;
    }
    static std::string Lower(std::string text) {
        for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return text;
    }
    // The confirmation that asks before the tutorial starts, answered with that button (0 ok,
    // 1 cancel); other prompts get the usual policy. Notes that it was asked.
    void AnswerStartQuestion(TutorialCheckpoint checkpoint, int button) {
        const std::string question =
            plyfold::LocalizationManager::Localize("start_" + Lower(engine::Enum::GetName(checkpoint)) + "_tutorial_message");
        plyfold::PopupViewController::SetPromptAnswerer([this, question, button](const plyfold::PopupViewController::Prompt& prompt) {
            if (prompt.message != question) return plyfold::PopupViewController::PolicyAnswer(prompt);
            asked = true;
            return button;
        });
    }
    // The game up to the moment the player may act.
    void StartPlayable() {
        StartGame();
        ASSERT_TRUE(RunUntil(Playable));
        RunFor(2.0);
        ASSERT_FALSE(plyfold::TutorialManager::Instance()->IsRunning()) << "nothing runs before a feature is opened";
    }
    bool OpenPage(const std::string& page) {
        const auto route = Routes().find(page);
        return route != Routes().end() && route->second.open(*this);
    }
    static bool RunningNow(TutorialCheckpoint checkpoint) {
        plyfold::TutorialManager* manager = plyfold::TutorialManager::Instance();
        return manager->IsRunning() && manager->CurrentCheckpoint == checkpoint;
    }

    bool asked = false;
};

class DynamicTutorialsOnScreen : public DynamicTutorialPlay, public ::testing::WithParamInterface<Case> {};

TEST_P(DynamicTutorialsOnScreen, OpeningTheFeatureStartsItsTourThatThePlayerFollowsToTheEnd) {
    const Case& c = GetParam();
    const std::string label = engine::Enum::GetName(c.checkpoint);
    WriteSaveBefore(c.checkpoint);
    AnswerStartQuestion(c.checkpoint, 0);
    StartPlayable();
    ASSERT_TRUE(OpenPage(c.page)) << c.page << " opens";
    ASSERT_TRUE(RunUntil([&] { return RunningNow(c.checkpoint); }, 10)) << label << " starts when " << c.page << " shows";
    const bool asks = plyfold::TutorialManager::Instance()->GetTutorial(c.checkpoint)->confirmStart;
    EXPECT_EQ(asked, asks) << "only a tour that asks first asks";
    if (asks) {
        EXPECT_TRUE(Sent("start_" + Lower(label) + "_tutorial", "ok", "button"));
    }
    PlayThrough(c.checkpoint, label, c.pickup);
    EXPECT_TRUE(Sent("tutorial_completed", label));
}

INSTANTIATE_TEST_SUITE_P(Shipped, DynamicTutorialsOnScreen, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return engine::Enum::GetName(test.param.checkpoint); });

}  // namespace
}  // namespace shipped_tutorials

namespace shipped_tutorials {
namespace {

// The help buttons of the cleaning and painting pages play their tour again for a player who has
// finished it.
class TutorialReplayOnScreen : public DynamicTutorialPlay {};

TEST_F(TutorialReplayOnScreen, TheHelpButtonsOfTheCleaningAndPaintingPagesPlayTheirToursAgain) {
    struct Replay {
        const char* page;
        const char* button;
        TutorialCheckpoint checkpoint;
    };
    const Replay replays[] = {
        {"CleaningPanel", "CleaningPanel/TutorialButton", TutorialCheckpoint::Dynamic_Cleaning},
        {"AnimalCustomizationPanel", "AnimalCustomizationPanel/TutorialButton", TutorialCheckpoint::Dynamic_Customization},
    };
    WritePlayedSave(1);
    StartPlayable();
    for (const Replay& replay : replays) {
        const std::string label = engine::Enum::GetName(replay.checkpoint);
        SCOPED_TRACE(label);
        ASSERT_TRUE(Finished(replay.checkpoint));
        ASSERT_TRUE(OpenPage(replay.page));
        RunFor(1.0);
        ASSERT_FALSE(RunningNow(replay.checkpoint)) << "a finished tour does not start by itself";
        ASSERT_TRUE(TapNamed(replay.button)) << "the page shows its help button";
        ASSERT_TRUE(RunUntil([&] { return RunningNow(replay.checkpoint); }, 5)) << "the help button starts " << label;
        PlayThrough(replay.checkpoint, "replay_" + label);
        EXPECT_TRUE(Sent("tutorial_completed", label));
        Routes().at(replay.page).close(*this);
    }
}

// Declining the offer of a tour that asks first counts it as done: it is never offered again.
TEST_F(TutorialReplayOnScreen, DecliningThePaintingTourRecordsItAsFinishedWithoutRunningIt) {
    WriteSaveBefore(TutorialCheckpoint::Dynamic_Paint);
    AnswerStartQuestion(TutorialCheckpoint::Dynamic_Paint, 1);
    StartPlayable();
    ASSERT_TRUE(OpenPage("AnimalSelectedPanel"));
    ASSERT_TRUE(RunUntil([&] { return Finished(TutorialCheckpoint::Dynamic_Paint); }, 5));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Sent("start_dynamic_paint_tutorial", "cancel", "button"));
    EXPECT_FALSE(Sent("tutorial_start", "Dynamic_Paint")) << "the tour did not run";
}

}  // namespace
}  // namespace shipped_tutorials
