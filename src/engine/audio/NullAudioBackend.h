#pragma once

#include "engine/audio/AudioBackend.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The backend without a device: it opens nothing and makes no sound, but keeps the voices as a
// device would, so tests and headless runs can see what plays. Positions advance on the engine's
// unscaled frame time (the manual clock in tests); a one-shot ends once its length has passed.
class NullAudioBackend final : public AudioBackend {
public:
    struct VoiceInfo {
        int id = 0;
        std::string sound;
        double length = 0;
        VoiceParams params;
        bool paused = false;
        double position = 0;
    };
    struct PlayRecord {
        std::string sound;
        double length = 0;
        bool loop = false;
    };

    // The clock defaults to engine::Time::unscaledTime.
    explicit NullAudioBackend(std::function<double()> clock = {});

    const char* Name() const override { return "null"; }
    int Play(SoundDataPtr sound, const VoiceParams& params) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetParams(int voice, const VoiceParams& params) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;
    double Position(int voice) const override;

    // The voices that have not ended (paused ones included), in start order.
    std::vector<VoiceInfo> Voices() const;
    // Names of the sounds that are sounding now (not paused), in start order.
    std::vector<std::string> SoundingNames() const;
    // Every voice started since the last ClearHistory, in order.
    const std::vector<PlayRecord>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    struct Voice {
        SoundDataPtr sound;
        VoiceParams params;
        bool paused = false;
        double position = 0;
        double lastTime = 0;
    };
    // Brings the voice's position up to the clock; false when it has run out (and drops it).
    bool Advance(int id) const;

    std::function<double()> clock_;
    mutable std::map<int, Voice> voices_;
    std::vector<PlayRecord> history_;
    int nextId_ = 1;
};

}  // namespace engine
