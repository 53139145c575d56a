/*
 * Adds one command that hands the quest manager a reward list that lives only for the press.
 */
#include "debug/developer/DebugQuest.h"

#include "economy/QuestManager.h"
#include "economy/VirtualItem.h"

#include <vector>

namespace plyfold::devtools {

void DebugQuest::Init() {
    AddMenuButton([] {
        std::vector<VirtualItem> rewards;
        QuestManager::Instance()->CompleteQuest("default", rewards, true);
    }, "Complete Quest");
}

}  // namespace plyfold::devtools
