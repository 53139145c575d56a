/*
 * Frames one string or one byte array as a byte stream and parses such a stream back into an
 * NrbfRoot. Both writers check the length, then emit the shared header, one root record and the
 * end marker. Read consumes the same fields in the same order through a Reader, a bounds-checked
 * cursor, so a layout change has to be made on both sides. Oversized input to a writer raises
 * ArgumentException, while a malformed stream raises NrbfFormatError.
 */
#include "engine/codec/NrbfStream.h"

#include <climits>

namespace engine {

namespace {

// Record types of the format.
constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kMessageEnd = 0x0B;
constexpr uint8_t kArraySinglePrimitive = 0x0F;
constexpr uint8_t kPrimitiveByte = 0x02;

constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeaders = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

// One record-type byte and four int32 fields: 1 + 4 * 4 = 17. It only sizes the writers' reserve
// calls.
constexpr size_t kHeaderSize = 17;

// Low byte first, whatever the host's byte order. Going through uint32_t keeps sign extension out
// of the shifts: -1 becomes FF FF FF FF.
void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void PutHeader(std::vector<uint8_t>& out) {
    out.push_back(kSerializedStreamHeader);
    PutInt32(out, kRootId);
    PutInt32(out, kNoHeaders);
    PutInt32(out, kMajorVersion);
    PutInt32(out, kMinorVersion);
}

// Length fields are signed 32-bit, so 2147483647 is the largest size; testing before the cast
// keeps a larger one from being narrowed into a wrong or negative length.
int32_t CheckedLength(size_t size, const char* what) {
    if (size > static_cast<size_t>(INT32_MAX))
        throw ArgumentException(std::string("NRBF: the ") + what + " is too long for the format (" +
                                std::to_string(size) + " bytes)");
    return static_cast<int32_t>(size);
}

// Borrows the bytes, so the caller's buffer must outlive the Reader and the spans Bytes returns.
// pos_ never passes data_.size(), which keeps the subtraction in Remaining from wrapping. Each
// `what` ends up in the error message.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : data_(data) {}

    size_t Remaining() const { return data_.size() - pos_; }

    uint8_t Byte(const char* what) {
        Need(1, what);
        return data_[pos_++];
    }

    int32_t Int32(const char* what) {
        Need(4, what);
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t{data_[pos_ + static_cast<size_t>(i)]} << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(bits);
    }

    // Low seven bits first; at most five bytes, and the fifth may only carry the top bits of a
    // non-negative 32-bit length.
    size_t Length7Bit() {
        uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            uint8_t b = Byte("string length");
            // Four bytes supply 28 bits, leaving bits 28 to 30 for the fifth. The limit of 0x07
            // caps the result at 2^31 - 1 and also rejects a continuation bit here.
            if (i == 4 && b > 0x07) throw NrbfFormatError("NRBF: bad string length prefix");
            value |= uint32_t{static_cast<uint8_t>(b & 0x7F)} << (7 * i);
            if ((b & 0x80) == 0) return value;
        }
        throw NrbfFormatError("NRBF: bad string length prefix");
    }

    std::span<const uint8_t> Bytes(size_t count, const char* what) {
        Need(count, what);
        auto out = data_.subspan(pos_, count);
        pos_ += count;
        return out;
    }

    void Expect(uint8_t expected, const char* what) {
        if (Byte(what) != expected) throw NrbfFormatError(std::string("NRBF: unexpected ") + what);
    }

    void ExpectInt32(int32_t expected, const char* what) {
        if (Int32(what) != expected) throw NrbfFormatError(std::string("NRBF: unexpected ") + what);
    }

private:
    // Compares with what is left instead of computing pos_ + count, which could overflow for a
    // huge count.
    void Need(size_t count, const char* what) {
        if (count > Remaining()) throw NrbfFormatError(std::string("NRBF: stream ends inside the ") + what);
    }

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace

std::vector<uint8_t> NrbfStream::WriteString(std::string_view text) {
    auto length = static_cast<uint32_t>(CheckedLength(text.size(), "string"));
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + 1 + 4 + 5 + text.size() + 1);
    PutHeader(out);
    out.push_back(kBinaryObjectString);
    PutInt32(out, kRootId);
    // Seven bits at a time, with the high bit set while more follow: 300 gives AC (0x2C | 0x80),
    // then 02. The test comes last so that an empty string still gets its single 00 byte.
    do {
        auto low = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        out.push_back(length != 0 ? static_cast<uint8_t>(low | 0x80) : low);
    } while (length != 0);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(kMessageEnd);
    return out;
}

std::vector<uint8_t> NrbfStream::WriteByteArray(std::span<const uint8_t> bytes) {
    int32_t length = CheckedLength(bytes.size(), "byte array");
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + 1 + 4 + 4 + 1 + bytes.size() + 1);
    PutHeader(out);
    out.push_back(kArraySinglePrimitive);
    PutInt32(out, kRootId);
    PutInt32(out, length);
    out.push_back(kPrimitiveByte);
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.push_back(kMessageEnd);
    return out;
}

NrbfRoot NrbfStream::Read(std::span<const uint8_t> stream) {
    Reader in(stream);
    in.Expect(kSerializedStreamHeader, "record type (expected the stream header)");
    in.ExpectInt32(kRootId, "root object id");
    in.ExpectInt32(kNoHeaders, "header id");
    in.ExpectInt32(kMajorVersion, "major version");
    in.ExpectInt32(kMinorVersion, "minor version");

    NrbfRoot root;
    uint8_t record = in.Byte("root record type");
    if (record == kBinaryObjectString) {
        in.ExpectInt32(kRootId, "string object id");
        size_t length = in.Length7Bit();
        auto text = in.Bytes(length, "string");
        root.kind = NrbfRootKind::String;
        // Copies out of the view, so the returned root does not depend on the input buffer.
        root.text.assign(reinterpret_cast<const char*>(text.data()), text.size());
    } else if (record == kArraySinglePrimitive) {
        in.ExpectInt32(kRootId, "array object id");
        int32_t length = in.Int32("array length");
        // Must precede the cast to size_t, where -1 would turn into a huge count and be reported
        // as a truncated stream.
        if (length < 0) throw NrbfFormatError("NRBF: negative array length");
        in.Expect(kPrimitiveByte, "array element type (expected Byte)");
        auto bytes = in.Bytes(static_cast<size_t>(length), "array");
        root.kind = NrbfRootKind::ByteArray;
        root.bytes.assign(bytes.begin(), bytes.end());
    } else {
        throw NrbfFormatError("NRBF: the root object is neither a string nor a byte array (record type " +
                              std::to_string(record) + ")");
    }

    in.Expect(kMessageEnd, "record type (expected the message end)");
    if (in.Remaining() != 0) throw NrbfFormatError("NRBF: bytes after the message end");
    return root;
}

}  // namespace engine
