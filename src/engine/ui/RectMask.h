#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the graphics below it to its rectangle: geometry is cut at the edges on the CPU (the
// drawing device has no stencil), and graphics wholly outside are culled and told so. Masks
// nest: a graphic is clipped to the overlap of every mask above it.
class RectMask : public Component {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void OnEnabled() override { Touch(); }
    void OnDisabled() override { Touch(); }
    void Touch();
};

}  // namespace engine
