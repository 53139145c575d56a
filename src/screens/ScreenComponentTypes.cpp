#include "screens/ScreenComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "screens/GachaVisualController.h"
#include "screens/MainPagePanel.h"

namespace plyfold {

void ScreenComponentTypes::Register() {
    engine::ComponentTypes::Register<MainPagePanel>("plyfold.MainPagePanel");
    engine::ComponentTypes::Register<GachaVisualController>("plyfold.GachaVisualController");
}

}  // namespace plyfold
