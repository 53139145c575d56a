/*
 * Exercises file access against a real temporary directory, comparing what FileIO writes with the
 * raw bytes on disk and what it reads with bytes planted there directly. Saves and paint images go
 * through an NRBF stream holding one string or one byte array, and loading gives an optional
 * value. Failures are reported in several ways that callers must tell apart: an empty optional, an
 * exception, a false result, or an empty text or list. The captured log shows which of them also
 * leave a message.
 */
#include <gtest/gtest.h>

#include "data/Extensions.h"
#include "data/FileIO.h"
#include "engine/codec/NrbfStream.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using plyfold::FileIO;
namespace fs = std::filesystem;

namespace {

// gtest builds a new fixture object for each test, so files and captured log lines do not carry
// over from one test to the next.
class FileIOTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (dir_.path() / name).string(); }

    // Plants bytes without going through FileIO. The stream is a temporary, so it is flushed and
    // closed at the end of the statement and the file is complete when the call returns.
    static void WriteRaw(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened reads as an empty vector, so a comparison with expected bytes
    // fails instead of throwing.
    static std::vector<uint8_t> ReadRaw(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string ReadText(const std::string& path) {
        auto bytes = ReadRaw(path);
        return {bytes.begin(), bytes.end()};
    }
    // Counts direct children of the directory, folders included, without going into them. A
    // temporary file left beside a save would raise the count.
    size_t EntryCount() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }

    testing_support::TempDir dir_;
    engine::LogCapture log_;
};

}  // namespace

TEST_F(FileIOTest, SaveFileRoundTripsThroughTheStringStream) {
    const std::string path = PathOf("TestSave.sav");
    const std::string encoded = plyfold::Extensions::GetEncrypted("{\"coins\":\"42\"}");
    FileIO::SaveDataToFile(path, encoded);
    EXPECT_EQ(ReadRaw(path), engine::NrbfStream::WriteString(encoded));
    // The encrypted text is 24 characters long, so the file is 48 bytes. The difference of 24
    // holds for short strings; the stream's length prefix grows with longer ones.
    EXPECT_EQ(ReadRaw(path).size(), encoded.size() + 24);

    auto text = FileIO::LoadFileData<std::string>(path);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(plyfold::Extensions::GetDecrypted(*text), "{\"coins\":\"42\"}");

    // A second save replaces the first as a whole and leaves no temporary file.
    FileIO::SaveDataToFile(path, std::string_view("{}"));
    // Comparing the optional itself also fails when nothing was loaded, so no has_value check is
    // needed here.
    EXPECT_EQ(FileIO::LoadFileData<std::string>(path), "{}");
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(FileIOTest, PaintFileRoundTripsThroughTheByteArrayStream) {
    const std::string path = PathOf("render_0__BaseMap.paint");
    // The bytes include CR LF, 0x1A and a zero, which a text-mode write or a zero-terminated
    // string would change or cut off.
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0xFF};
    FileIO::SaveDataToFile(path, std::span<const uint8_t>(png));
    EXPECT_EQ(ReadRaw(path), engine::NrbfStream::WriteByteArray(png));
    EXPECT_EQ(FileIO::LoadFileData<std::vector<uint8_t>>(path), png);
}

TEST_F(FileIOTest, LoadGivesNoneForMissingEmptyAndDamagedFiles) {
    EXPECT_FALSE(FileIO::LoadFileData<std::string>(PathOf("missing.sav")).has_value());
    // A folder with the requested name must give no value, just like a missing file, and not an
    // exception.
    fs::create_directory(PathOf("folder.sav"));
    EXPECT_FALSE(FileIO::LoadFileData<std::string>(PathOf("folder.sav")).has_value());
    WriteRaw(PathOf("empty.sav"), {});
    EXPECT_FALSE(FileIO::LoadFileData<std::string>(PathOf("empty.sav")).has_value());
    EXPECT_FALSE(FileIO::LoadFileData<std::vector<uint8_t>>(PathOf("empty.sav")).has_value());
    EXPECT_TRUE(log_.Messages().empty());  // none of these is worth a log line

    WriteRaw(PathOf("random.sav"), {0x9E, 0x37, 0x79, 0xB9, 0x7F, 0x4A, 0x7C, 0x15, 0xF3, 0x9C, 0xC0, 0x60});
    EXPECT_FALSE(FileIO::LoadFileData<std::string>(PathOf("random.sav")).has_value());
    // The stream announces 500 characters, but after the cut to 300 bytes fewer than 300 of them
    // are left. The reader must notice this and not return a shortened text.
    auto truncated = engine::NrbfStream::WriteString(std::string(500, 'A'));
    truncated.resize(300);  // what an interrupted in-place write leaves
    WriteRaw(PathOf("cut.sav"), truncated);
    EXPECT_FALSE(FileIO::LoadFileData<std::string>(PathOf("cut.sav")).has_value());
    // One error line for the random bytes and one for the cut file.
    EXPECT_EQ(log_.Count("save serialization error", engine::LogLevel::Error), 2u);
}

