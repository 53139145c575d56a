#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <glm/vec2.hpp>

#include <optional>

namespace plyfold {

// The eye-dropper: a press on the picture (not on the interface) reads the colour of the finished
// frame under the pointer and publishes it. The read waits for the end of the frame so that
// everything the cameras drew, interface included, is in it.
class PlyfoldReadScreenPixel : public engine::Component {
public:
    // A read is due at the end of this frame.
    bool readScreen = false;
    // The last colour read.
    engine::Color color{0, 0, 0, 0};
    engine::rx::Subject<engine::Color> onColorRead;

    // The pixel of the screen at a position (origin bottom left); none when it cannot be read.
    static std::optional<engine::Color> ReadScreenPixel(glm::ivec2 position);

protected:
    void Update() override;
    void OnEndOfFrame() override;

private:
    glm::vec2 pointer_{0.0f};
};

}  // namespace plyfold
