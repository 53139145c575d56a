/*
 * Drives the sound manager on a stepped engine with a null sound backend, and checks what sounds,
 * what the mixer holds and how many plays each key has. The fixture gives each of its tests a new
 * backend, a started manager and a settings object the test may change. A typical test plays
 * clips, moves time on with StepFor and reads the result back through Sounding(), Param() or
 * PlayingCount(). Clip lengths and step lengths are chosen together, so changing one can move a
 * clip's end to the other side of a check. The lifetime test at the end builds its own engine,
 * since it needs a manager that was placed in a scene.
 */
#include "app/audio/AudioTestFixture.h"

#include "app/SceneLoadingManager.h"
#include "app/audio/FadeMixerGroup.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <cmath>

using namespace plyfold;
using audio_test::AudioTest;
using UISound = AudioManager::GeneralUISoundsEnum;

// The conversion is 20 times the base-10 logarithm of the volume: 0.5 gives 20 x -0.30103 =
// -6.0206. Zero and negative volumes have no logarithm and get -80 instead. That value is not a
// clamp, as 0.00005 gives 20 x -4.30103 = -86.0206.
TEST(AudioManagerVolume, PercentagesAndDecibels) {
    const std::pair<float, float> cases[] = {
        {1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f},
        {0.00005f, -86.0206f},  // below the floor but above 0: converted as it is
    };
    for (auto [volume, db] : cases) EXPECT_NEAR(AudioManager::VolumePercentageTodB(volume), db, 1e-3) << volume;
    EXPECT_NEAR(AudioManager::dBToVolumePercentage(-6.0206f), 0.5f, 1e-4);
    EXPECT_NEAR(AudioManager::dBToVolumePercentage(0.0f), 1.0f, 1e-6);
}

TEST_F(AudioTest, StartWritesTheSavedVolumesToTheMixer) {
    // The untouched settings hold full volume, which is 0 dB.
    EXPECT_FLOAT_EQ(Param("BGMVolume"), 0.0f);
    settings.bgmVolume = 0.5f;
    settings.sfxVolume = 0.1f;
    // The fixture's manager has already started with the old settings, so it has to go before new
    // ones can be seen at a start. It is destroyed immediately, so that the Instance() call below
    // makes a new manager instead of finding this one.
    engine::World::Current().DestroyImmediate(manager->gameObject());
    manager = AudioManager::Instance();
    // The volumes are written when the new manager starts, and that takes a frame.
    Frame();
    EXPECT_NEAR(Param("BGMVolume"), -6.0206f, 1e-3);
    EXPECT_NEAR(Param("SFXVolume"), -20.0f, 1e-3);
}

// The two volumes treat zero differently. Music is paused and keeps its place on its object, so
// raising the volume brings it back without another PlayBGM. Effects are stopped for good and
// their counts dropped, otherwise a key would stay counted with nothing sounding. Both clips loop
// and no time is stepped, so neither can end by itself.
TEST_F(AudioTest, MusicVolumeZeroPausesAndBackResumesEffectsVolumeZeroStopsAndClearsCounts) {
    manager->PlayBGM(Clip("theme", 10), true, 1.0f, nullptr);
    manager->PlaySFX(Clip("drip", 5), true, 1.0f, nullptr, "drip");
    EXPECT_EQ(manager->PlayingCount("drip"), 1);

    manager->SetBGMVolume(0);
    EXPECT_FLOAT_EQ(Param("BGMVolume"), -80.0f);
    EXPECT_FLOAT_EQ(settings.bgmVolume, 0.0f);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"drip"});
    manager->SetBGMVolume(1);
    EXPECT_FLOAT_EQ(Param("BGMVolume"), 0.0f);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"theme", "drip"}));

    manager->SetSFXVolume(0);
    EXPECT_FLOAT_EQ(settings.sfxVolume, 0.0f);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"theme"});
    EXPECT_EQ(manager->PlayingCount("drip"), 0);
    EXPECT_FALSE(manager->IsSfxPlaying("drip"));
}

