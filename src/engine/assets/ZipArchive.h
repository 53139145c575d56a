#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

typedef struct zip zip_t;

namespace engine {

// A ZIP archive opened for reading, over a file or over bytes it owns (libzip). Entries are read
// by index or name; an entry's content can be streamed in chunks so that large entries never sit
// in memory whole. Not thread-safe: one archive is used by one thread at a time.
class ZipArchive {
public:
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // nullptr when the file is missing or is no ZIP archive; `error` then says why.
    static std::unique_ptr<ZipArchive> OpenFile(const std::filesystem::path& path, std::string* error = nullptr);
    static std::unique_ptr<ZipArchive> OpenBytes(std::vector<uint8_t> bytes, std::string* error = nullptr);

    size_t EntryCount() const;
    // Entry names as stored (with any folder part).
    std::string EntryName(size_t index) const;
    std::optional<size_t> FindEntry(const std::string& name) const;
    // The whole decompressed content; throws engine::IOException when the entry cannot be read.
    std::vector<uint8_t> ReadEntry(size_t index) const;
    // Streams the decompressed content through `sink` in chunks; throws engine::IOException.
    void ReadEntry(size_t index, const std::function<void(std::span<const uint8_t>)>& sink) const;

    // Frees the archive and its buffer now (the object stays, empty).
    void Close();

private:
    ZipArchive(zip_t* zip, std::vector<uint8_t> bytes);
    zip_t* zip_;
    std::vector<uint8_t> bytes_;  // the buffer behind an archive opened over bytes
};

// Writes a ZIP archive in memory: entries in the order added, deflated, with a fixed time stamp
// so that the same content always gives the same bytes.
class ZipWriter {
public:
    void Add(std::string name, std::vector<uint8_t> content);
    void Add(std::string name, std::span<const uint8_t> content) { Add(std::move(name), std::vector<uint8_t>(content.begin(), content.end())); }
    std::vector<uint8_t> Finish() const;

private:
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries_;
};

}  // namespace engine
