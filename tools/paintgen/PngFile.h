#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace plyfold::paintgen {

// Writes RGBA8 pictures (rows from the top) as PNG files.
class PngFile {
public:
    // False when the file could not be written.
    static bool Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace plyfold::paintgen
