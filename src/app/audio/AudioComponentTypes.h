#pragma once

namespace plyfold {

// Makes the sound components known to scene files and templates ("plyfold." + class name): the
// effects and music players and the global effects player. Called by GameTypeRegistry::RegisterAll.
class AudioComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
