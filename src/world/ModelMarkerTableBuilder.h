#pragma once

#include "world/ModelMarkerData.h"

#include <optional>
#include <string>

namespace plyfold {

class ModelMarkerDataHolder;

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
        ModelMarkerData record;    // without parent and props
        std::string templateName;  // the prop's template below the holder's props folder; empty for none
    };

    // What the name marks; none for a name that is no marker. Answers are cached by name.
    static std::optional<Classified> Classify(const std::string& objectName);

    // Adds a record for every marker object among the holder object's descendants (inactive ones
    // included), in hierarchy order; props templates are loaded from the holder's props folder.
    static void Fill(ModelMarkerDataHolder& holder);
};

}  // namespace plyfold
