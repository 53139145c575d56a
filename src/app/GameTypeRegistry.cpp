/*
 * Fills the engine's type registries in one pass, so that content can refer to types and methods
 * by name. Most subsystems bring their own list through a static Register function, while a few
 * single types are named here directly. Asset types come first, then mostly component types, with
 * the methods for animation events near the end. The whole list runs under one once-flag, which
 * makes repeated calls harmless.
 */
#include "app/GameTypeRegistry.h"

#include "animals/AnimalBehaviourTypes.h"
#include "animals/AnimalEntityComponentTypes.h"
#include "app/AppComponentTypes.h"
#include "app/AutoLoadCurrencyIcon.h"
#include "app/AutoLoadIcon.h"
#include "app/GameAssetSet.h"
#include "app/audio/AudioComponentTypes.h"
#include "data/GameVersions.h"
#include "data/localization/LocalizationTypes.h"
#include "debug/DebugComponentTypes.h"
#include "foundation/AnimationEventReceiver.h"
#include "foundation/ContainerObject.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/model/ModelTypes.h"
#include "engine/nav/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiTypes.h"
#include "engine/assets/AssetObjectTypes.h"
#include "screens/ScreenComponentTypes.h"
#include "services/ServiceComponentTypes.h"
#include "ui/UIToolkitTypes.h"
#include "world/WeatherTypes.h"
#include "camera/CameraComponentTypes.h"
#include "world/WorldComponentTypes.h"
// appearance
#include "painting/AppearanceTypes.h"
#include "painting/PainterComponentTypes.h"
#include "services/AdvertTypes.h"
#include "modes/GameUISettings.h"
#include "modes/PlyfoldDeco.h"
#include "modes/PlyfoldDecoEffect.h"
#include "modes/TamporaryDecoController.h"
#include "tutorial/TutorialTypes.h"

#include <mutex>

namespace plyfold {

// Has to run before content that uses these types is loaded. A new registration belongs inside the
// lambda, since code outside it would run again at every call.
void GameTypeRegistry::RegisterAll() {
    // A second thread calling during the first run waits until the list is complete. If a
    // registration throws, the flag stays unset and the next call starts again from the top of the
    // list.
    static std::once_flag once;
    std::call_once(once, [] {
        auto& assets = engine::AssetObjectTypes::Global();
        // Asset types and component types go to separate registries; this asset name carries no
        // "plyfold." prefix, unlike the component names below.
        assets.Register<GameVersions>("GameVersions");
        GameAssetSet::RegisterAssetType();
        engine::SpriteAtlas::RegisterAssetType();
        // Localization registers in two parts: its asset types here, its component types further
        // down.
        LocalizationTypes::RegisterAssetTypes();
        // The engine's own type groups are registered from here too, not only the game's.
        engine::UiTypes::Register();
        engine::InputTypes::Register();
        engine::RenderTypes::Register();
        engine::ParticleTypes::Register();
        engine::TimelineTypes::Register();
        engine::NavigationTypes::Register();
        engine::PhysicsTypes::Register();
        engine::ModelTypes::Register();
        DebugComponentTypes::Register();
        LocalizationTypes::RegisterComponentTypes();
        // The name is a literal and not derived from the class, so renaming the class leaves it
        // unchanged, while editing the string changes the name under which content finds the type.
        engine::ComponentTypes::Register<ContainerObject>("plyfold.ContainerObject");
        engine::ComponentTypes::Register<AutoLoadIcon>("plyfold.AutoLoadIcon");
        engine::ComponentTypes::Register<AutoLoadCurrencyIcon>("plyfold.AutoLoadCurrencyIcon");
        AppComponentTypes::Register();
        AnimalBehaviourTypes::Register();
        UIToolkitTypes::Register();
        WorldComponentTypes::Register();
        WeatherTypes::Register();
        ServiceComponentTypes::Register();
        ScreenComponentTypes::Register();
        AdvertTypes::Register();
        CameraComponentTypes::Register();
        AnimalEntityComponentTypes::Register();
        // appearance
        AppearanceTypes::Register();
        PainterComponentTypes::Register();
        // Decoration mode.
        engine::ComponentTypes::Register<PlyfoldDeco>("plyfold.PlyfoldDeco");
        engine::ComponentTypes::Register<PlyfoldDecoEffect>("plyfold.PlyfoldDecoEffect");
        // The string repeats the class name's spelling exactly; that spelling is the registered
        // name.
        engine::ComponentTypes::Register<TamporaryDecoController>("plyfold.TamporaryDecoController");
        engine::ComponentTypes::Register<GameUISettings>("plyfold.GameUISettings");
        // The methods the content's clip events name.
        engine::AnimationEventMethods::Register<AnimationEventReceiver>("OnEventTriggered", &AnimationEventReceiver::OnEventTriggered);
        // The event name and the method are given separately, so a renamed method still answers to
        // the old event name as long as the string stays.
        engine::AnimationEventMethods::Register<AnimationEventReceiver>("OnAnimStarted", &AnimationEventReceiver::OnAnimStarted);
        engine::AnimationEventMethods::Register<AnimationEventReceiver>("OnAnimFinished", &AnimationEventReceiver::OnAnimFinished);
        // Sound players placed in content.
        AudioComponentTypes::Register();
        // Tutorials, their step kinds and the manager.
        TutorialTypes::Register();
    });
}

}  // namespace plyfold
