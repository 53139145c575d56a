#include "world/WeatherTypes.h"

#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "world/Rain.h"
#include "world/Snow.h"
#include "world/WeatherSettings.h"

namespace plyfold {

void WeatherTypes::Register() {
    engine::ComponentTypes::Register<Rain>("plyfold.Rain");
    engine::ComponentTypes::Register<Snow>("plyfold.Snow");
    engine::AssetObjectTypes::Global().Register<WeatherSettings>("WeatherSettings");
}

}  // namespace plyfold
