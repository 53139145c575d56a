// The save path on every save: UTF-8 JSON -> AES -> Base64 -> MS-NRBF frame, and back on load.
// A grown save is about a megabyte of JSON.
#include <benchmark/benchmark.h>

#include "data/Extensions.h"
#include "engine/codec/Base64.h"
#include "engine/codec/NrbfStream.h"

#include <string>

namespace {

// Returns exactly size bytes, so size must be at least 1. The loop runs until the text reaches
// that length, then the text is cut to size - 1 wherever that falls and a brace becomes the last
// byte.
std::string SaveLikeJson(size_t size) {
    std::string json = "{";
    for (int i = 0; json.size() < size; ++i)
        json += "\"habitat" + std::to_string(i) + "\":{\"level\":" + std::to_string(i % 50) + ",\"coins\":\"" +
                std::to_string(1234567890123ULL * static_cast<unsigned long long>(i + 1)) + "\"},";
    json.resize(size - 1);
    json += "}";
    return json;
}

void BM_EncodeSave(benchmark::State& state) {
    const std::string json = SaveLikeJson(1 << 20);
    for (auto _ : state) {
        auto stream = engine::NrbfStream::WriteString(plyfold::Extensions::GetEncrypted(json));
        benchmark::DoNotOptimize(stream.data());
    }
    // Counts the JSON bytes, not the longer encoded stream, so the encode and decode rates share
    // one unit.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMillisecond);

void BM_DecodeSave(benchmark::State& state) {
    const std::string json = SaveLikeJson(1 << 20);
    // Encoded once before the loop, so only the way back is timed.
    const auto stream = engine::NrbfStream::WriteString(plyfold::Extensions::GetEncrypted(json));
    for (auto _ : state) {
        auto root = engine::NrbfStream::Read(stream);
        // Undoes the steps in reverse: the frame gives up its text first, then that text is
        // decrypted.
        auto text = plyfold::Extensions::GetDecrypted(root.text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_DecodeSave)->Unit(benchmark::kMillisecond);

// Base64 alone over the text of a 1 MB ciphertext (about 1.3 MB of Base64).
void BM_Base64Encode(benchmark::State& state) {
    std::vector<uint8_t> cipher(1 << 20);
    // The shift applies to the whole product and the cast keeps its low byte, so each value is
    // bits 13 to 20 of the product: i = 0 gives 0 and i = 1 gives 187. The data is the same on
    // every run.
    for (size_t i = 0; i < cipher.size(); ++i) cipher[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    for (auto _ : state) {
        auto text = engine::Base64::Encode(cipher);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cipher.size()));
}
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMicrosecond);

void BM_Base64Decode(benchmark::State& state) {
    std::vector<uint8_t> cipher(1 << 20);
    for (size_t i = 0; i < cipher.size(); ++i) cipher[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    // 1,048,576 bytes make 349,526 groups of four characters, or 1,398,104 characters with
    // padding.
    const std::string text = engine::Base64::Encode(cipher);
    for (auto _ : state) {
        auto bytes = engine::Base64::Decode(text);
        benchmark::DoNotOptimize(bytes->data());
    }
    // Uses the decoded size rather than the text length, which keeps this rate comparable with
    // BM_Base64Encode.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(cipher.size()));
}
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMicrosecond);

}  // namespace
