#pragma once

#include "engine/assets/Asset.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshSource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A stored navigation mesh (asset type "NavMesh", files "*.navmesh"): the build settings and the
// walkable geometry it is built from, which NavMeshBuilder turns into a tiled mesh when the graph
// is loaded. Keeping the geometry rather than Detour's tile memory means the bytes of an untrusted
// file are only ever numbers and indices we can check, never structures the query code trusts.
//
// Layout, little-endian: "PLYNAVM\0", u32 version (1), u32 settings size (56), the settings
// (10 f32, 4 i32 in declaration order), u32 vertex count, u32 triangle count, the vertices
// (3 f32 each), the triangles (3 u32 each), the areas (u8 each), u32 CRC-32 of all before it.
class NavMeshData final : public Asset {
public:
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kMaxVertices = 1u << 22;
    static constexpr uint32_t kMaxTriangles = 1u << 22;

    NavMeshData() = default;
    NavMeshData(std::string name, NavBuildSettings settings, NavMeshSource source)
        : Asset(std::move(name)), settings_(settings), source_(std::move(source)) {}

    std::string AssetTypeName() const override { return "NavMesh"; }

    const NavBuildSettings& settings() const { return settings_; }
    const NavMeshSource& source() const { return source_; }

    std::vector<uint8_t> Serialize() const;
    // The data, or nullptr with `error` saying what is wrong: a bad header, version, size,
    // checksum, setting or index.
    static std::shared_ptr<NavMeshData> Read(std::string name, std::span<const uint8_t> bytes, std::string& error);

protected:
    void FreeData() override { source_ = {}; }

private:
    NavBuildSettings settings_;
    NavMeshSource source_;
};

}  // namespace engine
