/*
 * Builds two kinds of text from its arguments alone and keeps no state.
 */
#include "screens/PlyfoldUIUtils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/NumberFormat.h"
#include "foundation/NumberUtil.h"

namespace plyfold {

std::string PlyfoldUIUtils::HabitatEffectValue(const engine::BigInteger& income, double interval) {
    // The general number form: 5 stays "5" and 2.5 "2.5", without fixed decimals.
    return NumberUtil::ToFriendlyString(income) + " / " + engine::NumberFormat::Format(interval, "G") + " Sec";
}

// Starts with the object's own name and puts one parent in front per step: Icon, then Panel/Icon,
// then Root/Panel/Icon. A transform without an object adds an empty name but keeps its slash.
std::string PlyfoldUIUtils::GetSceneObjectPath(const engine::Transform& transform) {
    std::string path = transform.gameObject() ? transform.gameObject()->name() : std::string();
    for (const engine::Transform* parent = transform.parent(); parent; parent = parent->parent())
        path = (parent->gameObject() ? parent->gameObject()->name() : std::string()) + "/" + path;
    return path;
}

}  // namespace plyfold
