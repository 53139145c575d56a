#pragma once

#include "data/cloud/ISavedGamesService.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace plyfold {

// The settings of the game-services client.
struct SavedGamesClientConfiguration {
    bool enableSavedGames = false;
    // Desktop builds: the folder of the local cloud; empty for the default beside the data folder.
    std::filesystem::path desktopFolder;
};

// The platform's game-services client: made from a configuration and then the active one, which
// the cloud save talks to. Builds without a platform service get the desktop service; tests
// install a factory that hands out a fake.
class SavedGamesPlatform {
public:
    using Factory = std::function<std::shared_ptr<ISavedGamesService>(const SavedGamesClientConfiguration&)>;

    // Makes a client for the configuration and makes it the active one; returns it.
    static std::shared_ptr<ISavedGamesService> Activate(const SavedGamesClientConfiguration& configuration);
    // The active client; null before the first Activate.
    static std::shared_ptr<ISavedGamesService> Active();

    // Replaces how clients are made (an empty factory restores the desktop service) and forgets
    // the active client.
    static void SetFactory(Factory factory);
};

}  // namespace plyfold
