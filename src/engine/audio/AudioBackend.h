#pragma once

#include "engine/audio/SoundData.h"

namespace engine {

// How a voice sounds: its gain after the mixer and the distance rolloff, its stereo pan from -1
// (left) to 1 (right), its playback rate and whether it repeats.
struct VoiceParams {
    float gain = 1.0f;
    float pan = 0.0f;
    float pitch = 1.0f;
    bool loop = false;

    friend bool operator==(const VoiceParams&, const VoiceParams&) = default;
};

// What plays sounds: the desktop's mixer device or the null backend of tests and headless runs.
// Audio sources talk to it through voice ids; a voice ends by itself when a one-shot runs out.
// Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend();

    virtual const char* Name() const = 0;
    // Starts a voice; 0 when the sound could not be started.
    virtual int Play(SoundDataPtr sound, const VoiceParams& params) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetParams(int voice, const VoiceParams& params) = 0;
    // Sounding now: started, not paused, not run out.
    virtual bool IsPlaying(int voice) const = 0;
    virtual bool IsPaused(int voice) const = 0;
    // Seconds into the sound.
    virtual double Position(int voice) const = 0;
};

}  // namespace engine