// There are two music objects. Clips a and b take 0 and 1, so c has to replace a on 0. As c lasts
// 0.5 s and is not looped, the 0.6 s step ends it and frees object 0, while b with its 10 s goes
// on.
TEST_F(AudioTest, MusicTakesAFreeObjectAndAThirdReplacesTheFirstOneShotsEndWithTheirClip) {
    auto a = Clip("a", 10), b = Clip("b", 10), c = Clip("c", 0.5);
    // A null clip is answered with -1 and takes no object, which is why the next play still gets
    // index 0.
    EXPECT_EQ(manager->PlayBGM(nullptr, true, 1, nullptr), -1);
    EXPECT_EQ(manager->PlayBGM(a, true, 1, nullptr), 0);
    EXPECT_EQ(manager->PlayBGM(b, true, 1, nullptr), 1);
    EXPECT_EQ(manager->PlayBGM(c, false, 1, nullptr), 0);  // both busy: object 0's music is replaced
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(manager->bgmAudioObjects.size(), 2u);
    EXPECT_EQ(manager->GetBGMAudioObject(0)->GetSource()->outputAudioMixerGroup(), manager->DefaultPlayBGMMixerGroup());
    EXPECT_EQ(manager->GetBGMAudioObject(2), nullptr);

    engine().StepFor(0.6);
    EXPECT_FALSE(manager->GetBGMAudioObject(0)->inUse);
    EXPECT_EQ(manager->GetBGMAudioObject(0)->GetSource()->gameObject()->name(), "");
    EXPECT_EQ(manager->PlayingCount("c"), 0);  // music is never counted

    // Stopping by clip finds the object that plays it, here object 1.
    manager->StopBGM(b);
    EXPECT_TRUE(Sounding().empty());
    manager->StopBGM(7);  // out of range: nothing
}

// Clip a is on object 0 and b on object 1, so the clip and index forms can be mixed on the same
// plays. The last two calls use indexes outside the list, which must be ignored rather than used
// to reach an object.
TEST_F(AudioTest, PauseAndResumeMusicByIndexByClipAndAll) {
    auto a = Clip("a", 10), b = Clip("b", 10);
    manager->PlayBGM(a, true, 1, nullptr);
    manager->PlayBGM(b, true, 1, nullptr);
    manager->PauseBGM(a);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"b"});
    manager->ResumeBGM(a);
    manager->PauseBGM(1);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"a"});
    manager->ResumeBGM(1);
    manager->PauseAllBGM();
    EXPECT_TRUE(Sounding().empty());
    manager->ResumeAllBGM();
    EXPECT_EQ(Sounding().size(), 2u);
    manager->PauseBGM(-1);
    manager->ResumeBGM(5);
}

// The effects list starts with 10 objects and gains one whenever all are busy, up to 20. The clips
// loop, so no object comes free during the test and each play needs another one: indexes 0 to 9,
// then 10, then 11 to 19.
TEST_F(AudioTest, EffectsGrowToTwentyObjectsThenTheFirstIsCut) {
    auto loop = Clip("hum", 4);
    for (int i = 0; i < 10; ++i) manager->PlaySFX(loop, true, 1, nullptr, "");
    EXPECT_EQ(manager->sfxAudioObjects.size(), 10u);
    int eleventh = manager->PlaySFX(Clip("eleventh", 4), true, 1, nullptr, "");
    EXPECT_EQ(eleventh, 10);
    EXPECT_EQ(manager->sfxAudioObjects.size(), 11u);
    // An object's playId is its index in the list, the same number PlaySFX returns, so a caller
    // can use it to stop the play later.
    EXPECT_EQ(manager->sfxAudioObjects[10]->playId, 10);
    for (int i = 11; i < 20; ++i) manager->PlaySFX(loop, true, 1, nullptr, "");
    EXPECT_EQ(manager->sfxAudioObjects.size(), 20u);
    // With all 20 busy the list may not grow, so object 0 loses its sound to the new clip. The
    // total stays at 20 sounding: one hum less, one cut more.
    EXPECT_EQ(manager->PlaySFX(Clip("cut", 4), true, 1, nullptr, ""), 0);
    EXPECT_EQ(manager->sfxAudioObjects.size(), 20u);
    EXPECT_EQ(manager->sfxAudioObjects[0]->ClipName(), "cut");
    EXPECT_EQ(Sounding().size(), 20u);
}

