#pragma once

namespace engine {
class Button;
}

namespace plyfold {

class ButtonUtil {
public:
    // Shows or hides a button's children and turns its clicks and picture on or off, while its
    // own object stays active and keeps its place in a layout.
    static void SetButtonActiveWithoutAffectLayout(engine::Button& button, bool active);
};

}  // namespace plyfold
