#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSourceSettings.h"
#include "engine/audio/SoundData.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

// Plays a clip from its scene object through the sound backend (decoded on its first play), routed to a mixer group. A 3D
// source (spatial blend above 0) is attenuated and panned by its place relative to the active
// listener. Disabling or destroying the source stops it. The gain follows the mixer's exposed
// volumes and the source's position once per frame.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what plays.
    void set_clip(std::shared_ptr<AudioClip> clip);

    const AudioSourceSettings& settings() const { return settings_; }
    // Takes over everything but the clip (copying a template source).
    void ApplySettings(const AudioSourceSettings& settings);

    float volume() const { return settings_.volume; }
    void set_volume(float volume);
    float pitch() const { return settings_.pitch; }
    void set_pitch(float pitch);
    bool loop() const { return settings_.loop; }
    void set_loop(bool loop);
    bool mute() const { return settings_.mute; }
    void set_mute(bool mute);
    float spatialBlend() const { return settings_.spatialBlend; }
    void set_spatialBlend(float blend);
    float minDistance() const { return settings_.minDistance; }
    float maxDistance() const { return settings_.maxDistance; }
    int priority() const { return settings_.priority; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return settings_.outputAudioMixerGroup; }
    void set_outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // From the start of the clip; a source that is disabled or has no clip plays nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Sounding now (a paused source is not playing).
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    double time() const;

    // The gain and pan the backend plays this source with now.
    VoiceParams CurrentVoiceParams() const;

protected:
    void LateUpdate() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    // The backend of the voice while the voice belongs to it; nullptr otherwise.
    AudioBackend* VoiceBackend() const;
    void Push();
    void StopVoice();

    std::shared_ptr<AudioClip> clip_;
    AudioSourceSettings settings_;
    int voice_ = 0;
    uint64_t generation_ = 0;
    VoiceParams pushed_;
};

}  // namespace engine
