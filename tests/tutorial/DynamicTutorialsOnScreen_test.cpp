// Each shipped dynamic tutorial played once through the real start-up on GL, from a save where the
// main line is done and the tutorial's feature has just opened: the player opens the feature's
// page, the tutorial starts by its own condition, and the test does what the tutorial asks:
// reads each dialog with a tap, taps where the finger points and rubs or paints where it draws.
// With PLYFOLD_SHOT_DIR set, every step is kept as a PNG.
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
};

const Case kCases[] = {
    {TutorialCheckpoint::Dynamic_Cleaning, "CleaningPanel"},
    {TutorialCheckpoint::Dynamic_Customization, "AnimalCustomizationPanel"},
    {TutorialCheckpoint::Dynamic_Paint, "AnimalSelectedPanel"},
    {TutorialCheckpoint::Dynamic_IslandDeco, "SelectDecoPanel"},
    {TutorialCheckpoint::Dynamic_QuestResearch, "QuestPopupPanel"},
    {TutorialCheckpoint::Dynamic_Achievement, "AchievementPopupPanel"},
    {TutorialCheckpoint::Dynamic_Exploration, "ExplorationPanel"},
};

class DynamicTutorialsOnScreen : public ShippedTutorialsTest, public ::testing::WithParamInterface<Case> {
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
    void PlayThrough(TutorialCheckpoint checkpoint, const std::string& label) {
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
    // The analytics event of that name sent for this tutorial.
    bool Sent(const std::string& name, const std::string& tutorial) const {
        for (const auto& event : analytics.Events())
            if (event.name == name && event.parameters && event.parameters->contains("tutorial") &&
                event.parameters->at("tutorial") == tutorial)
                return true;
        return false;
    }
};

TEST_P(DynamicTutorialsOnScreen, OpeningTheFeatureStartsItsTourThatThePlayerFollowsToTheEnd) {
    const Case& c = GetParam();
    const std::string label = engine::Enum::GetName(c.checkpoint);
    WriteSaveBefore(c.checkpoint);
    // The tour that asks first is taken up.
    const std::string question = plyfold::LocalizationManager::Localize("start_" + [&] {
        std::string lower = label;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return lower;
    }() + "_tutorial_message");
    bool asked = false;
    plyfold::PopupViewController::SetPromptAnswerer([&](const plyfold::PopupViewController::Prompt& prompt) {
        if (prompt.message != question) return plyfold::PopupViewController::PolicyAnswer(prompt);
        asked = true;
        return 0;
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    plyfold::TutorialManager* manager = plyfold::TutorialManager::Instance();
    ASSERT_FALSE(manager->IsRunning()) << "nothing runs before the feature is opened";

    const auto route = Routes().find(c.page);
    ASSERT_NE(route, Routes().end());
    ASSERT_TRUE(route->second.open(*this)) << c.page << " opens";
    ASSERT_TRUE(RunUntil([&] { return manager->IsRunning() && manager->CurrentCheckpoint == c.checkpoint; }, 10))
        << label << " starts when " << c.page << " shows";
    EXPECT_EQ(asked, manager->GetTutorial(c.checkpoint)->confirmStart) << "only a tour that asks first asks";
    PlayThrough(c.checkpoint, label);
    EXPECT_TRUE(Sent("tutorial_completed", label));
}

INSTANTIATE_TEST_SUITE_P(Shipped, DynamicTutorialsOnScreen, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return engine::Enum::GetName(test.param.checkpoint); });

}  // namespace
}  // namespace shipped_tutorials
