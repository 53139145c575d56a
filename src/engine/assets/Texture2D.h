#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded image: width, height and RGBA pixels (8 bits per channel, rows from the top). The
// headless game needs only names and sizes; the pixels are kept for the renderer and the painting.
class Texture2D final : public Texture {
public:
    Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba);

    // Largest image Decode accepts (GL ES 3.0 devices may not sample more than 2048 a side; phones
    // go up to 8192).
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

    // A PNG (or any image stb_image reads) decoded to RGBA; nullptr when the bytes are no image
    // or the image is larger than the limits above.
    static std::shared_ptr<Texture2D> Decode(std::string name, std::span<const uint8_t> encoded);

    // The pixels of an encoded image, with the same checks as Decode, without making a texture:
    // safe to call from worker threads (textures themselves are made on the main thread).
    struct DecodedPixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    static std::optional<DecodedPixels> DecodePixels(std::span<const uint8_t> encoded);

    std::string AssetTypeName() const override { return "Texture2D"; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // For textures the game draws into on the CPU (the UI's glyph atlas): write the pixels, then
    // call Apply so that the renderer uploads them again.
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
    void Apply() { MarkChanged(); }
    // Changes the size; the pixels become transparent black.
    void Reinitialize(int width, int height);

protected:
    void FreeData() override { std::vector<uint8_t>().swap(pixels_); }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
