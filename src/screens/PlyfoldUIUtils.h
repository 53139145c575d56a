#pragma once

#include "engine/core/BigInteger.h"

#include <string>

namespace engine {
class Transform;
}

namespace plyfold {

// Texts of the habitat pages and scene paths that are not about one page.
class PlyfoldUIUtils {
public:
    // An income rate: the amount in the short form, then the interval in plain number form
    // ("1.5a / 2.5 Sec").
    static std::string HabitatEffectValue(const engine::BigInteger& income, double interval);
    // The object's name after the names of its parents, root first, "/" between them.
    static std::string GetSceneObjectPath(const engine::Transform& transform);
};

}  // namespace plyfold
