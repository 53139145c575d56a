#pragma once

namespace engine {

// Makes the UI components known to scene files and object templates ("engine.Text",
// "engine.PictureText", "engine.Image"). Called at start-up; repeating it changes nothing.
class UiTypes {
public:
    static void Register();
};

}  // namespace engine
