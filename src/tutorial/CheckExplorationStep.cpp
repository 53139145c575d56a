/*
 * Tests the saved record of one exploration area against the current time.
 */
#include "tutorial/CheckExplorationStep.h"

#include "world/ExplorationData.h"
#include "world/ExplorationDataCollection.h"
#include "world/PlyfoldExplorationManager.h"

namespace plyfold {

bool CheckExplorationStep::IsPass() {
    const auto* record = PlyfoldExplorationManager::explorationData().explorationData.find(explorationAreaId);
    // Covers both an absent entry and an entry that holds no record.
    if (!record || !*record) return false;
    const bool exploring = (*record)->state == ExplorationState::Exploring;
    // Takes precedence over checkStarted; a finish time equal to now counts as finished.
    if (checkFinished)
        return exploring &&
               PlyfoldExplorationManager::FinishTime(**record) <= PlyfoldExplorationManager::now();
    return checkStarted && exploring;
}

}  // namespace plyfold
