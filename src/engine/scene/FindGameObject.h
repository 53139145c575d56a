#pragma once

#include <string_view>

namespace engine {

class GameObject;

// A scene object by its path of names from the scene root, as authored content names its
// targets: names separated by "/"; a leading "/" anchors the first name at a root object of a
// loaded scene ("/UI/MainView/SafeArea"), otherwise the path may start at any depth
// ("SafeArea/MainPanel"). Only active objects are found (an object under an inactive parent is
// not active), and among several objects of one name the first active one that leads to a match
// is taken, scenes in load order, the scenes that survive loads last, depth first. An empty path,
// an empty name inside it ("A//B") or a trailing "/" finds nothing. With `includeInactive` the
// same rules find switched-off objects too (for the callers that are to switch them on).
GameObject* FindGameObject(std::string_view path, bool includeInactive = false);

}  // namespace engine
