#pragma once

#include "engine/core/Exception.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The bytes are not one of the two streams below (or are cut short, or carry extra bytes).
class NrbfFormatError : public Exception {
public:
    using Exception::Exception;
};

enum class NrbfRootKind { String, ByteArray };

// The root object of a stream: `text` is set for a string root, `bytes` for a byte-array root.
struct NrbfRoot {
    NrbfRootKind kind = NrbfRootKind::String;
    std::string text;
    std::vector<uint8_t> bytes;
};

// The two MS-NRBF (binary formatter) streams the game stores: the save files, whose root object
// is one string, and the paint files, whose root object is one byte array. Both are written with
// root id 1, no headers and format version 1.0:
//
//   00 | root id 1 | header id -1 | major 1 | minor 0       serialised stream header
//   06 | object id 1 | 7-bit length | UTF-8 bytes            BinaryObjectString
//   0F | object id 1 | length (int32) | 02 | the bytes       ArraySinglePrimitive of Byte
//   0B                                                       MessageEnd
//
// The reader accepts exactly these layouts and nothing else a general formatter could write: it
// only has to read back what the game wrote, and a narrow reader cannot be led astray.
class NrbfStream {
public:
    static std::vector<uint8_t> WriteString(std::string_view text);
    static std::vector<uint8_t> WriteByteArray(std::span<const uint8_t> bytes);

    // Throws NrbfFormatError for anything but the two layouts above. It reads only inside
    // `stream` and allocates no more than the bytes that are left in it.
    static NrbfRoot Read(std::span<const uint8_t> stream);
};

}  // namespace engine
