#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Facts about the device the game runs on.
class Platform {
public:
    // The app's persistent data folder: the --data-dir flag, else the PLYFOLD_DATA_DIR
    // environment variable, else $XDG_DATA_HOME/plyfold (an absolute XDG_DATA_HOME only), else
    // ~/.local/share/plyfold. Created on first use.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // The folder the environment names, as PersistentDataPath chooses it without the flag: read
    // afresh at each call, nothing created.
    static std::filesystem::path DataPathFromEnvironment();
    // Where the game's built-in content lives (content/ of the source tree unless set).
    static const std::filesystem::path& ContentPath();
    static void SetContentPath(const std::filesystem::path& path);

    static bool IsHeadless();
    static void SetHeadless(bool headless);
    static bool IsDebugBuild();
    // Total physical memory in megabytes (sysconf on Linux).
    static int SystemMemorySizeMB();
    static void SetSystemMemorySizeOverrideMB(int mb);  // tests; 0 clears
};

}  // namespace engine
