/*
 * Checks a WAV file's header and extracts its channel count, frequency and length, without
 * decoding samples. The clip keeps the whole file's bytes, header included.
 */
#include "engine/assets/AudioClip.h"

#include <cstring>

namespace engine {
namespace {

// Both helpers read little-endian values byte by byte, so alignment and the machine's byte order
// do not matter.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return nullptr;
    int channels = 0, frequency = 0, bits = 0;
    uint16_t format = 0;
    size_t dataBytes = 0;
    bool haveFormat = false, haveData = false;
    // Chunks are walked by their stated sizes, each checked against what is left of the file.
    size_t pos = 12;
    // The walk stops at the first data chunk, so a format chunk placed after it is not seen and
    // the file is rejected.
    while (pos + 8 <= size && !haveData) {
        uint32_t chunkSize = U32(b + pos + 4);
        const uint8_t* body = b + pos + 8;
        size_t left = size - pos - 8;
        if (std::memcmp(b + pos, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > left) return nullptr;
            format = U16(body);
            channels = U16(body + 2);
            frequency = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
            if (format == 0xFFFE && chunkSize >= 26) format = U16(body + 24);  // extensible: the sub-format
            haveFormat = true;
        } else if (std::memcmp(b + pos, "data", 4) == 0) {
            dataBytes = chunkSize <= left ? chunkSize : left;  // a truncated file keeps what it has
            haveData = true;
        }
        // Chunks are padded to even length: a size of 5 gives a step of 8 + 5 + 1 = 14.
        size_t step = 8 + static_cast<size_t>(chunkSize) + (chunkSize & 1);
        if (step > size - pos) break;
        pos += step;
    }
    if (!haveFormat || !haveData) return nullptr;
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floating = format == 3 && (bits == 32 || bits == 64);
    // A stored frequency too large for int has turned negative by now and is rejected here. Past
    // this check channels and bits / 8 are at least 1, so the division below cannot be by zero.
    if ((!pcm && !floating) || channels < 1 || frequency < 1) return nullptr;
    size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
    // A trailing partial frame is not counted: 16-bit stereo has 4-byte frames, so 10 data bytes
    // make 2 frames.
    size_t frames = dataBytes / frameBytes;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(bytes), channels, frequency, frames));
}

}  // namespace engine
