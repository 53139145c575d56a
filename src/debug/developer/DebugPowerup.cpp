/*
 * Links button names to methods of the reward visual controller. RegisterOperations enters the
 * methods in reflection under their names, and Init adds buttons that call them by those names.
 */
#include "debug/developer/DebugPowerup.h"

#include "engine/core/Reflection.h"
#include "foundation/ClassExtensions.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

namespace plyfold::devtools {

void DebugPowerup::RegisterOperations() {
    using Controller = PlyfoldPowerupRewardVisualController;
    // These strings must match the list in Init; a new operation needs an entry in both.
    engine::Reflection::RegisterMethod("WoodenBox", &Controller::WoodenBox);
    engine::Reflection::RegisterMethod("GiftBox", &Controller::GiftBox);
    engine::Reflection::RegisterMethod("TreasureShip", &Controller::TreasureShip);
    engine::Reflection::RegisterMethod("PhotoMission", &Controller::PhotoMission);
    engine::Reflection::RegisterMethod("LuckyCat", &Controller::LuckyCat);
    engine::Reflection::RegisterMethod("CameraMission", &Controller::CameraMission);
}

void DebugPowerup::Init() {
    for (const char* operation : {"WoodenBox", "GiftBox", "TreasureShip", "PhotoMission", "LuckyCat", "CameraMission"}) {
        // The action owns a copy of the name and fetches the controller only when pressed.
        AddMenuButton([name = std::string(operation)] {
            ClassExtensions::CallMethod(*PlyfoldPowerupRewardVisualController::Instance(), name);
        }, operation);
    }
}

}  // namespace plyfold::devtools
