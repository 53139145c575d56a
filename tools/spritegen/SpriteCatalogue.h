#pragma once

#include "spritegen/PaperPainter.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plyfold::spritegen {

// Every sprite the game ships, the atlases that group them by tag and the shared asset sets
// that map the tables' icon ids to them. The game finds them by these names:
//   sprites        "<bundle>/<name>" (bundle "ui/common": currency, item, power-up, package,
//                  research, decoration and habitat icons; "ui/hud": the menu buttons;
//                  "ui/frames": panel frames, buttons, badges; "ui/advert": the desktop
//                  stand-in advert's card)
//   atlases        "SpriteAtlas/<tag>" ("icon_main", "hud", "ui_main2")
//   asset sets     "GameAssetSet/Common/<set>" ("ui_icons", "currency", "virtualItem",
//                  "decoIcon", "shopPackage") and "GameAssetSet/Habitat/<asset id>"
class SpriteCatalogue {
public:
    struct Sprite {
        std::string bundle;
        std::string name;
        int width = 0;
        int height = 0;
        // Nine-slice edges in pixels (left, bottom, right, top) for frames and buttons drawn
        // sliced; zero for icons.
        glm::vec4 border{0.0f};
        std::function<PaperPainter()> draw;
        std::string path() const { return bundle + "/" + name; }
    };
    struct Atlas {
        std::string tag;
        std::vector<std::string> spritePaths;
    };
    struct AssetSet {
        std::string bundle;  // "gameassetset/common"
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;  // key -> content path
    };

    static const std::vector<Sprite>& Sprites();
    static std::vector<Atlas> Atlases();
    static std::vector<AssetSet> AssetSets();
    // The sprite of that bundle path, nullptr when there is none.
    static const Sprite* Find(const std::string& path);
};

}  // namespace plyfold::spritegen
