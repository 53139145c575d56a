// Plays a first session headless with the shipped tables and reports how it is paced:
//
//   plyfold_pacing [--step <seconds>] [--minutes <game minutes>] [--seed <n>] [--purchases]
//
// --step is the simulation's step (0.2 as the game runs it; longer steps run faster), --minutes
// how long to play (75), --purchases lists every purchase with its game time. The exit status is
// 1 when a time misses its target, so a tuning script can stop at the first miss.
#include "pacing/FirstSessionPlayer.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using plyfold::pacing::FirstSessionPlayer;
    FirstSessionPlayer::Options options;
    bool purchases = false;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const bool hasValue = i + 1 < argc;
            if (arg == "--step" && hasValue) options.step = std::stof(argv[++i]);
            else if (arg == "--minutes" && hasValue) options.duration = std::stod(argv[++i]) * 60.0;
            else if (arg == "--seed" && hasValue) options.seed = std::stoull(argv[++i]);
            else if (arg == "--purchases") purchases = true;
            else {
                std::cerr << "usage: plyfold_pacing [--step <seconds>] [--minutes <n>] [--seed <n>] [--purchases]\n";
                return 2;
            }
        }
    } catch (const std::exception&) {
        std::cerr << "plyfold_pacing: a number was expected\n";
        return 2;
    }
    if (!(options.step > 0.0f) || !(options.duration > 0.0)) {
        std::cerr << "plyfold_pacing: --step and --minutes must be positive\n";
        return 2;
    }
    const FirstSessionPlayer::Report report = FirstSessionPlayer::Play(options);
    std::cout << FirstSessionPlayer::Describe(report, purchases);
    return FirstSessionPlayer::MeetsTargets(report) && report.errors.empty() ? 0 : 1;
}
