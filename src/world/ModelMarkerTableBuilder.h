#pragma once

#include "world/ModelMarkerData.h"

#include <optional>
#include <string>
#include <vector>

namespace plyfold {

class ModelMarkerDataHolder;

// The folder of the habitat stage models.
inline constexpr const char* kHabitatFolder = "Habitat/";

// The authoring step of the marker tables: it classes marker object names by the naming
// convention of ModelMarkerDataHolder and fills a holder from the marker objects below it.
//
// Overlapping patterns are tried from the most specific to the generic "(.*)_marker": habitat
// props, props, spawn points, coin and unlock anchors, bonus areas and points, facility cameras,
// gacha cameras and balls, cameras, island slots (names ending "marker" or "marker2"), attach
// points, generic markers. A habitat marker that names a target is a decoration reward (Deco),
// one without a target a facility prop.
class ModelMarkerTableBuilder {
public:
    struct Classified {
        ModelMarkerData record;  // without parent and props
        // Where the prop's template may be, first the content's own naming: "tree" for
        // "treeprops" markers, the habitat stage models "habitat_<name>_lv<stage>" in the habitat
        // folder; the holder's props folder goes before a name without a folder. Empty for none.
        std::vector<std::string> templateNames;
    };

    // What the name marks; none for a name that is no marker. Answers are cached by name.
    static std::optional<Classified> Classify(const std::string& objectName);

    // Adds a record for every marker object among the holder object's descendants (inactive ones
    // included), in hierarchy order; props templates are loaded from the holder's props folder.
    static void Fill(ModelMarkerDataHolder& holder);
};

}  // namespace plyfold
