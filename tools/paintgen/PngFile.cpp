/*
 * Encodes a picture with stb_image_write and puts the result on disk. The library's own file
 * output is switched off, so it hands the encoded bytes to a callback that gathers them in memory,
 * and a standard stream writes them out.
 */
#include "paintgen/PngFile.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <fstream>

namespace plyfold::paintgen {

namespace {

// The context is the vector passed by Write; appending keeps the result right even if the bytes
// come in several pieces.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool PngFile::Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png;
    // Rows are tightly packed at width * 4 bytes, and rgba must hold height of them, which isn't
    // checked here. Encoding comes before opening the file, so a failed encode leaves an existing
    // file as it was.
    if (!stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4)) return false;
    // The folder must already exist; if the file can't be opened, the stream is in a failed state,
    // the write does nothing and the result is false.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace plyfold::paintgen
