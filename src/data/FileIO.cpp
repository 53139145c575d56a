/*
 * Stores and loads whole files through POSIX descriptors, along two separate paths. Saves are
 * wrapped as an NRBF stream and handed to AtomicFile; loading reads the whole file, parses the
 * stream and checks that its root is of the kind the caller asked for. The plain text, CSV and
 * byte helpers write in place through one shared loop. Low-level failures carry the errno text in
 * an engine::IOException, which some public methods let through and others turn into a false
 * result.
 */
#include "data/FileIO.h"

#include "engine/codec/NrbfStream.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace plyfold {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw engine::IOException(what + " '" + path + "': " + std::strerror(error));
}

// Closes the descriptor on every way out.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    // Closing reports the last write errors of some file systems, so writers check it.
    int Close() {
        int rc = ::close(fd_);
        // Cleared even when close fails, so the destructor does not close the number again after
        // it may have been given to another file.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// The buffer starts one byte larger than the reported size, so a correct size needs no growth: for
// 10 bytes it holds 11, the first read normally brings 10, and the second has room for 1 and
// returns 0, the end.
std::vector<uint8_t> ReadWhole(const std::string& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) Fail("Cannot open", path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) Fail("Cannot read", path, errno);

    // The size is a hint only: the file is read to its end whatever it says.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size > 0 ? info.st_size : 0) + 1);
    size_t used = 0;
    for (;;) {
        // A read with no room returns 0 and would pass for the end of the file, so a full buffer
        // grows first. The size is at least 1, so doubling makes room.
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        ssize_t n = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, errno);
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

// Without append the old content is gone as soon as the file opens, so a failure midway leaves a
// shorter file. SaveDataToFile does not come this way.
void WriteWhole(const std::string& path, std::span<const uint8_t> bytes, bool append) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    FileHandle file(::open(path.c_str(), flags, 0666));
    if (file.get() < 0) Fail("Cannot open", path, errno);
    size_t done = 0;
    // write may take fewer bytes than offered, so the loop goes on from the first byte not yet
    // taken.
    while (done < bytes.size()) {
        ssize_t n = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", path, errno);
        }
        done += static_cast<size_t>(n);
    }
    if (file.Close() != 0) Fail("Cannot write", path, errno);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The stream in the file, or none for a missing or empty file or one that is no such stream.
std::optional<engine::NrbfRoot> LoadRoot(const std::string& fullpath) {
    if (!FileIO::Exists(fullpath)) return std::nullopt;
    std::vector<uint8_t> bytes = ReadWhole(fullpath);
    if (bytes.empty()) return std::nullopt;
    // Only a malformed stream becomes none here; an IOException from the read above passes to the
    // caller, who can so tell an unreadable file from an absent one.
    try {
        return engine::NrbfStream::Read(bytes);
    } catch (const engine::NrbfFormatError&) {
        engine::Log::Error("save serialization error");
        return std::nullopt;
    }
}

const char* KindName(engine::NrbfRootKind kind) {
    return kind == engine::NrbfRootKind::String ? "a string" : "a byte array";
}

void ExpectKind(const engine::NrbfRoot& root, engine::NrbfRootKind expected, const std::string& path) {
    if (root.kind != expected)
        throw engine::InvalidOperationException("The root object of '" + path + "' is " + KindName(root.kind) +
                                                ", not " + KindName(expected));
}

