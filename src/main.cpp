// The desktop executable: hosts the engine and starts the game.
#include "engine/platform/AppHost.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    auto options = engine::AppHost::ParseArgs(argc, argv, message, exitCode);
    if (!options) {
        std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    engine::AppHost host(*options);
    return host.Run({});
}
