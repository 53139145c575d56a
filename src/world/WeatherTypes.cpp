/*
 * Registers the weather components and the WeatherSettings asset type under the names that data
 * uses for them.
 */
#include "world/WeatherTypes.h"

#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "world/PlyfoldWeatherManager.h"
#include "world/Rain.h"
#include "world/Snow.h"
#include "world/WeatherSettings.h"

namespace plyfold {

void WeatherTypes::Register() {
    engine::ComponentTypes::Register<Rain>("plyfold.Rain");
    engine::ComponentTypes::Register<Snow>("plyfold.Snow");
    engine::ComponentTypes::Register<PlyfoldWeatherManager>("plyfold.PlyfoldWeatherManager");
    // An asset object goes to a different registry than components, and its name carries no
    // "plyfold." prefix.
    engine::AssetObjectTypes::Global().Register<WeatherSettings>("WeatherSettings");
}

}  // namespace plyfold
