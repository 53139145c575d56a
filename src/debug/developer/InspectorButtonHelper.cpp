/*
 * Buttons are kept in the order they were added, and repeated labels or commands are kept as well.
 */
#include "debug/developer/InspectorButtonHelper.h"

#include <utility>

namespace plyfold::devtools {

void InspectorButtonHelper::AddButton(std::function<void()> buttonAction, SharedLabel label, const std::string& group) {
    buttonData.push_back({std::move(label), std::move(buttonAction), group});
}

}  // namespace plyfold::devtools
