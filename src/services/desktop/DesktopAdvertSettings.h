#pragma once

#include "engine/core/EnumInfo.h"

#include <filesystem>
#include <optional>
#include <string>

namespace plyfold {

// How the desktop's stand-in advertising network behaves, so that each way an advert can go is
// there to try by hand. Read from "desktop_adverts.json" in the data folder, for example
//
//     {"loads": "fail", "loadSeconds": 2, "watchSeconds": 5}
//
// and the environment variable PLYFOLD_ADVERTS ("fill", "fail" or "never"), which overrides
// "loads". Anything missing or unreadable keeps its default, with a warning.
struct DesktopAdvertSettings {
    // What a load does once `loadSeconds` have passed: deliver an advert, fail with "no fill",
    // or never answer (as a network that lost the request).
    enum class Loads { Fill, Fail, Never };

    static constexpr const char* FileName = "desktop_adverts.json";
    static constexpr const char* EnvironmentVariable = "PLYFOLD_ADVERTS";

    Loads loads = Loads::Fill;
    double loadSeconds = 1.5;
    // How long the advert plays before it pays; closing it earlier pays nothing.
    double watchSeconds = 5;
    // The paid advert closes itself this long after the reward, if the player has not closed it.
    double closeAfterRewardSeconds = 1.5;

    // The settings of the data folder and the environment.
    static DesktopAdvertSettings Read();
    // The same from a given file and environment value (none: not set).
    static DesktopAdvertSettings Read(const std::filesystem::path& file, const std::optional<std::string>& environment);
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::DesktopAdvertSettings::Loads, Fill, Fail, Never)
