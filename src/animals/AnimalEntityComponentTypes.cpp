/*
 * Enters the component classes of an animal's root object, model and animation events into the
 * engine's ComponentTypes table under fixed text names, which must happen before data naming them
 * is loaded.
 */
#include "animals/AnimalEntityComponentTypes.h"

#include "animals/AutoAjustModelScale.h"
#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalTapAnimation.h"
#include "animals/PlyfoldModelBoneCache.h"
#include "animals/events/AnimationEventHandler.h"
#include "animals/events/AnimatorStateBehaviourListener.h"
#include "animals/events/AnimatorStatePlaySFX.h"
#include "animals/events/PlyfoldAnimSfxPlayer.h"
#include "engine/assets/ComponentTypes.h"
#include "painting/PlyfoldRenderingSetup.h"

namespace plyfold {

void AnimalEntityComponentTypes::Register() {
    using engine::ComponentTypes;
    ComponentTypes::Register<PlyfoldAnimalEntity>("plyfold.PlyfoldAnimalEntity");
    ComponentTypes::Register<PlyfoldAnimalController>("plyfold.PlyfoldAnimalController");
    ComponentTypes::Register<PlyfoldAnimalTapAnimation>("plyfold.PlyfoldAnimalTapAnimation");
    ComponentTypes::Register<PlyfoldModelBoneCache>("plyfold.PlyfoldModelBoneCache");
    // The text has to keep this exact spelling, since it is matched as a key and not as a word.
    ComponentTypes::Register<AutoAjustModelScale>("plyfold.AutoAjustModelScale");
    // PlyfoldAnimalController adds this component in code when a spawned animal lacks it. With the
    // name registered, a template can carry it too, and the controller then finds and reuses that
    // one.
    ComponentTypes::Register<PlyfoldRenderingSetup>("plyfold.PlyfoldRenderingSetup");
    ComponentTypes::Register<AnimationEventHandler>("plyfold.AnimationEventHandler");
    ComponentTypes::Register<PlyfoldAnimSfxPlayer>("plyfold.PlyfoldAnimSfxPlayer");
    ComponentTypes::Register<AnimatorStateBehaviourListener>("plyfold.AnimatorStateBehaviourListener");
    ComponentTypes::Register<AnimatorStatePlaySFX>("plyfold.AnimatorStatePlaySFX");
}

}  // namespace plyfold
