#pragma once

#include "debug/developer/StringWrapper.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace plyfold::devtools {

// Mirrors a command group's commands as editor buttons on the group's own object
// ("plyfold.InspectorButtonHelper"). Only an editor draws them; at run time it holds the list.
class InspectorButtonHelper : public engine::Component {
public:
    struct ButtonData {
        SharedLabel label;
        std::function<void()> buttonAction;
        std::string group;
    };

    std::vector<ButtonData> buttonData;
    // The editor's filter over the buttons' groups.
    std::string filter;

    void AddButton(std::function<void()> buttonAction, SharedLabel label, const std::string& group);

    template <class V>
    void Fields(V& v) {
        v.Field("filter", filter);
    }
};

}  // namespace plyfold::devtools
