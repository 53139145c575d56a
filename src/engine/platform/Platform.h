#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Facts about the device the game runs on.
class Platform {
public:
    // The app's persistent data folder: the --data-dir flag, else the PLYFOLD_DATA_DIR
    // environment variable, else ~/.local/share/plyfold. Created on first use.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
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
