/*
 * Plays clips through AudioSource components on a null audio backend and checks which voices
 * sound, for how long, and with what gain and pan. SetUp installs the backend, Tone makes the
 * clips, and the tests move the engine clock with Frame or StepFor before they look again. Results
 * are read from the source itself or from the voices and history the backend keeps.
 */
#include "support/EngineFixture.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <vector>

using namespace engine;

namespace {

// Encodes a constant signal to WAV and loads it back, so the clip takes the same FromWav path as
// encoded content. The sample count is cut to a whole number, so the length can fall short of the
// request by less than one sample.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * SoundData::kSampleRate), 0.25f);
    return AudioClip::FromWav(name, SoundData::FromMono(name, samples)->EncodeWav());
}

class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base SetUp runs first. The backend's address is kept because the tests read its
        // voices directly.
        null_ = &AudioDevice::UseNullBackend();
    }
    AudioSource* Source(const std::string& name = "source") {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    NullAudioBackend* null_ = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOnTheFrameClockAndALoopGoesOn) {
    AudioSource* shot = Source("shot");
    shot->set_clip(Tone("pop", 0.5));
    AudioSource* music = Source("music");
    music->set_clip(Tone("theme", 0.5));
    music->set_loop(true);
    Frame();
    shot->Play();
    music->Play();
    EXPECT_TRUE(shot->isPlaying());
    EXPECT_EQ(null_->SoundingNames(), (std::vector<std::string>{"pop", "theme"}));
    // 0.4 s is inside the 0.5 s clip; the next step brings the total to 0.6 s, past its end, where
    // only the looping source may go on.
    engine().StepFor(0.4);
    EXPECT_TRUE(shot->isPlaying());
    engine().StepFor(0.2);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(null_->SoundingNames(), std::vector<std::string>{"theme"});
    // History has one entry per Play, in call order, so the loop starting over adds no third one.
    ASSERT_EQ(null_->history().size(), 2u);
    EXPECT_FALSE(null_->history()[0].loop);
    EXPECT_TRUE(null_->history()[1].loop);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndDisablingOrANewClipStops) {
    AudioSource* s = Source();
    s->set_clip(Tone("a", 1.0));
    Frame();
    s->Play();
    engine().StepFor(0.3);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    double held = s->time();
    // The wait is longer than the whole 1 s clip: if time ran on during a pause, the position
    // would move or the voice would end.
    engine().StepFor(2.0);
    EXPECT_DOUBLE_EQ(s->time(), held);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());

    s->set_clip(Tone("b", 1.0));
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    s->set_enabled(false);
    EXPECT_TRUE(null_->Voices().empty());
    s->Play();  // refused: the source is disabled
    EXPECT_TRUE(null_->Voices().empty());
}

TEST_F(AudioSourceTest, GainFollowsTheMixerGroupsExposedVolumesOnTheNextFrame) {
    auto mixer = AudioMixer::Create("Main");
    auto music = mixer->AddGroup("BGM", nullptr, "BGMVolume");
    auto overriding = mixer->AddGroup("OverridedBGM", music, "OverridedBGMVol");
    EXPECT_FALSE(mixer->SetFloat("NotExposed", 0.0f));
    AudioSource* s = Source();
    s->set_clip(Tone("a", 5.0));
    s->set_volume(0.5f);
    s->set_outputAudioMixerGroup(overriding);
    Frame();
    s->Play();
    EXPECT_FLOAT_EQ(null_->Voices().at(0).params.gain, 0.5f);

    ASSERT_TRUE(mixer->SetFloat("BGMVolume", -20.0f));
    // Decibels become a factor of 10^(dB/20): -20 gives 0.1 and -6.0206 gives 0.5. The child group
    // multiplies with its parent and the source's own 0.5, so the expected gain is 0.025.
    ASSERT_TRUE(mixer->SetFloat("OverridedBGMVol", -6.0206f));
    EXPECT_FLOAT_EQ(null_->Voices().at(0).params.gain, 0.5f);  // not before the frame's late update
    Frame();
    EXPECT_NEAR(null_->Voices().at(0).params.gain, 0.5f * 0.1f * 0.5f, 1e-4);
    mixer->ClearFloat("BGMVolume");
    // Starts at a value other than the expected 0 dB, so the check proves that GetFloat wrote to
    // it.
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("BGMVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
}

TEST_F(AudioSourceTest, ThreeDSourcesFallOffWithDistanceAndPanToTheListenersSide) {
    GameObject::Create("ears")->AddComponent<AudioListener>();
    AudioSource* flat = Source("flat");
    AudioSource* spatial = Source("spatial");
    for (AudioSource* s : {flat, spatial}) {
        s->transform().set_position({10, 0, 0});
        s->set_clip(Tone("a", 5.0));
    }
    spatial->set_spatialBlend(1.0f);
    Frame();
    EXPECT_FLOAT_EQ(flat->CurrentVoiceParams().gain, 1.0f);
    EXPECT_FLOAT_EQ(flat->CurrentVoiceParams().pan, 0.0f);
    // Gain falls as one over the distance: 10 units to the right give 0.1 and full right pan. It
    // stays at 1 close to the listener and stops falling at 500 units, hence 1/500 at 5000. The
    // parameters follow the transform at once, with no frame between a move and its check.
    EXPECT_NEAR(spatial->CurrentVoiceParams().gain, 0.1f, 1e-5);
    EXPECT_NEAR(spatial->CurrentVoiceParams().pan, 1.0f, 1e-5);
    spatial->transform().set_position({0, 0, 0.5f});
    EXPECT_FLOAT_EQ(spatial->CurrentVoiceParams().gain, 1.0f);  // inside the minimum distance
    spatial->transform().set_position({-5000, 0, 0});
    EXPECT_NEAR(spatial->CurrentVoiceParams().gain, 1.0f / 500.0f, 1e-6);  // no further past the maximum
}

TEST_F(AudioSourceTest, ANewBackendLeavesNoVoiceBehind) {
    AudioSource* s = Source();
    s->set_clip(Tone("a", 5.0));
    Frame();
    s->Play();
    NullAudioBackend& fresh = AudioDevice::UseNullBackend();
    EXPECT_FALSE(s->isPlaying());
    // The source's voice belonged to the replaced backend, so a late Stop must be harmless and
    // leave nothing in the new one.
    s->Stop();
    EXPECT_TRUE(fresh.Voices().empty());
}
