/*
 * Brings WAV bytes, WAV files, content clips and generated mono samples into one form, interleaved
 * 16-bit stereo at a fixed rate, and can write that form out as a WAV again. LoadWav and Of both
 * lead to FromWav, which converts through SDL and answers a failure with a warning and a null
 * pointer. Of keeps what it decodes in a static map, so that repeated plays of a clip share one
 * sound.
 */
#include "engine/audio/SoundData.h"

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace engine {

SoundData::SoundData(std::string name, std::vector<int16_t> interleavedStereo)
    : name_(std::move(name)), samples_(std::move(interleavedStereo)) {
    if (samples_.size() % kChannels != 0) samples_.pop_back();  // never half a frame
}

std::shared_ptr<SoundData> SoundData::FromWav(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        Log::Warning("[Audio] Empty sound data: " + name);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close rw, on failure as well. The loaded buffer is SDL's and has to
    // go back through SDL_FreeWAV.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        Log::Warning("[Audio] Not a readable WAV (" + std::string(SDL_GetError()) + "): " + name);
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    // Negative means the format cannot be converted, 0 that the data already fits, and 1 that
    // SDL_ConvertAudio must run.
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels, kSampleRate);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        Log::Warning("[Audio] Unsupported WAV format (" + std::string(SDL_GetError()) + "): " + name);
        return nullptr;
    }
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t outBytes = length;
    if (built == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning("[Audio] WAV conversion failed (" + std::string(SDL_GetError()) + "): " + name);
            return nullptr;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // The division drops an incomplete sample: 7 bytes give 3 samples, of which the constructor
    // keeps one full frame.
    std::vector<int16_t> samples(outBytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    return std::make_shared<SoundData>(std::move(name), std::move(samples));
}

std::shared_ptr<SoundData> SoundData::LoadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("[Audio] Sound file not found: " + path.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(bytes, path.stem().string());
}

std::shared_ptr<SoundData> SoundData::FromMono(std::string name, std::span<const float> samples) {
    std::vector<int16_t> out;
    out.reserve(samples.size() * kChannels);
    for (float s : samples) {
        // NaN and infinities become silence, since lround has no usable result for them. Scaling
        // by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 gives 16384.
        float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        auto v = static_cast<int16_t>(std::lround(clamped * 32767.0f));
        out.push_back(v);
        out.push_back(v);
    }
    return std::make_shared<SoundData>(std::move(name), std::move(out));
}

std::shared_ptr<const SoundData> SoundData::Of(const std::shared_ptr<AudioClip>& clip) {
    // Tested before the cache, so an unloaded clip yields nothing even if its decoded sound is
    // still held there.
    if (!clip || clip->IsUnloaded()) return nullptr;
    struct Decoded {
        std::weak_ptr<AudioClip> clip;
        std::shared_ptr<const SoundData> sound;
    };
    static std::map<const AudioClip*, Decoded> cache;
    // Entries of dead clips go before the lookup. The key is a bare address, and a new clip at a
    // reused address would otherwise get the old clip's sound.
    std::erase_if(cache, [](const auto& entry) { return entry.second.clip.expired(); });
    auto it = cache.find(clip.get());
    if (it != cache.end()) return it->second.sound;
    std::shared_ptr<const SoundData> sound = FromWav(clip->bytes(), clip->name());
    // Only successes are stored; a clip that fails to decode is tried, and warned about, again on
    // the next call.
    if (sound) cache[clip.get()] = Decoded{clip, sound};
    return sound;
}

std::vector<uint8_t> SoundData::EncodeWav() const {
    const auto dataBytes = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
    // The whole file is sized once and written through a cursor: appending to a reserved vector
    // set off a false buffer-overflow warning of GCC 12's in release builds.
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    uint8_t* at = out.data();
    auto put32 = [&](uint32_t v) {
        // Lowest byte first, whatever the value: 44100 is written as 44 AC 00 00 in hex.
        for (int i = 0; i < 4; ++i) *at++ = static_cast<uint8_t>(v >> (8 * i));
    };
    auto put16 = [&](uint16_t v) {
        *at++ = static_cast<uint8_t>(v);
        *at++ = static_cast<uint8_t>(v >> 8);
    };
    auto tag = [&](const char* t) {
        std::memcpy(at, t, 4);
        at += 4;
    };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte tag and size field, hence 36 of the 44 header bytes.
    // One second of sound has 176400 data bytes, so 176436 stands here and the file is 176444
    // bytes long.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(kChannels);
    put32(kSampleRate);
    put32(kSampleRate * kChannels * 2);
    put16(kChannels * 2);
    put16(16);
    tag("data");
    put32(dataBytes);
    // WAV samples are little-endian, as this machine's are.
    static_assert(std::endian::native == std::endian::little);
    // An empty sound gives a bare header; its data pointer may be null, which memcpy must not be
    // given.
    if (dataBytes != 0) std::memcpy(at, samples_.data(), dataBytes);
    return out;
}

}  // namespace engine
