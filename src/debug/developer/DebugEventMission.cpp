/*
 * Adds two buttons for the pass "event1": one activates it, the other asks for a mission to be
 * completed and logs the rewards as type and quantity pairs on one line.
 */
#include "debug/developer/DebugEventMission.h"

#include "economy/EventMissionManager.h"
#include "economy/VirtualItem.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"

#include <optional>
#include <vector>

namespace plyfold::devtools {

void DebugEventMission::Init() {
    AddMenuButton([] { EventMissionManager::Instance()->ActivateEventMissionPass("event1"); }, "Act event1");
    AddMenuButton([] {
        std::optional<std::vector<VirtualItem>> rewards;
        EventMissionManager::Instance()->CompleteEventMission("event1", rewards, false);
        std::string text;
        // Without rewards the text stays empty and an empty line is logged.
        if (rewards) {
            for (const VirtualItem& item : *rewards) {
                if (!text.empty()) text += " ";
                text += engine::Enum::GetName(item.type) + " " + item.quantity.ToString();
            }
        }
        engine::Log::Info(text);
    }, "Complete e 1 mission 1");
}

}  // namespace plyfold::devtools
