#include "debug/developer/DeveloperTypes.h"

#include "debug/developer/AnimatorTest.h"
#include "debug/developer/CustomizationDemo.h"
#include "debug/developer/InstancePainter.h"
#include "debug/developer/PaintTestStage.h"
#include "debug/developer/PlayableGameLauncher.h"
#include "debug/developer/PlyfoldPaintUI.h"
#include "debug/developer/RectTransDebug.h"
#include "debug/developer/SmartObject.h"
#include "debug/developer/Variations.h"
#include "debug/developer/generator.h"
#include "engine/assets/ComponentTypes.h"

#include <mutex>

namespace plyfold::devtools {

// One line per type, named "plyfold.<Class>" as every scene component.
void DeveloperTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentTypes::Register<WorldBuilding::SmartObject>("plyfold.SmartObject");
        engine::ComponentTypes::Register<WorldBuilding::InstancePainter>("plyfold.InstancePainter");
        engine::ComponentTypes::Register<WorldBuilding::Variations>("plyfold.Variations");
        engine::ComponentTypes::Register<generator>("plyfold.generator");
        engine::ComponentTypes::Register<RectTransDebug>("plyfold.RectTransDebug");
        engine::ComponentTypes::Register<AnimatorTest>("plyfold.AnimatorTest");
        engine::ComponentTypes::Register<PlyfoldPaintUI>("plyfold.PlyfoldPaintUI");
        engine::ComponentTypes::Register<PaintTestStage>("plyfold.PaintTestStage");
        engine::ComponentTypes::Register<CustomizationDemo>("plyfold.CustomizationDemo");
        engine::ComponentTypes::Register<PlayableGameLauncher>("plyfold.PlayableGameLauncher");
    });
}

}  // namespace plyfold::devtools
