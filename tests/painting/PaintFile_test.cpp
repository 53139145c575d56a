/*
 * Pins down the bytes of two save formats, the paint picture and the special paint record, and
 * checks that their readers accept nothing else. Encode and Decode work on bytes in memory, while
 * Write and Read take the same bytes through a file. The refusal tests start mostly from a good
 * encoding and spoil one thing in it. A reader answers bad input with an empty optional and a log
 * entry, so those tests capture the log.
 */
#include <gtest/gtest.h>

#include "AppearanceTestSupport.h"
#include "engine/codec/NrbfStream.h"
#include "engine/core/Log.h"
#include "painting/PaintFile.h"
#include "painting/SpecialPaintFile.h"
#include "support/TempDir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using appearance_test::Png;
using plyfold::PaintFile;
using plyfold::PlyfoldSpecialPaintData;
using plyfold::PlyfoldSpecialPaintMode;
using plyfold::SpecialPaintFile;

namespace {

// Reads the raw bytes without going through PaintFile, so the layout check does not lean on the
// reader under test. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so it is flushed and closed when the statement ends, before the
    // caller resizes the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(PaintFile, APaintFileIsThePngInTwentySevenBytesOfFramingAndAnEndByte) {
    const std::vector<uint8_t> png = Png(3, 2, 200);
    const uint32_t n = static_cast<uint32_t>(png.size());
    const std::vector<uint8_t> bytes = PaintFile::Encode(png);
    ASSERT_EQ(bytes.size(), png.size() + 28);
    // 17 bytes of stream header, 5 for the array record and its id, 4 for the length and 1 for the
    // element type make 27; the end byte brings the framing to 28. The length is stored low byte
    // first, so 300 would be 2C 01 00 00.
    const std::vector<uint8_t> header = {
        0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,  // stream header, version 1.0
        0x0F, 1, 0, 0, 0,                                                  // byte array, object id 1
        static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
        static_cast<uint8_t>(n >> 24), 0x02};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 27), header);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 27, bytes.end() - 1), png);
    EXPECT_EQ(bytes.back(), 0x0B);

    testing_support::TempDir dir;
    const std::string path = (dir.path() / "id_0__PaintableTex.paint").string();
    ASSERT_TRUE(PaintFile::Write(path, png));
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_EQ(PaintFile::Read(path), png);
    // Rewriting replaces the whole file, a shorter picture leaving nothing of the longer one.
    const std::vector<uint8_t> smaller = Png(1, 1, 9);
    ASSERT_TRUE(PaintFile::Write(path, smaller));
    EXPECT_EQ(ReadAll(path).size(), smaller.size() + 28);
    EXPECT_EQ(PaintFile::Read(path), smaller);
}

TEST(PaintFile, TheReaderTakesNothingButOneByteArrayHoldingAPng) {
    engine::LogCapture log;
    const std::vector<uint8_t> good = PaintFile::Encode(Png(2, 2, 1));
    // Lacks only the end byte.
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<uint8_t> extra = good;
    extra.push_back(0);
    std::vector<uint8_t> longer = good;
    // Index 22 follows the 17 header bytes and the 5 of the array record, so it is the low byte of
    // the length.
    longer[22] += 1;  // the length claims one byte more than there is
    // The framing is valid here; only the content lacks the PNG signature.
    const std::vector<uint8_t> notPng = PaintFile::Encode(std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Begins like a PNG, but the root object is a string and not a byte array.
    const std::vector<uint8_t> stringRoot = engine::NrbfStream::WriteString("\x89PNG");
    for (const auto& bytes : {cut, extra, longer, notPng, stringRoot, std::vector<uint8_t>{}}) {
        // Cleared for each input, so the message found below was logged for this one.
        log.Clear();
        EXPECT_FALSE(PaintFile::Decode(bytes).has_value());
        EXPECT_TRUE(log.Contains("save serialization error"));
    }
}

TEST(PaintFile, AFileLongerThanAnyPaintPictureIsRefusedBeforeItIsRead) {
    engine::LogCapture log;
    testing_support::TempDir dir;
    const std::filesystem::path path = dir.path() / "huge.paint";
    WriteAll(path, PaintFile::Encode(Png(1, 1, 1)));
    // Sparse: the length is what counts, and nothing is read.
    std::filesystem::resize_file(path, PaintFile::kMaxPngBytes + PaintFile::kFramingBytes + 1);
    EXPECT_FALSE(PaintFile::Read(path.string()).has_value());
    EXPECT_TRUE(log.Contains("is too long"));
    EXPECT_FALSE(PaintFile::Read((dir.path() / "missing.paint").string()).has_value());
}

TEST(PaintFile, AWriteThatCannotBeCompletedReportsFailureAndLeavesTheOldFile) {
    engine::LogCapture log;
    testing_support::TempDir dir;
    const std::filesystem::path path = dir.path() / "slot.paint";
    const std::vector<uint8_t> old = Png(2, 2, 50);
    ASSERT_TRUE(PaintFile::Write(path.string(), old));
    // A folder that is not there stands for a disk that takes nothing more.
    EXPECT_FALSE(PaintFile::Write((dir.path() / "gone" / "slot.paint").string(), Png(4, 4, 60)));
    EXPECT_TRUE(log.Contains("Cannot write paint file"));
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directories(dir.path() / "blocked.paint" / "inside");
    // The target path is a folder with something in it, so the write fails at a different point
    // than with a missing parent folder.
    EXPECT_FALSE(PaintFile::Write((dir.path() / "blocked.paint").string(), Png(4, 4, 60)));
    EXPECT_EQ(PaintFile::Read(path.string()), old);
    // Only names used by this test may be present, so a working file left by a failed write would
    // be found here.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path().filename() == "slot.paint" || entry.path().filename() == "gone" ||
                    entry.path().filename() == "blocked.paint")
            << "left behind: " << entry.path();
}