// The manager's children are the 2 music objects followed by the 10 effect objects, each numbered
// from 0 in three digits. The names are read before anything plays, because playing changes them.
TEST_F(AudioTest, FreshEffectObjectsAreNamedAfterTheirIndex) {
    engine::GameObject* container = manager->gameObject();
    std::vector<std::string> names;
    for (engine::Transform* child : container->transform().children()) names.push_back(child->gameObject()->name());
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[0], "BGM_AudioObject000");
    EXPECT_EQ(names[1], "BGM_AudioObject001");
    EXPECT_EQ(names[2], "SFX_AudioObject000");
    EXPECT_EQ(names[11], "SFX_AudioObject009");
    auto x = Clip("x", 1);
    for (int i = 0; i < 10; ++i) manager->PlaySFX(x, true, 1, nullptr, "");
    manager->sfxAudioObjects[3]->inUse = true;
    EXPECT_EQ(manager->sfxAudioObjects.size(), 10u);
    // All ten objects are busy here, so a play that looked for an object would add an eleventh.
    // The unchanged size shows that a null clip is turned away before that.
    manager->PlaySFX(nullptr, false, 1, nullptr, "");  // no clip: nothing taken
    EXPECT_EQ(manager->sfxAudioObjects.size(), 10u);
}

// Counts are kept by key, not by clip or object, so two plays under one key give 2. Each one-shot
// releases its own count when its 0.5 s are over.
TEST_F(AudioTest, OneShotCountsLastAsLongAsTheirClip) {
    auto pop = Clip("pop", 0.5);
    int index = manager->PlaySFX(pop, false, 1, nullptr, "pop");
    manager->PlaySFX(pop, false, 1, nullptr, "pop");
    EXPECT_EQ(manager->PlayingCount("pop"), 2);
    EXPECT_FALSE(manager->sfxAudioObjects[static_cast<size_t>(index)]->is3D());
    engine().StepFor(0.6);
    EXPECT_EQ(manager->PlayingCount("pop"), 0);
    EXPECT_FALSE(manager->sfxAudioObjects[static_cast<size_t>(index)]->inUse);
    // Releasing a key that has no count stays at 0 and does not go negative.
    EXPECT_EQ(manager->ReleasePlayingCount("pop"), 0);
    // Retain and release both return the count after the change: 1, 2, then back to 1.
    EXPECT_EQ(manager->RetainPlayingCount("k"), 1);
    EXPECT_EQ(manager->RetainPlayingCount("k"), 2);
    EXPECT_EQ(manager->ReleasePlayingCount("k"), 1);
}

// Both plays use the same source, so the second, at 0.3 s, cuts the first. The first would have
// ended at 0.5 s and the second ends at 0.8 s. The checks at 0.6 s and 0.9 s lie on either side of
// that second end: a timer left over from the first play would already give 0 at 0.6 s.
TEST_F(AudioTest, AOneShotRepeatedOnOneSourceCountsOnceWhileTheSecondPlays) {
    auto owner = engine::GameObject::Create("frog");
    auto source = manager->AddIndiAudioObject(owner);
    auto croak = Clip("croak", 0.5);
    manager->PlaySFX3D("croak", croak, source.get(), false, 1, nullptr);
    engine().StepFor(0.3);
    // A play on a source handed in by the caller returns -1, as that source has no index in the
    // shared effects list.
    EXPECT_EQ(manager->PlaySFX3D("croak", croak, source.get(), false, 1, nullptr), -1);
    EXPECT_TRUE(source->is3D());
    EXPECT_EQ(manager->PlayingCount("croak"), 1);
    engine().StepFor(0.3);
    EXPECT_EQ(manager->PlayingCount("croak"), 1);  // the first play's end went with its timer
    engine().StepFor(0.3);
    EXPECT_EQ(manager->PlayingCount("croak"), 0);
    EXPECT_FALSE(source->inUse);
}

