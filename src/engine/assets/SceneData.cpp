/*
 * Moves trees of scene objects between three forms: scene-file JSON, the index-based lists of
 * SceneData, and live objects. Parse and Capture produce lists in which a parent stands before its
 * children, which Build depends on; ToJson writes them out. Capture and Build work in passes,
 * objects and components first and field values last, because a field may refer to anything in the
 * tree. During the field pass a SceneReferences scope lets the component code translate between
 * pointers and indices.
 */
#include "engine/assets/SceneData.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/SceneReferences.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/json/JsonParser.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A short list is filled up with the fallback and extra numbers are ignored: {2} with fallback 1
// gives (2, 1, 1).
glm::vec3 Vec3(const std::vector<float>& v, float fallback) {
    return glm::vec3(v.size() > 0 ? v[0] : fallback, v.size() > 1 ? v[1] : fallback, v.size() > 2 ? v[2] : fallback);
}
std::vector<float> List(const glm::vec3& v) { return {v.x, v.y, v.z}; }

}  // namespace

SceneData SceneData::Parse(std::string_view text) {
    json::JsonValue doc;
    try {
        // Parser errors are rethrown as FormatException, the same type that the shape checks below
        // throw.
        doc = json::JsonParser::Parse(text);
    } catch (const std::exception& e) {
        throw FormatException(std::string("Not a scene file: ") + e.what());
    }
    const json::JsonValue* list = doc.IsObject() ? doc.Find("objects") : nullptr;
    if (!list || !list->IsArray()) throw FormatException("A scene file is an object with the list \"objects\".");
    SceneData data;
    const auto& settings = ComponentTypes::ContentJsonSettings();
    for (const auto& o : list->Elements()) {
        if (!o.IsObject()) throw FormatException("Every entry of \"objects\" is an object.");
        SceneObjectData obj;
        json::PopulateFromValue(o, obj, settings);
        // The third object may name -1, 0 or 1. The cast keeps the comparison signed; against a
        // size_t, -1 would convert to a huge value and every root would be refused.
        if (obj.parent < -1 || obj.parent >= static_cast<int>(data.objects.size()))
            throw FormatException("The object " + obj.name + " names a parent that is not an earlier object.");
        if (const auto* comps = o.Find("components")) {
            if (!comps->IsArray()) throw FormatException("The components of " + obj.name + " are not a list.");
            for (const auto& c : comps->Elements()) {
                const json::JsonValue* type = c.IsObject() ? c.Find("type") : nullptr;
                if (!type || !type->IsString()) throw FormatException("A component of " + obj.name + " has no type.");
                SceneComponentData cd;
                cd.type = std::string(type->GetString());
                if (const auto* fields = c.Find("fields")) cd.fields = *fields;
                obj.components.push_back(std::move(cd));
            }
        }
        data.objects.push_back(std::move(obj));
    }
    return data;
}

std::string SceneData::ToJson(bool indented) const {
    json::JsonValue list = json::JsonValue::Array();
    for (const auto& obj : objects) {
        // Fields() covers only the header values, so the components are added by hand. The
        // externals are not written, as they point at live objects.
        json::JsonValue o = json::ToValue(obj, ComponentTypes::ContentJsonSettings());
        json::JsonValue comps = json::JsonValue::Array();
        for (const auto& c : obj.components) {
            json::JsonValue cv = json::JsonValue::Object();
            cv.AddMember("type", json::JsonValue::String(c.type));
            cv.AddMember("fields", c.fields);
            comps.Append(std::move(cv));
        }
        o.AddMember("components", std::move(comps));
        list.Append(std::move(o));
    }
    json::JsonValue doc = json::JsonValue::Object();
    doc.AddMember("objects", std::move(list));
    return doc.ToText(indented ? json::JsonFormatting::Indented : json::JsonFormatting::Compact);
}

