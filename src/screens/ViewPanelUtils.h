#pragma once

namespace engine {
class Button;
}

namespace plyfold {

class ViewPanel;

// Which control of a page counts as its close control, for the back key.
class ViewPanelUtils {
public:
    // A dialog without a visible close button is closed by its visible answer buttons (the
    // second first); any other page by its close button, shown or not; nullptr for none.
    static engine::Button* GetActiveCloseButton(ViewPanel* panel);
};

}  // namespace plyfold
