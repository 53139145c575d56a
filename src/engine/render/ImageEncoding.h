#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture2D;

// PNG encoding of RGBA8 pixels (rows from the top, as Texture2D keeps them).
class ImageEncoding {
public:
    // Empty when the size does not match the pixels.
    static std::vector<uint8_t> EncodeToPNG(int width, int height, std::span<const uint8_t> rgba);
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
};

}  // namespace engine
