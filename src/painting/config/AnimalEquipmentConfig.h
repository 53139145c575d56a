#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <string>

namespace plyfold {

// A piece of equipment worn by animals; unlocked by the paint tool of the same id.
struct AnimalEquipmentConfig : public StaticGameConfig {
    std::string position;      // the marker object it hangs under
    std::string templateName;  // loaded as "Equipments/" + templateName

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("position", position);
        v.Field("templateName", templateName);
    }
};

using AnimalEquipmentConfigAsset = DataAsset<AnimalEquipmentConfig>;

}  // namespace plyfold
