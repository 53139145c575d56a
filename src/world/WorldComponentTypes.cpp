/*
 * Ties the world's component classes to the names by which data asks for them. Register adds them
 * one by one to the engine's component registry and keeps no state of its own. It has to run
 * before anything looks one of these names up. The weather components are registered apart from
 * these, in WeatherTypes, so a scene that uses both needs both calls.
 */
#include "world/WorldComponentTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "screens/HabitatUnlockPanel.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/ParticlePlayer.h"
#include "world/DoodadAnimatorRebind.h"
#include "world/DoodadDisappear.h"
#include "world/DoodadFadeOut.h"
#include "world/DoodadPlayAnim.h"
#include "world/DoodadReward.h"
#include "world/DoodadSpawner.h"
#include "world/OnDoodadTap.h"
#include "world/RandomizePosition.h"
#include "world/PlyfoldAnimPropsLoader.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatPropsLoader.h"
#include "world/PlyfoldIsland.h"
#include "world/PlyfoldLandmark.h"
#include "world/PlyfoldPropsLoader.h"
#include "world/PlyfoldVFXManager.h"
#include "world/LightSetup.h"
#include "world/VfxSpeed.h"

namespace plyfold {

void WorldComponentTypes::Register() {
    using engine::ComponentTypes;
    // The string is what data refers to and is independent of the C++ type: a class can be renamed
    // freely while its string stays, but changing a string breaks the data that names it. A new
    // component needs its header included above, because the template is instantiated with the
    // class here.
    ComponentTypes::Register<ModelMarkerDataHolder>("plyfold.ModelMarkerDataHolder");
    ComponentTypes::Register<PlyfoldPropsLoader>("plyfold.PlyfoldPropsLoader");
    ComponentTypes::Register<PlyfoldAnimPropsLoader>("plyfold.PlyfoldAnimPropsLoader");
    ComponentTypes::Register<PlyfoldHabitatPropsLoader>("plyfold.PlyfoldHabitatPropsLoader");
    ComponentTypes::Register<PlyfoldBox>("plyfold.PlyfoldBox");
    ComponentTypes::Register<PlyfoldLandmark>("plyfold.PlyfoldLandmark");
    ComponentTypes::Register<PlyfoldIsland>("plyfold.PlyfoldIsland");
    ComponentTypes::Register<PlyfoldHabitatController>("plyfold.PlyfoldHabitatController");
    ComponentTypes::Register<PlyfoldVFXManager>("plyfold.PlyfoldVFXManager");
    ComponentTypes::Register<ParticlePlayer>("plyfold.ParticlePlayer");
    // This one comes from the screens folder but shares the "plyfold." prefix, since names follow
    // the namespace and not the folder.
    ComponentTypes::Register<HabitatUnlockPanel>("plyfold.HabitatUnlockPanel");
    ComponentTypes::Register<DoodadSpawner>("plyfold.DoodadSpawner");
    ComponentTypes::Register<OnDoodadTap>("plyfold.OnDoodadTap");
    ComponentTypes::Register<DoodadPlayAnim>("plyfold.DoodadPlayAnim");
    ComponentTypes::Register<DoodadReward>("plyfold.DoodadReward");
    ComponentTypes::Register<DoodadDisappear>("plyfold.DoodadDisappear");
    ComponentTypes::Register<DoodadFadeOut>("plyfold.DoodadFadeOut");
    ComponentTypes::Register<DoodadAnimatorRebind>("plyfold.DoodadAnimatorRebind");
    ComponentTypes::Register<RandomizePosition>("plyfold.RandomizePosition");
    ComponentTypes::Register<VfxSpeed>("plyfold.VfxSpeed");
    ComponentTypes::Register<LightSetup>("plyfold.LightSetup");
}

}  // namespace plyfold
