#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plyfold {

// The ".paint" files (paint textures and icons): one MS-NRBF byte-array stream holding a PNG,
// 27 bytes of framing, the PNG, one end byte. Writes replace the file as one step, so a full disk
// or a crash leaves the previous picture; reads accept exactly that shape and nothing longer than
// the largest picture a paint texture can be.
class PaintFile {
public:
    // Framing around the PNG: header, array record and element type before it, message end after.
    static constexpr size_t kFramingBytes = 28;
    // Largest PNG accepted: an uncompressed 4096 x 4096 RGBA picture with room for its chunks.
    static constexpr size_t kMaxPngBytes = size_t{4096} * 4096 * 4 + 1024 * 1024;

    // The file's bytes for a PNG.
    static std::vector<uint8_t> Encode(std::span<const uint8_t> png);
    // The PNG inside file bytes; none (with "save serialization error" logged) when the bytes
    // are not exactly one such stream holding a PNG.
    static std::optional<std::vector<uint8_t>> Decode(std::span<const uint8_t> bytes);

    // Replaces the file with the PNG as one step; false (logged) when it could not be written,
    // and the file is then as it was.
    static bool Write(const std::string& fullpath, std::span<const uint8_t> png);
    // The PNG in the file; none when the file is missing, empty, too long, unreadable or not a
    // paint file.
    static std::optional<std::vector<uint8_t>> Read(const std::string& fullpath);

    // Reads a whole file of at most maxBytes; none when missing, empty, longer or unreadable.
    static std::optional<std::vector<uint8_t>> ReadBounded(const std::string& fullpath, size_t maxBytes);
};

}  // namespace plyfold
