// Where the persistent data folder is, by the environment.
#include "engine/platform/Platform.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using testing_support::ScopedEnv;

TEST(Platform, TheDataFolderFollowsTheEnvironment) {
    struct Case {
        // An unset variable (nullopt) and an empty one are separate cases with the same outcome:
        // the next choice is used.
        std::optional<std::string> plyfoldDataDir, xdgDataHome, home;
        // The override is taken as it stands, while the other two get a subfolder. A relative XDG
        // path is passed over in favour of HOME.
        std::string expected;
    } cases[] = {
        {"/data/override", "/xdg", "/home/p", "/data/override"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/plyfold"},
        {"", "/xdg", "/home/p", "/xdg/plyfold"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/plyfold"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/plyfold"},
        {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/plyfold"},
    };
    for (const Case& c : cases) {
        // The three variables are set together on each pass, so the outcome does not depend on the
        // machine's own environment.
        ScopedEnv data("PLYFOLD_DATA_DIR", c.plyfoldDataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::Platform::DataPathFromEnvironment().string(), c.expected)
            << c.xdgDataHome.value_or("(unset)");
    }
}
