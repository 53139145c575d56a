/*
 * Checks that a write either replaces the target as a whole or leaves it as it was, with no
 * temporary file beside it. The tests work in temporary folders, read the target back and count
 * the folder's entries to find leftovers. Failures are provoked by a folder in the target's place,
 * a missing folder, permissions, a file-size limit in a child process and a gate that returns a
 * chosen errno value. The gate is static, so it has to be cleared before the next ordinary write.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/StorageFullException.h"
#include "support/TempDir.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so an empty result alone does not prove
// that the file exists.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets up files without AtomicFile. The temporary stream closes at the end of the statement, so
// the text can be read back on return.
void WriteText(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Only a view: the text has to outlive the span.
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Counts direct entries only, folders included, without going into them.
size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Runs in the child of a death test: 0 when a write past the file-size limit failed cleanly.
int WriteUnderSizeLimit(const fs::path& target) {
    // By default this signal ends the process; ignored, the write beyond the limit returns an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    // The hard limit is lowered too, and an ordinary process cannot raise it again.
    limit.rlim_cur = limit.rlim_max = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    // Far above the 4096 bytes allowed, so the first part can still be written before the failure.
    std::string big(100000, 'n');
    try {
        AtomicFile::Write(target, AsBytes(big));
        // The codes tell the parent what went wrong: 2 the limit was not set, 3 nothing was
        // thrown, 4 the old content changed, 5 the folder does not hold exactly one entry.
        return 3;
    } catch (const engine::IOException&) {
    }
    if (ReadText(target) != "the old save") return 4;
    if (EntriesIn(target.parent_path()) != 1) return 5;
    return 0;
}

}  // namespace

TEST(AtomicFile, CreatesAndReplacesTheWholeContent) {
    testing_support::TempDir dir;
    fs::path target = dir.path() / "TestSave.sav";

    AtomicFile::Write(target, AsBytes("a longer first content"));
    EXPECT_EQ(ReadText(target), "a longer first content");

    AtomicFile::Write(target, AsBytes("short"));
    EXPECT_EQ(ReadText(target), "short");  // nothing of the longer old content remains

    // No bytes is a valid content. The entry count below tells the empty file from a missing one,
    // as both read as "".
    AtomicFile::Write(target, {});
    EXPECT_EQ(ReadText(target), "");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);  // no temporary file left
}

// The two failures come at opposite ends of a write: one at the final rename, the other before any
// byte is written.
TEST(AtomicFile, FailedWritesLeaveTheOldFileAndNoTemporaryFile) {
    testing_support::TempDir dir;

    // The rename fails: the target is a folder.
    fs::path folderTarget = dir.path() / "taken";
    fs::create_directory(folderTarget);
    WriteText(folderTarget / "inside", "kept");
    EXPECT_THROW(AtomicFile::Write(folderTarget, AsBytes("new")), engine::IOException);
    EXPECT_EQ(ReadText(folderTarget / "inside"), "kept");

    // The temporary file cannot be created: the folder is missing.
    try {
        // Caught by hand because the message matters: it has to name the folder and the system's
        // reason.
        AtomicFile::Write(dir.path() / "missing" / "TestSave.sav", AsBytes("new"));
        ADD_FAILURE() << "no exception";
    } catch (const engine::IOException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find((dir.path() / "missing").string()), std::string::npos) << message;
        EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
    }
    // Only "taken" is there, so the missing folder was not created on the way.
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicFile, ReadOnlyFolderLeavesTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    testing_support::TempDir dir;
    fs::path folder = dir.path() / "locked";
    fs::create_directory(folder);
    WriteText(folder / "TestSave.sav", "old save");
    // Without write permission no entry can be added or renamed, though the old file can still be
    // reached.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(AtomicFile::Write(folder / "TestSave.sav", AsBytes("new save")), engine::IOException);
    // Given back before the checks, so that the folder can be emptied when the test ends.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadText(folder / "TestSave.sav"), "old save");
    EXPECT_EQ(EntriesIn(folder), 1u);
}

// A write that fails half-way (here the file-size limit; on a phone a full disk) must not cut the
// existing save short. The limit applies to the whole process, so the write runs in a child.
TEST(AtomicFile, WriteFailingMidwayLeavesTheOldFile) {
    testing_support::TempDir dir;
    fs::path target = dir.path() / "TestSave.sav";
    WriteText(target, "the old save");
    // The function's result becomes the child's exit status; the limit and the ignored signal end
    // with the child.
    EXPECT_EXIT(std::exit(WriteUnderSizeLimit(target)), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadText(target), "the old save");
}

TEST(AtomicFile, ConcurrentWritersEachLandWhole) {
    testing_support::TempDir dir;
    fs::path target = dir.path() / "BackupSave.sav";
    std::vector<std::string> contents;
    // Both length (50000 to 50007) and letter differ, so a cut or mixed file equals none of the
    // eight.
    for (int i = 0; i < 8; ++i) contents.push_back(std::string(50000 + i, static_cast<char>('a' + i)));
    std::vector<std::thread> writers;
    for (int i = 0; i < 8; ++i)
        writers.emplace_back([&, i] {
            // Forty writes in all compete for one target, so writers within one process must not
            // share a temporary file.
            for (int round = 0; round < 5; ++round) AtomicFile::Write(target, AsBytes(contents[static_cast<size_t>(i)]));
        });
    for (auto& t : writers) t.join();
    std::string final = ReadText(target);
    // Which writer comes last is open; only a whole content counts.
    EXPECT_NE(std::find(contents.begin(), contents.end(), final), contents.end());
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(AtomicFileTemporaries, OnlyThoseOfProcessesThatNoLongerRunAreRemoved) {
    testing_support::TempDir dir;
    auto target = dir.path() / "TestSave.sav";
    auto touch = [](const std::filesystem::path& p) { std::ofstream(p) << "x"; };
    // A pid far above the system's limit names no running process.
    touch(dir.path() / "TestSave.sav.tmp-99999999-3");
    // This process is running, so its temporary file may belong to a write in progress and must
    // stay.
    touch(dir.path() / ("TestSave.sav.tmp-" + std::to_string(::getpid()) + "-0"));
    touch(dir.path() / "Other.sav.tmp-99999999-1");
    // Returns how many were removed: of the three, only the first has both this target's name and
    // a dead pid.
    EXPECT_EQ(engine::AtomicFile::RemoveStaleTemporaries(target), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "TestSave.sav.tmp-99999999-3"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ("TestSave.sav.tmp-" + std::to_string(::getpid()) + "-0")));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Other.sav.tmp-99999999-1"));
}

TEST(AtomicFile, AStreamedContentReplacesTheTargetOnlyAtCommit) {
    testing_support::TempDir dir;
    fs::path target = dir.path() / "bundle";
    WriteText(target, "old");
    {
        AtomicFile file(target);
        file.Append(AsBytes("new "));
        file.Append(AsBytes("content"));
        // Appended bytes are kept apart from the target until Commit.
        EXPECT_EQ(ReadText(target), "old");
        file.Commit();
    }
    EXPECT_EQ(ReadText(target), "new content");
    {
        // Leaving the scope without Commit discards the content and its temporary file.
        AtomicFile dropped(target);
        dropped.Append(AsBytes("never committed"));
    }
    EXPECT_EQ(ReadText(target), "new content");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// The disk's answer comes through the gate; a full storage is its own kind, so the game can tell
// the player in words, and every other failure stays a plain file failure.
TEST(AtomicFile, AFullStorageFailsAsItsOwnKindAndLeavesTheOldFile) {
    struct Case {
        int error;
        bool storageFull;
    };
    for (const Case c : {Case{ENOSPC, true}, Case{EDQUOT, true}, Case{EIO, false}}) {
        SCOPED_TRACE(c.error);
        testing_support::TempDir dir;
        fs::path target = dir.path() / "TestSave.sav";
        WriteText(target, "the old save");
        // The gate is handed the target's path and returns an errno value, or 0 to let the write
        // go on. It refers to locals of this pass, so it must be cleared before they go.
        AtomicFile::SetWriteGateForTests([&](const fs::path& file, size_t) { return file == target ? c.error : 0; });
        bool full = false, failed = false;
        try {
            AtomicFile::Write(target, AsBytes("the new save"));
        } catch (const engine::StorageFullException&) {
            // The more specific type is caught first and counts as a failure too; full alone tells
            // the kinds apart.
            full = failed = true;
        } catch (const engine::IOException& e) {
            failed = true;
            EXPECT_NE(std::string(e.what()).find(target.string()), std::string::npos) << e.what();
        }
        AtomicFile::SetWriteGateForTests({});
        EXPECT_TRUE(failed);
        EXPECT_EQ(full, c.storageFull);
        EXPECT_EQ(ReadText(target), "the old save");
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
        // The gate gone, the same write goes through.
        AtomicFile::Write(target, AsBytes("the new save"));
        EXPECT_EQ(ReadText(target), "the new save");
    }
}
