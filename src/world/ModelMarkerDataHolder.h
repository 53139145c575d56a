#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "world/ModelMarkerDataList.h"

#include <map>
#include <memory>
#include <regex>
#include <string>

namespace plyfold {

// The marker tables of a world model: every marker by object name, and the markers of each kind
// in authoring order (a kind without markers has no entry). Consumers only read the tables.
//
// The tables are made by the authoring step (ModelMarkerTableBuilder) from the model's marker
// objects the first time they are read, since the glTF models carry names and no component data;
// a holder filled through Add (fixtures, tools) is left as it is.
class ModelMarkerDataHolder : public engine::Component {
public:
    using ModelMarkerDataLookup = engine::OrderedMap<std::string, std::shared_ptr<ModelMarkerData>>;
    using ModelMarkerDataTypeLookup = std::map<ModelMarkerType, ModelMarkerDataList>;

    // The naming convention of marker objects (part of the content contract).
    static constexpr const char* genericMarkerRegexString = "(.*)_marker";
    static constexpr const char* propsMarkerRegexString = "(.*props)_model_marker_?([^ _\\d]+)?(\\d+)?(?:_lv(\\d+))?";
    static constexpr const char* habitatMarkerRegexString =
        "(.*habitat)_model_marker_?([^ _\\d]+)?(\\d+)?(?:_lv(\\d+))?";
    static constexpr const char* plyfoldSpawnMarkerRegexString = ".*_plyfold_spawn_[^ \\d]*(\\d)";
    static constexpr const char* uicollectMarkerRegexString = ".*_ui_collect_[^ \\d]*(\\d)";
    static constexpr const char* uicreateMarkerRegexString = ".*_ui_create_[^ \\d]*(\\d)";
    static constexpr const char* bonusAreaMarkerRegexString = ".*bonus_area[^ \\d]*(\\d)";
    static constexpr const char* bonusMarkerRegexString = ".*bonus_marker[^ \\d]*(\\d)";
    static constexpr const char* gachaBallMarkerRegexString = ".*_ball_.*";
    static constexpr const char* gachaCameraMarkerRegexString = ".*gacha.*_camera.*";
    static constexpr const char* facilityCameraMarkerRegexString = ".*habitat_camera_facility(\\d)";
    static constexpr const char* cameraMarkerRegexString = ".*_camera$";
    static constexpr const char* attachTemplateRegexString = "^attach_(.*)";
    static constexpr const char* landscapeTopRegexString = "landscape.*_top";
    static constexpr const char* landscapeBottomRegexString = "landscape.*_bot";

    static const std::regex& genericMarkerRegex();
    static const std::regex& propsMarkerRegex();
    static const std::regex& habitatMarkerRegex();
    static const std::regex& plyfoldSpawnMarkerRegex();
    static const std::regex& uicollectMarkerRegex();
    static const std::regex& uicreateMarkerRegex();
    static const std::regex& bonusAreaMarkerRegex();
    static const std::regex& bonusMarkerRegex();
    static const std::regex& gachaBallMarkerRegex();
    static const std::regex& gachaCameraMarkerRegex();
    static const std::regex& facilityCameraMarkerRegex();
    static const std::regex& cameraMarkerRegex();
    static const std::regex& attachTemplateRegex();
    static const std::regex& landscapeTopRegex();
    static const std::regex& landscapeBottomRegex();

    static constexpr const char* head_accessory = "head_accessory";
    static constexpr const char* back_accessory = "back_accessory";

    // The content folder of the marker props' templates ("<folder><template name>").
    std::string propsFolder = "Props/";

    const ModelMarkerDataLookup& markerLookup();
    const ModelMarkerDataTypeLookup& typeLookup();

    // The marker of that object name; none when there is none.
    std::shared_ptr<ModelMarkerData> Find(const std::string& objectName);
    // The markers of a kind; none when the model has none.
    const ModelMarkerDataList* OfType(ModelMarkerType type);
    // The first marker of a kind whose index is `index`; none when there is none.
    std::shared_ptr<ModelMarkerData> FirstOfType(ModelMarkerType type, int32_t index);

    // Adds one marker to both tables (an authored record). A record whose object name is taken
    // already is refused with a log line: names key the lookup.
    void Add(ModelMarkerData record);
    // Forgets the records and makes the tables again from the marker objects at the next read.
    void Rebuild();

    template <class V>
    void Fields(V& v) {
        v.Field("propsFolder", propsFolder);
    }

private:
    void EnsureTables();

    ModelMarkerDataLookup markerLookup_;
    ModelMarkerDataTypeLookup typeLookup_;
    bool filled_ = false;
};

}  // namespace plyfold
