/*
 * Spawns copies of prop templates from the object pool at a model's markers and gives them back
 * later. The props list is the account of what is still out: creation appends to it, and removal
 * takes an entry out before releasing the object. Preloading reads the markers from the holder
 * that OnCreated finds on the same object, while creation needs only the marker it is given.
 */
#include "world/PlyfoldPropsLoader.h"

#include "app/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldHabitatController.h"

#include <map>
#include <string>

namespace plyfold {

void PlyfoldPropsLoader::OnCreated() {
    modelMarkerDataHolder = gameObject()->GetComponent<ModelMarkerDataHolder>();
    // Forgotten without a release, as entries stored in a template did not come from this loader's
    // pool spawns.
    props.clear();
}

void PlyfoldPropsLoader::PreloadProps() {
    if (!modelMarkerDataHolder) return;
    struct Group {
        std::shared_ptr<engine::ObjectTemplate> first;
        int count = 0;
    };
    // Markers are grouped by template name, and the first template seen stands for its group.
    // Three markers with "bush" and one with "lamp" warm two pools, for 3 and 1 copies.
    std::map<std::string, Group> groups;
    // Keeps the order in which the names first appear, which the map loses by sorting its keys.
    std::vector<std::string> order;
    for (const auto& [name, marker] : modelMarkerDataHolder->markerLookup()) {
        if (marker->type != ModelMarkerType::Props && marker->type != ModelMarkerType::FacilityProps) continue;
        if (!marker->props) {
            engine::Log::Warning("props is null " + gameObject()->name() + " " + name);
            continue;
        }
        auto [it, added] = groups.try_emplace(marker->props->name());
        if (added) {
            it->second.first = marker->props;
            order.push_back(it->first);
        }
        ++it->second.count;
    }
    auto* pools = ObjectPoolManager::Instance();
    if (!pools) return;
    for (const auto& name : order) pools->WarmPool(groups[name].first, groups[name].count);
}

engine::GameObject* PlyfoldPropsLoader::CreateProps(const ModelMarkerData& marker) { return CreatePropsBase(marker); }

engine::GameObject* PlyfoldPropsLoader::CreatePropsBase(const ModelMarkerData& marker) {
    engine::GameObject* anchor = marker.parent.get();
    if (!marker.props) {
        engine::Log::Warning("props not found " + (anchor ? anchor->name() : std::string()));
        return nullptr;
    }
    auto* pools = ObjectPoolManager::Instance();
    engine::GameObject* prop = pools ? pools->SpawnObject(marker.props, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)) : nullptr;
    if (!prop) return nullptr;
    engine::Transform& t = prop->transform();
    if (anchor) {
        // A parented prop moves with its anchor and has scale 1. Otherwise it copies the anchor's
        // pose and local scale once and is not put under it.
        if (marker.positionType == ModelMarkerPositionType::Parenting) {
            t.SetParent(&anchor->transform(), false);
            t.set_localPosition(glm::vec3(0.0f));
            t.set_localRotation(glm::quat(1, 0, 0, 0));
            t.set_localScale(glm::vec3(1.0f));
        } else {
            t.SetPositionAndRotation(anchor->transform().position(), anchor->transform().rotation());
            t.set_localScale(anchor->transform().localScale());
        }
    }
    // Runs after the placement, so the callback sees the final transform and can change it.
    if (propsModifier) propsModifier(marker, *prop);
    props.emplace_back(prop);
    if (marker.type == ModelMarkerType::Deco && anchor && PlyfoldHabitatController::Exists())
        PlyfoldHabitatController::Instance()->AssignDecoRenderId(*prop, *anchor);
    return prop;
}

void PlyfoldPropsLoader::RemoveProps(engine::GameObject* prop) {
    if (!prop) return;
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it->get() != prop) continue;
        props.erase(it);
        // Only a prop this loader still holds goes back, so a second release cannot hand one
        // pooled copy out twice.
        if (auto* pools = ObjectPoolManager::Instance()) pools->ReleaseObject(prop);
        return;
    }
}

void PlyfoldPropsLoader::ClearProps() {
    // Moved out first, so that a call back into this loader during a release cannot change the
    // list being walked.
    auto held = std::move(props);
    props.clear();
    auto* pools = ObjectPoolManager::Instance();
    for (auto& prop : held)
        if (prop && pools) pools->ReleaseObject(prop.get());
}

void PlyfoldPropsLoader::LoadPropsAtEditorTime() {
    // Looked up here when unset, so this also works before OnCreated has run.
    if (!modelMarkerDataHolder) modelMarkerDataHolder = gameObject()->GetComponent<ModelMarkerDataHolder>();
    ClearProps();
    if (!modelMarkerDataHolder) return;
    // The match is case-sensitive and may sit anywhere: "undersea_rock" counts, "Sea" does not.
    for (const auto& [name, marker] : modelMarkerDataHolder->markerLookup())
        if (marker->props && marker->props->name().find("sea") != std::string::npos) CreateProps(*marker);
}

}  // namespace plyfold
