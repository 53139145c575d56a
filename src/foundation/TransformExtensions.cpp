#include "foundation/TransformExtensions.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

engine::Transform* TransformExtensions::FindRecursively(engine::Transform* node, std::string_view name, bool excludeSelf) {
    if (!node) return nullptr;
    if (!excludeSelf && node->gameObject()->name() == name) return node;
    for (engine::Transform* child : node->children())
        if (auto* hit = FindRecursively(child, name, false)) return hit;
    return nullptr;
}

engine::Transform* TransformExtensions::FindRecursivelyWithPath(engine::Transform* node, std::string_view path) {
    engine::Transform* current = node;
    size_t slash;
    while (current && (slash = path.find('/')) != std::string_view::npos) {
        current = FindRecursively(current, path.substr(0, slash), false);
        path.remove_prefix(slash + 1);
    }
    return current ? FindRecursively(current, path, true) : nullptr;
}

void TransformExtensions::FindAllChild(engine::Transform* node, std::vector<engine::Transform*>& result,
                                       const Predicate& predicate) {
    if (!node) return;
    if (predicate(node)) result.push_back(node);
    for (engine::Transform* child : node->children()) FindAllChild(child, result, predicate);
}

std::vector<engine::Transform*> TransformExtensions::FindAllChild(engine::Transform* node, const Predicate& predicate) {
    std::vector<engine::Transform*> out;
    FindAllChild(node, out, predicate);
    return out;
}

std::vector<engine::Transform*> TransformExtensions::GetChildren(engine::Transform* node) {
    return node ? node->children() : std::vector<engine::Transform*>{};
}

std::string TransformExtensions::GetFullPath(const engine::Transform* node) {
    if (!node) return {};
    std::string path = "/" + node->gameObject()->name();
    return node->parent() ? GetFullPath(node->parent()) + path : path;
}

}  // namespace plyfold
