#pragma once

#include <string>

namespace plyfold {

// The keys of the material-box item types (ItemTypeConfig rows).
struct ItemTypeKeys {
    static inline const std::string normal = "normal";
    static inline const std::string material = "material";
    static inline const std::string recipe = "recipe";
};

}  // namespace plyfold
