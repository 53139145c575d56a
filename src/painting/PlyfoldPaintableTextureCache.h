#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/Singleton.h"
#include "painting/PlyfoldSpecialPaintData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plyfold {

// The textures of every paint and icon file in the data folder, keyed by full path. They are all
// decoded once when the cache starts and refreshed by every save, so world models and lists show
// paint without touching the disk.
class PlyfoldPaintableTextureCache : public Singleton<PlyfoldPaintableTextureCache> {
public:
    static constexpr const char* saveTextureExtension = ".paint";
    static constexpr const char* specialPaintDataExtension = ".sppaint";

    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<engine::Texture2D>> cache;

    // The data folder with a trailing "/", made on first use.
    const std::string& saveFilePath();

    // The paint file name of one slot: render id, "_", slot index, "_", property name. None
    // (logged) when the id is not a render id or the property is not a plain name.
    static std::optional<std::string> PaintFileName(std::string_view renderId, int index, std::string_view property);

    // saveFilePath + file name + ".paint" / ".sppaint". Empty (logged) for a file name that is not
    // one plain name, so nothing outside the data folder is ever named.
    std::string GetSaveTextureFullPath(std::string_view fileName);
    std::string GetSpecialPaintDataPath(std::string_view fileName);
    // The icon of a paintable id (paintable id + "_icon" + ".paint"); empty for a refused id.
    std::string GetPaintableIconPath(std::string_view paintableId);

    // The texture under the full path, or none.
    std::shared_ptr<engine::Texture2D> Find(const std::string& fullPath) const;

    // When the path is cached, decodes the PNG into its texture in place (the size follows the
    // picture); otherwise reads the file at the path into a new entry.
    void UpdateTexture(const std::string& fullPath, std::span<const uint8_t> png);
    // Reads and decodes the paint file into a new texture stored under the path; none when the
    // file cannot be read or is no picture (nothing is stored then).
    std::shared_ptr<engine::Texture2D> CreateTextureFromData(const std::string& fullPath);
    void DiscardTexture(const std::string& key);

    // Writes a paint or icon file as one step and then refreshes its texture. False when the file
    // could not be written: the old file and the cached texture are then unchanged, and the caller
    // must leave the record that names the file as it was.
    bool SavePaintFile(const std::string& fullPath, std::span<const uint8_t> png);
    // The same for a special-paint record, which is never put into the cache.
    static bool SaveSpecialPaintFile(const std::string& fullPath, const PlyfoldSpecialPaintData& data);
    static std::optional<PlyfoldSpecialPaintData> LoadSpecialPaintFile(const std::string& fullPath);

    void SingletonInitialize() override;
    // Reads, decodes and caches the given paint files (start-up's bulk load).
    void LoadAll(const std::vector<std::string>& paths);

private:
    std::optional<std::string> saveFilePath_;
};

}  // namespace plyfold
