/*
 * Keeps two views of one set of marker records, by object name and by kind, and fills them lazily.
 * Each read goes through EnsureTables, which runs the table builder once; the builder hands its
 * records back through Add, the one place that writes both tables. Rebuild returns the holder to
 * its unread state.
 */
#include "world/ModelMarkerDataHolder.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "world/ModelMarkerTableBuilder.h"

namespace plyfold {

// Each pattern is compiled at the first call of its accessor and kept for the run of the program.
// The name is pasted to its "String" constant, so a new entry below needs a constant of that name
// in the class.
#define PLYFOLD_MARKER_REGEX(name)                                    \
    const std::regex& ModelMarkerDataHolder::name() {                 \
        static const std::regex compiled(name##String, std::regex::ECMAScript | std::regex::optimize); \
        return compiled;                                              \
    }
PLYFOLD_MARKER_REGEX(genericMarkerRegex)
PLYFOLD_MARKER_REGEX(propsMarkerRegex)
PLYFOLD_MARKER_REGEX(habitatMarkerRegex)
PLYFOLD_MARKER_REGEX(plyfoldSpawnMarkerRegex)
PLYFOLD_MARKER_REGEX(uicollectMarkerRegex)
PLYFOLD_MARKER_REGEX(uicreateMarkerRegex)
PLYFOLD_MARKER_REGEX(bonusAreaMarkerRegex)
PLYFOLD_MARKER_REGEX(bonusMarkerRegex)
PLYFOLD_MARKER_REGEX(gachaBallMarkerRegex)
PLYFOLD_MARKER_REGEX(gachaCameraMarkerRegex)
PLYFOLD_MARKER_REGEX(facilityCameraMarkerRegex)
PLYFOLD_MARKER_REGEX(cameraMarkerRegex)
PLYFOLD_MARKER_REGEX(attachTemplateRegex)
PLYFOLD_MARKER_REGEX(landscapeTopRegex)
PLYFOLD_MARKER_REGEX(landscapeBottomRegex)
#undef PLYFOLD_MARKER_REGEX

void ModelMarkerDataHolder::EnsureTables() {
    // The flag, not an empty table, records that the walk was done; otherwise a model without
    // markers would be walked again at every read.
    if (filled_) return;
    filled_ = true;
    if (markerLookup_.empty() && gameObject()) ModelMarkerTableBuilder::Fill(*this);
}

const ModelMarkerDataHolder::ModelMarkerDataLookup& ModelMarkerDataHolder::markerLookup() {
    EnsureTables();
    return markerLookup_;
}

const ModelMarkerDataHolder::ModelMarkerDataTypeLookup& ModelMarkerDataHolder::typeLookup() {
    EnsureTables();
    return typeLookup_;
}

std::shared_ptr<ModelMarkerData> ModelMarkerDataHolder::Find(const std::string& objectName) {
    EnsureTables();
    const auto* found = markerLookup_.find(objectName);
    return found ? *found : nullptr;
}

const ModelMarkerDataList* ModelMarkerDataHolder::OfType(ModelMarkerType type) {
    EnsureTables();
    auto it = typeLookup_.find(type);
    return it == typeLookup_.end() ? nullptr : &it->second;
}

std::shared_ptr<ModelMarkerData> ModelMarkerDataHolder::FirstOfType(ModelMarkerType type, int32_t index) {
    const ModelMarkerDataList* markers = OfType(type);
    if (!markers) return nullptr;
    for (const auto& marker : markers->list)
        if (marker->index == index) return marker;
    return nullptr;
}

void ModelMarkerDataHolder::Add(ModelMarkerData record) {
    // Adding by hand counts as the authored tables: the builder must not add to them later.
    filled_ = true;
    std::string key = record.parent ? record.parent->name() : std::string();
    // Records without a parent share the empty key, so only the first of them is accepted.
    // Returning here, before either table is touched, keeps both holding the same records.
    if (markerLookup_.find(key)) {
        engine::Log::Error("[ModelMarkerDataHolder] Duplicate marker name " + key);
        return;
    }
    auto shared = std::make_shared<ModelMarkerData>(std::move(record));
    markerLookup_.Add(key, shared);
    // The record is filed under the type it has now; changing the type later would leave it in the
    // wrong list.
    typeLookup_[shared->type].list.push_back(shared);
}

void ModelMarkerDataHolder::Rebuild() {
    markerLookup_ = {};
    // Records already handed out live on through their shared pointers, but list pointers from
    // OfType end here.
    typeLookup_.clear();
    filled_ = false;
}

}  // namespace plyfold
