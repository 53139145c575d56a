#include "debug/DebugComponentTypes.h"

#include "debug/ShowcaseBob.h"
#include "debug/ShowcaseGround.h"
#include "debug/ShowcaseTap.h"
#include "debug/ShowcaseWalker.h"
#include "engine/assets/ComponentTypes.h"

#include <mutex>

namespace plyfold {

void DebugComponentTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentTypes::Register<ShowcaseGround>("plyfold.ShowcaseGround");
        engine::ComponentTypes::Register<ShowcaseWalker>("plyfold.ShowcaseWalker");
        engine::ComponentTypes::Register<ShowcaseTap>("plyfold.ShowcaseTap");
        engine::ComponentTypes::Register<ShowcaseBob>("plyfold.ShowcaseBob");
    });
}

}  // namespace plyfold