// A play's count ends once, with that play: a later sound on the same object, or a stop, takes
// over the end of the earlier one-shot's count without touching any other play's.
TEST_F(AudioTest, AOneShotCutShortReleasesItsOwnCountOnce) {
    auto owner = engine::GameObject::Create("frog");
    auto source = manager->AddIndiAudioObject(owner);
    manager->PlaySFX3D("croak", Clip("croak", 0.5), source.get(), false, 1, nullptr);
    engine().StepFor(0.2);
    manager->PlaySFX3D("hop", Clip("hop", 0.5), source.get(), false, 1, nullptr);
    EXPECT_EQ(manager->PlayingCount("croak"), 0) << "the cut croak is no longer counted";
    EXPECT_EQ(manager->PlayingCount("hop"), 1);
    engine().StepFor(0.6);
    EXPECT_EQ(manager->PlayingCount("hop"), 0);

    // Two plays share the key "pop", one of 0.5 s and one of 2 s, so a release made for the wrong
    // play shows up in the count. Stopping the short one must take the count from 2 to 1 and
    // cancel its timer as well.
    int shortPop = manager->PlaySFX(Clip("pop", 0.5), false, 1, nullptr, "pop");
    manager->PlaySFX(Clip("longpop", 2), false, 1, nullptr, "pop");
    manager->StopSFX(shortPop, "pop");
    EXPECT_EQ(manager->PlayingCount("pop"), 1);
    // The short pop would have ended at 0.5 s. If its timer still ran, it would release the key a
    // second time and leave the long pop uncounted.
    engine().StepFor(0.6);
    EXPECT_EQ(manager->PlayingCount("pop"), 1) << "the stopped pop's timer took the long pop's count";
    int reused = manager->PlaySFX(Clip("click", 0.5), false, 1, nullptr, "click");
    EXPECT_EQ(reused, shortPop) << "the stopped object is taken again";
    EXPECT_EQ(manager->PlayingCount("pop"), 1);
    // This brings the time since the long pop began to 2.1 s, past its 2 s, and the click's 0.5 s
    // are over too.
    engine().StepFor(1.5);
    EXPECT_EQ(manager->PlayingCount("pop"), 0);
    EXPECT_EQ(manager->PlayingCount("click"), 0);

    // A stop that names another key leaves the object's own end timer to release its count.
    int tick = manager->PlaySFX(Clip("tick", 0.5), false, 1, nullptr, "tick");
    manager->StopSFX(tick, "tock");
    EXPECT_EQ(manager->PlayingCount("tick"), 1);
    engine().StepFor(0.6);
    EXPECT_EQ(manager->PlayingCount("tick"), 0);
}

// A caller may hold an index after its object has gone to another sound. Passing the clip along
// lets the manager compare it with what the object now plays and ignore the outdated stop.
TEST_F(AudioTest, StopsOfAnObjectTakenForAnotherSoundDoNothing) {
    auto first = Clip("first", 5), second = Clip("second", 5);
    int index = manager->PlaySFX(first, true, 1, nullptr, "first");
    manager->StopSFX(index, "first");
    manager->PlaySFX(second, true, 1, nullptr, "second");  // takes the same object again
    manager->StopSFX(index, first, "first");
    EXPECT_EQ(Sounding(), std::vector<std::string>{"second"});
    manager->StopSFX(index, second, "");
    EXPECT_TRUE(Sounding().empty());
    EXPECT_EQ(manager->PlayingCount("second"), 0);  // released by the clip's name
    // Indexes outside the list are ignored, with or without a clip.
    manager->StopSFX(99, "x");
    manager->StopSFX(-1, second, "x");
}

// Pausing and resuming all effects covers just the shared list, so the hum on the frog's own
// source plays on. Stopping all effects reaches both kinds and also takes the clip off the source.
TEST_F(AudioTest, PauseAndResumeAllEffectsLeavePerObjectSourcesAlone) {
    auto owner = engine::GameObject::Create("frog");
    auto source = manager->AddIndiAudioObject(owner);
    manager->PlaySFX3D("hum", Clip("hum", 5), source.get(), true, 1, nullptr);
    manager->PlaySFX(Clip("rain", 5), true, 1, nullptr, "rain");
    manager->PauseAllSFX();
    EXPECT_EQ(Sounding(), std::vector<std::string>{"hum"});
    manager->ResumeAllSFX();
    EXPECT_EQ(Sounding().size(), 2u);
    manager->StopAllSFX();
    EXPECT_TRUE(Sounding().empty());
    EXPECT_EQ(source->ClipName(), "");
}

