/*
 * Pairs six component classes with the names stored data uses for them, so a name changed here no
 * longer matches data saved under the old spelling.
 */
#include "engine/input/InputTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/input/LongPressGesture.h"
#include "engine/input/PressGesture.h"
#include "engine/input/ReleaseGesture.h"
#include "engine/input/ScreenLayer.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TransformGesture.h"

namespace engine {

void InputTypes::Register() {
    // The string is independent of the class in the template argument: renaming the C++ class
    // leaves stored data readable.
    ComponentTypes::Register<ScreenLayer>("engine.ScreenLayer");
    ComponentTypes::Register<TapGesture>("engine.TapGesture");
    ComponentTypes::Register<LongPressGesture>("engine.LongPressGesture");
    ComponentTypes::Register<PressGesture>("engine.PressGesture");
    ComponentTypes::Register<ReleaseGesture>("engine.ReleaseGesture");
    ComponentTypes::Register<TransformGesture>("engine.TransformGesture");
}

}  // namespace engine
