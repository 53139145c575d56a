/*
 * Looks a placement up and turns a missing entry into an empty string.
 */
#include "services/AdPlacementSettings.h"

namespace plyfold {

std::string AdPlacementSettings::AdUnitIdOf(const std::string& placement) const {
    const std::string* id = PlacementIdAdUnitIdDict.find(placement);
    return id ? *id : std::string();
}

}  // namespace plyfold
