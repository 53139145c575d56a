/*
 * Keeps the 32 layer names in one table shared by all callers, and turns names into indices and
 * bit masks. The table is filled on first use and can be changed or reset while running.
 */
#include "engine/scene/LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32> ProjectLayers() {
    std::array<std::string, 32> t;
    // The engine's built-in layers.
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    // The game's layers.
    t[8] = "Ground";
    t[9] = "Facility";
    t[10] = "Animal";
    t[11] = "Deco";
    t[12] = "Powerup";
    t[13] = "Paintable";
    t[14] = "Doodad";
    t[15] = "Obstacle";
    t[16] = "AlwaysOnTop";
    return t;
}

std::array<std::string, 32>& Table() {
    static std::array<std::string, 32> table = ProjectLayers();
    return table;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match slot 3.
    if (name.empty()) return -1;
    const auto& t = Table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Table()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // "UI" (5) and "Ground" (8) give 32 | 256 = 288. The shift is unsigned so that layer 31
        // can use the top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return;
    Table()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetToProjectLayers() { Table() = ProjectLayers(); }

}  // namespace engine