TEST_F(AudioTest, ThreeDEffectAtAPositionAndPreloadedSounds) {
    // A play at a position takes an object from the shared list and returns it as a pointer, not
    // as an index. It carries the position and volume it was given.
    AudioObject* o = manager->PlaySFX3D(Clip("splash", 1), glm::vec3(4, 0, 2), false, "splash", 0.5f, nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->is3D());
    EXPECT_EQ(o->thisT()->position(), glm::vec3(4, 0, 2));
    EXPECT_FLOAT_EQ(o->Volume(), 0.5f);
    // A key that is not loaded gives -1, both before the preload and again after the unload.
    EXPECT_EQ(manager->PlayPreloadedSound("bell", {}), -1);
    manager->PreLoadAudioClip("bell", Clip("bell", 1));
    int id = manager->PlayPreloadedSound("bell", {1, 1, 1});
    EXPECT_EQ(manager->sfxAudioObjects[static_cast<size_t>(id)]->ClipName(), "bell");
    manager->UnloadAudioClip("bell");
    EXPECT_EQ(manager->PlayPreloadedSound("bell", {}), -1);
}

TEST_F(AudioTest, GeneralUISoundsAreGeneratedAndPlayedUncounted) {
    ASSERT_EQ(manager->GeneralUISounds.size(), 9u);
    for (auto& clip : manager->GeneralUISounds) {
        ASSERT_NE(clip, nullptr);
        // The clips are made in code, so their length is checked to lie between 10 ms and 1 s:
        // neither empty nor too long for a button.
        EXPECT_GT(clip->length(), 0.01);
        EXPECT_LT(clip->length(), 1.0);
    }
    EXPECT_EQ(manager->PlayUISound(UISound::None), -1);
    // Nine clips have indexes 0 to 8, so 9 is the first value past the end and must be refused
    // before the list is read.
    EXPECT_EQ(manager->PlayUISound(static_cast<UISound>(9)), -1);
    int id = manager->PlayUISound(UISound::Rewarded);
    EXPECT_GE(id, 0);
    EXPECT_EQ(Sounding(), std::vector<std::string>{manager->GeneralUISounds[7]->name()});
    // Interface sounds leave no entry in the counts, so they cannot use up a key's limit on plays.
    EXPECT_TRUE(manager->playingClipNames.empty());
}

// The second start, at 1.0 s, is ignored because the key's timer is still running. The cooldown
// therefore ends at 2.0 s and is over at the 2.1 s check. A restarted timer would have run until
// 3.0 s.
TEST_F(AudioTest, CooldownKeepsItsFirstTimerUntilItCompletes) {
    manager->StartCoolDownTimer("coin", 2.0f);
    engine().StepFor(1.0);
    manager->StartCoolDownTimer("coin", 2.0f);
    EXPECT_FALSE(manager->IsCoolDownEnded("coin"));
    engine().StepFor(1.1);
    EXPECT_TRUE(manager->IsCoolDownEnded("coin"));
    manager->StartCoolDownTimer("gem", 5.0f);
    // Removing a timer counts as its end: "gem" is free at once, though none of its 5 s have
    // passed.
    manager->RemoveCoolDownTimer("gem");
    EXPECT_TRUE(manager->IsCoolDownEnded("gem"));
}

// With the time scale at 0, a step of 3 s does not move the 1 s timer. The scale has to be back at
// 1 before the next step, or the timer would stay where it is.
TEST_F(AudioTest, CooldownsRunOnGameTime) {
    manager->StartCoolDownTimer("coin", 1.0f);
    engine::Time::set_timeScale(0.0);
    engine().StepFor(3.0);
    EXPECT_FALSE(manager->IsCoolDownEnded("coin"));
    engine::Time::set_timeScale(1.0);
    engine().StepFor(1.1);
    EXPECT_TRUE(manager->IsCoolDownEnded("coin"));
}

