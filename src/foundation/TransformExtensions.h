#pragma once

#include "engine/scene/Transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold {

// Searches over a node's subtree. Names compare exactly; walks are depth-first, pre-order
// (the node, then each child's subtree in child order).
class TransformExtensions {
public:
    using Predicate = std::function<bool(engine::Transform*)>;

    static engine::Transform* FindRecursively(engine::Transform* node, std::string_view name, bool excludeSelf = false);
    // Every "/"-separated segment may match at any depth below the previous hit; all but the
    // last may match the current node itself.
    static engine::Transform* FindRecursivelyWithPath(engine::Transform* node, std::string_view path);
    static void FindAllChild(engine::Transform* node, std::vector<engine::Transform*>& result, const Predicate& predicate);
    static std::vector<engine::Transform*> FindAllChild(engine::Transform* node, const Predicate& predicate);
    static std::vector<engine::Transform*> GetChildren(engine::Transform* node);
    // "/A/B/C" for C under B under the root A.
    static std::string GetFullPath(const engine::Transform* node);
};

}  // namespace plyfold
