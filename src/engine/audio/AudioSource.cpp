/*
 * Plays a clip as one voice of the current sound backend and keeps that voice in step with the
 * source's settings, its mixer group and its place relative to the listener. Play records the
 * voice id and the backend generation; every later call first checks that both still hold, and
 * otherwise does nothing or reports silence. Setters and LateUpdate recompute the voice's
 * parameters and send them only when they differ from the last ones sent.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() { StopVoice(); }

AudioBackend* AudioSource::VoiceBackend() const {
    // Ids belong to the backend that issued them. After a replacement the old number could name
    // another source's voice, so it is ignored.
    if (voice_ == 0 || generation_ != AudioDevice::generation()) return nullptr;
    return AudioDevice::CurrentOrNull();
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again lets it play on; a different one stops the voice and waits for
    // Play.
    if (clip == clip_) return;
    StopVoice();
    clip_ = std::move(clip);
}

void AudioSource::ApplySettings(const AudioSourceSettings& settings) {
    settings_ = settings;
    Push();
}

void AudioSource::set_volume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    Push();
}

void AudioSource::set_pitch(float pitch) {
    settings_.pitch = pitch;
    Push();
}

void AudioSource::set_loop(bool loop) {
    settings_.loop = loop;
    Push();
}

void AudioSource::set_mute(bool mute) {
    settings_.mute = mute;
    Push();
}

void AudioSource::set_spatialBlend(float blend) {
    settings_.spatialBlend = std::clamp(blend, 0.0f, 1.0f);
    Push();
}

void AudioSource::set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    settings_.outputAudioMixerGroup = std::move(group);
    Push();
}

VoiceParams AudioSource::CurrentVoiceParams() const {
    VoiceParams p;
    p.pitch = settings_.pitch;
    p.loop = settings_.loop;
    // Muting only zeroes the gain, so the voice keeps advancing and unmuting resumes mid-sound.
    float gain = settings_.mute ? 0.0f : settings_.volume;
    if (settings_.outputAudioMixerGroup) gain *= settings_.outputAudioMixerGroup->Gain();
    float blend = settings_.spatialBlend;
    AudioListener* listener = AudioListener::Active();
    if (blend > 0.0f && listener && gameObject()) {
        glm::vec3 offset = transform().position() - listener->transform().position();
        // Beyond maxDistance the sound gets no quieter. The inner max keeps the limit from falling
        // below minDistance.
        float distance = std::min(glm::length(offset), std::max(settings_.maxDistance, settings_.minDistance));
        // The small floor keeps a minDistance of 0 from making the rolloff 0 at every distance.
        float min = std::max(settings_.minDistance, 0.0001f);
        float rolloff = distance <= min ? 1.0f : min / distance;
        // Blends between no attenuation and the full rolloff. With minDistance 1 at distance 4 the
        // rolloff is 0.25, and a blend of 0.5 gives 1 - 0.75 * 0.5 = 0.625.
        gain *= 1.0f + (rolloff - 1.0f) * blend;
        // A source on top of the listener has no direction to normalise, so its pan stays centred.
        if (glm::length(offset) > 0.00001f) {
            float side = glm::dot(glm::normalize(offset), listener->transform().right());
            p.pan = std::clamp(side, -1.0f, 1.0f) * blend;
        }
    }
    p.gain = gain;
    return p;
}

void AudioSource::Push() {
    AudioBackend* backend = VoiceBackend();
    if (!backend) return;
    VoiceParams p = CurrentVoiceParams();
    if (p == pushed_) return;
    pushed_ = p;
    backend->SetParams(voice_, p);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("[Audio] Can not play a disabled audio source: " + name());
        return;
    }
    // Stopping comes before the sound lookup, so playing without a usable sound still ends the old
    // voice.
    StopVoice();
    SoundDataPtr sound = SoundData::Of(clip_);
    if (!sound) return;
    AudioBackend& backend = AudioDevice::Backend();
    pushed_ = CurrentVoiceParams();
    voice_ = backend.Play(std::move(sound), pushed_);
    // Read after Backend(), which may create the backend and raise the generation. If the voice
    // failed to start, its id is 0 and the source counts as silent.
    generation_ = AudioDevice::generation();
}

void AudioSource::StopVoice() {
    if (AudioBackend* backend = VoiceBackend()) backend->Stop(voice_);
    voice_ = 0;
}

void AudioSource::Stop() { StopVoice(); }

void AudioSource::Pause() {
    if (AudioBackend* backend = VoiceBackend()) backend->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (AudioBackend* backend = VoiceBackend()) backend->SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = VoiceBackend();
    return backend && backend->IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
    AudioBackend* backend = VoiceBackend();
    return backend && backend->IsPaused(voice_);
}

double AudioSource::time() const {
    AudioBackend* backend = VoiceBackend();
    return backend ? backend->Position(voice_) : 0.0;
}

// Moving objects, mixer volumes and a change of listener call no setter here, so the parameters
// are compared again on each update.
void AudioSource::LateUpdate() { Push(); }

void AudioSource::OnDisabled() { StopVoice(); }

void AudioSource::Teardown() { StopVoice(); }

}  // namespace engine
