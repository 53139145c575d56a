// The sounds of a played game in the real main scene: the clip events of the world's models play
// their named sounds on the global sound player, and every sound player placed in the scene has
// its clips.
#include "StartupTestSupport.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalTapAnimation.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "animals/events/AnimationEventData.h"
#include "animals/events/AnimationEventNames.h"
#include "animals/events/PlyfoldAnimSfxPlayer.h"
#include "app/audio/AudioManager.h"
#include "app/audio/GlobalSFX.h"
#include "app/audio/PlaySFX.h"
#include "data/GameSave.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Guid.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "painting/PlyfoldRenderManager.h"
#include "tutorial/TutorialCheckpoint.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"

#include <algorithm>
#include <map>
#include <set>

using namespace startup_tests;

namespace {

class SoundsInTheWorld : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        device = &engine::AudioDevice::UseNullBackend();
    }

    // Every habitat owned and two animals of every kind with a home, the tutorial done.
    static void WritePlayedSave() { StartupTest::WritePlayedSave(2); }

    size_t CountSince(size_t from, const std::string& sound) const {
        const auto& history = device->history();
        return static_cast<size_t>(std::count_if(history.begin() + static_cast<std::ptrdiff_t>(std::min(from, history.size())),
                                                 history.end(), [&](const auto& r) { return r.sound == sound; }));
    }
    bool PlayedSince(size_t from, const std::string& sound) const {
        const auto& history = device->history();
        return std::any_of(history.begin() + static_cast<std::ptrdiff_t>(std::min(from, history.size())), history.end(),
                           [&](const engine::NullAudioBackend::PlayRecord& r) { return r.sound == sound; });
    }
    std::string HistoryText() const {
        std::string text;
        for (const auto& r : device->history()) text += r.sound + " ";
        return text;
    }

    engine::NullAudioBackend* device = nullptr;
};

// A clip of a live animator and the moment of one of its sound events.
struct SoundEvent {
    engine::Animator* animator;
    std::string clip;
    float time;
};

// The sound ids the "play_sfx" events of the clips on the world's animators name; for each, a
// clip that names it on an animator whose object listens for those events, when there is one.
struct WorldSounds {
    std::set<std::string> named;
    std::map<std::string, SoundEvent> playable;
};
WorldSounds SoundEventsOfTheWorld() {
    WorldSounds sounds;
    for (engine::Animator* animator : engine::FindObjectsOfType<engine::Animator>()) {
        // Fold models (habitats, boxes) keep their animators off between folds: only a running
        // animator plays a clip it is told to.
        const bool listens = animator->GetComponent<plyfold::PlyfoldAnimSfxPlayer>() != nullptr && animator->isActiveAndEnabled();
        for (const auto& clip : animator->clips()) {
            if (!clip) continue;
            for (const engine::AnimationEvent& e : clip->events()) {
                if (e.functionName != "OnEventTriggered" || e.stringParameter.empty()) continue;
                auto data = engine::json::Deserialize<plyfold::AnimationEventData>(e.stringParameter);
                if (data.eventName != plyfold::AnimationEventNames::PlaySfx) continue;
                sounds.named.insert(data.objectName);
                if (listens && !sounds.playable.contains(data.objectName) && animator->HasState(clip->name()))
                    sounds.playable.emplace(data.objectName, SoundEvent{animator, clip->name(), e.time});
            }
        }
    }
    return sounds;
}

}  // namespace

TEST_F(SoundsInTheWorld, ClipEventsOfAPlayedGamePlayTheirSoundsAndNoneIsMissing) {
    WritePlayedSave();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_TRUE(plyfold::GlobalSFX::Exists()) << "the main scene places the global sound player";

    // A minute of play: animals wander, eat and drink, the world's clips fire their events.
    RunFor(60);
    EXPECT_FALSE(log.Contains("not setup")) << "a clip event names a sound the global player lacks";

    // Every sound a clip of the world names is set up, and plays when an animal's clip plays.
    WorldSounds sounds = SoundEventsOfTheWorld();
    for (const char* expected : {"fold", "poke", "munch"}) EXPECT_TRUE(sounds.playable.contains(expected)) << expected;
    for (const std::string& sound : sounds.named) EXPECT_TRUE(plyfold::GlobalSFX::Instance()->Contains(sound)) << sound;
    for (auto* behaviour : engine::FindObjectsOfType<plyfold::PlyfoldBehaviour>()) behaviour->set_enabled(false);
    for (const auto& [sound, event] : sounds.playable) {
        RunFor(1.5);  // lets a play of the same sound end, one at a time being the rule
        const size_t from = device->history().size();
        event.animator->Play(event.clip);
        RunFor(event.time + 0.3);
        EXPECT_TRUE(PlayedSince(from, sound)) << sound << " from clip " << event.clip << "; played: " << HistoryText();
    }

    // A tapped animal says so.
    plyfold::PlyfoldAnimalEntity* animal = plyfold::PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList().front();
    RunFor(1.0);
    const size_t beforeTap = device->history().size();
    animal->GetComponent<plyfold::PlyfoldAnimalTapAnimation>()->OnTapped();
    RunFor(2.0);
    EXPECT_TRUE(PlayedSince(beforeTap, "poke")) << HistoryText();
    EXPECT_FALSE(log.Contains("not setup"));
}

