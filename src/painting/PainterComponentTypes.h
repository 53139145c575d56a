#pragma once

namespace plyfold {

// The painter's components (painter, set-up, hit screens, brushes, eye-dropper, powder emitter,
// special paint) that the painting scene and tool templates name.
class PainterComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
