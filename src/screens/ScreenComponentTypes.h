#pragma once

namespace plyfold {

// The scene-file names of the HUD's components.
class ScreenComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
