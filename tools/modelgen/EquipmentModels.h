#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold::modelgen {

// The pieces of equipment animals wear, each hung at the origin of the marker it is worn under
// ("head_accessory", "back_accessory") and sized for an animal of size 1.
class EquipmentModels {
public:
    // Template names, as the equipment table names them.
    static const std::vector<std::string>& Names();
    static std::vector<uint8_t> Equipment(const std::string& name);
};

}  // namespace plyfold::modelgen
