#include "support/BuildPaths.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystemDefinition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The world's effects read without a single value falling back to its default: a typo in a
// field would otherwise only show as a log line and a wrong-looking effect.
TEST(ShippedEffectsTest, WeatherAndLevelEffectsReadCleanly) {
    for (const char* name : {"Rain", "Snow", "LevelUp", "Unlock"}) {
        const fs::path file = fs::path(testing_support::BuildPaths::ContentDir()) / "Particles" / (std::string(name) + ".particles");
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::LogCapture log;
        auto definition = engine::ParticleSystemDefinition::Load(text, name);
        ASSERT_NE(definition, nullptr) << name;
        EXPECT_FALSE(log.Contains("", engine::LogLevel::Warning)) << name << " has a value the reader replaced";
        EXPECT_TRUE(fs::exists(file.parent_path() / (std::string(name) + "Effect.template"))) << name;
    }
}

}  // namespace
