#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

#include <vector>

namespace plyfold {

// Authored colours and an interval for an image; it plays nothing (no screen settles the colour
// cycle its fields describe), so it has no operations.
class ImageColorTween : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;
    std::vector<engine::Color> colors;
    float interval = 0;
};

}  // namespace plyfold
