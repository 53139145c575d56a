/*
 * Plays sounds on SDL_mixer channels and hands out voice numbers of its own, since channels are
 * reused. Play gets a chunk in the device's format, takes an idle channel, sets its gain and pan
 * and starts it. Later calls find the channel through ChannelOf, which gives -1 once the sound has
 * ended or the channel has passed to another voice. Positions come from a steady clock less the
 * time spent paused, not from the mixer.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Open allocates this many mixer channels and the constructor sizes channels_ to match. The two
// must agree, because FreeChannel takes its channel numbers from the indices of channels_.
constexpr int kInitialChannels = 32;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(SoundData::kSampleRate, AUDIO_S16SYS, SoundData::kChannels, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another rate or channel count than was asked for. The actual values
    // are read back so that ChunkFor can convert to them.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kInitialChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels), channels_(kInitialChannels) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback halts before the chunks are freed, and the chunks are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const SoundDataPtr& sound) {
    auto it = chunks_.find(sound.get());
    if (it != chunks_.end()) {
        if (!it->second.sound.expired()) return it->second.chunk;
        // Another sound now lives at the address of one that has gone: nothing plays the old chunk.
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Chunk c;
    c.sound = sound;
    const auto& samples = sound->samples();
    auto* raw = reinterpret_cast<const uint8_t*>(samples.data());
    size_t bytes = samples.size() * sizeof(int16_t);
    if (frequency_ != SoundData::kSampleRate || format_ != AUDIO_S16SYS || deviceChannels_ != SoundData::kChannels) {
        SDL_AudioCVT cvt{};
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, SoundData::kChannels, SoundData::kSampleRate, format_,
                              static_cast<Uint8>(deviceChannels_), frequency_) < 0)
            return nullptr;
        // SDL converts in place and needs room for the largest intermediate result: 1000 bytes
        // with a len_mult of 4 take a 4000-byte buffer. The final size is known only afterwards,
        // from len_cvt.
        c.converted.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(c.converted.data(), raw, bytes);
        cvt.buf = c.converted.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.converted.resize(static_cast<size_t>(cvt.len_cvt));
        raw = c.converted.data();
        bytes = c.converted.size();
    }
    // The mixer reads the samples in place and never writes them.
    c.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(raw), static_cast<Uint32>(bytes));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    // Moving the entry keeps the heap block of the converted vector where it is, so the pointer
    // inside the chunk stays valid.
    chunks_.emplace(sound.get(), std::move(c));
    return chunk;
}

int SdlAudioBackend::FreeChannel() {
    // A paused channel still counts as playing for the mixer, so a paused voice does not lose its
    // channel here.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    // With all 32 channels busy the count doubles to 64, and channel 32, the first new one, is
    // returned.
    size_t grown = channels_.size() * 2;
    Mix_AllocateChannels(static_cast<int>(grown));
    size_t first = channels_.size();
    channels_.resize(grown);
    return static_cast<int>(first);
}

// Gain 0.5 becomes volume 64 of 128. Pan lowers only the side it moves away from: 0.5 gives left
// 128 and right 255, and 0 leaves both at 255.
void SdlAudioBackend::Apply(int channel, const VoiceParams& params) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(params.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float pan = std::clamp(params.pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(pan, 0.0f))));
    auto right = static_cast<Uint8>(std::lround(255.0f * (1.0f + std::min(pan, 0.0f))));
    Mix_SetPanning(channel, left, right);
}

int SdlAudioBackend::Play(SoundDataPtr sound, const VoiceParams& params) {
    if (!sound || sound->frameCount() == 0) return 0;
    Mix_Chunk* chunk = ChunkFor(sound);
    if (!chunk) {
        Log::Warning("[Audio] Cannot prepare sound for the device: " + sound->name());
        return 0;
    }
    int channel = FreeChannel();
    // Set before the start, so that the first samples do not play at the volume the channel's
    // previous voice left behind.
    Apply(channel, params);
    if (Mix_PlayChannel(channel, chunk, params.loop ? -1 : 0) < 0) {
        Log::Warning(std::string("[Audio] Cannot play ") + sound->name() + ": " + Mix_GetError());
        return 0;
    }
    int voice = nextVoice_++;
    Channel& c = channels_[static_cast<size_t>(channel)];
    // A voice that ran out by itself still has its map entry; it goes when its channel is taken
    // again.
    if (c.voice) voiceChannel_.erase(c.voice);
    c = Channel{voice, std::move(sound), params.loop, false, Clock::now(), {}, {}};
    voiceChannel_[voice] = channel;
    return voice;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    // Both tests are needed: the channel may have been given to a newer voice, or may have fallen
    // silent while its record still names this one.
    if (channels_[static_cast<size_t>(it->second)].voice != voice || !Mix_Playing(it->second)) return -1;
    return it->second;
}

void SdlAudioBackend::Stop(int voice) {
    int channel = ChannelOf(voice);
    // The halt comes before the record is cleared, because clearing lets go of the sound whose
    // samples the mixer may be reading in place.
    if (channel >= 0) Mix_HaltChannel(channel);
    if (channel >= 0) channels_[static_cast<size_t>(channel)] = Channel{};
    voiceChannel_.erase(voice);
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Channel& c = channels_[static_cast<size_t>(channel)];
    // A repeated pause must not move pausedAt. Paused at 3 s, again at 5 s and resumed at 6 s, the
    // voice would otherwise count 1 s of pause instead of 3 s.
    if (c.paused == paused) return;
    c.paused = paused;
    if (paused) {
        c.pausedAt = Clock::now();
        Mix_Pause(channel);
    } else {
        c.pausedFor += Clock::now() - c.pausedAt;
        Mix_Resume(channel);
    }
}

void SdlAudioBackend::SetParams(int voice, const VoiceParams& params) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Apply(channel, params);
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && !channels_[static_cast<size_t>(channel)].paused;
}

bool SdlAudioBackend::IsPaused(int voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && channels_[static_cast<size_t>(channel)].paused;
}

double SdlAudioBackend::Position(int voice) const {
    int channel = ChannelOf(voice);
    if (channel < 0) return 0.0;
    const Channel& c = channels_[static_cast<size_t>(channel)];
    // While paused, time stands still at pausedAt. Started at 0 s, paused from 3 s to 5 s and
    // asked at 10 s, a voice has played 8 s; a looping 3 s sound is then at 2 s.
    auto end = c.paused ? c.pausedAt : Clock::now();
    double seconds = std::chrono::duration<double>(end - c.started - c.pausedFor).count();
    double length = c.sound->length();
    if (c.loop && length > 0) seconds = std::fmod(seconds, length);
    return std::clamp(seconds, 0.0, length);
}

}  // namespace engine
