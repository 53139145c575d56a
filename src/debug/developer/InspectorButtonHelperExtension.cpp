/*
 * Passes a button on to the helper on the component's own object, so several groups on one object
 * fill one list. When no helper can be had, the button is dropped and the menu command still
 * works.
 */
#include "debug/developer/InspectorButtonHelperExtension.h"

#include "debug/developer/InspectorButtonHelper.h"
#include "foundation/ComponentExtensions.h"

#include <utility>

namespace plyfold::devtools {

void InspectorButtonHelperExtension::AddInspectorButton(const engine::Component& component,
                                                        std::function<void()> buttonAction, SharedLabel label,
                                                        const std::string& group) {
    if (auto* helper = ComponentExtensions::AddOrGetComponent<InspectorButtonHelper>(&component))
        helper->AddButton(std::move(buttonAction), std::move(label), group);
}

}  // namespace plyfold::devtools
