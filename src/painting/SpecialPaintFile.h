#pragma once

#include "painting/PlyfoldSpecialPaintData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plyfold {

// The ".sppaint" files: one PlyfoldSpecialPaintData as the MS-NRBF binary format writes an object
// graph (header, library record, class record with five members, the five arrays of 255 entries,
// message end). Every name and count in it is fixed, so the file has one length and only the
// values vary; the reader accepts exactly that layout.
class SpecialPaintFile {
public:
    // The library the records name; reading accepts only this name.
    static constexpr const char* kLibraryName = "Plyfold, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<uint8_t> Encode(const PlyfoldSpecialPaintData& data);
    // None (with "save serialization error" logged) for anything but what Encode writes, or a
    // mode outside PlyfoldSpecialPaintMode.
    static std::optional<PlyfoldSpecialPaintData> Decode(std::span<const uint8_t> bytes);

    // Replaces the file as one step; false (logged) when it could not be written.
    static bool Write(const std::string& fullpath, const PlyfoldSpecialPaintData& data);
    // None when the file is missing, empty, not of the one length or not such a record.
    static std::optional<PlyfoldSpecialPaintData> Read(const std::string& fullpath);

    // The length of every special-paint file.
    static size_t EncodedSize();
};

}  // namespace plyfold
