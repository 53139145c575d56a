#pragma once

#include "debug/developer/StringWrapper.h"

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace plyfold::devtools {

struct InspectorButtonHelperExtension {
    // Adds the editor button to the InspectorButtonHelper of the component's object, adding the
    // helper first when the object has none.
    static void AddInspectorButton(const engine::Component& component, std::function<void()> buttonAction,
                                   SharedLabel label, const std::string& group);
};

}  // namespace plyfold::devtools
