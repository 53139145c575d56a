// The cleaning sounds: milestone chimes once each as the progress passes them, one scrub per
// quarter second in which the dirt kept coming off, and the wash at the target.
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "modes/CleaningModeSFX.h"
#include "modes/PlyfoldCleaningMode.h"

#include <string>
#include <vector>

using namespace plyfold;

namespace {

// Records the names of the setups it would play.
class RecordingCleaningSFX : public CleaningModeSFX {
public:
    std::vector<std::string> played;
    void Play(int index) override { played.push_back(sfxNameToIndexList.at(static_cast<size_t>(index))); }
    using CleaningModeSFX::Play;
};

class CleaningModeSFXTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mode = PlyfoldCleaningMode::Instance();
        auto* go = engine::GameObject::Create("CleaningSfx");
        go->SetActive(false);
        sfx = go->AddComponent<RecordingCleaningSFX>();
        std::vector<PlaySFXSetup> setups;
        for (const char* name : {"scrub", "wash_clean", "clean_milestone_1", "clean_milestone_2"}) {
            PlaySFXSetup setup;
            setup.name = name;
            setups.push_back(setup);
        }
        sfx->SetSfxSetups(std::move(setups));
        sfx->cleaningMilestonesSfx.Set("clean_milestone_1", 0.5f);
        sfx->cleaningMilestonesSfx.Set("clean_milestone_2", 1.0f);
        sfx->cleaningMilestonesSfx.Set("no_such_sound", 0.7f);
        go->SetActive(true);
    }
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& p : sfx->played) n += p == name;
        return n;
    }

    PlyfoldCleaningMode* mode = nullptr;
    RecordingCleaningSFX* sfx = nullptr;
};

TEST_F(CleaningModeSFXTest, MilestonesPlayOnceEachAsTheProgressPassesThem) {
    mode->progress.SetValue(0.6f);
    mode->progress.SetValue(0.8f);
    mode->progress.SetValue(1.2f);
    mode->progress.SetValue(0.9f);
    mode->progress.SetValue(1.1f);
    EXPECT_EQ(Count("clean_milestone_1"), 1u);
    // Falling back below a milestone and passing it again chimes again.
    EXPECT_EQ(Count("clean_milestone_2"), 2u);
}

TEST_F(CleaningModeSFXTest, OneScrubPerIntervalWithProgressAndTheWashAtTheTarget) {
    Frames(20);  // the first interval: the value at enabling counts
    EXPECT_EQ(Count("scrub"), 1u);
    Frames(30);  // two quiet intervals
    EXPECT_EQ(Count("scrub"), 1u);
    mode->progress.SetValue(0.3f);
    mode->progress.SetValue(0.4f);
    Frames(16);
    EXPECT_EQ(Count("scrub"), 2u);

    mode->OnCleanTargetReached.OnNext(CleaningResult{1.0f});
    EXPECT_EQ(Count("wash_clean"), 1u);
}

}  // namespace