// One fade runs at a time. Starting another ends the current one on the spot and runs its handler
// inside that call, so outFinished is 1 without a further step. Code that waits for a fade's end
// is thus told once, whether the fade completed or was replaced.
TEST_F(AudioTest, AFadeInterruptedRunsItsHandlerAtOnceAndTheNextStartsFromItsFixedValue) {
    int outFinished = 0, inFinished = 0;
    manager->FadeOutOverridedBGM("OverridedBGMVol", 5.0f, [&] { ++outFinished; });
    engine().StepFor(1.0);
    EXPECT_LT(Param("OverridedBGMVol"), 0.0f);
    // The fade moves the volume, not the decibels. One second into five the volume is about 0.8,
    // or -1.9 dB, which lies within these bounds. An even slide to -80 dB would already be at -16.
    EXPECT_GT(Param("OverridedBGMVol"), -6.0f);
    manager->FadeInOverridedBGM("OverridedBGMVol", 2.0f, [&] { ++inFinished; });
    EXPECT_EQ(outFinished, 1);
    EXPECT_LT(Param("OverridedBGMVol"), -30.0f);  // from silence, not from where the fade out was
    engine().StepFor(2.1);
    EXPECT_EQ(inFinished, 1);
    EXPECT_NEAR(Param("OverridedBGMVol"), 0.0f, 1e-4);
    EXPECT_FALSE(manager->fading);
    // A fade may have no handler. The earlier handlers have had their one call and must not run
    // again.
    manager->FadeOutOverridedBGM("OverridedBGMVol", 1.0f, nullptr);
    EXPECT_EQ(inFinished, 1);
    EXPECT_EQ(outFinished, 1);
}

// Unlike cooldowns, fades go on while game time stands still, so a 1 s fade completes at time
// scale 0.
TEST_F(AudioTest, FadesRunInRealTimeAndAnEmptyFadeStaysAtItsStart) {
    engine::Time::set_timeScale(0.0);
    int finished = 0;
    manager->FadeOutOverridedBGM("OverridedBGMVol", 1.0f, [&] { ++finished; });
    engine().StepFor(1.1);
    engine::Time::set_timeScale(1.0);
    EXPECT_EQ(finished, 1);
    // A volume of 0.0001 is 20 x -4 = -80 dB, the lowest point a fade reaches.
    EXPECT_NEAR(Param("OverridedBGMVol"), -80.0f, 0.01);  // the target is never below 0.0001
    // A fade in of zero length runs its handler within the call, but leaves the volume at the
    // silent start instead of jumping to 0 dB.
    manager->FadeInOverridedBGM("OverridedBGMVol", 0.0f, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(Param("OverridedBGMVol"), -80.0f, 0.01);
}

// The given second is the length of each half. At 0.5 s the volume is halfway down from 0.8, so
// 0.4 with the old clip still on. At 1.05 s the clip has been switched, and at 2.15 s the fade up
// has reached 0.8.
TEST_F(AudioTest, ChangingMusicFadesDownSwitchesAndFadesUp) {
    settings.bgmVolume = 0.8f;
    manager->PlayBGM(Clip("day", 4), true, 0.8f, nullptr);
    auto object = manager->bgmAudioObjects[0];
    manager->StartRoutine(manager->ChangingBGM(object, Clip("night", 4), 1.0f, true));
    engine().StepFor(0.5);
    EXPECT_NEAR(object->Volume(), 0.4f, 0.05f);
    EXPECT_EQ(object->ClipName(), "day");
    engine().StepFor(0.55);
    EXPECT_EQ(object->ClipName(), "night");
    engine().StepFor(1.1);
    EXPECT_NEAR(object->Volume(), 0.8f, 1e-4);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"night"});
}

TEST_F(AudioTest, ASceneSwitchStopsEveryEffectAndAllMusicButGlobal) {
    auto owner = engine::GameObject::Create("frog");
    manager->PlaySFX3D("hum", Clip("hum", 5), manager->AddIndiAudioObject(owner).get(), true, 1, nullptr);
    manager->PlaySFX(Clip("rain", 5), true, 1, nullptr, "rain");
    manager->PlayBGM(Clip("theme", 5), true, 1, nullptr);
    manager->PlayBGM(Clip("anthem", 5), true, 1, nullptr);
    manager->bgmAudioObjects[1]->isGlobal = true;
    auto* scenes = SceneLoadingManager::Instance();
    // The event is raised by hand, so no scene is really loaded and the frog still exists. The
    // silence therefore comes from the manager's handler and not from destroyed objects.
    scenes->PreviosuSceneUnloaded.Raise(scenes, SceneLoadingManager::SceneLoadingEventArgs{"MainScene"});
    EXPECT_EQ(Sounding(), std::vector<std::string>{"anthem"});
    EXPECT_TRUE(manager->playingClipNames.empty());
    EXPECT_EQ(manager->bgmAudioObjects[0]->Clip(), nullptr);
    // Stopping all music takes the global one too. The isGlobal mark protects it from a scene
    // switch only.
    manager->StopAllBGM();
    EXPECT_TRUE(Sounding().empty());
    EXPECT_EQ(manager->bgmAudioObjects[1]->Clip(), nullptr);
}

