#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

// A text that places pictures inline: its text names a picture where it should appear, and
// `pictures` maps those names to sprites. Data only, like Text; the UI toolkit places the pictures.
class PictureText : public Text {
public:
    // Picture name in the text -> sprite by its name in the content.
    OrderedMap<std::string, std::string> pictures;

    template <class V>
    void Fields(V& v) {
        Text::Fields(v);
        v.Field("pictures", pictures);
    }
};

}  // namespace engine
