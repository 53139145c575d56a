#pragma once

#include "support/EngineFixture.h"

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundData.h"

#include <string>
#include <vector>

namespace audio_test {

// A headless engine with a fresh null sound backend, the volumes in a settings object of the
// test's own, and the sound manager made and started.
class AudioTest : public testing_support::EngineTest {
public:
    static plyfold::AudioClipPtr Clip(const std::string& name, double seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * engine::SoundData::kSampleRate), 0.1f);
        return engine::AudioClip::FromWav(name, engine::SoundData::FromMono(name, samples)->EncodeWav());
    }

protected:
    void SetUp() override {
        EngineTest::SetUp();
        null_ = &engine::AudioDevice::UseNullBackend();
        plyfold::AudioManager::SetSettingsSource([this] { return &settings; });
        manager = plyfold::AudioManager::Instance();
        Frame();
    }
    void TearDown() override {
        EngineTest::TearDown();
        plyfold::AudioManager::SetSettingsSource(nullptr);
    }

    std::vector<std::string> Sounding() const { return null_->SoundingNames(); }
    float Param(const std::string& name) const {
        float db = 999;
        manager->audioMixer->GetFloat(name, db);
        return db;
    }

    plyfold::CommonSettingDataCollection settings;
    plyfold::AudioManager* manager = nullptr;
    engine::NullAudioBackend* null_ = nullptr;
};

}  // namespace audio_test
