#pragma once

#include "engine/audio/AudioBackend.h"

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The desktop's sound device through SDL_mixer: every voice, music and effects alike, plays on a
// mixer channel (the game runs two music voices at once, which the mixer's single music stream
// cannot). Channels are added when all are busy. The mixer has no resampling per channel, so
// voices play at pitch 1.
class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output device; nullptr with `error` set when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* Name() const override { return "sdl_mixer"; }
    int Play(SoundDataPtr sound, const VoiceParams& params) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetParams(int voice, const VoiceParams& params) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;
    double Position(int voice) const override;

private:
    using Clock = std::chrono::steady_clock;
    struct Chunk {
        std::weak_ptr<const SoundData> sound;
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> converted;  // empty when the sound is already in the device format
    };
    struct Channel {
        int voice = 0;
        SoundDataPtr sound;  // kept alive while its chunk plays
        bool loop = false;
        bool paused = false;
        Clock::time_point started;
        Clock::duration pausedFor{};
        Clock::time_point pausedAt;
    };

    SdlAudioBackend(int frequency, uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const SoundDataPtr& sound);
    // The channel of a voice that still owns it; -1 otherwise.
    int ChannelOf(int voice) const;
    int FreeChannel();
    static void Apply(int channel, const VoiceParams& params);

    int frequency_;
    uint16_t format_;
    int deviceChannels_;
    std::unordered_map<const SoundData*, Chunk> chunks_;
    std::vector<Channel> channels_;
    std::unordered_map<int, int> voiceChannel_;
    int nextVoice_ = 1;
};

}  // namespace engine
