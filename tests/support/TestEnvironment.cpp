// Every test binary starts with its own empty data folder, so no test reads or writes the
// player's real one, on a device that is online without asking the network (no test reaches
// the internet; the tests of the network checks install their own probe), and draws on GL with
// Mesa's software rasteriser in the drawing thread.
#include "engine/platform/NetworkReachability.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>
#include <unistd.h>

namespace {

struct TestDataFolder {
    std::filesystem::path path;
    TestDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "plyfold-tests-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path = pattern;
            // Platform reads the variable on first use (its own statics may not exist yet here).
            setenv("PLYFOLD_DATA_DIR", pattern.c_str(), 1);
        }
    }
    ~TestDataFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

TestDataFolder g_folder;

struct Online {
    Online() {
        engine::NetworkReachability::SetProbe(
            [] { return engine::NetworkReachability::State::ReachableViaLocalAreaNetwork; });
    }
};
Online g_online;

// The rasteriser otherwise starts a thread per core for each process and keeps them to its exit
// (the EGL display is never terminated, on purpose: EglOffscreenContext), thirty here; the leak
// checker then has to stop all of them at the exit of every GL test, eight processes at a time
// under ctest. In the drawing thread every test draws the same pictures, and none is left over.
struct SingleThreadedRasteriser {
    SingleThreadedRasteriser() { setenv("LP_NUM_THREADS", "0", 0); }
} g_rasteriser;

}  // namespace
