#include "soundgen/SoundSynth.h"
#include "support/BuildPaths.h"

#include "engine/assets/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using plyfold::soundgen::SoundSynth;

namespace {

// How a sound ends: a one-shot on silence; a loop runs on from its last sample into its first, an
// ambience at an even level, music on its beat with notes ringing over the seam.
enum class Ends { Silence, Ambience, Music };

struct Expected {
    const char* name;
    double seconds;
    Ends ends = Ends::Silence;
};

// The rate and the bytes per frame a WAV of the generator declares in its header.
struct WavFormat {
    uint32_t rate;
    uint16_t frameBytes;
};
WavFormat FormatOf(const std::vector<uint8_t>& wav) {
    WavFormat f{};
    std::memcpy(&f.rate, &wav[24], 4);
    std::memcpy(&f.frameBytes, &wav[32], 2);
    return f;
}

// The left (or only) channel's sample at a frame.
int Sample(const std::vector<uint8_t>& wav, size_t frame) {
    int16_t v;
    std::memcpy(&v, &wav[44 + frame * FormatOf(wav).frameBytes], 2);
    return v;
}

// The root mean square of the left (or only) channel over `seconds` from `from`.
double Loudness(const std::vector<uint8_t>& wav, double from, double seconds) {
    const WavFormat f = FormatOf(wav);
    const size_t first = static_cast<size_t>(from * f.rate), count = static_cast<size_t>(seconds * f.rate);
    double sum = 0;
    for (size_t i = first; i < first + count; ++i) {
        int16_t v;
        std::memcpy(&v, &wav[44 + i * f.frameBytes], 2);
        sum += static_cast<double>(v) * v;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

TEST(SoundSynthTest, SoundsDecodeAtTheirLengthAndLevel) {
    const Expected expected[] = {{"fold", 0.42}, {"levelup", 0.82}, {"poke", 0.18}, {"munch", 0.5},
                                {"rain", 4.0, Ends::Ambience}, {"snow", 4.0, Ends::Ambience},
                                {"draw", 0.24}, {"scrub", 0.2}, {"wash_clean", 0.8}, {"clean_milestone", 0.35},
                                {"gacha_draw", 3.0}, {"gacha_reveal", 1.1}, {"island_theme", 16.0, Ends::Music}};
    const auto& catalogue = SoundSynth::Catalogue();
    ASSERT_EQ(catalogue.size(), std::size(expected));
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const auto bytes = catalogue[i].build();
        auto clip = engine::AudioClip::FromWav(expected[i].name, bytes);
        ASSERT_NE(clip, nullptr) << expected[i].name << " is not a readable WAV";
        EXPECT_NEAR(clip->length(), expected[i].seconds, 0.01) << expected[i].name;
        // Loud enough to hear, never clipped, and without a click where it ends.
        int peak = 0;
        for (size_t o = 44; o + 1 < bytes.size(); o += 2) {
            int16_t v;
            std::memcpy(&v, &bytes[o], 2);
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        EXPECT_GT(peak, 8000) << expected[i].name;
        EXPECT_LT(peak, 32767) << expected[i].name;
        if (expected[i].ends == Ends::Music) {
            // No click where the last sample runs into the first: no larger step than those around it.
            const size_t frames = (bytes.size() - 44) / FormatOf(bytes).frameBytes;
            int around = 0;
            for (size_t k = 0; k + 1 < 64; ++k) {
                around = std::max(around, std::abs(Sample(bytes, k + 1) - Sample(bytes, k)));
                around = std::max(around, std::abs(Sample(bytes, frames - 1 - k) - Sample(bytes, frames - 2 - k)));
            }
            EXPECT_LE(std::abs(Sample(bytes, 0) - Sample(bytes, frames - 1)), 2 * around + 16) << expected[i].name;
        } else if (expected[i].ends == Ends::Ambience) {
            // A loop keeps its level across the seam: no dip to silence and no swell there.
            const double head = Loudness(bytes, 0.0, 0.1), tail = Loudness(bytes, clip->length() - 0.1, 0.1);
            const double whole = Loudness(bytes, 0.0, clip->length());
            EXPECT_NEAR(head / whole, 1.0, 0.35) << expected[i].name;
            EXPECT_NEAR(tail / whole, 1.0, 0.35) << expected[i].name;
        } else {
            int16_t last;
            std::memcpy(&last, &bytes[bytes.size() - 2], 2);
            EXPECT_EQ(last, 0) << expected[i].name;
        }
    }
}

TEST(SoundSynthTest, CommittedSoundsMatchTheGenerator) {
    for (const auto& entry : SoundSynth::Catalogue()) {
        std::ifstream in(fs::path(testing_support::BuildPaths::ContentDir()) / entry.path, std::ios::binary);
        std::vector<uint8_t> committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(committed == entry.build()) << entry.path << " is stale: run plyfold_soundgen and commit the files";
    }
}

TEST(SoundSynthTest, WavClipsInsteadOfWrapping) {
    const auto bytes = SoundSynth::Wav({2.0f, -2.0f});
    ASSERT_EQ(bytes.size(), 44u + 8u);
    int16_t v;
    std::memcpy(&v, &bytes[44], 2);
    EXPECT_EQ(v, 32767);
    std::memcpy(&v, &bytes[48], 2);
    EXPECT_EQ(v, -32767);
}

}  // namespace
