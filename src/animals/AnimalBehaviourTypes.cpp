/*
 * Ties the component classes of the animals' behaviour and movement code to text names in the
 * engine's ComponentTypes table, since C++ itself cannot find a class by text at run time.
 * Register is the single entry point and keeps no state of its own; it has to run before data that
 * names one of these components is loaded. Each entry pairs the class, given as a template
 * argument, with a literal made of the namespace, a dot and the class name.
 */
#include "animals/AnimalBehaviourTypes.h"

#include "animals/anim/AnimationClipDataHolder.h"
#include "animals/anim/PlyfoldModelAnimationHandler.h"
#include "animals/behaviour/PlyfoldBehaviour.h"
#include "animals/behaviour/PlyfoldFindTargetAction.h"
#include "animals/behaviour/PlyfoldIdleAction.h"
#include "animals/behaviour/PlyfoldInteractAction.h"
#include "animals/behaviour/PlyfoldWalkingToTargetAction.h"
#include "animals/behaviour/PlyfoldWanderAction.h"
#include "animals/behaviour/PlyfoldWanderMover.h"
#include "animals/behaviour/PlyfoldWanderRestAction.h"
#include "animals/behaviour/VisibilityListener.h"
#include "animals/behaviour/WanderArea.h"
#include "animals/interaction/PlyfoldInteractableFacility.h"
#include "animals/interaction/PlyfoldInteractableManager.h"
#include "animals/movement/FlyingMovementController.h"
#include "animals/movement/MovementController.h"
#include "animals/movement/NavGraphInitialization.h"
#include "animals/movers/CameraMover.h"
#include "animals/movers/CircleMovement.h"
#include "animals/movers/Grounded.h"
#include "animals/movers/ObjMover.h"
#include "animals/movers/PlyfoldKeyboardMover.h"
#include "animals/movers/PlyfoldPointAndClickMover.h"
#include "animals/movers/RootMotion.h"
#include "animals/movers/RootMotionTarget.h"
#include "animals/movers/Rotate.h"
#include "animals/movers/SineMovement.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/physics/Collider.h"
#include "foundation/VectorJsonTraits.h"

namespace plyfold {

// A new component takes two edits here: its include above, because the template argument needs the
// class, and its entry below. Leaving out the entry still compiles, so the gap shows only when the
// name is looked up.
void AnimalBehaviourTypes::Register() {
    using engine::ComponentTypes;
    // The compiler does not check a literal against its class; the text is a key in its own right.
    // If WanderArea were renamed in C++, "plyfold.WanderArea" would have to stay as it is for data
    // that already holds that name to keep matching.
    ComponentTypes::Register<PlyfoldBehaviour>("plyfold.PlyfoldBehaviour");
    ComponentTypes::Register<PlyfoldIdleAction>("plyfold.PlyfoldIdleAction");
    ComponentTypes::Register<PlyfoldWanderAction>("plyfold.PlyfoldWanderAction");
    ComponentTypes::Register<PlyfoldWanderRestAction>("plyfold.PlyfoldWanderRestAction");
    ComponentTypes::Register<PlyfoldFindTargetAction>("plyfold.PlyfoldFindTargetAction");
    ComponentTypes::Register<PlyfoldWalkingToTargetAction>("plyfold.PlyfoldWalkingToTargetAction");
    ComponentTypes::Register<PlyfoldInteractAction>("plyfold.PlyfoldInteractAction");
    ComponentTypes::Register<VisibilityListener>("plyfold.VisibilityListener");
    ComponentTypes::Register<WanderArea>("plyfold.WanderArea");
    ComponentTypes::Register<PlyfoldWanderMover>("plyfold.PlyfoldWanderMover");
    ComponentTypes::Register<MovementController>("plyfold.MovementController");
    ComponentTypes::Register<FlyingMovementController>("plyfold.FlyingMovementController");
    ComponentTypes::Register<NavGraphInitialization>("plyfold.NavGraphInitialization");
    ComponentTypes::Register<AnimationClipDataHolder>("plyfold.AnimationClipDataHolder");
    ComponentTypes::Register<PlyfoldModelAnimationHandler>("plyfold.PlyfoldModelAnimationHandler");
    ComponentTypes::Register<PlyfoldInteractableFacility>("plyfold.PlyfoldInteractableFacility");
    ComponentTypes::Register<PlyfoldInteractableManager>("plyfold.PlyfoldInteractableManager");
    ComponentTypes::Register<RootMotion>("plyfold.RootMotion");
    ComponentTypes::Register<RootMotionTarget>("plyfold.RootMotionTarget");
    ComponentTypes::Register<Grounded>("plyfold.Grounded");
    ComponentTypes::Register<ObjMover>("plyfold.ObjMover");
    ComponentTypes::Register<SineMovement>("plyfold.SineMovement");
    ComponentTypes::Register<CircleMovement>("plyfold.CircleMovement");
    ComponentTypes::Register<Rotate>("plyfold.Rotate");
    ComponentTypes::Register<PlyfoldKeyboardMover>("plyfold.PlyfoldKeyboardMover");
    ComponentTypes::Register<PlyfoldPointAndClickMover>("plyfold.PlyfoldPointAndClickMover");
    ComponentTypes::Register<CameraMover>("plyfold.CameraMover");
}

}  // namespace plyfold
