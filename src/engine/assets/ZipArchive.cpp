/*
 * Reads and writes ZIP archives through libzip. On the reading side a factory opens a file or a
 * byte buffer, and the resulting object owns the libzip handle together with any buffer the handle
 * reads from, until Close releases both. Entries are then addressed by index, and one chunked read
 * loop serves both the streaming and the whole-content form. On the writing side Add only collects
 * entries; Finish builds the archive in a memory source and copies the result out. Most of the
 * care goes into who frees each libzip object on every path out.
 */
#include "engine/assets/ZipArchive.h"

#include "engine/core/Exception.h"

#include <zip.h>

#include <cstring>

namespace engine {
namespace {

// Turns a libzip error into text and releases it. The message can live inside the error object, so
// it is copied before zip_error_fini; the caller must not use the error afterwards without
// initialising it again.
std::string ErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

void SetError(std::string* out, std::string text) {
    if (out) *out = std::move(text);
}

}  // namespace

ZipArchive::ZipArchive(zip_t* zip, std::vector<uint8_t> bytes) : zip_(zip), bytes_(std::move(bytes)) {}

ZipArchive::~ZipArchive() { Close(); }

// The handle goes first, because an archive opened over bytes still refers to the buffer.
// Discarding closes it without writing anything. A second call finds a null handle and does
// nothing, so the destructor can follow an explicit Close.
void ZipArchive::Close() {
    if (zip_) zip_discard(zip_);
    zip_ = nullptr;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(bytes_);
}

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::filesystem::path& path, std::string* error) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip) {
        // zip_open reports failure as a bare code, which needs an error object around it before it
        // can be turned into text.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        SetError(error, ErrorText(&e));
        return nullptr;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(zip, {}));
}

std::unique_ptr<ZipArchive> ZipArchive::OpenBytes(std::vector<uint8_t> bytes, std::string* error) {
    zip_error_t e;
    zip_error_init(&e);
    // The archive reads from our vector, which it must not free; the vector moves into the object,
    // and moving a vector keeps its buffer where it is.
    zip_source_t* source = zip_source_buffer_create(bytes.empty() ? nullptr : bytes.data(), bytes.size(), 0, &e);
    if (!source) {
        SetError(error, ErrorText(&e));
        return nullptr;
    }
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &e);
    if (!zip) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        SetError(error, ErrorText(&e));
        return nullptr;
    }
    zip_error_fini(&e);
    return std::unique_ptr<ZipArchive>(new ZipArchive(zip, std::move(bytes)));
}

size_t ZipArchive::EntryCount() const {
    // The readers below check the handle too: after Close, lookups give empty results and
    // ReadEntry throws.
    if (!zip_) return 0;
    zip_int64_t n = zip_get_num_entries(zip_, 0);
    // libzip reports failure as a negative count, which would turn into a huge size_t if cast
    // unchecked.
    return n < 0 ? 0 : static_cast<size_t>(n);
}

std::string ZipArchive::EntryName(size_t index) const {
    if (!zip_) return {};
    const char* name = zip_get_name(zip_, index, ZIP_FL_ENC_GUESS);
    return name ? std::string(name) : std::string();
}

std::optional<size_t> ZipArchive::FindEntry(const std::string& name) const {
    if (!zip_) return std::nullopt;
    zip_int64_t i = zip_name_locate(zip_, name.c_str(), ZIP_FL_ENC_GUESS);
    if (i < 0) return std::nullopt;
    return static_cast<size_t>(i);
}

// The sink gets spans of at most 64 KiB that point into one reused chunk, so it must copy whatever
// it wants to keep. Damage found at the end is thrown after the sink has received the data, so a
// streaming caller must treat its output as provisional until this returns.
void ZipArchive::ReadEntry(size_t index, const std::function<void(std::span<const uint8_t>)>& sink) const {
    if (!zip_) throw IOException("The archive is closed.");
    zip_file_t* file = zip_fopen_index(zip_, index, 0);
    if (!file) throw IOException("Cannot open archive entry " + EntryName(index) + ": " + zip_strerror(zip_));
    std::vector<uint8_t> chunk(64 * 1024);
    try {
        for (;;) {
            zip_int64_t n = zip_fread(file, chunk.data(), chunk.size());
            if (n < 0) throw IOException("Cannot read archive entry " + EntryName(index) + ": " + zip_file_strerror(file));
            if (n == 0) break;
            sink(std::span<const uint8_t>(chunk.data(), static_cast<size_t>(n)));
        }
    } catch (...) {
        // Reached for read errors and for exceptions from the sink alike, so the entry is closed
        // either way. The close result is ignored because an error is already on its way.
        zip_fclose(file);
        throw;
    }
    // Closing checks the entry's CRC; a damaged entry fails here.
    if (int rc = zip_fclose(file); rc != 0) {
        zip_error_t e;
        zip_error_init_with_code(&e, rc);
        throw IOException("Archive entry " + EntryName(index) + " is damaged: " + ErrorText(&e));
    }
}

// Collects the chunks of the streaming overload; if that throws, the partial content is dropped
// with the local vector.
std::vector<uint8_t> ZipArchive::ReadEntry(size_t index) const {
    std::vector<uint8_t> out;
    ReadEntry(index, [&out](std::span<const uint8_t> part) { out.insert(out.end(), part.begin(), part.end()); });
    return out;
}

void ZipWriter::Add(std::string name, std::vector<uint8_t> content) { entries_.emplace_back(std::move(name), std::move(content)); }

std::vector<uint8_t> ZipWriter::Finish() const {
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &e);
    if (!target) throw IOException("Cannot create an archive: " + ErrorText(&e));
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &e);
    if (!zip) {
        zip_source_free(target);
        throw IOException("Cannot create an archive: " + ErrorText(&e));
    }
    zip_error_fini(&e);
    // Keep the target alive past zip_close, which writes into it and then drops its reference.
    zip_source_keep(target);
    // Never returns, so the code after a call to it can rely on the checked value. The message is
    // copied before zip_discard frees the archive that holds it. Discarding drops the archive's
    // reference to the target, and zip_source_free drops the one kept above.
    auto fail = [&](const std::string& what) {
        std::string text = what + ": " + zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(target);
        throw IOException(text);
    };
    for (const auto& [name, content] : entries_) {
        // The source only points at the content, which libzip reads during zip_close; entries_
        // must stay unchanged until then.
        zip_source_t* data = zip_source_buffer(zip, content.empty() ? nullptr : content.data(), content.size(), 0);
        if (!data) fail("Cannot add " + name);
        // On success the archive owns the data source. With the overwrite flag, adding a name
        // twice leaves one entry with the later content.
        zip_int64_t index = zip_file_add(zip, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(data);
            fail("Cannot add " + name);
        }
        // 1 January 2000: a fixed stamp keeps the bytes reproducible.
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), 946684800, 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // The compressing and writing happen here. A failed zip_close leaves the archive open, so fail
    // can still read its error and discard it.
    if (zip_close(zip) != 0) fail("Cannot write the archive");

    std::vector<uint8_t> out;
    if (zip_source_open(target) == 0) {
        // Seeking to the end and asking for the position gives the size, then reading starts again
        // from the front.
        zip_source_seek(target, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<size_t>(size));
            zip_int64_t got = zip_source_read(target, out.data(), out.size());
            // A short read empties the result, so it ends in the same exception as a target that
            // could not be opened.
            if (got != size) out.clear();
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    if (out.empty()) throw IOException("Cannot read back the written archive.");
    return out;
}

}  // namespace engine
