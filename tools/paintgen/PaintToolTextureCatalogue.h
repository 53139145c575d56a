#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plyfold::paintgen {

// The pictures of the collectable paint tools: paper patterns (tiling, opaque, under
// "Textures/PaperPattern/<id>") and stickers (transparent, under "Textures/Sticker/<id>"), each
// with the table record that makes it collectable.
class PaintToolTextureCatalogue {
public:
    struct Picture {
        std::string id;
        // "PaperPattern" or "Sticker": the folder under Textures/ and the tool type.
        std::string kind;
        int size = 0;
        bool free = false;
        int index = 0;
        // RGBA8 rows from the top.
        std::function<std::vector<uint8_t>(int size)> draw;
        std::string resourcePath() const { return "Textures/" + kind + "/" + id; }
    };

    static const std::vector<Picture>& Pictures();
    // The dirt splats the cleaning mode stamps on animals ("Textures/Dirt/<id>"); they are no
    // collectable tool, so the table leaves them out.
    static const std::vector<Picture>& DirtPictures();
    // The equipment that is collected like the pictures: ids of the "AnimalEquipmentConfig" table
    // (made by the model generator), with whether each is free and its display order.
    struct Equipment {
        std::string id;
        bool free = false;
        int index = 0;
    };
    static const std::vector<Equipment>& EquipmentTools();

    // The "PaintToolConfig" table of every picture, then every equipment tool.
    static std::string ToolTableJson();

    // The icon render ids of the animals, each framed by "IconRenderSettings/<id>".
    static const std::vector<std::string>& IconRenderIds();
    // The framing of one icon render id as a PlyfoldCustomizationIconRenderSettings asset.
    static std::string IconRenderSettingsJson(const std::string& id);
};

}  // namespace plyfold::paintgen
