#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"

#include <string>

namespace plyfold::devtools {

// Opens the animal customisation screen on one animal, without the rest of the game flow: at
// start it loads the animal's model, makes the decoration mode edit it (which paints a copy) and
// shows the customisation page; the loaded model goes again, the copy stays under the painter.
// Placed in a scene where the decoration mode, its view and the painter stand.
class CustomizationDemo : public engine::Component {
public:
    std::string testPlyfoldId = "plyfold1";
    // Kept for scenes that set them; nothing reads them.
    bool fullScreen = false;
    bool paint = true;

    template <class V>
    void Fields(V& v) {
        v.Field("testPlyfoldId", testPlyfoldId);
        v.Field("fullScreen", fullScreen);
        v.Field("paint", paint);
    }

    // Whether the demo got as far as the customisation page.
    bool started() const { return started_; }

protected:
    void Start() override;
    void Teardown() override;

private:
    engine::rx::Disposable panelClicks_;
    bool started_ = false;
};

}  // namespace plyfold::devtools