TEST(SpecialPaintFile, TheRecordRoundTripsWithEveryValueInItsPlace) {
    PlyfoldSpecialPaintData data;
    // The values sit in slots far apart and the rest keep their defaults, so a value written to a
    // neighbouring slot or to another array breaks the final comparison.
    data.specialPaintId[0] = 0;
    data.specialPaintId[3] = 3;
    data.specialPaintId[254] = 254;
    data.specialPaintType[3] = PlyfoldSpecialPaintMode::TransitionClockwise;
    data.specialPaintType[254] = PlyfoldSpecialPaintMode::Rainbow;
    data.float4_0[3] = {2.5f, 0, 0, 0};
    data.float4_1[3] = {1.0f, 0.5f, 0.25f, 1.0f};
    data.float4_2[254] = {-1.0f, 0.0f, 1e-3f, 0.75f};
    const std::vector<uint8_t> bytes = SpecialPaintFile::Encode(data);
    // The size is known without looking at the data, so every record has the same length whatever
    // it holds.
    EXPECT_EQ(bytes.size(), SpecialPaintFile::EncodedSize());
    EXPECT_EQ(bytes.front(), 0x00);
    EXPECT_EQ(bytes.back(), 0x0B);
    // A std::string keeps zero bytes, so the search runs past the 0x00 at the front and those in
    // between.
    const std::string text(bytes.begin(), bytes.end());
    for (const char* name : {SpecialPaintFile::kLibraryName, "PlyfoldSpecialPaintData", "specialPaintId",
                             "specialPaintType", "float4_0", "float4_1", "float4_2"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // The order of the members is part of the layout, not just their names.
    EXPECT_LT(text.find("specialPaintType"), text.find("float4_0"));

    testing_support::TempDir dir;
    const std::string path = (dir.path() / "id_0__SpecialPaintMap.sppaint").string();
    ASSERT_TRUE(SpecialPaintFile::Write(path, data));
    EXPECT_EQ(SpecialPaintFile::Read(path), data);
}

TEST(SpecialPaintFile, TheReaderRefusesAnyOtherLayoutOrAnUnknownMode) {
    engine::LogCapture log;
    const std::vector<uint8_t> good = SpecialPaintFile::Encode(PlyfoldSpecialPaintData{});
    std::vector<uint8_t> renamed = good;
    const std::string text(good.begin(), good.end());
    // Changes the last character only, float4_1 to float4_9. The length stays the same, so nothing
    // else in the stream moves.
    renamed[text.find("float4_1") + 7] = '9';
    PlyfoldSpecialPaintData badMode;
    // Cast from a number because the enum has no name for this mode.
    badMode.specialPaintType[7] = static_cast<PlyfoldSpecialPaintMode>(7);
    const std::vector<uint8_t> unknownMode = SpecialPaintFile::Encode(badMode);
    std::vector<uint8_t> shorter(good.begin(), good.end() - 1);
    // The last input is a valid paint file, which shows that the two formats are not taken for
    // each other.
    for (const auto& bytes : {renamed, unknownMode, shorter, PaintFile::Encode(Png(1, 1, 1))}) {
        log.Clear();
        EXPECT_FALSE(SpecialPaintFile::Decode(bytes).has_value());
        EXPECT_TRUE(log.Contains("save serialization error"));
    }
}
