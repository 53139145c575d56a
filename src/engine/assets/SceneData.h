#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

// One component of a stored object: its registered type name and its fields.
struct SceneComponentData {
    std::string type;
    json::JsonValue fields = json::JsonValue::Object();
};

// One stored scene object. Transform values are local to the parent.
struct SceneObjectData {
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    std::vector<float> position{0, 0, 0};
    std::vector<float> rotation{0, 0, 0};  // Euler angles in degrees
    std::vector<float> scale{1, 1, 1};
    int parent = -1;  // index of an earlier object; -1 for a root
    std::vector<SceneComponentData> components;

    // The header fields; the components are read and written beside them (their fields depend
    // on each component's registered type).
    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("active", active);
        v.Field("layer", layer);
        v.Field("tag", tag);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
        v.Field("parent", parent);
    }
};

// The one form of scene files and object templates: a list of objects, each with its parent's
// index and its components (docs/content.md gives the format).
//
//     {"objects": [{"name": "Island", "parent": -1, "components": [{"type": "plyfold.Island",
//                   "fields": {"templatePath": "Box/island01"}}]}, ...]}
class SceneData {
public:
    std::vector<SceneObjectData> objects;
    // Objects outside a captured tree that its components point at (live copies only).
    std::vector<Ref<Object>> externals;

    // Throws FormatException for text that is not this form (bad JSON, a parent index that does
    // not name an earlier object, a component without a type).
    static SceneData Parse(std::string_view text);
    std::string ToJson(bool indented = true) const;

    // The tree under `root` (root first, depth-first), with the fields of every registered
    // component; components of unregistered classes are left out (logged).
    static SceneData Capture(GameObject& root);

    // Makes the objects and their components: every object is made, then every component, then
    // the fields are read, so that references between them resolve. Roots go under `parent`
    // (keeping their stored local values) or into `scene` (the active scene when none); the
    // creation hooks run once a root is activated, after the whole copy exists. Returns the roots.
    std::vector<GameObject*> Build(Transform* parent, Scene* scene, std::map<std::string, std::shared_ptr<class Asset>>* assetCache = nullptr) const;
};

}  // namespace engine
