#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <string>

namespace plyfold {

// Fills its image with the icon of `iconKey` once, when it starts; later changes are not followed.
class AutoLoadIcon : public engine::Component {
public:
    // The image to fill; the one on the same object when none.
    engine::Ref<engine::Image> target;
    std::string iconKey;

    template <class V>
    void Fields(V& v) {
        v.Field("target", target);
        v.Field("iconKey", iconKey);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