// A well-formed stream of the wrong kind is treated as a caller's mistake and raises, unlike a
// damaged file, which gives no value.
TEST_F(FileIOTest, LoadRaisesWhenTheRootIsTheOtherKind) {
    // The span points into a temporary vector, which lives until the end of this statement and so
    // outlasts the call.
    FileIO::SaveDataToFile(PathOf("bytes.paint"), std::span<const uint8_t>(std::vector<uint8_t>{1, 2, 3}));
    FileIO::SaveDataToFile(PathOf("text.sav"), std::string_view("abc"));
    EXPECT_THROW(FileIO::LoadFileData<std::string>(PathOf("bytes.paint")), engine::InvalidOperationException);
    EXPECT_THROW(FileIO::LoadFileData<std::vector<uint8_t>>(PathOf("text.sav")), engine::InvalidOperationException);
}

TEST_F(FileIOTest, SaveIntoAMissingFolderRaises) {
    // Saving does not create parent folders; CreateMissingFolder has to run first.
    EXPECT_THROW(FileIO::SaveDataToFile(PathOf("no/TestSave.sav"), std::string_view("x")), engine::IOException);
}

TEST_F(FileIOTest, ExistsAndDeleteFile) {
    const std::string path = PathOf("BackupSave.sav");
    EXPECT_FALSE(FileIO::Exists(path));
    // Deleting a file that is not there is no error: it logs a line and returns.
    FileIO::DeleteFile(path);
    EXPECT_TRUE(log_.Contains("NOT exists: " + path));

    FileIO::SaveDataToFile(path, std::string_view("x"));
    EXPECT_TRUE(FileIO::Exists(path));
    FileIO::DeleteFile(path);
    EXPECT_TRUE(log_.Contains(path + " exists, deleting..."));
    EXPECT_FALSE(FileIO::Exists(path));
    EXPECT_FALSE(FileIO::Exists(dir_.path().string()));  // a folder is not a file
}

TEST_F(FileIOTest, TextFileHelpers) {
    const std::string path = PathOf("notes.txt");
    // The last argument chooses between replacing (false) and appending (true), so the second call
    // continues after "two\n".
    EXPECT_TRUE(FileIO::WriteStringToFile(path, "one\r\ntwo\n", false));
    EXPECT_TRUE(FileIO::WriteStringToFile(path, "three\rfour\n\nsix", true));
    EXPECT_EQ(ReadText(path), "one\r\ntwo\nthree\rfour\n\nsix");
    // CR LF, LF and a lone CR each end one line, and the empty line between the two LFs is kept.
    // ReadFileToStrings below joins the same six lines with nothing between them.
    EXPECT_EQ(FileIO::ReadFileToStringsArray(path),
              (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
    EXPECT_EQ(FileIO::ReadFileToStrings(path), "onetwothreefoursix");

    EXPECT_TRUE(FileIO::WriteStringToFile(path, "only\n", false));
    // A line break at the end of the file closes the last line and does not start another, empty
    // one.
    EXPECT_EQ(FileIO::ReadFileToStringsArray(path), std::vector<std::string>{"only"});

    // The text helpers do not raise: a failed write returns false and a missing file reads as
    // empty.
    EXPECT_FALSE(FileIO::WriteStringToFile(PathOf("no/notes.txt"), "x", false));
    EXPECT_EQ(FileIO::ReadFileToStrings(PathOf("missing.txt")), "");
    EXPECT_TRUE(FileIO::ReadFileToStringsArray(PathOf("missing.txt")).empty());
}

TEST_F(FileIOTest, SaveDictToCsvWritesHeaderAndQuotedValues) {
    const std::string path = PathOf("table.csv");
    // The keys become the header in the order given. "1,000" contains the separator, so it is
    // quoted; the other values are written bare.
    FileIO::SaveDictToCSV(path, {
                                    {{"id", "cat"}, {"name", "Paper cat"}, {"cost", "1,000"}},
                                    {{"id", "fox"}, {"name", "Fox"}, {"cost", "20"}},
                                });
    EXPECT_EQ(ReadText(path), "id,name,cost\ncat,Paper cat,\"1,000\"\nfox,Fox,20\n");
    // The missing folder raises even when there are no rows to write.
    EXPECT_THROW(FileIO::SaveDictToCSV(PathOf("no/table.csv"), {}), engine::IOException);
}

TEST_F(FileIOTest, CreateMissingFolderMakesTheParentsToo) {
    const std::string nested = PathOf("a/b/c");
    FileIO::CreateMissingFolder(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    FileIO::CreateMissingFolder(nested);  // already there: nothing to do
    WriteRaw(PathOf("a/b/c/file"), {1});
    EXPECT_THROW(FileIO::CreateMissingFolder(PathOf("a/b/c/file/x")), engine::IOException) << "parent is a file";
}

TEST_F(FileIOTest, ByteArrayToFileReportsFailuresOnTheConsole) {
    const std::vector<uint8_t> bytes = {0, 1, 2, 250};
    EXPECT_TRUE(FileIO::ByteArrayToFile(PathOf("out.bin"), bytes));
    EXPECT_EQ(ReadRaw(PathOf("out.bin")), bytes);

    // Standard output is held back until GetCapturedStdout, so the checks come after that call;
    // otherwise their own failure messages would land in the capture.
    testing::internal::CaptureStdout();
    bool written = FileIO::ByteArrayToFile(PathOf("no/out.bin"), bytes);
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(written);
    // rfind with position 0 matches at the start or not at all, so this is a prefix test.
    EXPECT_EQ(console.rfind("Exception caught in process: ", 0), 0u) << console;
    EXPECT_NE(console.find("No such file or directory"), std::string::npos) << console;
}
