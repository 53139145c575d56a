#include "NavFixture.h"

#include "engine/assets/AssetTypes.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavigationTypes.h"

#include <zlib.h>

#include <cstring>
#include <functional>
#include <limits>

namespace nav_test {
namespace {

using engine::NavMeshData;

std::vector<uint8_t> Stored() {
    NavMeshData data("ground", FineSettings(), GroundWithWall());
    return data.Serialize();
}

// Rewrites the trailing checksum, so a test reaches the checks behind it.
void Reseal(std::vector<uint8_t>& bytes) {
    uint32_t crc = static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size() - 4)));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void PutF32(std::vector<uint8_t>& bytes, size_t at, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    PutU32(bytes, at, v);
}

constexpr size_t kSettings = 16;              // after magic, version and settings size
constexpr size_t kCounts = kSettings + 56;    // vertex count, triangle count
constexpr size_t kVertices = kCounts + 8;

TEST_F(NavTest, StoredNavmeshReadsBackAndBuildsTheSameMesh) {
    auto bytes = Stored();
    std::string error;
    auto data = NavMeshData::Read("ground", bytes, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->source().vertices(), GroundWithWall().vertices());
    EXPECT_EQ(data->source().triangles(), GroundWithWall().triangles());
    EXPECT_EQ(data->source().areas(), GroundWithWall().areas());
    EXPECT_EQ(data->settings().tileSize, FineSettings().tileSize);
    EXPECT_FLOAT_EQ(data->settings().agentRadius, FineSettings().agentRadius);
    EXPECT_EQ(data->Serialize(), bytes);

    int id = nav().LoadGraph(*data);
    ASSERT_GE(id, 0);
    EXPECT_EQ(nav().FindPath({-4, 0, -4}, {4, 0, -4}).status, engine::NavPathStatus::Complete);
}

TEST_F(NavTest, BadNavmeshFilesAreRefusedWithAReason) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "not a navmesh file"},
        {"another format", [](auto& b) { b[0] = 'X'; }, "not a navmesh file"},
        {"header cut short", [](auto& b) { b.erase(b.begin() + 10, b.end()); }, "truncated header"},
        {"newer version", [](auto& b) { PutU32(b, 8, 2); }, "unsupported navmesh version 2"},
        {"settings size", [](auto& b) { PutU32(b, 12, 40); }, "bad settings size"},
        {"cut short", [](auto& b) { b.erase(b.end() - 9, b.end()); }, "does not match the counts"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "does not match the counts"},
        {"huge vertex count", [](auto& b) { PutU32(b, kCounts, 0xffffffffu); }, "too many vertices"},
        {"count that overflows 32 bits", [](auto& b) { PutU32(b, kCounts + 4, (1u << 22)); }, "does not match the counts"},
        {"flipped bit", [](auto& b) { b[kVertices + 1] ^= 0x10; }, "checksum mismatch"},
        {"index out of range", [](auto& b) {
             size_t tris = kVertices + 12 * GroundWithWall().vertices().size();
             PutU32(b, tris, 999999);
             Reseal(b);
         }, "triangle index out of range"},
        {"not a number", [](auto& b) {
             PutF32(b, kVertices, std::numeric_limits<float>::quiet_NaN());
             Reseal(b);
         }, "vertex position out of range"},
        {"zero cell size", [](auto& b) {
             PutF32(b, kSettings, 0.0f);
             Reseal(b);
         }, "cell size out of range"},
        {"area type 200", [](auto& b) {
             b[b.size() - 5] = 200;
             Reseal(b);
         }, "area type out of range"},
    };
    for (const auto& c : cases) {
        auto bytes = Stored();
        c.spoil(bytes);
        std::string error;
        EXPECT_FALSE(NavMeshData::Read("bad", bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(NavTest, NavmeshAssetTypeLogsAndRefusesBadBytes) {
    engine::NavigationTypes::Register();
    auto good = engine::AssetTypes::Load({"ground", "NavMesh", Stored(), ""});
    ASSERT_TRUE(std::dynamic_pointer_cast<NavMeshData>(good));
    auto bytes = Stored();
    bytes[kVertices] ^= 1;
    EXPECT_FALSE(engine::AssetTypes::Load({"broken", "NavMesh", bytes, ""}));
    EXPECT_TRUE(log.Contains("Navmesh broken refused: checksum mismatch"));
}

TEST_F(NavTest, BuilderRefusesWhatItCannotBuild) {
    struct Case {
        const char* what;
        engine::NavBuildSettings settings;
        engine::NavMeshSource source;
        const char* reason;
    };
    auto wideRadius = FineSettings();
    wideRadius.agentRadius = 40.0f;
    auto tinyCells = FineSettings();
    tinyCells.cellSize = 0.01f;
    engine::NavMeshSource wall;
    wall.AddTriangle({0, 0, 0}, {0, 3, 0}, {3, 0, 0});  // upright: not walkable
    engine::NavMeshSource badIndex;
    badIndex.Assign({{0, 0, 0}}, {0, 0, 5}, {1});
    const Case cases[] = {
        {"no geometry", FineSettings(), {}, "no walkable geometry"},
        {"radius wider than a tile border", wideRadius, OpenGround(), "agent radius too large"},
        {"far too many tiles", tinyCells, OpenGround(100.0f), "too large"},
        {"only a wall", FineSettings(), wall, "nothing walkable"},
        {"index out of range", FineSettings(), badIndex, "triangle index out of range"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::NavMeshBuilder::Build(c.settings, c.source, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    nav().LoadGraph(NavMeshData("empty", FineSettings(), {}));
    EXPECT_TRUE(log.Contains("Navmesh empty not loaded: no walkable geometry"));
    EXPECT_EQ(nav().graphCount(), 0u);
}

}  // namespace
}  // namespace nav_test
