/*
 * Turns object names into marker records. Fill walks the hierarchy below the holder's object,
 * Classify answers for each name from a cache or by running the patterns, and Walk completes a
 * copy of the answer with the object and the first template that loads before adding it to the
 * holder. Classification depends on the name alone, which is what lets one cached answer serve
 * every model.
 */
#include "world/ModelMarkerTableBuilder.h"

#include "engine/scene/GameObject.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/WorldContent.h"

#include <unordered_map>

namespace plyfold {
namespace {

int32_t Number(const std::ssub_match& match) {
    // An optional group that took no part in the match reads as 0, the value that stands for no
    // number in the record.
    if (!match.matched || match.length() == 0) return 0;
    try {
        return static_cast<int32_t>(std::stoi(match.str()));
    } catch (const std::exception&) {
        return 0;  // digits beyond int range: no usable number
    }
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<ModelMarkerTableBuilder::Classified> ClassifyUncached(const std::string& name) {
    using H = ModelMarkerDataHolder;
    std::smatch m;
    ModelMarkerTableBuilder::Classified out;
    ModelMarkerData& r = out.record;
    // For "fire_habitat_model_marker2_lv3" the habitat is "fire_habitat", the target empty, the
    // index 2 and the level 3, so it is a facility prop. "fire_habitat_model_marker_flower2_lv3"
    // has the target "flower" and becomes a Deco marker.
    if (std::regex_search(name, m, H::habitatMarkerRegex())) {
        r.habitatName = m[1].str();
        r.targetName = m[2].matched ? m[2].str() : std::string();
        r.index = Number(m[3]);
        r.level = Number(m[4]);
        r.type = r.targetName.empty() ? ModelMarkerType::FacilityProps : ModelMarkerType::Deco;
        // A decoration's template is the decoration's own; a facility stage has one per habitat and stage.
        if (r.type == ModelMarkerType::Deco) {
            out.templateNames = {r.targetName};
        } else {
            std::string stage = r.level > 0 ? "_lv" + std::to_string(r.level) : std::string();
            std::string base = r.habitatName;
            // 8 is the length of "_habitat". With "fire_habitat" at stage 3 the candidates are
            // "Habitat/habitat_fire_lv3", then "fire_habitat_lv3"; at level 0 both go without the
            // stage suffix.
            if (EndsWith(base, "_habitat")) base.resize(base.size() - 8);
            out.templateNames = {std::string(kHabitatFolder) + "habitat_" + base + stage, r.habitatName + stage};
        }
        return out;
    }
    if (std::regex_search(name, m, H::propsMarkerRegex())) {
        r.type = ModelMarkerType::Props;
        r.targetName = m[2].matched ? m[2].str() : std::string();
        r.index = Number(m[3]);
        r.level = Number(m[4]);
        std::string base = m[1].str();
        // The first group ends in "props" by its pattern, so five characters are there to cut.
        // "tree_props" gives the candidates "tree" and "tree_props"; a bare "props" leaves an
        // empty base and only "props" is tried.
        base.resize(base.size() - 5);  // "props"
        while (!base.empty() && base.back() == '_') base.pop_back();
        if (!base.empty()) out.templateNames.push_back(base);
        out.templateNames.push_back(m[1].str());
        // Island-wide props keep their own place; nothing re-parents them later.
        r.positionType = ModelMarkerPositionType::Parenting;
        return out;
    }
    struct Indexed {
        const std::regex& (*regex)();
        ModelMarkerType type;
    };
    // Each of these patterns captures a single digit as its first group, so the index is 0 to 9. A
    // name without the digit does not match and falls through to the later tests.
    static const Indexed indexed[] = {
        {&H::plyfoldSpawnMarkerRegex, ModelMarkerType::PlyfoldSpawn},
        {&H::uicollectMarkerRegex, ModelMarkerType::UICollect},
        {&H::uicreateMarkerRegex, ModelMarkerType::UICreate},
        {&H::bonusAreaMarkerRegex, ModelMarkerType::BonusArea},
        {&H::bonusMarkerRegex, ModelMarkerType::BonusMarker},
        {&H::facilityCameraMarkerRegex, ModelMarkerType::FacilityCamera},
    };
    for (const auto& kind : indexed) {
        if (std::regex_search(name, m, kind.regex())) {
            r.type = kind.type;
            r.index = Number(m[1]);
            return out;
        }
    }
    // Tested before balls and plain cameras, since a name such as "gacha_ball_camera" fits all
    // three patterns.
    if (std::regex_search(name, m, H::gachaCameraMarkerRegex())) {
        r.type = ModelMarkerType::GachaCamera;
        return out;
    }
    if (std::regex_search(name, m, H::gachaBallMarkerRegex())) {
        r.type = ModelMarkerType::GachaBall;
        return out;
    }
    if (std::regex_search(name, m, H::cameraMarkerRegex())) {
        r.type = ModelMarkerType::Camera;
        return out;
    }
    // This has to precede the generic pattern, which would also take "slot_marker". What remains
    // for the generic kind is a name with other text after "_marker": "slot_marker_a" gives the
    // target "slot".
    if (EndsWith(name, "marker") || EndsWith(name, "marker2")) {
        r.type = ModelMarkerType::Island;
        return out;
    }
    if (std::regex_search(name, m, H::attachTemplateRegex())) {
        r.type = ModelMarkerType::Attach;
        r.targetName = m[1].str();
        return out;
    }
    if (std::regex_search(name, m, H::genericMarkerRegex())) {
        r.type = ModelMarkerType::Generic;
        r.targetName = m[1].str();
        return out;
    }
    return std::nullopt;
}

// Depth first, a parent before its children, and the children of a marker are searched too. This
// order decides the list order of each kind and which of two equal names is kept.
void Walk(engine::Transform& node, ModelMarkerDataHolder& holder) {
    for (engine::Transform* child : node.children()) {
        engine::GameObject* object = child->gameObject();
        if (auto classified = ModelMarkerTableBuilder::Classify(object->name())) {
            // Parent and props go into a copy, so the cached answer stays free of objects from one
            // particular model.
            ModelMarkerData record = classified->record;
            record.parent = object;
            for (const auto& name : classified->templateNames) {
                bool inFolder = name.find('/') != std::string::npos;
                record.props = WorldContent::LoadTemplate(inFolder ? name : holder.propsFolder + name);
                // The first candidate that loads wins. When none does, the record is still added,
                // without a prop.
                if (record.props) break;
            }
            holder.Add(std::move(record));
        }
        Walk(*child, holder);
    }
}

}  // namespace

std::optional<ModelMarkerTableBuilder::Classified> ModelMarkerTableBuilder::Classify(const std::string& objectName) {
    // Every copy of a model has the same names; the patterns run once per name.
    static std::unordered_map<std::string, std::optional<Classified>> cache;
    auto it = cache.find(objectName);
    // Names that mark nothing are stored as well, so they do not run through all the patterns
    // again.
    if (it == cache.end()) it = cache.emplace(objectName, ClassifyUncached(objectName)).first;
    return it->second;
}

void ModelMarkerTableBuilder::Fill(ModelMarkerDataHolder& holder) {
    if (!holder.gameObject()) return;
    Walk(holder.gameObject()->transform(), holder);
}

}  // namespace plyfold
