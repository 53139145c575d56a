#pragma once

#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace plyfold {

class GraphicSwitch;

// Setters of indexed slots shared by panels and cells. An index at or beyond the slot array is
// ignored, and so is an absent value array. A text or icon slot left without a value is
// disabled, so a cell never shows the previous row's text or icon.
class UIGraphicUtils {
public:
    using Switches = std::vector<engine::Ref<GraphicSwitch>>;
    using Texts = std::vector<engine::Ref<engine::Text>>;
    using Images = std::vector<engine::Ref<engine::Image>>;
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    static void SetSwitchValues(const Switches& switches, const std::vector<bool>* values);
    static void SetSwitchValues(const Switches& switches, const std::vector<int>* values);
    static void SetSwitchValue(const Switches& switches, bool value, int idx);
    static void SetSwitchValue(const Switches& switches, int value, int idx);
    static void SetTexts(const Texts& labels, const std::vector<std::string>* strings);
    static void SetText(const Texts& labels, const std::string& value, int idx);
    static void SetSprites(const Images& images, const Sprites* sprites);
    static void SetSprite(const Images& images, const std::shared_ptr<engine::Sprite>& sprite, int idx);
};

}  // namespace plyfold
