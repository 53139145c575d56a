/*
 * Maps full file paths to decoded textures and keeps that map in step with the files written
 * through it. Paths are built from checked names, and a refused name yields an empty path that the
 * reading and writing methods turn into a failure or a no-op. At start-up the folder is listed and
 * its paint files are decoded in bulk; afterwards SavePaintFile() writes the disk first and the
 * map second. Special-paint records pass through to their own file format without entering the
 * map.
 */
#include "painting/PlyfoldPaintableTextureCache.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "painting/PaintFile.h"
#include "painting/RenderIdPolicy.h"
#include "painting/SpecialPaintFile.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

namespace plyfold {

namespace {

// One folder entry's worth of name that cannot climb out of the folder or name another kind of file.
bool IsPlainName(std::string_view name) { return RenderIdPolicy::IsPlainName(name); }

// The length check comes first because the subtraction would wrap around for a text shorter than
// the ending. "a.sppaint" does not end in ".paint", so special-paint records stay out of the bulk
// load.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// The path is kept after the first call. The error code overload keeps a failure to make the
// folder from throwing, and the path is returned all the same.
const std::string& PlyfoldPaintableTextureCache::saveFilePath() {
    if (!saveFilePath_) {
        const std::filesystem::path& folder = engine::Platform::PersistentDataPath();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        saveFilePath_ = folder.string() + "/";
    }
    return *saveFilePath_;
}

std::optional<std::string> PlyfoldPaintableTextureCache::PaintFileName(std::string_view renderId, int index,
                                                                        std::string_view property) {
    if (!RenderIdPolicy::Check(renderId, "a paint file")) return std::nullopt;
    if (index < 0 || !IsPlainName(property)) {
        engine::Log::Error("[PlyfoldPaint] Refused paint slot " + std::to_string(index) + " of a property that is not a plain name");
        return std::nullopt;
    }
    // The property keeps its own leading underscore: id "abc", slot 0 and "_PaintableTex" give
    // "abc_0__PaintableTex".
    return std::string(renderId) + "_" + std::to_string(index) + "_" + std::string(property);
}

std::string PlyfoldPaintableTextureCache::GetSaveTextureFullPath(std::string_view fileName) {
    if (!IsPlainName(fileName)) {
        engine::Log::Error("[PlyfoldPaint] Refused paint file name outside the data folder");
        return {};
    }
    return saveFilePath() + std::string(fileName) + saveTextureExtension;
}

std::string PlyfoldPaintableTextureCache::GetSpecialPaintDataPath(std::string_view fileName) {
    if (!IsPlainName(fileName)) {
        engine::Log::Error("[PlyfoldPaint] Refused special paint file name outside the data folder");
        return {};
    }
    return saveFilePath() + std::string(fileName) + specialPaintDataExtension;
}

std::string PlyfoldPaintableTextureCache::GetPaintableIconPath(std::string_view paintableId) {
    // An unpainted instance has no id; its icon name is the bare "_icon", which names nothing.
    if (!paintableId.empty() && !RenderIdPolicy::Check(paintableId, "an icon file")) return {};
    return GetSaveTextureFullPath(std::string(paintableId) + "_icon");
}

std::shared_ptr<engine::Texture2D> PlyfoldPaintableTextureCache::Find(const std::string& fullPath) const {
    const std::shared_ptr<engine::Texture2D>* found = cache.Find(fullPath);
    return found ? *found : nullptr;
}

// The given bytes are used only when the path is already cached. On a miss the file itself is
// read, so it must have been written before this call.
void PlyfoldPaintableTextureCache::UpdateTexture(const std::string& fullPath, std::span<const uint8_t> png) {
    if (fullPath.empty()) return;
    std::shared_ptr<engine::Texture2D> cached = Find(fullPath);
    if (!cached) {
        CreateTextureFromData(fullPath);
        return;
    }
    std::shared_ptr<engine::Texture2D> decoded = engine::Texture2D::Decode(cached->name(), png);
    if (!decoded) {
        engine::Log::Error("[PlyfoldPaint] Paint of " + fullPath + " is no picture");
        return;
    }
    // The existing texture object is refilled rather than replaced, so everyone already holding it
    // sees the new paint. Decoding into a separate texture first means that bytes which are no
    // picture leave the old one intact.
    cached->Reinitialize(decoded->width(), decoded->height());
    cached->mutablePixels() = decoded->pixels();
    cached->Apply();
}

std::shared_ptr<engine::Texture2D> PlyfoldPaintableTextureCache::CreateTextureFromData(const std::string& fullPath) {
    if (fullPath.empty()) return nullptr;
    std::optional<std::vector<uint8_t>> png = PaintFile::Read(fullPath);
    if (!png) return nullptr;
    const std::string name = std::filesystem::path(fullPath).stem().string();
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Decode(name, *png);
    if (!texture) {
        engine::Log::Error("[PlyfoldPaint] Paint file " + fullPath + " holds no picture");
        return nullptr;
    }
    texture->set_mipmaps(false);
    cache.Set(fullPath, texture);
    return texture;
}

// Removes the entry before unloading, so a later Find() cannot return an unloaded texture. The
// local pointer keeps the object alive in between, other holders are left with the unloaded
// texture, and the file on disk is untouched.
void PlyfoldPaintableTextureCache::DiscardTexture(const std::string& key) {
    std::shared_ptr<engine::Texture2D> texture = Find(key);
    if (!texture) return;
    cache.Remove(key);
    texture->Unload();
}

bool PlyfoldPaintableTextureCache::SavePaintFile(const std::string& fullPath, std::span<const uint8_t> png) {
    // The write comes first, so a failure returns before the cached texture is touched. The result
    // reports the write alone; a picture that fails to decode afterwards does not turn it into
    // false.
    if (fullPath.empty() || !PaintFile::Write(fullPath, png)) return false;
    if (Find(fullPath))
        UpdateTexture(fullPath, png);
    else if (auto texture = engine::Texture2D::Decode(std::filesystem::path(fullPath).stem().string(), png))
        cache.Set(fullPath, texture);
    return true;
}

bool PlyfoldPaintableTextureCache::SaveSpecialPaintFile(const std::string& fullPath, const PlyfoldSpecialPaintData& data) {
    return !fullPath.empty() && SpecialPaintFile::Write(fullPath, data);
}

std::optional<PlyfoldSpecialPaintData> PlyfoldPaintableTextureCache::LoadSpecialPaintFile(const std::string& fullPath) {
    if (fullPath.empty()) return std::nullopt;
    return SpecialPaintFile::Read(fullPath);
}

void PlyfoldPaintableTextureCache::SingletonInitialize() {
    std::error_code ec;
    std::vector<std::string> paths;
    // Directory errors end the loop instead of throwing, and the files found up to then are still
    // loaded. A folder that cannot be opened gives an empty list.
    for (std::filesystem::directory_iterator it(saveFilePath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!EndsWith(name, saveTextureExtension) || !it->is_regular_file(ec)) continue;
        // Built from the same prefix as GetSaveTextureFullPath() instead of the iterator's path,
        // because the cache matches keys as exact strings.
        paths.push_back(saveFilePath() + name);
    }
    // Folder order differs between devices; a fixed order keeps start-up the same everywhere.
    std::sort(paths.begin(), paths.end());
    LoadAll(paths);
}

void PlyfoldPaintableTextureCache::LoadAll(const std::vector<std::string>& paths) {
    // A player with a few hundred painted animals has four files each: decoding them one after
    // another held the start-up for a quarter of a second. The files are read here (the reader
    // logs), decoded on worker threads (pure work, no logging, no engine objects), and turned into
    // textures back here, in the sorted order.
    std::vector<std::optional<std::vector<uint8_t>>> pngs;
    pngs.reserve(paths.size());
    for (const std::string& path : paths) pngs.push_back(PaintFile::Read(path));
    // Sized in advance so that each worker writes only to the element of its own index. That needs
    // no lock, as the vector never grows and the results are read only after all threads have
    // joined.
    std::vector<std::optional<engine::Texture2D::DecodedPixels>> decoded(paths.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to exactly one thread, so fast workers simply take
        // more files.
        for (size_t i = next++; i < pngs.size(); i = next++)
            if (pngs[i]) decoded[i] = engine::Texture2D::DecodePixels(*pngs[i]);
    };
    // At most seven helpers, one fewer than the hardware threads, and one per sixteen files. With
    // 8 hardware threads, 100 files give min(7, 7, 6) = 6 helpers, while 15 files give none. An
    // unknown thread count, reported as 0, is treated as 1.
    const size_t helpers = std::min<size_t>({std::max(1u, std::thread::hardware_concurrency()) - 1, 7, paths.size() / 16});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: this thread decodes what is left.
    }
    // The calling thread decodes too, so the work finishes even with no helpers.
    work();
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < paths.size(); ++i) {
        // An unreadable file was already logged while reading, so it is skipped quietly here,
        // unlike one that was read but did not decode.
        if (!pngs[i]) continue;
        if (!decoded[i]) {
            engine::Log::Error("[PlyfoldPaint] Paint file " + paths[i] + " holds no picture");
            continue;
        }
        auto texture = std::make_shared<engine::Texture2D>(std::filesystem::path(paths[i]).stem().string(), decoded[i]->width,
                                                           decoded[i]->height, std::move(decoded[i]->rgba));
        texture->set_mipmaps(false);
        cache.Set(paths[i], texture);
    }
}

}  // namespace plyfold
