#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound file as content: its bytes (a WAV file), its format and its length. The audio layer
// decodes the bytes when it plays the clip; content code needs only the name and the length.
class AudioClip final : public Asset {
public:
    // nullptr when the bytes are no PCM or float WAV file.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<uint8_t> bytes);

    std::string AssetTypeName() const override { return "AudioClip"; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    size_t samples() const { return frames_; }
    // Seconds.
    double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0.0; }

protected:
    void FreeData() override { std::vector<uint8_t>().swap(bytes_); }

private:
    AudioClip(std::string name, std::vector<uint8_t> bytes, int channels, int frequency, size_t frames)
        : Asset(std::move(name)), bytes_(std::move(bytes)), channels_(channels), frequency_(frequency), frames_(frames) {}

    std::vector<uint8_t> bytes_;
    int channels_;
    int frequency_;
    size_t frames_;
};

}  // namespace engine
