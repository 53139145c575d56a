/*
 * Passes a click to the base panel first and, if that accepts it, reports the button's enum name
 * in lower case, so index 1 is logged as "edit".
 */
#include "modes/AnimalSelectedPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace plyfold {

bool AnimalSelectedPanel::OnPanelButtonClick(int btnIdx) {
    if (!ViewPanel::OnPanelButtonClick(btnIdx)) return false;
    if (btnIdx >= 0 && btnIdx <= static_cast<int>(ButtonIndex::Retain)) {
        std::string name = engine::Enum::GetName(static_cast<ButtonIndex>(btnIdx));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        LogUIButtonEvent(name);
    }
    return true;
}

}  // namespace plyfold
