#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace plyfold::devtools {

// Mirrors a UI rectangle's layout values into plain fields every frame, so that a developer
// inspecting the scene (or a test) reads what the layout made of it.
class RectTransDebug : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 anchorMax{0.0f};
    glm::vec2 anchorMin{0.0f};
    glm::vec2 offsetMax{0.0f};
    glm::vec2 offsetMin{0.0f};
    glm::vec2 pivot{0.0f};
    std::array<glm::vec3, 4> LocalCorners{};
    std::array<glm::vec3, 4> WorldCorners{};

    template <class V>
    void Fields(V& v) {
        v.Field("rectTransform", rectTransform);
    }

    // The inspected rectangle: the one named, else the object's own (then kept); none when the
    // object has no rectangle either.
    engine::RectTransform* targetTransform();
    // Copies the values once (what every frame does).
    void Mirror();

protected:
    void Update() override { Mirror(); }
};

}  // namespace plyfold::devtools