SceneData SceneData::Capture(GameObject& root) {
    SceneData data;
    SceneReferences refs;
    // Objects first, depth-first, so that every reference inside the tree has its index.
    std::vector<std::pair<GameObject*, int>> pending{{&root, -1}};
    while (!pending.empty()) {
        // Taking from the back makes this a stack. For A with children B and C, and D under B, the
        // order is A, B, D, C with parents -1, 0, 1, 0.
        auto [go, parent] = pending.back();
        pending.pop_back();
        int index = static_cast<int>(refs.objects.size());
        refs.objects.push_back(go);
        SceneObjectData obj;
        obj.name = go->name();
        obj.active = go->activeSelf();
        obj.layer = go->layer();
        obj.tag = go->tag();
        obj.position = List(go->transform().localPosition());
        obj.rotation = List(go->transform().localEulerAngles());
        obj.scale = List(go->transform().localScale());
        obj.parent = parent;
        data.objects.push_back(std::move(obj));
        std::vector<Component*> stored;
        for (const auto& c : go->components()) {
            if (c->IsDestroyed()) continue;
            if (!ComponentTypes::Of(*c)) {
                Log::Warning("[Content] Not copied, its class is not registered: " + c->TypeName() + " on " + go->name());
                continue;
            }
            // Skipped components get no slot here either, so positions in refs.components equal
            // those in the stored list.
            stored.push_back(c.get());
        }
        refs.components.push_back(std::move(stored));
        const auto& children = go->transform().children();
        // Pushed in reverse so that the first child is popped first and siblings keep their order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.emplace_back((*it)->gameObject(), index);
    }
    // Writing needs the complete lists: a field of the first object may refer to a component of
    // the last one.
    SceneReferences::Scope scope(refs);
    for (size_t o = 0; o < refs.objects.size(); ++o)
        for (Component* c : refs.components[o]) {
            const auto* entry = ComponentTypes::Of(*c);
            data.objects[o].components.push_back({entry->name, entry->write(*c)});
        }
    // Taken after the writes, since writing a reference to an outside object is what adds it to
    // refs.externals.
    data.externals = refs.externals;
    return data;
}

std::vector<GameObject*> SceneData::Build(Transform* parent, Scene* scene, std::map<std::string, std::shared_ptr<Asset>>* assetCache) const {
    if (parent) scene = parent->gameObject()->scene();
    if (!scene) scene = World::Current().activeScene();
    SceneReferences refs;
    refs.externals = externals;
    refs.assetCache = assetCache;
    std::vector<GameObject*> roots;
    std::vector<Ref<GameObject>> alive;
    for (const auto& obj : objects) {
        GameObject* go = GameObject::Create(obj.name, scene);
        // Everything is built under inactive roots: no hook runs before the whole copy exists.
        if (obj.parent < 0) {
            go->SetActive(false);
            roots.push_back(go);
        } else {
            go->transform().SetParent(&refs.objects[obj.parent]->transform(), false);
            go->SetActive(obj.active);
        }
        go->set_layer(obj.layer);
        go->set_tag(obj.tag);
        go->transform().set_localPosition(Vec3(obj.position, 0));
        go->transform().set_localEulerAngles(Vec3(obj.rotation, 0));
        // Missing scale axes become 1, as 0 would flatten the object.
        go->transform().set_localScale(Vec3(obj.scale, 1));
        refs.objects.push_back(go);
    }
    for (size_t o = 0; o < objects.size(); ++o) {
        std::vector<Component*> made;
        for (const auto& c : objects[o].components) {
            const auto* entry = ComponentTypes::Find(c.type);
            if (!entry) {
                Log::Warning("[Content] Unknown component type " + c.type + " on " + objects[o].name);
                // The empty slot keeps later positions: if component 0 is unknown, {"object": 0,
                // "component": 1} still finds the second one.
                made.push_back(nullptr);
                continue;
            }
            made.push_back(entry->create(*refs.objects[o]));
        }
        refs.components.push_back(std::move(made));
    }
    {
        // Fields are read only now that each object and component has its slot, so references
        // forward in the list resolve too.
        SceneReferences::Scope scope(refs);
        for (size_t o = 0; o < objects.size(); ++o)
            for (size_t i = 0; i < objects[o].components.size(); ++i)
                if (Component* c = refs.components[o][i]) ComponentTypes::Find(objects[o].components[i].type)->read(*c, objects[o].components[i].fields);
    }
    for (GameObject* r : roots) alive.emplace_back(r);
    for (size_t i = 0, k = 0; i < objects.size(); ++i) {
        if (objects[i].parent >= 0) continue;
        // k counts roots while i walks all objects: with parents -1, 0, -1 the object at index 2
        // takes roots[1].
        GameObject* root = roots[k++];
        if (parent) root->transform().SetParent(parent, false);
        // A hook of an earlier root may have destroyed this one.
        if (alive[k - 1].alive()) root->SetActive(objects[i].active);
    }
    return roots;
}

}  // namespace engine
