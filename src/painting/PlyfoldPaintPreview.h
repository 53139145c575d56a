#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

namespace plyfold {

class PlyfoldPainter;

// Shows the current tool's preview at a fixed point of the model every frame, for tools whose
// hit screen asks for it.
class PlyfoldPaintPreview : public engine::Component {
public:
    engine::Ref<PlyfoldPainter> plyfoldPainter;
    // From the painter's target root, world units.
    glm::vec3 previewOffset{0.0f};

protected:
    void Update() override;
};

}  // namespace plyfold