// An owner has at most one source of its own, so adding a second removes the first. The Refs turn
// false once their object is destroyed, and a frame is run before each check to let a deferred
// destruction happen.
TEST_F(AudioTest, PerObjectSourceFollowsItsOwnerAndIsReplacedOrRemoved) {
    auto* owner = engine::GameObject::Create("frog");
    owner->transform().set_position({3, 0, 0});
    auto first = manager->AddIndiAudioObject(owner);
    engine::Ref<engine::GameObject> firstObject(first->GetSource()->gameObject());
    EXPECT_EQ(firstObject->name(), "AudioSource");
    EXPECT_EQ(firstObject->transform().parent(), &owner->transform());
    EXPECT_EQ(firstObject->transform().position(), glm::vec3(3, 0, 0));
    // The playId is -1 because this source is outside the shared list.
    EXPECT_EQ(first->playId, -1);
    auto second = manager->AddIndiAudioObject(owner);
    Frame();
    EXPECT_FALSE(firstObject);
    engine::Ref<engine::GameObject> secondObject(second->GetSource()->gameObject());
    manager->RemoveIndiAudioObject(owner);
    Frame();
    EXPECT_FALSE(secondObject);
    EXPECT_TRUE(manager->indiSfxAudioObjects.empty());
}

TEST_F(AudioTest, ACallbackIsToldOfPlaysAndStopsAndAFailingOneIsLogged) {
    std::vector<bool> told;
    auto& o = *manager->sfxAudioObjects[0];
    o.callback = [&](AudioObject*, bool playing) { told.push_back(playing); };
    manager->PlaySFX(Clip("a", 5), true, 1, nullptr, "");
    // This frees object 0, so the next play takes it again and meets the callback that throws.
    manager->StopSFX(0, "");
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    o.callback = [](AudioObject*, bool) { throw engine::Exception("bad callback"); };
    manager->PlaySFX(Clip("a", 5), true, 1, nullptr, "");
    // The exception is caught and logged once, and the sound plays regardless.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Sounding().size(), 1u);
}

namespace {

void BuildFirstScene(engine::Scene&) { engine::GameObject::Create("Audio")->AddComponent<AudioManager>(); }

}  // namespace

// The fixture is not used because it makes a manager through Instance() before the test starts.
// Here the component sits on a scene's own object, which a Single load would normally destroy
// together with its scene.
TEST(AudioManagerLifetime, PlacedInTheFirstSceneItOutlivesTheSwitchAway) {
    engine::Engine engineInstance;
    engine::AudioDevice::UseNullBackend();
    // Scene names of its own: the registry is the process's, and the game's scene names must keep
    // their scene files for the start-up tests that run after this one.
    engine::SceneManager::RegisterScene("AudioFirstScene", BuildFirstScene);
    engine::SceneManager::RegisterScene("AudioNextScene", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("AudioFirstScene", engine::LoadSceneMode::Single);
    engineInstance.Step();
    // The Ref turns false if the manager is destroyed, which a plain pointer could not show after
    // the switch.
    engine::Ref<AudioManager> manager(AudioManager::Instance());
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->gameObject()->name(), "Audio");
    engine::SceneManager::LoadScene("AudioNextScene", engine::LoadSceneMode::Single);
    engineInstance.Step();
    ASSERT_TRUE(manager);
    EXPECT_EQ(AudioManager::Instance(), manager.get());
    EXPECT_EQ(manager->bgmAudioObjects[0]->GetSource() != nullptr, true);
    // The manager has to be usable as well as alive: a play that finds no object would give -1.
    EXPECT_GE(manager->PlayBGM(audio_test::AudioTest::Clip("theme", 2), true, 1, nullptr), 0);
}
