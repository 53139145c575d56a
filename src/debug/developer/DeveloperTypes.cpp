#include "debug/developer/DeveloperTypes.h"

#include "debug/developer/DebugDrawingShowcase.h"
#include "debug/developer/DebugMenuManager.h"
#include "debug/developer/InspectorButtonHelper.h"
#include "debug/developer/OptimizationTest.h"
#include "engine/assets/ComponentTypes.h"

#include <mutex>

namespace plyfold::devtools {

// One line per type, named "plyfold.<Class>" as every scene component.
void DeveloperTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentTypes::Register<DebugMenuManager>("plyfold.DebugMenuManager");
        engine::ComponentTypes::Register<InspectorButtonHelper>("plyfold.InspectorButtonHelper");
        engine::ComponentTypes::Register<OptimizationTest>("plyfold.OptimizationTest");
        engine::ComponentTypes::Register<DebugDrawingShowcase>("plyfold.DebugDrawingShowcase");
    });
}

}  // namespace plyfold::devtools
