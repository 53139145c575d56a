#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Ties the world camera's post-processing to the graphics quality level: on while enabled when
// the saved level allows post-processing, off when disabled.
class ToggleCameraPostProcess : public engine::Component {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace plyfold
