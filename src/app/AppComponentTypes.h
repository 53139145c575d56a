#pragma once

namespace plyfold {

// Makes the components of the game's scenes known to scene files: start-up, the scene switch and
// the loading scene, the lifecycle, the views and pages of the title, main and popup layers, and
// the service components the first scene holds ("plyfold." + class name). Called by
// GameTypeRegistry::RegisterAll.
class AppComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
