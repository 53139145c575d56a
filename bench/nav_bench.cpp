/*
 * Bakes a synthetic island into a navigation graph, hands the graph to the engine's navigation
 * service and times path queries against it. The baking and the choice of start and end points
 * happen once, before the timed loop. Both random generators have fixed seeds, so the walls and
 * the queries repeat from run to run. Results are summed over all iterations and divided by the
 * number of queries, which keeps the counters independent of how long the benchmark runs.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationService.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

// Animals ask for paths across their island. One iteration is 1,000 path queries (nearest
// polygons, the polygon search and the straight path) between random points of a 100 m x 100 m
// rolling ground with 60 walls and rocks to walk round; "per_path" is the time of one query.
namespace {

constexpr int kPaths = 1000;

engine::NavMeshSource Island() {
    engine::NavMeshSource source;
    constexpr int n = 50;
    constexpr float side = 100.0f;
    auto height = [](float x, float z) { return 0.6f * std::sin(x * 0.15f) * std::cos(z * 0.12f); };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Cells are 2 m wide: i = 0 spans -50 to -48 and i = 49 spans 48 to 50. Neighbouring
            // cells compute their common edge with the same expression, so the ground has no
            // cracks.
            float x0 = side * i / n - side / 2, x1 = side * (i + 1) / n - side / 2;
            float z0 = side * j / n - side / 2, z1 = side * (j + 1) / n - side / 2;
            glm::vec3 a(x0, height(x0, z0), z0), b(x1, height(x1, z0), z0), c(x1, height(x1, z1), z1),
                d(x0, height(x0, z1), z1);
            // Both triangles are wound so that their normals point up; swapping two corners would
            // turn the ground face down.
            source.AddTriangle(a, d, c);
            source.AddTriangle(a, c, b);
        }
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(-45.0f, 45.0f), length(2.0f, 12.0f), thick(0.5f, 3.0f);
    for (int i = 0; i < 60; ++i) {
        bool alongX = i % 2 == 0;
        float l = length(rng), t = thick(rng);
        source.AddBox({across(rng), 1.0f, across(rng)}, alongX ? glm::vec3(l, 3.0f, t) : glm::vec3(t, 3.0f, l), 0);
    }
    return source;
}

void BM_PathQueries(benchmark::State& state) {
    engine::Engine engine;
    auto& nav = engine.navigation();
    std::string error;
    auto graph = engine::NavMeshBuilder::Build(engine::NavBuildSettings{}, Island(), error);
    if (!graph) {
        state.SkipWithError(("navmesh did not build: " + error).c_str());
        return;
    }
    // Read now because the graph is moved into the service on the next line.
    const int polygons = graph->polygonCount();
    nav.AddGraph(std::move(graph));
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> across(-48.0f, 48.0f);
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    // The points have height 0 while the ground rolls between -0.6 and 0.6, so a query must first
    // find the nearest polygon.
    for (int i = 0; i < kPaths; ++i) pairs.push_back({{across(rng), 0.0f, across(rng)}, {across(rng), 0.0f, across(rng)}});
    size_t found = 0, corners = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : pairs) {
            engine::NavPath path = nav.FindPath(from, to);
            found += path.found() ? 1 : 0;
            corners += path.corners.size();
            benchmark::DoNotOptimize(path);
        }
    }
    const double queries = static_cast<double>(state.iterations()) * kPaths;
    state.counters["polygons"] = polygons;
    state.counters["found_share"] = static_cast<double>(found) / queries;
    state.counters["corners"] = static_cast<double>(corners) / queries;
    // The rate is queries per second, and inverting it gives seconds per query: 1,000 queries in 5
    // ms show as 5 us.
    state.counters["per_path"] = benchmark::Counter(queries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PathQueries)->Unit(benchmark::kMillisecond);

}  // namespace
