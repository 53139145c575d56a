/*
 * Runs the log file against real files in a temporary folder: which levels reach it, how its size
 * cap rotates it, and what an unwritable path costs. Lines go through the global engine::Log and
 * reach a LogFile only while that object lives, so the inner scopes decide what lands on disk. The
 * tests then read the files back as text and search them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a search for absent text proves
    // something only beside one that must succeed.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(LogFile, KeepsTheRunsWarningsAndErrorsWithTheirLevels) {
    testing_support::TempDir dir;
    const fs::path path = dir.path() / engine::LogFile::DefaultName;
    {
        engine::LogFile file(path);
        engine::Log::Info("[Test] an ordinary line");
        engine::Log::Warning("[Test] a warning");
        engine::Log::Error("[Test] TestSave.sav not written, the storage is full");
    }
    engine::Log::Error("[Test] after the file was closed");
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("run started"), std::string::npos) << text;
    EXPECT_EQ(text.find("an ordinary line"), std::string::npos) << text;
    EXPECT_NE(text.find(" warning [Test] a warning\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" error [Test] TestSave.sav not written, the storage is full\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the file was closed"), std::string::npos) << text;

    // A later run adds to the same file.
    {
        engine::LogFile file(path);
        engine::Log::Warning("[Test] the next run");
    }
    const std::string both = ReadText(path);
    // rfind with position 0 can match only at the very start, so this fails if the second run
    // truncates the file or writes ahead of the old lines.
    EXPECT_EQ(both.rfind(text, 0), 0u) << "the earlier run's lines stay first";
    EXPECT_NE(both.find("the next run"), std::string::npos);
}

// The cap holds however much is logged: the full file moves aside once, the one before that goes.
TEST(LogFile, StaysUnderTheCapWithOneRotation) {
    testing_support::TempDir dir;
    const fs::path path = dir.path() / engine::LogFile::DefaultName;
    constexpr size_t kCap = 4096;
    engine::LogFile file(path, kCap);
    // The messages alone come to over 37,000 bytes, about nine times the cap, so the file has to
    // rotate several times.
    for (int i = 0; i < 500; ++i) engine::Log::Warning("[Test] line " + std::to_string(i) + std::string(60, '.'));

    // The log file is still open here, so lines must be on disk when the log call returns.
    EXPECT_LE(fs::file_size(path), kCap);
    ASSERT_TRUE(fs::exists(file.rotatedPath()));
    EXPECT_LE(fs::file_size(file.rotatedPath()), kCap);
    EXPECT_GT(fs::file_size(file.rotatedPath()), kCap / 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    const std::string current = ReadText(path), previous = ReadText(file.rotatedPath());
    EXPECT_NE(current.find("[Test] line 499."), std::string::npos);
    EXPECT_EQ(previous.find("[Test] line 0."), std::string::npos) << "the oldest lines are gone";
    // The two files follow on from each other.
    const size_t lastBefore = std::stoul(previous.substr(previous.rfind("line ") + 5));
    EXPECT_NE(current.find("[Test] line " + std::to_string(lastBefore + 1) + "."), std::string::npos);

    // A line longer than the cap keeps its start and the cap.
    engine::Log::Error("[Test] huge " + std::string(3 * kCap, 'x'));
    EXPECT_LE(fs::file_size(path), kCap);
    EXPECT_NE(ReadText(path).find("[Test] huge xxx"), std::string::npos);
}

TEST(LogFile, AFileThatCannotBeWrittenCostsOnlyItsLines) {
    testing_support::TempDir dir;
    // The parent folder does not exist: construction must not throw or create it, and the line
    // must still reach the capture.
    engine::LogFile file(dir.path() / "missing" / engine::LogFile::DefaultName);
    engine::LogCapture log;
    engine::Log::Error("[Test] nowhere to go");
    EXPECT_TRUE(log.Contains("nowhere to go"));
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}
