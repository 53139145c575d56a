/*
 * Ties the type names that scene files use for the test components to their classes, adding the
 * developer tools' types only in builds that enable them.
 */
#include "debug/DebugComponentTypes.h"

#include "debug/ShowcaseBob.h"
#include "debug/ShowcaseGround.h"
#include "debug/ShowcaseTap.h"
#include "debug/ShowcaseWalker.h"
#include "engine/assets/ComponentTypes.h"

#if PLYFOLD_DEVELOPER_TOOLS
#include "debug/developer/DeveloperTypes.h"
#endif

#include <mutex>

namespace plyfold {

void DebugComponentTypes::Register() {
    static std::once_flag once;
    // Later calls skip the block, and a call from another thread during the first one waits until
    // the types are registered.
    std::call_once(once, [] {
        engine::ComponentTypes::Register<ShowcaseGround>("plyfold.ShowcaseGround");
        engine::ComponentTypes::Register<ShowcaseWalker>("plyfold.ShowcaseWalker");
        engine::ComponentTypes::Register<ShowcaseTap>("plyfold.ShowcaseTap");
        engine::ComponentTypes::Register<ShowcaseBob>("plyfold.ShowcaseBob");
#if PLYFOLD_DEVELOPER_TOOLS
        devtools::DeveloperTypes::Register();
#endif
    });
}

}  // namespace plyfold
