#pragma once

#include "engine/core/BigInteger.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plyfold::pacing {

// A headless first session with the shipped tables: a new save, the real economy managers and
// the simulation clock on the engine's manual clock, and a player who taps every coin marker and
// heart bubble that waits and always buys the cheapest useful thing: in coins the next habitat,
// an income upgrade or a paper animal with a coin price, in hearts an evolution. Nothing else is
// played (no tutorial, pickups, quests, adverts or shop), so the times are what the habitats and
// animals alone give.
class FirstSessionPlayer {
public:
    // How the first session should feel: the second habitat within five minutes, the first
    // evolution within a quarter of an hour, the second map area after half an hour and within
    // the hour.
    static constexpr double kSecondHabitatBy = 5 * 60;
    static constexpr double kFirstEvolutionBy = 15 * 60;
    static constexpr double kSecondMapAreaFrom = 30 * 60;
    static constexpr double kSecondMapAreaBy = 60 * 60;

    struct Options {
        // The simulation's step and the frame length, in seconds: 0.2 as the main scene runs it;
        // longer steps run faster and give the same payouts while every interval of the tables is
        // a whole number of steps.
        float step = 0.2f;
        // The player looks at the island this often (seconds): taps what waits, buys what pays.
        double tapEvery = 1.0;
        // How much game time to play, in seconds.
        double duration = 75 * 60;
        // The shared random generator's seed (the heart generator's doubling draws).
        uint64_t seed = 20261229;
        // Where the new save lives while the session runs; empty for a temporary folder that is
        // removed afterwards.
        std::filesystem::path dataFolder;
    };

    struct Purchase {
        double time = 0;      // game seconds
        std::string what;     // "unlock habitat_pond", "upgrade habitat_meadow 3", "evolve ...", "animal fox"
        std::string currency;
        engine::BigInteger price;
    };

    struct Report {
        std::optional<double> secondHabitat;   // game seconds when a second habitat was owned
        std::optional<double> firstEvolution;  // ... when a habitat first evolved
        std::optional<double> secondMapArea;   // ... when a habitat of the map area with index 2 was owned
        double played = 0;
        std::vector<Purchase> purchases;
        engine::BigInteger coinsPerSecond;  // at the end, as the HUD shows it
        int habitatsOwned = 0;
        int animalsOwned = 0;
        std::vector<std::string> errors;  // log lines of error level the session wrote
    };

    static Report Play(const Options& options);
    // The report as text: the three times against their targets, then every purchase.
    static std::string Describe(const Report& report, bool withPurchases);
    // True when all three times lie within their targets.
    static bool MeetsTargets(const Report& report);
};

}  // namespace plyfold::pacing