TEST_F(SoundsInTheWorld, EverySoundPlayerOfTheMainSceneHasItsClipsAndPlaysEachSetup) {
    WritePlayedSave();
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    EXPECT_FALSE(PlayedSince(0, "scrub")) << "a mode's sound player sounds while no mode runs";
    // The animals stand still: one eating at the moment a setup is tried would hold its sound's
    // one play at a time.
    for (auto* behaviour : engine::FindObjectsOfType<plyfold::PlyfoldBehaviour>()) behaviour->set_enabled(false);

    std::set<std::string> names, played;
    std::vector<plyfold::PlaySFX*> players = engine::FindObjectsOfType<plyfold::PlaySFX>(true);
    for (plyfold::PlaySFX* player : players) {
        for (size_t i = 0; i < player->SfxSetups().size(); ++i) {
            const plyfold::PlaySFXSetup& setup = player->SfxSetups()[i];
            names.insert(setup.name);
            ASSERT_FALSE(setup.clips.empty()) << player->name() << "/" << setup.name;
            for (const auto& clip : setup.clips) {
                ASSERT_TRUE(clip) << player->name() << "/" << setup.name << " names a clip that is not in the content";
                EXPECT_GT(clip->length(), 0.1) << clip->name();
            }
            // Players sharing a setup (every island has its fold) are heard once.
            if (!played.insert(setup.name + "/" + setup.clips.front()->name()).second) continue;
            RunFor(4.0);  // the gacha crank is the longest sound
            const size_t from = device->history().size();
            const int playing = plyfold::AudioManager::Instance()->PlayingCount(setup.ConstraintId());
            player->Play(static_cast<int>(i));
            EXPECT_TRUE(PlayedSince(from, setup.clips.front()->name()))
                << player->name() << "/" << setup.name << " (counted as playing before: " << playing
                << "); played: " << HistoryText();
        }
    }
    // The sounds the game plays by name from its habitats, gacha stage and modes.
    for (const char* name : {"fold", "poke", "munch", "levelup", "draw", "reveal", "scrub", "wash_clean", "clean_milestone"})
        EXPECT_TRUE(names.contains(name)) << name;
}

// An island unfolds with its fold sound when its first habitat is bought; a later start restores
// it in its end state without a sound.
TEST_F(SoundsInTheWorld, ABoughtHabitatsIslandUnfoldsWithItsSoundAndARestoredOneIsSilent) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);
    EXPECT_FALSE(PlayedSince(0, "fold")) << "nothing unfolds before a purchase: " << HistoryText();
    const size_t from = device->history().size();
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_meadow"));
    RunFor(3.0);
    EXPECT_TRUE(PlayedSince(from, "fold")) << HistoryText();
}

TEST_F(SoundsInTheWorld, ASavedIslandIsRestoredWithoutItsFoldSound) {
    WriteSave([](plyfold::GameSave& save) {
        auto record = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
        record->configId = "habitat_meadow";
        save.habitatData.habitats.Set("habitat_meadow", record);
        FinishTutorials(save);
    });
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    ASSERT_NE(plyfold::PlyfoldHabitatController::Instance()->GetPlyfoldIsland("island_spring"), nullptr);
    RunFor(3.0);
    EXPECT_FALSE(PlayedSince(0, "fold")) << HistoryText();
}

// The fold clips of the habitats' stages and of the map areas' boxes name their sound: a bought
// habitat unfolds with it over its island's own, and a box drops and opens with it.
TEST_F(SoundsInTheWorld, HabitatsAndBoxesUnfoldWithTheSoundTheirClipsName) {
    StartGame();
    ASSERT_TRUE(RunUntil(Playable));
    RunFor(2.0);

    size_t from = device->history().size();
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_meadow"));
    RunFor(3.0);
    EXPECT_EQ(CountSince(from, "fold"), 2u) << "the island's fold and its habitat's: " << HistoryText();

    plyfold::PlyfoldBox* box = plyfold::PlyfoldBoxManager::Instance()->GetBox("box_riverside");
    ASSERT_NE(box, nullptr);
    from = device->history().size();
    box->PlayBoxAnim(plyfold::PlyfoldBox::BoxAnimType::Drop, 0.0f).Forget();
    RunFor(4.0);
    EXPECT_EQ(CountSince(from, "fold"), 2u) << "the box's drop and its opening: " << HistoryText();
}
