/*
 * Runs a mixer fade as a routine that sets one interpolated volume per frame.
 */
#include "app/audio/FadeMixerGroup.h"

#include "app/audio/AudioManager.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace plyfold {

engine::Routine FadeMixerGroup::StartFade(std::shared_ptr<engine::AudioMixer> audioMixer, std::string exposedParam,
                                          float duration, float from, float targetVolume) {
    auto set = [&](float volume) {
        if (audioMixer) audioMixer->SetFloat(exposedParam, AudioManager::VolumePercentageTodB(volume));
    };
    set(from);
    float elapsed = 0;
    // The floor keeps the target above zero, which has no finite value in dB.
    float target = std::clamp(targetVolume, 0.0001f, 1.0f);
    while (elapsed < duration) {
        elapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
        set(from + (target - from) * std::min(elapsed / duration, 1.0f));
        co_yield nullptr;
    }
}

}  // namespace plyfold
