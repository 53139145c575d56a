#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Sprites packed under one tag, found by name. Stored as JSON naming its sprites by content path
// ({"sprites": ["ui_main2/rating_pic", ...]}); a sprite is resolved the first time it is asked for
// (on the main thread) and is known by the last part of its path.
class SpriteAtlas final : public Asset {
public:
    SpriteAtlas(std::string name, std::vector<std::string> spritePaths);
    // nullptr (and a warning) for bytes that are not the stored form.
    static std::shared_ptr<SpriteAtlas> Parse(std::string name, std::span<const uint8_t> bytes);
    // Makes "SpriteAtlas" a content type; called at start-up, repeat calls do nothing.
    static void RegisterAssetType();

    std::string AssetTypeName() const override { return "SpriteAtlas"; }
    int spriteCount() const { return static_cast<int>(paths_.size()); }
    // The sprite of that name; nullptr when the atlas has none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name);

protected:
    void FreeData() override;

private:
    std::vector<std::string> paths_;
    std::map<std::string, std::shared_ptr<Sprite>> resolved_;
};

}  // namespace engine
