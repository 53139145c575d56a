#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The quest chains. The full version groups the quest configuration by group, creates missing saved chains
// and records each group's active quest.
class QuestManager : public Singleton<QuestManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
