#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// A text that places pictures inline: its text names a picture where it should appear
// (<quad name=coin/> or <sprite=coin>), and `pictures` maps those names to sprites by their
// content name (a name the map lacks is taken as a sprite name itself). Pictures are as tall as
// the text's size and keep their sprite's aspect.
class PictureText : public Text {
public:
    // Picture name in the text -> sprite by its name in the content.
    OrderedMap<std::string, std::string> pictures;

    // Gives a picture its sprite directly (no content lookup).
    void SetPictureSprite(const std::string& name, std::shared_ptr<Sprite> sprite);

    template <class V>
    void Fields(V& v) {
        Text::Fields(v);
        v.Field("pictures", pictures);
    }

protected:
    bool ResolvePicture(std::string_view name, TextPicture& out) const override;
    bool hasPictures() const override { return true; }

private:
    // Sprites found so far; only hits are kept, so a sprite loaded later is still found.
    mutable std::map<std::string, std::shared_ptr<Sprite>, std::less<>> found_;
};

}  // namespace engine
