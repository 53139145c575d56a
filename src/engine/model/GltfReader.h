#pragma once

#include "engine/model/Model.h"

#include <memory>
#include <span>
#include <string>

namespace engine {

// Turns the bytes of a .glb or .gltf file into a Model. Content from bundles is untrusted: the
// binary framing, the JSON nesting, every index, accessor range, key time and hierarchy link is
// checked, and anything unsound throws FormatException with a message naming the fault, so that
// a bad file loads nothing rather than part of a model.
//
// Files the model names (external buffers and images) come only through `related`, by paths
// relative to the model that stay inside its folder; without it such models are refused.
// Only what the model's scene draws is built: meshes of its nodes, their materials, and the
// images those materials use (decoded by the engine's own image reader).
class GltfReader {
public:
    static std::shared_ptr<Model> Read(std::string name, std::span<const uint8_t> bytes, const Model::RelatedFileReader& related);

    // Deeper models are refused (the scene code walks hierarchies recursively).
    static constexpr int kMaxNodeDepth = 100;
    // Larger accessors are refused (a phone model is far smaller).
    static constexpr size_t kMaxElements = size_t{1} << 22;
    static constexpr int kMaxJoints = 256;
};

}  // namespace engine
