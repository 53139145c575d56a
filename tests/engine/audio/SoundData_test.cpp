/*
 * Checks how SoundData turns WAV bytes, mono floats and AudioClips into interleaved 16-bit stereo
 * at one fixed rate. Wav builds input files by hand, so the parser is tested against bytes that
 * the engine's own EncodeWav did not write. Input that cannot be decoded yields a null pointer,
 * not an exception.
 */
#include "engine/assets/AudioClip.h"
#include "engine/audio/SoundData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using engine::SoundData;

namespace {

// A minimal PCM WAV file.
std::vector<uint8_t> Wav(int rate, int channels, int bitsPerSample, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // WAV numbers are little-endian, so the lowest byte goes out first whatever the host's byte
    // order.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's head make 36, plus the samples.
    put32(static_cast<uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate * channels * bitsPerSample / 8));
    put16(static_cast<uint16_t>(channels * bitsPerSample / 8));
    put16(static_cast<uint16_t>(bitsPerSample));
    tag("data");
    put32(static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace

TEST(SoundData, WavInAnotherFormatIsConvertedToTheMixingFormatKeepingItsLength) {
    // Half a second of 8-bit mono at 22.05 kHz.
    std::vector<uint8_t> pcm(11025, 128);
    auto sound = SoundData::FromWav(Wav(22050, 1, 8, pcm), "click");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->name(), "click");
    // 11025 frames at 22050 Hz last 0.5 s; the tolerance leaves room for rounding when the rate is
    // converted.
    EXPECT_NEAR(sound->length(), 0.5, 0.01);
    EXPECT_EQ(sound->samples().size(), sound->frameCount() * 2);
}

TEST(SoundData, BytesThatAreNoWavGiveNoSound) {
    std::vector<uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'};
    EXPECT_EQ(SoundData::FromWav(junk, "junk"), nullptr);
    EXPECT_EQ(SoundData::FromWav({}, "empty"), nullptr);
}

TEST(SoundData, MonoSamplesAreClampedAndDuplicatedToBothChannels) {
    std::vector<float> mono = {0.0f, 2.0f, -1.0f};
    auto sound = SoundData::FromMono("tone", mono);
    ASSERT_EQ(sound->frameCount(), 3u);
    const auto& s = sound->samples();
    // Samples are interleaved, so indexes 2 and 3 are the two channels of the second frame, where
    // 2.0 was clamped to 1.0. The scale is 32767 on both sides, so -1.0 gives -32767 and not
    // -32768.
    EXPECT_EQ(s[2], 32767);
    EXPECT_EQ(s[3], 32767);
    EXPECT_EQ(s[4], -32767);
    EXPECT_DOUBLE_EQ(sound->length(), 3.0 / SoundData::kSampleRate);
}

TEST(SoundData, ContentClipsAreDecodedOnceWhileTheyLive) {
    std::vector<float> mono(4410, 0.5f);
    auto encoded = SoundData::FromMono("tone", mono)->EncodeWav();
    auto clip = engine::AudioClip::FromWav("tone", encoded);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.1, 1e-9);
    auto first = SoundData::Of(clip);
    ASSERT_NE(first, nullptr);
    // The same pointer shows that the second call reused the decoded sound.
    EXPECT_EQ(SoundData::Of(clip), first);
    EXPECT_EQ(first->frameCount(), 4410u);
    // 0.5 * 32767 is 16383.5, which rounds up to 16384 and survives the trip through WAV.
    EXPECT_EQ(first->samples()[0], 16384);
    clip->Unload();
    // An unloaded clip gives no sound, even while the test still holds the one decoded earlier.
    EXPECT_EQ(SoundData::Of(clip), nullptr);
    EXPECT_EQ(SoundData::Of(nullptr), nullptr);
}
