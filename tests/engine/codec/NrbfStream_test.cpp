/*
 * Fixes the byte layout that NrbfStream writes for a single string or byte array, and checks that
 * Read takes back just this layout. Expected streams are put together by Concat from the 17-byte
 * kHeader, one root record and the end byte 0x0B. Any departure, whether a cut, an extra byte,
 * another record or an impossible length, must raise NrbfFormatError.
 */
#include <gtest/gtest.h>

#include "engine/codec/NrbfStream.h"

#include <string>

using engine::NrbfFormatError;
using engine::NrbfRootKind;
using engine::NrbfStream;

namespace {

// Serialised stream header: root id 1, header id -1, version 1.0.
const std::vector<uint8_t> kHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Joins the pieces in order, so a test can spell out each part of a stream separately.
std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(NrbfStream, StringStreamHasTheExactLayout) {
    // Short: one length byte.
    EXPECT_EQ(NrbfStream::WriteString("Zm9v"),
              Concat({kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0x04}, Bytes("Zm9v"), {0x0B}}));

    // 200 bytes: 0xC8 0x01, low seven bits first.
    std::string text(200, 'Q');
    // The prefix holds seven bits per byte, with the top bit set while more follow: 200 is 72 +
    // 128, so 0x48 with the top bit gives 0xC8, then 0x01.
    auto stream = NrbfStream::WriteString(text);
    EXPECT_EQ(stream, Concat({kHeader, {0x06, 0x01, 0x00, 0x00, 0x00, 0xC8, 0x01}, Bytes(text), {0x0B}}));
    // 17 header bytes, 1 for the record type, 4 for the object id, 2 for the length and 1 for the
    // end make 25. The prefix takes one to five bytes, which gives the range of 24 to 28.
    EXPECT_EQ(stream.size(), text.size() + 25);  // 24 to 28 bytes of framing around the text

    // 20000 bytes: a three-byte prefix (0xA0 0x9C 0x01).
    std::string longer(20000, 'x');
    auto big = NrbfStream::WriteString(longer);
    // Takes the eight bytes after the header: record type, object id and length prefix. 20000
    // splits into the seven-bit groups 0x20, 0x1C and 0x01, lowest first.
    EXPECT_EQ(std::vector<uint8_t>(big.begin() + 17, big.begin() + 25),
              (std::vector<uint8_t>{0x06, 0x01, 0x00, 0x00, 0x00, 0xA0, 0x9C, 0x01}));
}

TEST(NrbfStream, ByteArrayStreamHasTheExactLayout) {
    // Unlike a string, the array has a fixed four-byte little-endian length, followed by 0x02 for
    // the element type byte.
    EXPECT_EQ(NrbfStream::WriteByteArray(std::vector<uint8_t>{0x89, 'P', 'N', 'G'}),
              Concat({kHeader, {0x0F, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02}, {0x89, 'P', 'N', 'G'}, {0x0B}}));
}

TEST(NrbfStream, ReadsBackWhatItWritesAndTellsTheRootKind) {
    // The lengths sit on both sides of the prefix steps: 127 is the last to fit one byte and 16383
    // the last to fit two.
    for (size_t length : {0u, 1u, 127u, 128u, 16383u, 16384u, 300000u}) {
        std::string text(length, '\0');
        // A changing pattern, so that bytes lost or shifted at the start would show up in the
        // comparison.
        for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('A' + i % 26);
        auto root = NrbfStream::Read(NrbfStream::WriteString(text));
        EXPECT_EQ(root.kind, NrbfRootKind::String) << length;
        EXPECT_EQ(root.text, text) << length;

        std::vector<uint8_t> bytes(text.begin(), text.end());
        auto array = NrbfStream::Read(NrbfStream::WriteByteArray(bytes));
        EXPECT_EQ(array.kind, NrbfRootKind::ByteArray) << length;
        EXPECT_EQ(array.bytes, bytes) << length;
    }
}

TEST(NrbfStream, RejectsEveryCutOfAValidStream) {
    for (const auto& stream : {NrbfStream::WriteString(std::string(130, 's')),
                               NrbfStream::WriteByteArray(std::vector<uint8_t>(40, 7))}) {
        // Starts at the empty stream and stops one byte short of the full one, so cuts fall inside
        // the header, the length, the content and just before the end byte.
        for (size_t cut = 0; cut < stream.size(); ++cut)
            EXPECT_THROW(NrbfStream::Read(std::span(stream).first(cut)), NrbfFormatError) << "cut at " << cut;
        auto longer = stream;
        longer.push_back(0x00);
        EXPECT_THROW(NrbfStream::Read(longer), NrbfFormatError) << "byte after the message end";
    }
}

TEST(NrbfStream, RejectsOtherLayouts) {
    // A valid record for "hi" without the end byte; cases add 0x0B themselves, so the fault in
    // each is the one its name gives.
    const std::vector<uint8_t> stringRecord = {0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 'h', 'i'};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The length cases need care when edited. 0x81, four times 0x80 and 0x00 would mean just 1,
    // but take six bytes. A prefix ending in 0x0F means 2^32-1, too large for a signed length,
    // while the one ending in 0x07 means 2^31-1, which is a legal length but more than the stream
    // holds.
    const Case cases[] = {
        {"another record first", Concat({{0x01}, std::vector<uint8_t>(kHeader.begin() + 1, kHeader.end()), stringRecord, {0x0B}})},
        {"root id 2", Concat({{0x00, 0x02, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}, stringRecord, {0x0B}})},
        {"headers present", Concat({{0x00, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, stringRecord, {0x0B}})},
        {"version 2.0", Concat({{0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0}, stringRecord, {0x0B}})},
        {"version 1.1", Concat({{0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0}, stringRecord, {0x0B}})},
        {"string object id 2", Concat({kHeader, {0x06, 0x02, 0, 0, 0, 0x02, 'h', 'i', 0x0B}})},
        {"null root", Concat({kHeader, {0x0A, 0x0B}})},
        {"class root", Concat({kHeader, {0x0C, 0x02, 0, 0, 0, 0x00, 0x0B}})},
        {"no root", Concat({kHeader, {0x0B}})},
        {"two roots", Concat({kHeader, stringRecord, stringRecord, {0x0B}})},
        {"array of Int32", Concat({kHeader, {0x0F, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x08, 1, 2, 3, 4, 0x0B}})},
        {"negative array length", Concat({kHeader, {0x0F, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x0B}})},
        {"length prefix of six bytes", Concat({kHeader, {0x06, 0x01, 0, 0, 0, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00, 0x0B}})},
        {"length beyond 2^31-1", Concat({kHeader, {0x06, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x0B}})},
        // Lengths far beyond the input must fail as a format error, not as a huge allocation.
        {"string longer than the stream", Concat({kHeader, {0x06, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x', 0x0B}})},
        {"array longer than the stream", Concat({kHeader, {0x0F, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x02, 'x', 0x0B}})},
        {"random bytes", {0x3D, 0x91, 0x07, 0xC4, 0x5E, 0x00, 0xAB, 0x12}},
        {"plain text", Bytes("{\"coins\":1}")},
    };
    for (const auto& c : cases) EXPECT_THROW(NrbfStream::Read(c.bytes), NrbfFormatError) << c.what;
}
