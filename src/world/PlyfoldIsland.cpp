/*
 * Builds an island's landscape, finds its ground collider and assembles the tween that unfolds
 * landscape and props. Initialize hangs the marker tables on the landmark, and the point getters
 * then look up markers by a habitat's slot in them. GetUnlockTween calls InstantiateModel for a
 * new island and hands the props loader a predicate based on LoadPredicate, which decides marker
 * by marker what is made. The radius measured from the ground collider feeds the random positions.
 */
#include "world/PlyfoldIsland.h"

#include "app/GlobalVar.h"
#include "app/audio/PlaySFX.h"
#include "data/config/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/model/Model.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameUtils.h"
#include "world/FoldClips.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatPropsLoader.h"
#include "world/PlyfoldLandmark.h"
#include "world/WorldContent.h"
#include "world/config/HabitatConfig.h"
#include "world/config/IslandConfig.h"

#include <algorithm>
#include <limits>
#include <random>
#include <regex>

namespace plyfold {
namespace {

glm::vec3 InsideUnitSphere() {
    // One generator with a fixed seed serves every call, so the sequence of points repeats from
    // run to run.
    static std::mt19937 random(20241228u);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (;;) {
        glm::vec3 p(unit(random), unit(random), unit(random));
        // Points of the cube outside the sphere are drawn again: (0.9, 0.9, 0) sums to 1.62 and is
        // rejected, (0.5, 0.5, 0.5) sums to 0.75 and is kept.
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

// Searches by the index field, whereas the level maps use the config's string id. Null when no
// habitat has that index.
const HabitatConfig* HabitatByIndex(int32_t index) {
    for (const HabitatConfig& habitat : GameConfigManager::Instance().habitatConfig)
        if (habitat.index == index) return &habitat;
    return nullptr;
}

}  // namespace

void PlyfoldIsland::OnCreated() {
    propsLoader = gameObject()->GetComponentInChildren<PlyfoldHabitatPropsLoader>(true);
    if (propsLoader)
        propsLoader->PostProcessProps = [this](const ModelMarkerData& marker, engine::GameObject& prop) {
            RestyleProps(marker, prop);
        };
    markerDataHolder = gameObject()->GetComponentInChildren<ModelMarkerDataHolder>(true);
    playSFX = gameObject()->GetComponent<PlaySFX>();
    for (auto* collider : gameObject()->GetComponentsInChildren<engine::Collider>(false)) collider->set_enabled(false);
}

// GetUnlockTween gives its sequence this same target, so a running unlock stops when the island
// goes.
void PlyfoldIsland::Teardown() { engine::Tweens::Kill(engine::TweenTarget(this)); }

void PlyfoldIsland::RestyleProps(const ModelMarkerData& marker, engine::GameObject& prop) {
    if (marker.type != ModelMarkerType::Props || propsMaterialMapping.empty()) return;
    for (auto* renderer : prop.GetComponentsInChildren<engine::Renderer>(true)) {
        const std::string& name = renderer->gameObject()->name();
        for (const auto& [pattern, materialPath] : propsMaterialMapping) {
            // A malformed pattern makes the std::regex constructor throw. Catching it inside the
            // loop loses that entry alone; the other patterns still apply.
            try {
                if (!std::regex_search(name, std::regex(pattern))) continue;
            } catch (const std::regex_error&) {
                engine::Log::Warning("[PlyfoldIsland] Bad material pattern " + pattern);
                continue;
            }
            auto material = std::dynamic_pointer_cast<engine::Material>(WorldContent::LoadAsset(materialPath));
            // There is no break after a match, so matching entries are applied in map order and
            // the last material that loads stays. A failed load keeps the material set so far.
            if (material) renderer->set_sharedMaterial(material);
        }
    }
}

void PlyfoldIsland::Initialize() {
    if (!islandConfig || !markerDataHolder) return;
    auto* boxes = PlyfoldBoxManager::Instance();
    PlyfoldBox* box = boxes ? boxes->GetBoxWithIslandId(islandConfig->id) : nullptr;
    if (!box || !box->landmark) return;
    // The landmark must have run FindMarkers before this, as its lists are empty until then. The
    // config's index counts from 1; without a point the tables stay where they are.
    if (engine::Transform* point = box->landmark->GetIslandPropsPositioningMarker(islandConfig->index))
        markerDataHolder->transform().SetParent(point, false);
}

void PlyfoldIsland::InstantiateModel() {
    // The loaded asset is kept in a field, so a later call makes a new instance without loading
    // again. The cast that does not fit the asset leaves its pointer null.
    if (!modelTemplate && !modelAsset && !modelTemplatePath.empty()) {
        engine::AssetPtr asset = WorldContent::LoadAsset(modelTemplatePath);
        modelTemplate = std::dynamic_pointer_cast<engine::ObjectTemplate>(asset);
        modelAsset = std::dynamic_pointer_cast<engine::Model>(asset);
    }
    engine::GameObject* made = nullptr;
    if (modelTemplate || modelAsset) {
        // The old landscape is destroyed in this branch alone; in the other one the model is a
        // child of the props loader and must survive.
        if (model) engine::Destroy(model.get());
        made = modelTemplate ? engine::Instantiate(*modelTemplate, &transform()) : modelAsset->Instantiate(&transform());
        if (!made) return;
        made->transform().set_localPosition(glm::vec3(0.0f));
    } else if (propsLoader && propsLoader->transform().childCount() > 0) {
        // An island made from one model: its landscape is part of the props model.
        made = propsLoader->transform().GetChild(0)->gameObject();
    }
    // With nothing made, the model, collider and radius keep their earlier values.
    if (!made) return;
    model = made;

    // A landscape inside the props model hangs from the landmark's props point with the
    // island's markers, no longer under the island: its colliders are looked for there too.
    auto meshColliders = [this, made] {
        auto found = gameObject()->GetComponentsInChildren<engine::MeshCollider>(true);
        // The second search runs just for a landscape outside the island. Otherwise its colliders
        // would be listed twice, and a single collider would no longer pass the size test of 1
        // below.
        if (!made->transform().IsChildOf(&transform()))
            for (auto* collider : made->GetComponentsInChildren<engine::MeshCollider>(true)) found.push_back(collider);
        return found;
    };
    // Landscapes come as meshes: the ground collider goes on the top part (or the only mesh).
    auto colliders = meshColliders();
    if (colliders.empty()) {
        auto filters = made->GetComponentsInChildren<engine::MeshFilter>(true);
        for (auto* filter : filters) {
            // A lone mesh is accepted under any name. Among several, the name must match the
            // landscape top pattern or contain "_top", so other parts get no collider.
            if (filters.size() > 1 && !std::regex_search(filter->gameObject()->name(), ModelMarkerDataHolder::landscapeTopRegex()) &&
                filter->gameObject()->name().find("_top") == std::string::npos)
                continue;
            auto* collider = filter->gameObject()->AddComponent<engine::MeshCollider>();
            collider->set_sharedMesh(filter->sharedMesh());
        }
        // Searched again, since the first list was taken before the colliders were added.
        colliders = meshColliders();
    }
    islandCollider = nullptr;
    // A single collider is the ground whatever its name; among several, the first with "_top" in
    // its name wins.
    if (colliders.size() == 1) {
        islandCollider = colliders[0];
    } else {
        for (auto* collider : colliders)
            if (collider->gameObject()->name().find("_top") != std::string::npos) {
                islandCollider = collider;
                break;
            }
    }
    if (!islandCollider) return;
    glm::vec3 size = islandCollider->bounds().size();
    // Half the longer horizontal side, cut to 70 percent so that random points keep away from the
    // rim. Bounds of 10 by 6 give 10 * 0.5 * 0.7 = 3.5.
    radius = std::max(size.x, size.z) * 0.5f * 0.7f;
    islandCollider->gameObject()->set_layer(GlobalVar::Layers::GroundLayer());
}

engine::Transform* PlyfoldIsland::FirstMarker(int type, const HabitatConfig& habitat) {
    if (!markerDataHolder) return nullptr;
    auto marker = markerDataHolder->FirstOfType(static_cast<ModelMarkerType>(type), habitat.islandIndex());
    // The place is the transform of the marker's parent object, so a marker without one counts as
    // not found.
    return marker && marker->parent ? &marker->parent->transform() : nullptr;
}

glm::vec3 PlyfoldIsland::GetFacilityPoint(const HabitatConfig& habitat) {
    engine::Transform* point = FirstMarker(static_cast<int>(ModelMarkerType::FacilityCamera), habitat);
    if (!point) {
        engine::Log::Error("[PlyfoldIsland] " + gameObject()->name() + " has no facility camera for slot " +
                           std::to_string(habitat.islandIndex()));
        // Falls back to the island's own position, so callers get a usable point even without the
        // marker.
        return transform().position();
    }
    return point->position();
}

engine::Transform* PlyfoldIsland::GetCreateAnimalPoint(const HabitatConfig& habitat) {
    engine::Transform* point = FirstMarker(static_cast<int>(ModelMarkerType::PlyfoldSpawn), habitat);
    if (!point)
        engine::Log::Warning(gameObject()->name() + " GetCreateAnimalPoint habitatIslandIndex:" +
                             std::to_string(habitat.islandIndex()));
    return point;
}

glm::vec3 PlyfoldIsland::GetRandomizedCreateAnimalPositionInHabitat(const HabitatConfig& habitat) {
    engine::Transform* point = GetCreateAnimalPoint(habitat);
    glm::vec3 u = InsideUnitSphere();
    // The sphere's height is dropped, so the point moves up to 3 units along x and z and keeps the
    // marker's height: (0.5, 0.2, -0.4) shifts it by (1.5, 0, -1.2). Without a spawn marker the
    // island's position is the centre.
    return (point ? point->position() : transform().position()) + glm::vec3(3 * u.x, 0, 3 * u.z);
}

glm::vec3 PlyfoldIsland::GetRandomizedCreateAnimalPositionInIsland() {
    return GameUtils::GetClampedPosition(GetRandomizedPositionInIsland());
}

glm::vec3 PlyfoldIsland::GetRandomizedPositionInIsland() {
    glm::vec3 u = InsideUnitSphere();
    // The radius is 0 until InstantiateModel has found a ground collider; before that the result
    // is the island's position.
    return transform().position() + glm::vec3(radius * u.x, 0, radius * u.z);
}

engine::Transform* PlyfoldIsland::GetCurrencyCollectPoint(const HabitatConfig& habitat) {
    return FirstMarker(static_cast<int>(ModelMarkerType::UICollect), habitat);
}

engine::Transform* PlyfoldIsland::GetUIUnlockMarker(const HabitatConfig& habitat) {
    return FirstMarker(static_cast<int>(ModelMarkerType::UICreate), habitat);
}

bool PlyfoldIsland::LoadPredicate(const ModelMarkerData& marker, bool isNewlyCreated, const HabitatLevelMap* habitatLevels,
                                  bool isRestoreFromSave) {
    // This test comes first, so a restore leaves out decorations even when no level map is given.
    if (isRestoreFromSave && marker.type == ModelMarkerType::Deco) return false;
    // Markers without a habitat belong to the island as a whole, so they come with a new island
    // whatever the levels are.
    if (isNewlyCreated && marker.habitatName.empty()) return true;
    if (!habitatLevels) return true;
    for (const auto& [id, level] : *habitatLevels) {
        const HabitatConfig* habitat = GameConfigManager::Instance().habitatConfig[id];
        // An id without a config is skipped, as is a habitat on another slot; the first habitat on
        // the marker's slot decides.
        if (!habitat || habitat->islandIndex() != marker.index) continue;
        // A new island takes every stage up to one above the habitat's level, a later unlock just
        // that next stage. At level 2, a new island makes markers of level 3 and below, while a
        // later unlock makes level 3 alone.
        return isNewlyCreated ? level >= marker.level - 1 : marker.level == level + 1;
    }
    // No listed habitat sits on the marker's slot, so its prop is not made.
    return false;
}

engine::Sequence PlyfoldIsland::GetUnlockTween(bool isNewlyCreated, int32_t habitatIndex, const HabitatLevelMap* habitatLevels,
                                               float speed, bool handleAnimationEvents, bool isRestoreFromSave) {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetTarget(engine::TweenTarget(this));
    // The callbacks run after this method returns, so they share a copy of the levels and do not
    // depend on the caller's map. A null map stays null, which LoadPredicate treats as no level
    // filter.
    std::shared_ptr<HabitatLevelMap> levels = habitatLevels ? std::make_shared<HabitatLevelMap>(*habitatLevels) : nullptr;
    PlyfoldHabitatPropsLoader::LoadPredicate predicate = [isNewlyCreated, levels, isRestoreFromSave](const ModelMarkerData& m) {
        return LoadPredicate(m, isNewlyCreated, levels.get(), isRestoreFromSave);
    };
    // The callbacks test this reference before use, since the island can be gone by the time the
    // sequence reaches them.
    engine::Ref<PlyfoldIsland> self(this);
    if (handleAnimationEvents)
        sequence.AppendCallback([self] {
            if (self && self->playSFX) self->playSFX->Play("fold", true);
        });
    if (isNewlyCreated) {
        // Runs while the tween is being built, so the model exists as soon as this method returns.
        InstantiateModel();
        // A landscape of its own unfolds by itself; one inside the props model folds with the props.
        if (model && (modelTemplate || modelAsset)) {
            FoldClips::Initialize(*model);
            if (FoldClips::AnimatorOf(*model)) FoldClips::Play(*model, "fold", speed, true).Forget();
        }
        if (handleAnimationEvents && propsLoader) {
            // The island-wide clip starts right here, not from a callback; the interval after it
            // holds back the habitat's clip until it has ended.
            propsLoader->PlayFoldAnimation("fold", predicate, speed, true);
            sequence.AppendInterval(propsLoader->GetFoldAnimationDuration("fold", speed));
        }
    }
    if (handleAnimationEvents) {
        const HabitatConfig* habitat = HabitatByIndex(habitatIndex);
        if (habitat && propsLoader) {
            std::string clip = "fold" + std::to_string(habitat->islandIndex());
            // A clip with no marker the predicate takes is left out, so the sequence does not wait
            // for an empty fold.
            if (propsLoader->ShouldPlayFoldAnimation(clip, predicate)) {
                engine::Ref<PlyfoldHabitatPropsLoader> loader(propsLoader);
                sequence.AppendCallback([loader, clip, predicate, speed] {
                    // PlayFoldAnimation replaces the loader's stored predicate and speed, so it is
                    // called when the sequence gets here and not while the island-wide clip is
                    // still to play.
                    if (loader) loader->PlayFoldAnimation(clip, predicate, speed, true);
                });
                sequence.AppendInterval(propsLoader->GetFoldAnimationDuration(clip, speed) + 0.1);
            }
        }
        return sequence;
    }
    if (!propsLoader) return sequence;
    // The empty name plays nothing but stores the predicate and speed, which must be in place
    // before the callback below replays the events.
    propsLoader->PlayFoldAnimation("", predicate, speed, false);
    engine::Ref<PlyfoldHabitatPropsLoader> loader(propsLoader);
    sequence.AppendCallback([loader, levels] {
        if (!loader) return;
        // The largest float as end time covers every event of the clip. The island-wide clip is
        // replayed before those of the habitats.
        loader->SendAnimationEventsImmediately("fold", std::numeric_limits<float>::max());
        // Without levels there is no list of habitats to go through, so just the island-wide
        // events are replayed.
        if (!levels) return;
        for (const auto& [id, level] : *levels) {
            const HabitatConfig* habitat = GameConfigManager::Instance().habitatConfig[id];
            if (habitat) loader->SendAnimationEventsImmediately("fold" + std::to_string(habitat->islandIndex()),
                                                                std::numeric_limits<float>::max());
        }
    });
    return sequence;
}

}  // namespace plyfold
