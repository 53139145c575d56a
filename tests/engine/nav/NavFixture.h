#pragma once

#include "engine/nav/NavGraph.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationService.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nav_test {

// Ground 20 x 20 around the origin with a wall across x = 0 from z = -10 to z = 6: the way from
// the west half to the east half goes round the wall's north end (z > 6).
inline engine::NavMeshSource GroundWithWall() {
    engine::NavMeshSource source;
    source.AddPlane({-10.0f, -10.0f}, {10.0f, 10.0f}, 0.0f);
    source.AddBox({0.0f, 1.0f, -2.0f}, {1.0f, 2.0f, 16.0f}, 0);
    return source;
}

inline engine::NavMeshSource OpenGround(float half = 10.0f, glm::vec2 offset = {0.0f, 0.0f}) {
    engine::NavMeshSource source;
    source.AddPlane(offset - glm::vec2(half), offset + glm::vec2(half), 0.0f);
    return source;
}

// Small cells so that paths hug the wall closely enough to measure.
inline engine::NavBuildSettings FineSettings() {
    engine::NavBuildSettings s;
    s.cellSize = 0.2f;
    s.cellHeight = 0.1f;
    s.agentRadius = 0.4f;
    s.tileSize = 32;
    return s;
}

class NavTest : public testing_support::EngineTest {
protected:
    engine::NavigationService& nav() { return engine().navigation(); }

    int Load(const engine::NavMeshSource& source, const engine::NavBuildSettings& settings = FineSettings()) {
        std::string error;
        auto graph = engine::NavMeshBuilder::Build(settings, source, error);
        EXPECT_TRUE(graph) << error;
        return graph ? nav().AddGraph(std::move(graph)) : -1;
    }
};

}  // namespace nav_test
