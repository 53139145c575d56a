/*
 * Ties the name a scene file uses for a developer component to the C++ class behind it. Register
 * runs the whole list once per process, and it has to run before a scene that names one of these
 * types is loaded. A new developer component needs its include above and its line in the list.
 * Besides the types, the list also makes the power-up operations reachable by name.
 */
#include "debug/developer/DeveloperTypes.h"

#include "debug/developer/AnimatorTest.h"
#include "debug/developer/CustomizationDemo.h"
#include "debug/developer/DebugAchievement.h"
#include "debug/developer/DebugAd.h"
#include "debug/developer/DebugButtons.h"
#include "debug/developer/DebugCloudSave.h"
#include "debug/developer/DebugCurrency.h"
#include "debug/developer/DebugDailyReward.h"
#include "debug/developer/DebugDrawingShowcase.h"
#include "debug/developer/DebugEventMission.h"
#include "debug/developer/DebugExploration.h"
#include "debug/developer/DebugGacha.h"
#include "debug/developer/DebugMenuManager.h"
#include "debug/developer/DebugPlyfold.h"
#include "debug/developer/DebugPowerup.h"
#include "debug/developer/DebugQuest.h"
#include "debug/developer/DebugScripts.h"
#include "debug/developer/DebugSettings.h"
#include "debug/developer/DebugShop.h"
#include "debug/developer/DebugTutorial.h"
#include "debug/developer/DebugVirtualItem.h"
#include "debug/developer/InspectorButtonHelper.h"
#include "debug/developer/InstancePainter.h"
#include "debug/developer/OptimizationTest.h"
#include "debug/developer/PaintTestStage.h"
#include "debug/developer/PlayableGameLauncher.h"
#include "debug/developer/PlyfoldPaintUI.h"
#include "debug/developer/RectTransDebug.h"
#include "debug/developer/SmartObject.h"
#include "debug/developer/UIViewDebug.h"
#include "debug/developer/Variations.h"
#include "debug/developer/generator.h"
#include "engine/assets/ComponentTypes.h"

#include <mutex>

namespace plyfold::devtools {

// One line per type, named "plyfold.<Class>" as every scene component.
void DeveloperTypes::Register() {
    // Repeated or concurrent calls register nothing twice: later callers wait for the first run
    // and return. Should that run throw, the flag stays unset and the next call starts again from
    // the first line.
    static std::once_flag once;
    std::call_once(once, [] {
        // The string is what scene files store, so renaming a class must leave it alone or change
        // the scenes with it.
        engine::ComponentTypes::Register<DebugMenuManager>("plyfold.DebugMenuManager");
        // Command groups put this helper on their own object when they add their first command;
        // with the type registered, a scene can also carry one from the start, with its filter
        // field.
        engine::ComponentTypes::Register<InspectorButtonHelper>("plyfold.InspectorButtonHelper");
        engine::ComponentTypes::Register<DebugButtons>("plyfold.DebugButtons");
        // The shared base DebugTestButtonGroup has no line of its own: it is abstract, so just the
        // concrete groups can be created.
        engine::ComponentTypes::Register<DebugCurrency>("plyfold.DebugCurrency");
        engine::ComponentTypes::Register<DebugScripts>("plyfold.DebugScripts");
        engine::ComponentTypes::Register<DebugCloudSave>("plyfold.DebugCloudSave");
        engine::ComponentTypes::Register<DebugAd>("plyfold.DebugAd");
        engine::ComponentTypes::Register<DebugPlyfold>("plyfold.DebugPlyfold");
        engine::ComponentTypes::Register<DebugTutorial>("plyfold.DebugTutorial");
        engine::ComponentTypes::Register<UIViewDebug>("plyfold.UIViewDebug");
        engine::ComponentTypes::Register<DebugGacha>("plyfold.DebugGacha");
        engine::ComponentTypes::Register<DebugExploration>("plyfold.DebugExploration");
        engine::ComponentTypes::Register<DebugEventMission>("plyfold.DebugEventMission");
        engine::ComponentTypes::Register<DebugSettings>("plyfold.DebugSettings");
        engine::ComponentTypes::Register<DebugAchievement>("plyfold.DebugAchievement");
        engine::ComponentTypes::Register<DebugVirtualItem>("plyfold.DebugVirtualItem");
        engine::ComponentTypes::Register<DebugPowerup>("plyfold.DebugPowerup");
        engine::ComponentTypes::Register<DebugShop>("plyfold.DebugShop");
        engine::ComponentTypes::Register<DebugQuest>("plyfold.DebugQuest");
        engine::ComponentTypes::Register<DebugDailyReward>("plyfold.DebugDailyReward");
        // The power-up commands call the pickup controller's operations by name.
        DebugPowerup::RegisterOperations();
        // The nested namespace is left out of the name: WorldBuilding::SmartObject becomes
        // "plyfold.SmartObject". Class names must therefore differ across the nested namespaces as
        // well.
        engine::ComponentTypes::Register<WorldBuilding::SmartObject>("plyfold.SmartObject");
        engine::ComponentTypes::Register<WorldBuilding::InstancePainter>("plyfold.InstancePainter");
        engine::ComponentTypes::Register<WorldBuilding::Variations>("plyfold.Variations");
        // The class is spelled in lower case, and the registered name keeps that spelling.
        engine::ComponentTypes::Register<generator>("plyfold.generator");
        engine::ComponentTypes::Register<RectTransDebug>("plyfold.RectTransDebug");
        engine::ComponentTypes::Register<AnimatorTest>("plyfold.AnimatorTest");
        engine::ComponentTypes::Register<PlyfoldPaintUI>("plyfold.PlyfoldPaintUI");
        engine::ComponentTypes::Register<PaintTestStage>("plyfold.PaintTestStage");
        engine::ComponentTypes::Register<CustomizationDemo>("plyfold.CustomizationDemo");
        engine::ComponentTypes::Register<PlayableGameLauncher>("plyfold.PlayableGameLauncher");
        // This is a command group too, with a submenu of its own, though it stands among the test
        // components.
        engine::ComponentTypes::Register<OptimizationTest>("plyfold.OptimizationTest");
        engine::ComponentTypes::Register<DebugDrawingShowcase>("plyfold.DebugDrawingShowcase");
    });
}

}  // namespace plyfold::devtools
