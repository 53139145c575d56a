#pragma once

namespace plyfold {

// Registers the components of the test scenes with the scene-file reader (once).
class DebugComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
