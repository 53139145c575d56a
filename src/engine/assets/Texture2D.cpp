#include "engine/assets/Texture2D.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <climits>

// The decoder's functions stay private to this file, so no other copy of stb_image can clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
// Content images are PNG and JPEG; the decoder's other formats are only more ways in for a bad file.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// The decoder grows its buffer to the length a PNG chunk claims before it reads it: a few bytes
// claiming a 2 GB chunk would allocate that. Every chunk must fit in what is there. An empty image
// data chunk before any data is refused too: the decoder copies zero bytes into a buffer it has
// not made yet.
bool PngChunksFit(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return true;  // not a PNG
    size_t at = 8;
    bool seenData = false;
    while (at + 8 <= bytes.size()) {
        uint64_t length = (uint64_t{bytes[at]} << 24) | (uint64_t{bytes[at + 1]} << 16) | (uint64_t{bytes[at + 2]} << 8) |
                          uint64_t{bytes[at + 3]};
        if (length > bytes.size() - at - 8) return false;
        bool end = bytes[at + 4] == 'I' && bytes[at + 5] == 'E' && bytes[at + 6] == 'N' && bytes[at + 7] == 'D';
        bool data = bytes[at + 4] == 'I' && bytes[at + 5] == 'D' && bytes[at + 6] == 'A' && bytes[at + 7] == 'T';
        if (data && length == 0 && !seenData) return false;
        seenData = seenData || data;
        at += 8 + static_cast<size_t>(length) + 4;  // length, type, data, CRC
        if (end) return true;
    }
    return true;  // a cut file: the decoder refuses it
}

// The decoder writes each Huffman table's codes into a fixed array of 257 entries without checking
// that the table's sixteen counts add up to at most 256. Every table of every DHT marker found
// anywhere in the file must (entropy-coded data never holds that marker, so real images pass);
// bytes past the end read as zeros, as the decoder reads them.
bool JpegTablesFit(std::span<const uint8_t> bytes) {
    // Whatever is not a PNG goes to the JPEG decoder, which also skips fill bytes before its start.
    static constexpr uint8_t kPng[4] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::equal(kPng, kPng + 4, bytes.begin())) return true;
    auto at = [&](size_t i) -> size_t { return i < bytes.size() ? bytes[i] : 0; };
    for (size_t m = 0; m + 1 < bytes.size(); ++m) {
        if (bytes[m] != 0xFF || bytes[m + 1] != 0xC4) continue;
        const size_t end = m + 2 + ((at(m + 2) << 8) | at(m + 3));
        for (size_t t = m + 4; t < end && t < bytes.size();) {
            size_t total = 0;
            for (size_t i = 0; i < 16; ++i) total += at(t + 1 + i);
            if (total > 256) return false;
            t += 17 + total;
        }
    }
    return true;
}

}  // namespace

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : Texture(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width_ < 0 || height_ < 0 || pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
        throw ArgumentException("A texture needs width * height * 4 bytes of pixels.");
}

std::optional<Texture2D::DecodedPixels> Texture2D::DecodePixels(std::span<const uint8_t> encoded) {
    if (encoded.empty() || encoded.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    if (!PngChunksFit(encoded) || !JpegTablesFit(encoded)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The header's size is checked before anything is decoded: a few bytes claiming a huge image
    // from a bundle must not allocate gigabytes.
    if (!stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels)) return std::nullopt;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide ||
        static_cast<int64_t>(w) * static_cast<int64_t>(h) > kMaxPixels)
        return std::nullopt;
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!data) return std::nullopt;
    DecodedPixels decoded{w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    stbi_image_free(data);
    return decoded;
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string name, std::span<const uint8_t> encoded) {
    std::optional<DecodedPixels> decoded = DecodePixels(encoded);
    if (!decoded) return nullptr;
    return std::make_shared<Texture2D>(std::move(name), decoded->width, decoded->height, std::move(decoded->rgba));
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    MarkChanged();
}

}  // namespace engine
