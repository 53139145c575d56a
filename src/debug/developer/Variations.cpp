/*
 * Supplies the body of Reset, which changes no field.
 */
#include "debug/developer/Variations.h"

namespace plyfold::devtools::WorldBuilding {

void Variations::Reset() {}

}  // namespace plyfold::devtools::WorldBuilding
