#pragma once

namespace engine {

// Makes the input components known to scene files and object templates ("engine.ScreenLayer",
// "engine.TapGesture", "engine.LongPressGesture", "engine.PressGesture", "engine.ReleaseGesture",
// "engine.TransformGesture"). Called at start-up; repeating it changes nothing.
class InputTypes {
public:
    static void Register();
};

}  // namespace engine
