#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// A decoded sound: 16-bit stereo PCM at 44.1 kHz (the mixing format of every backend), with the
// name callers know it by and its length. Immutable once made, so that playing voices can share it.
class SoundData {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    SoundData(std::string name, std::vector<int16_t> interleavedStereo);

    // A WAV file's bytes, converted to the mixing format; nullptr (and a warning) when they are no
    // readable WAV. Decoding needs no open device, so headless runs and tests load clips as well.
    static std::shared_ptr<SoundData> FromWav(std::span<const uint8_t> bytes, std::string name);
    // The file's stem is the sound's name.
    static std::shared_ptr<SoundData> LoadWav(const std::filesystem::path& path);
    // Mono samples in [-1, 1] at the mixing rate, duplicated to both channels (generated sounds).
    static std::shared_ptr<SoundData> FromMono(std::string name, std::span<const float> samples);

    // The decoded form of a content clip, made on first use and kept while the clip lives; none
    // for a clip whose bytes are gone or unreadable.
    static std::shared_ptr<const SoundData> Of(const std::shared_ptr<AudioClip>& clip);
    // This sound as a 16-bit stereo WAV file (clips made in code become content clips with it).
    std::vector<uint8_t> EncodeWav() const;

    const std::string& name() const { return name_; }
    size_t frameCount() const { return samples_.size() / kChannels; }
    // Seconds.
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
};

using SoundDataPtr = std::shared_ptr<const SoundData>;

}  // namespace engine
