#include "soundgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plyfold::soundgen {
namespace {

// A small linear congruential generator: the same noise on every machine.
class Noise {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    uint32_t state_ = 0x5EED1234u;
};

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> SoundSynth::Wav(const std::vector<float>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 4);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 2);
    Put32(out, kRate);
    Put32(out, kRate * 4);
    Put16(out, 4);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<uint16_t>(v));
        Put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

std::vector<uint8_t> SoundSynth::Fold() {
    const int n = static_cast<int>(0.42 * kRate);
    std::vector<float> s(static_cast<size_t>(n));
    Noise noise;
    float low = 0.0f, band = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Paper rustle: noise through a resonant filter whose centre sweeps up as the sheet bends.
        const float centre = 1200.0f + 2600.0f * (t / 0.42f);
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * centre / kRate);
        const float x = noise.Next();
        low += f * band;
        const float high = x - low - 0.6f * band;
        band += f * high;
        const float swell = std::sin(std::numbers::pi_v<float> * std::min(1.0f, t / 0.34f)) * (0.6f + 0.4f * std::sin(t * 70.0f));
        float v = band * 0.55f * swell;
        // The crease: a short bright click near the end.
        const float c = t - 0.35f;
        if (c >= 0.0f) v += noise.Next() * 0.7f * std::exp(-c * 160.0f);
        s[static_cast<size_t>(i)] = v;
    }
    // Fade the last milliseconds so the sound never ends on a step.
    for (int i = 0; i < 441; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / 441.0f;
    return Wav(s);
}

std::vector<uint8_t> SoundSynth::LevelUp() {
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C E G C
    const float step = 0.09f, ring = 0.55f;
    const int n = static_cast<int>((step * 3 + ring) * kRate);
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    for (int k = 0; k < 4; ++k) {
        const int start = static_cast<int>(step * static_cast<float>(k) * kRate);
        for (int i = start; i < n; ++i) {
            const float t = static_cast<float>(i - start) / kRate;
            const float env = std::min(1.0f, t / 0.004f) * std::exp(-t * 6.5f);
            const float w = 2.0f * std::numbers::pi_v<float> * notes[k] * t;
            // A bell: the fundamental with a quieter, faster-fading inharmonic partial.
            s[static_cast<size_t>(i)] += 0.22f * env * (std::sin(w) + 0.35f * std::exp(-t * 9.0f) * std::sin(w * 2.76f));
        }
    }
    for (int i = 0; i < 441; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / 441.0f;
    return Wav(s);
}

const std::vector<SoundSynth::Entry>& SoundSynth::Catalogue() {
    static const std::vector<Entry> entries{{"Bundles/audio/sfx/fold.wav", &Fold}, {"Bundles/audio/sfx/levelup.wav", &LevelUp}};
    return entries;
}

}  // namespace plyfold::soundgen