// Splits text into lines at "\n", "\r" or "\r\n"; a line break at the very end opens no new line.
std::vector<std::string> SplitLines(const std::string& text) {
    // For "a\r\nb\n" the '\r' at 1 ends "a" and the '\n' after it is skipped, so start is 3; the
    // '\n' at 4 ends "b" and start becomes 5, the size, so nothing is added after the loop. Two
    // '\n' in a row give an empty line.
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The lines of a text file read up to the first failure.
std::vector<std::string> ReadLinesUpToFailure(const std::string& filePath) {
    FileHandle file(::open(filePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return {};
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    // Splitting waits for the whole text, so a "\r\n" cut by the buffer's edge still counts as one
    // break.
    return SplitLines(text);
}

}  // namespace

template <>
std::optional<std::string> FileIO::LoadFileData<std::string>(const std::string& fullpath) {
    std::optional<engine::NrbfRoot> root = LoadRoot(fullpath);
    if (!root) return std::nullopt;
    ExpectKind(*root, engine::NrbfRootKind::String, fullpath);
    return std::move(root->text);
}

template <>
std::optional<std::vector<uint8_t>> FileIO::LoadFileData<std::vector<uint8_t>>(const std::string& fullpath) {
    std::optional<engine::NrbfRoot> root = LoadRoot(fullpath);
    if (!root) return std::nullopt;
    ExpectKind(*root, engine::NrbfRootKind::ByteArray, fullpath);
    return std::move(root->bytes);
}

void FileIO::SaveDataToFile(const std::string& fullpath, std::string_view saveData) {
    engine::AtomicFile::Write(fullpath, engine::NrbfStream::WriteString(saveData));
}

void FileIO::SaveDataToFile(const std::string& fullpath, std::span<const uint8_t> saveData) {
    engine::AtomicFile::Write(fullpath, engine::NrbfStream::WriteByteArray(saveData));
}

// The error_code overload reports a failed lookup without a filesystem_error: a path that cannot
// be examined counts as absent. Links are followed, so a link to a file counts and a link to
// nothing does not.
bool FileIO::Exists(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void FileIO::DeleteFile(const std::string& filePath) {
    if (!Exists(filePath)) {
        engine::Log::Info("NOT exists: " + filePath);
        return;
    }
    engine::Log::Info(filePath + " exists, deleting...");
    if (::unlink(filePath.c_str()) != 0) Fail("Cannot delete", filePath, errno);
}

bool FileIO::WriteStringToFile(const std::string& filePath, std::string_view data, bool append) {
    try {
        WriteWhole(filePath, AsBytes(data), append);
        return true;
    } catch (const engine::IOException&) {
        return false;
    }
}

std::string FileIO::ReadFileToStrings(const std::string& filePath) {
    std::string joined;
    for (const std::string& line : ReadLinesUpToFailure(filePath)) joined += line;
    return joined;
}

std::vector<std::string> FileIO::ReadFileToStringsArray(const std::string& filePath) {
    return ReadLinesUpToFailure(filePath);
}

// Cells go out by position and the header comes from the first row alone, so the rows must share
// its column order. No rows give an empty file. A value of 1,5 is written as "1,5" with the quotes
// and stays one cell.
void FileIO::SaveDictToCSV(const std::string& pathToCsv, const std::vector<CsvRow>& data) {
    std::string text;
    auto appendLine = [&text](const CsvRow& row, bool names) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            const std::string& cell = names ? row[i].first : row[i].second;
            if (!names && cell.find(',') != std::string::npos) text += '"' + cell + '"';
            else text += cell;
        }
        text += '\n';
    };
    if (!data.empty()) appendLine(data.front(), true);
    for (const CsvRow& row : data) appendLine(row, false);
    WriteWhole(pathToCsv, AsBytes(text), false);
}

void FileIO::CreateMissingFolder(const std::string& savePath) {
    std::error_code ec;
    std::filesystem::create_directories(savePath, ec);
    // create_directories returns false for a folder that is already there, so the error code is
    // what marks a failure.
    if (ec) throw engine::IOException("Cannot create the folder '" + savePath + "': " + ec.message());
}

bool FileIO::ByteArrayToFile(const std::string& fileName, std::span<const uint8_t> byteArray) {
    try {
        WriteWhole(fileName, byteArray, false);
        return true;
    } catch (const engine::IOException& e) {
        std::cout << "Exception caught in process: " << e.what() << std::endl;
        return false;
    }
}

}  // namespace plyfold
