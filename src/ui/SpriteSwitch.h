#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "ui/GraphicSwitch.h"

#include <string>
#include <vector>

namespace plyfold {

// The sprite of an image per state (by sprite name); the image shows only while it has one.
class SpriteSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Image> targetImage;
    std::vector<std::string> sprites;

    engine::Image* Image() const { return targetImage.get(); }
    int NumOfOptions() override { return static_cast<int>(sprites.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: appends the image's present sprite.
    void AddSpriteToList();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("sprites", sprites);
    }

protected:
    void OnSwitchCreated() override;
};

}  // namespace plyfold
