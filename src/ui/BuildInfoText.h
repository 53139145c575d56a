#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Writes "<app version>(<build number>)" into the text element on its own object.
class BuildInfoText : public engine::Component {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void Start() override;
};

}  // namespace plyfold
