#pragma once

namespace plyfold {

// Makes the sound components known to scene files and templates ("plyfold." + class name): the
// sound manager, the effects, music and page-music players, the global effects player and the
// controls' sounds. Called by GameTypeRegistry::RegisterAll.
class AudioComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
